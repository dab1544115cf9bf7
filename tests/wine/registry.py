#!/usr/bin/env python3
"""Prints the values of one key of a Wine registry file (user.reg for HKEY_CURRENT_USER,
system.reg for HKEY_LOCAL_MACHINE) as NAME=VALUE lines, texts decoded, numbers in
decimal; prints nothing when the key is not there.
Usage: registry.py FILE 'Software\\...\\KEY'"""
import re
import sys


def text(quoted):
    out, i = [], 0
    while i < len(quoted):
        c = quoted[i]
        if c == "\\" and i + 1 < len(quoted):
            n = quoted[i + 1]
            if n == "x":
                digits = re.match(r"[0-9a-fA-F]{1,4}", quoted[i + 2:]).group(0)
                out.append(chr(int(digits, 16)))
                i += 2 + len(digits)
                continue
            out.append({"n": "\n", "r": "\r", "t": "\t", "0": "\0"}.get(n, n))
            i += 2
            continue
        out.append(c)
        i += 1
    return "".join(out)


def main():
    path, wanted = sys.argv[1], sys.argv[2].lower()
    inside = False
    with open(path, encoding="utf-8", errors="replace") as registry:
        for line in registry:
            line = line.rstrip("\n")
            if line.startswith("["):
                key = text(line[1:line.index("]")])
                inside = key.lower() == wanted
                continue
            if not inside:
                continue
            match = re.match(r'^"((?:[^"\\]|\\.)*)"=(.*)$', line)
            if not match:
                continue
            name, value = text(match.group(1)), match.group(2)
            if value.startswith('"'):
                print(f"{name}={text(value[1:-1])}")
            elif value.startswith("dword:"):
                print(f"{name}={int(value[6:], 16)}")


main()
