#!/usr/bin/env python3
"""The notices of the third-party code that Qt links into kernova.exe.

  qt_notices.py keep SOURCE KEPT
      copies every qt_attribution.json of the Qt source tree SOURCE, the licence files
      they name and Qt's own LICENSES folder to KEPT (the Qt build's cache keeps them,
      the source tree is removed);
  qt_notices.py write KEPT OUTPUT PART...
      writes OUTPUT from the parts in their order: a part qt:FOLDER stands for every
      attribution in that folder of KEPT (relative to the source tree), given as its
      name, version, licence and copyright followed by the licence's text; any other
      part is a text file, copied whole.

Qt's attribution files are JSON with line breaks inside strings and repeated keys
(the last one counts).
"""
import json
import os
import shutil
import sys


def entries(path):
    with open(path, encoding="utf-8") as file:
        data = json.loads(file.read(), strict=False)
    return data if isinstance(data, list) else [data]


def licence_files(entry):
    names = entry.get("LicenseFiles", [])
    if "LicenseFile" in entry:
        names = [entry["LicenseFile"]] + names
    return names


def keep(source, kept):
    for folder, _, files in os.walk(os.path.join(source, "src")):
        if "qt_attribution.json" not in files:
            continue
        attribution = os.path.join(folder, "qt_attribution.json")
        wanted = [attribution] + [os.path.normpath(os.path.join(folder, name))
                                  for entry in entries(attribution) for name in licence_files(entry)]
        for path in wanted:
            if os.path.isfile(path):
                target = os.path.join(kept, os.path.relpath(path, source))
                os.makedirs(os.path.dirname(target), exist_ok=True)
                shutil.copyfile(path, target)
    shutil.copytree(os.path.join(source, "LICENSES"), os.path.join(kept, "LICENSES"), dirs_exist_ok=True)


def one_line(text):
    return " ".join(str(text).split())


def write(kept, output, sources):
    rule = "=" * 78
    parts = []
    for source in sources:
        if not source.startswith("qt:"):
            with open(source, encoding="utf-8", errors="replace") as file:
                parts.append(file.read().rstrip() + "\n")
            continue
        folder = source[len("qt:"):]
        attribution = os.path.join(kept, folder, "qt_attribution.json")
        for entry in entries(attribution):
            lines = [rule, one_line(entry["Name"])]
            for key, label in (("Version", "Version"), ("License", "Licence"), ("Copyright", "Copyright")):
                if key in entry:
                    lines.append(f"{label}: {one_line(entry[key])}")
            lines.append("")
            for name in licence_files(entry):
                with open(os.path.join(kept, folder, name), encoding="utf-8", errors="replace") as file:
                    lines.append(file.read().rstrip() + "\n")
            parts.append("\n".join(lines))
    with open(output, "w", encoding="utf-8") as file:
        file.write("\n".join(parts) + "\n")


if __name__ == "__main__":
    if len(sys.argv) == 4 and sys.argv[1] == "keep":
        keep(sys.argv[2], sys.argv[3])
    elif len(sys.argv) >= 5 and sys.argv[1] == "write":
        write(sys.argv[2], sys.argv[3], sys.argv[4:])
    else:
        sys.exit(__doc__)
