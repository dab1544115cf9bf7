#!/usr/bin/env bash
# check_deb.sh CPACK BUILD_DIR: makes the .deb of the build and checks it as a packager
# would: lintian without an error or a warning, then, unpacked into a temporary root,
# the game in /usr/games, its manual page, changelog and DEP-5 copyright, a desktop
# entry whose Exec and Icon are found there, the AppStream data of the same id, the
# icons at every size, and the Qt 6 runtime declared. The validators run where they
# are installed (scripts/setup-deps installs them).
set -euo pipefail
cpack="$1"
build="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "package_deb: $*" >&2; exit 1; }
have() { command -v "$1" >/dev/null 2>&1; }

"$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 \
  || { cat "$work/cpack.log" >&2; fail "cpack failed"; }
debs=("$work"/out/kernova_*.deb)
[ -f "${debs[0]}" ] || fail "no kernova_*.deb made"
deb="${debs[0]}"

if have lintian; then
  # Run as root, lintian only adds a notice about that on its error stream.
  lintian --fail-on error,warning "$deb" >"$work/lintian.log" 2>&1 || true
  grep -v '^running with root privileges is not recommended!$' "$work/lintian.log" >"$work/lintian.found" || true
  [ ! -s "$work/lintian.found" ] || { cat "$work/lintian.found" >&2; fail "lintian found faults in the package"; }
fi

[ "$(dpkg-deb -f "$deb" Package)" = kernova ] || fail "package name is not kernova"
[ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "the package is not in the games section"
depends="$(dpkg-deb -f "$deb" Depends)"
for needed in libqt6widgets6 libqt6gui6 libqt6core6 qt6-qpa-plugins fonts-dejavu-core fonts-liberation qt6-translations-l10n; do
  grep -qE "(^|[ ,])$needed([ ,(]|$)" <<<"$depends" || fail "Depends lacks $needed: $depends"
done

root="$work/root"
dpkg -x "$deb" "$root"
outside="$(find "$root" -mindepth 1 -maxdepth 1 ! -name usr)"
[ -z "$outside" ] || fail "files outside /usr: $outside"
[ -x "$root/usr/games/kernova" ] || fail "no program /usr/games/kernova"
[ ! -e "$root/usr/bin/kernova" ] || fail "the game is in /usr/bin as well as /usr/games"

# gzip-compressed documents: gunzip_to FILE prints the text or fails.
gunzip_to() { [ -f "$1" ] || fail "no ${1#"$root"}"; gzip -t "$1" 2>/dev/null || fail "${1#"$root"} is not gzip-compressed"; gzip -dc "$1"; }
man_page="$(gunzip_to "$root/usr/share/man/man6/kernova.6.gz")"
for part in '^\.TH KERNOVA 6' '^\.SH NAME' '^\.SH FILES' '\.local/share/kernova' '^\.SH SEE ALSO' 'README'; do
  grep -qE "$part" <<<"$man_page" || fail "the manual page lacks $part"
done
doc="$root/usr/share/doc/kernova"
gunzip_to "$doc/changelog.gz" | head -n1 | grep -qE "^kernova \($(dpkg-deb -f "$deb" Version)\) " \
  || fail "the changelog does not begin with this version"
gunzip_to "$doc/README.md.gz" | grep -q '^## Как играть' || fail "the README in the package has no section on how to play"
[ -f "$doc/copyright" ] || fail "no /usr/share/doc/kernova/copyright"
head -n1 "$doc/copyright" | grep -qE '^Format: https?://www\.debian\.org/doc/packaging-manuals/copyright-format/1\.0/?$' \
  || fail "the copyright file is not in the machine-readable format"
grep -qE '^License: GPL-3\.0\+$' "$doc/copyright" || fail "the copyright file does not name GPL-3.0+"

entries=("$root"/usr/share/applications/*.desktop)
[ ${#entries[@]} -eq 1 ] && [ -f "${entries[0]}" ] || fail "not exactly one desktop entry under /usr/share/applications"
entry="${entries[0]}"
app_id="$(basename "$entry" .desktop)"
if have desktop-file-validate; then
  validation="$(desktop-file-validate "$entry" 2>&1)" || true
  [ -z "$validation" ] || fail "desktop-file-validate: $validation"
fi
for key in 'Name\[ru\]' 'Comment\[ru\]' 'Keywords\[ru\]'; do
  grep -qE "^$key=.+" "$entry" || fail "the desktop entry has no $key"
done
exec_line="$(sed -n 's/^Exec=//p' "$entry" | head -n1)"
program="${exec_line%% *}"
[ -n "$program" ] || fail "the desktop entry has no Exec"
# A bare name is looked up in PATH, where a Debian session has /usr/games.
case "$program" in
  /*) binary="$root$program" ;;
  *) binary="$root/usr/games/$program" ;;
esac
[ -x "$binary" ] || fail "Exec=$exec_line does not resolve to an executable in the package"
file "$binary" 2>/dev/null | grep -q ELF || [ ! -x /usr/bin/file ] || fail "$binary is not a program"

icon="$(sed -n 's/^Icon=//p' "$entry" | head -n1)"
[ -n "$icon" ] || fail "the desktop entry has no Icon"
[ -f "$root/usr/share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "no scalable icon $icon.svg"
for size in 48 64 128 256; do
  png="$root/usr/share/icons/hicolor/${size}x${size}/apps/$icon.png"
  [ -f "$png" ] || fail "no ${size}x$size icon $icon.png"
  # A PNG names its width and height in its header, bytes 16 to 23, big-endian.
  read -r -a header <<<"$(od -An -tu1 -j16 -N8 "$png")"
  width=$(( (header[0] << 24) | (header[1] << 16) | (header[2] << 8) | header[3] ))
  height=$(( (header[4] << 24) | (header[5] << 16) | (header[6] << 8) | header[7] ))
  [ "$width" -eq "$size" ] && [ "$height" -eq "$size" ] || fail "${png#"$root"} is $width x $height"
done

metainfo="$root/usr/share/metainfo/$app_id.metainfo.xml"
[ -f "$metainfo" ] || fail "no AppStream data /usr/share/metainfo/$app_id.metainfo.xml beside the desktop entry"
if have appstreamcli; then
  appstreamcli validate --no-net "$metainfo" >"$work/appstream.log" 2>&1 \
    || { cat "$work/appstream.log" >&2; fail "appstreamcli validate failed"; }
fi
for part in "<id>$app_id</id>" "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" \
            '<project_license>GPL-3.0-or-later</project_license>' '<summary>' '<summary xml:lang="ru">' \
            '<p>' '<p xml:lang="ru">' '<content_rating type="oars-1.1"' 'game-window.png</image>'; do
  grep -qF "$part" "$metainfo" || fail "the AppStream data lacks $part"
done

echo "package_deb: $(basename "$deb") installs /usr/games/$program with $app_id.desktop, its AppStream data and icons"
