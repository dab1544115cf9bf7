#!/usr/bin/env bash
# check_deb.sh CPACK BUILD_DIR: makes the .deb of the build, unpacks it into a
# temporary root and checks that the desktop entry finds the binary and the icon there
# and that the Qt 6 runtime is declared.
set -euo pipefail
cpack="$1"
build="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "package_deb: $*" >&2; exit 1; }

"$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 \
  || { cat "$work/cpack.log" >&2; fail "cpack failed"; }
debs=("$work"/out/kernova_*.deb)
[ -f "${debs[0]}" ] || fail "no kernova_*.deb made"
deb="${debs[0]}"

[ "$(dpkg-deb -f "$deb" Package)" = kernova ] || fail "package name is not kernova"
depends="$(dpkg-deb -f "$deb" Depends)"
for needed in libqt6widgets6 libqt6gui6 libqt6core6 qt6-qpa-plugins fonts-dejavu-core fonts-liberation qt6-translations-l10n; do
  grep -qE "(^|[ ,])$needed([ ,(]|$)" <<<"$depends" || fail "Depends lacks $needed: $depends"
done

root="$work/root"
dpkg -x "$deb" "$root"
outside="$(find "$root" -mindepth 1 -maxdepth 1 ! -name usr)"
[ -z "$outside" ] || fail "files outside /usr: $outside"

entry="$root/usr/share/applications/kernova.desktop"
[ -f "$entry" ] || fail "no desktop entry at /usr/share/applications/kernova.desktop"
exec_line="$(sed -n 's/^Exec=//p' "$entry" | head -n1)"
program="${exec_line%% *}"
[ -n "$program" ] || fail "the desktop entry has no Exec"
# A bare name is looked up in PATH, where /usr/bin stands for a system-wide install.
case "$program" in
  /*) binary="$root$program" ;;
  *) binary="$root/usr/bin/$program" ;;
esac
[ -x "$binary" ] || fail "Exec=$exec_line does not resolve to an executable in the package"
file "$binary" 2>/dev/null | grep -q ELF || [ ! -x /usr/bin/file ] || fail "$binary is not a program"

icon="$(sed -n 's/^Icon=//p' "$entry" | head -n1)"
[ -n "$icon" ] || fail "the desktop entry has no Icon"
found="$(find "$root/usr/share/icons" -name "$icon.svg" -o -name "$icon.png" 2>/dev/null | head -n1)"
[ -n "$found" ] || fail "no icon $icon under /usr/share/icons"

echo "package_deb: $(basename "$deb") installs /usr/bin/$program, its desktop entry and icon ${found#"$root"}"
