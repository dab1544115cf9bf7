#!/usr/bin/env bash
# check_deb.sh CPACK BUILD_DIR FOLDER_PROBE ICON_SIZES: makes the .deb of the build and
# checks it as a packager would: lintian without an error or a warning, then, unpacked
# into a temporary root, that what it says is right: the one program it installs, in
# /usr/games; a desktop entry each of whose keys holds against the package (Exec names
# that program, Terminal is false, Icon is installed at every size of ICON_SIZES, the
# build's list in one argument, StartupWMClass is the window class the program
# announces on an X display); AppStream data whose binary and launchable are files of
# the package, naming the game's two languages; manual pages under the program's name,
# in English and in Russian, whose FILES and ENVIRONMENT name the folder the game really
# uses (FOLDER_PROBE asks the game's own rules); the README's parts on how to play in
# both languages; the changelog and DEP-5 copyright; and the Qt 6 runtime declared.
# The validators, and the X display for the window class, run where they are installed
# (scripts/setup-deps installs them).
set -euo pipefail
cpack="$1"
build="$2"
folder_probe="$3"
icon_sizes="$4"
work="$(mktemp -d)"
started=()
cleanup() {
  local pid
  for pid in "${started[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "package_deb: $*" >&2; exit 1; }
note() { echo "package_deb: $*"; }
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

# The programs the package puts where a session's PATH finds them: exactly the game, in
# the games folder.
programs="$(cd "$root" && { find usr/bin usr/games -mindepth 1 -maxdepth 1 2>/dev/null || true; } | sort)"
[ "$programs" = usr/games/kernova ] || fail "the package installs these programs, not /usr/games/kernova alone: ${programs:-none}"
binary="$root/usr/games/kernova"
[ -x "$binary" ] && [ -f "$binary" ] || fail "/usr/games/kernova is not an executable file"
! have file || file "$binary" | grep -q ELF || fail "/usr/games/kernova is not a program"

# installed_program NAME: the package's file that NAME starts, as a desktop or a shell
# finds it (a bare name through PATH, where a Debian session has /usr/bin and /usr/games).
installed_program() {
  case "$1" in
    */*) [ -f "$root$1" ] && [ -x "$root$1" ] && echo "$1" ;;
    *) for dir in /usr/bin /usr/games; do
         if [ -f "$root$dir/$1" ] && [ -x "$root$dir/$1" ]; then echo "$dir/$1"; return; fi
       done ;;
  esac
}

# gzip-compressed documents: gunzip_to FILE prints the text or fails.
gunzip_to() { [ -f "$1" ] || fail "no ${1#"$root"}"; gzip -t "$1" 2>/dev/null || fail "${1#"$root"} is not gzip-compressed"; gzip -dc "$1"; }
doc="$root/usr/share/doc/kernova"
gunzip_to "$doc/changelog.gz" | head -n1 | grep -qE "^kernova \($(dpkg-deb -f "$deb" Version)\) " \
  || fail "the changelog does not begin with this version"
readme="$(gunzip_to "$doc/README.md.gz")"
for heading in '## Как играть' '## How to play'; do
  grep -qxF "$heading" <<<"$readme" || fail "the README in the package has no section '$heading'"
done
[ -f "$doc/copyright" ] || fail "no /usr/share/doc/kernova/copyright"
head -n1 "$doc/copyright" | grep -qE '^Format: https?://www\.debian\.org/doc/packaging-manuals/copyright-format/1\.0/?$' \
  || fail "the copyright file is not in the machine-readable format"
grep -qE '^License: GPL-3\.0\+$' "$doc/copyright" || fail "the copyright file does not name GPL-3.0+"

# --- The AppStream data and the desktop entry name each other and the program.
entries=("$root"/usr/share/applications/*.desktop)
[ ${#entries[@]} -eq 1 ] && [ -f "${entries[0]}" ] || fail "not exactly one desktop entry under /usr/share/applications"
entry="${entries[0]}"
app_id="$(basename "$entry" .desktop)"
if have desktop-file-validate; then
  validation="$(desktop-file-validate "$entry" 2>&1)" || true
  [ -z "$validation" ] || fail "desktop-file-validate: $validation"
fi

metainfo="$root/usr/share/metainfo/$app_id.metainfo.xml"
[ -f "$metainfo" ] || fail "no AppStream data /usr/share/metainfo/$app_id.metainfo.xml beside the desktop entry"
if have appstreamcli; then
  appstreamcli validate --no-net "$metainfo" >"$work/appstream.log" 2>&1 \
    || { cat "$work/appstream.log" >&2; fail "appstreamcli validate failed"; }
fi
for part in "<id>$app_id</id>" '<project_license>GPL-3.0-or-later</project_license>' '<summary>' \
            '<summary xml:lang="ru">' '<p>' '<p xml:lang="ru">' '<content_rating type="oars-1.1"' 'game-window.png</image>' \
            '<translation type="qt">kernova</translation>' '<lang>ru</lang>' '<lang>en</lang>'; do
  grep -qF "$part" "$metainfo" || fail "the AppStream data lacks $part"
done
# metainfo_values ELEMENT: the text of every such element (one per line, as written here).
metainfo_values() { sed -n "s|.*<$1>\([^<]*\)</$1>.*|\1|p" "$metainfo"; }
appstream_name="$(metainfo_values name)"
appstream_categories="$(metainfo_values category | sort)"
binaries="$(metainfo_values binary)"
[ -n "$binaries" ] || fail "the AppStream data provides no binary"
for name in $binaries; do
  [ "$(installed_program "$name")" = /usr/games/kernova ] \
    || fail "the AppStream data provides the binary $name, which is not the package's program"
done
launchables="$(sed -n 's|.*<launchable type="desktop-id">\([^<]*\)</launchable>.*|\1|p' "$metainfo")"
[ "$launchables" = "$app_id.desktop" ] || fail "the AppStream data launches '${launchables:-nothing}', not $app_id.desktop"
for launchable in $launchables; do
  [ -f "$root/usr/share/applications/$launchable" ] || fail "the AppStream launchable $launchable is not in the package"
done

# Sets `announced` to the window class the package's program gives its windows on an X
# display of its own (not in a subshell, so that what it starts is stopped at the end).
announce_window_class() {
  local home="$work/x-home" number game window
  mkdir -p "$home/runtime"
  chmod 700 "$home/runtime"
  Xvfb -displayfd 3 -nolisten tcp -screen 0 1024x768x24 3>"$work/display" >/dev/null 2>&1 &
  started+=($!)
  for _ in $(seq 300); do grep -q . "$work/display" 2>/dev/null && break; sleep 0.1; done
  number="$(head -n1 "$work/display")"
  [ -n "$number" ] || fail "Xvfb did not start"
  env -i PATH="$PATH" HOME="$home" XDG_RUNTIME_DIR="$home/runtime" DISPLAY=":$number" QT_QPA_PLATFORM=xcb \
    "$binary" >"$work/program.log" 2>&1 &
  game=$!
  started+=("$game")
  window="$(DISPLAY=":$number" timeout 60 xdotool search --sync --onlyvisible --pid "$game" | head -n1)" || true
  [ -n "$window" ] || { cat "$work/program.log" >&2; fail "the package's program showed no window"; }
  # WM_CLASS(STRING) = "instance", "class"
  announced="$(DISPLAY=":$number" xprop -id "$window" WM_CLASS | sed -n 's/^WM_CLASS(STRING) = ".*", "\(.*\)"$/\1/p')"
}

# Every key of the desktop entry, each held against the package. A key without a check
# here fails, so that a new key gets its check.
declare -A keys
group=
while IFS= read -r line || [ -n "$line" ]; do
  case "$line" in
    ''|'#'*) continue ;;
    '['*']') group="$line"; continue ;;
  esac
  [ "$group" = '[Desktop Entry]' ] || fail "the desktop entry has a group $group, which nothing here checks"
  keys["${line%%=*}"]="${line#*=}"
done <"$entry"
for key in Type Name Exec Icon Categories StartupWMClass; do
  [ -n "${keys[$key]+set}" ] || fail "the desktop entry has no $key"
done
for key in GenericName 'GenericName[ru]' Comment 'Name[ru]' 'Comment[ru]' 'Keywords[ru]'; do
  [ -n "${keys[$key]+set}" ] || fail "the desktop entry has no $key"
done
for key in "${!keys[@]}"; do
  value="${keys[$key]}"
  case "$key" in
    Type) [ "$value" = Application ] || fail "Type=$value, not Application" ;;
    Name) [ "$value" = "$appstream_name" ] || fail "Name=$value, but the AppStream data names the game $appstream_name" ;;
    Name\[*\] | GenericName | GenericName\[*\] | Comment | Comment\[*\] | Keywords | Keywords\[*\])
      [ -n "$value" ] || fail "the desktop entry's $key is empty" ;;
    Exec | TryExec)
      # The game has no command line, so the program alone, without arguments or field codes.
      [[ "$value" =~ ^[^[:space:]%]+$ ]] || fail "$key=$value is more than the program's name"
      [ "$(installed_program "$value")" = /usr/games/kernova ] || fail "$key=$value does not start the package's program"
      [ "$value" = "$binaries" ] || fail "$key=$value, but the AppStream data provides the binary $binaries" ;;
    Icon)
      [[ "$value" != */* && "$value" != *.* ]] || fail "Icon=$value is not a themed icon name"
      [ -f "$root/usr/share/icons/hicolor/scalable/apps/$value.svg" ] || fail "Icon=$value: no scalable icon $value.svg"
      for size in ${icon_sizes//;/ }; do
        png="$root/usr/share/icons/hicolor/${size}x${size}/apps/$value.png"
        [ -f "$png" ] || fail "Icon=$value: no ${size}x$size icon $value.png"
        # A PNG names its width and height in its header, bytes 16 to 23, big-endian.
        read -r -a header <<<"$(od -An -tu1 -j16 -N8 "$png")"
        width=$(( (header[0] << 24) | (header[1] << 16) | (header[2] << 8) | header[3] ))
        height=$(( (header[4] << 24) | (header[5] << 16) | (header[6] << 8) | header[7] ))
        [ "$width" -eq "$size" ] && [ "$height" -eq "$size" ] || fail "${png#"$root"} is $width x $height"
      done ;;
    Terminal) [ "$value" = false ] || fail "Terminal=$value: the game opens windows of its own, it needs no terminal" ;;
    Categories)
      [[ ";$value" == *";Game;"* ]] || fail "Categories=$value lacks Game, the package's section"
      [ "$(tr ';' '\n' <<<"$value" | sed '/^$/d' | sort)" = "$appstream_categories" ] \
        || fail "Categories=$value, but the AppStream data has $(echo $appstream_categories)" ;;
    StartupWMClass)
      if have Xvfb && have xdotool && have xprop; then
        announce_window_class
        [ "$value" = "$announced" ] || fail "StartupWMClass=$value, but the program's windows are of the class '$announced'"
      else
        note "StartupWMClass not held against the program: Xvfb, xdotool or xprop is missing"
      fi ;;
    *) fail "the desktop entry's key $key has no check here" ;;
  esac
done

# --- The manual pages, under the program's name, in English where man looks first and
# in Russian where a Russian locale looks; each names the folder the game uses.
program_name="$(basename "$binary")"
# The folder the installed program keeps its games in, as the game's own rules give it,
# for a player with only HOME set and for one with XDG_DATA_HOME set too.
home="$work/home"
data="$work/data"
mkdir -p "$home" "$data"
program_folder="$(dirname "${binary#"$root"}")"
folder="$(env -i HOME="$home" "$folder_probe" "$program_folder")"
folder_with_data="$(env -i HOME="$home" XDG_DATA_HOME="$data" "$folder_probe" "$program_folder")"
[ "$folder" != "$program_folder" ] || fail "the installed game would keep its games among the system's programs in $program_folder"
[ "$folder_with_data" != "$folder" ] || fail "the game's folder does not follow XDG_DATA_HOME"

# section NAME: the lines of the section NAME of the manual page being checked.
section() { awk -v name="$1" '/^\.SH / { sub(/^\.SH "?/, ""); sub(/"$/, ""); inside = ($0 == name); next } inside' <<<"$man_page"; }
# The paths a section names in italics (.I, or the first word of .IR), ~ and
# $XDG_DATA_HOME as the probe had them.
named_paths() {
  section "$1" | sed -n 's/^\.IR\{0,1\} \([^ ]*\).*/\1/p' | grep -E '^(~|/|\$)' \
    | sed -e "s|^~/|$home/|" -e "s|^\\\$XDG_DATA_HOME/|$data/|" || true
}

# check_manual_page FOLDER NAME SYNOPSIS FILES ENVIRONMENT SEE_ALSO: the page
# FOLDER/PROGRAM.6.gz of /usr/share/man, whose sections have these headings in its
# language.
check_manual_page() {
  local page="/usr/share/man/$1/$program_name.6.gz" files environment path expected part
  man_page="$(gunzip_to "$root$page")"
  for part in "^\\.TH ${program_name^^} 6" "^\\.SH $2\$" "^$program_name " "^\\.SH $3\$" "^\\.B $program_name\$" \
              "^\\.SH $4\$" "^\\.SH $5\$" "^\\.SH \"?$6\"?\$" 'README'; do
    grep -qE "$part" <<<"$man_page" || fail "the manual page $page lacks $part"
  done
  files="$(named_paths "$4")"
  [ -n "$files" ] || fail "the manual page $page's $4 names no file"
  while IFS= read -r path; do
    [ "$(dirname "$path")" = "$folder" ] \
      || fail "the manual page $page's $4 names ${path#"$work/"}, but the installed game keeps its files in ${folder#"$work/"}"
  done <<<"$files"
  # ENVIRONMENT tells where the games go with XDG_DATA_HOME set, and where instead.
  environment="$(named_paths "$5")"
  grep -q "^$data/" <<<"$environment" || fail "the manual page $page's $5 names no folder below XDG_DATA_HOME"
  while IFS= read -r path; do
    case "$path" in
      "$data"/*) expected="$folder_with_data" ;;
      *) expected="$folder" ;;
    esac
    [ "$path" = "$expected" ] \
      || fail "the manual page $page's $5 names ${path#"$work/"}, but the installed game uses ${expected#"$work/"} there"
  done <<<"$environment"
}
check_manual_page man6 NAME SYNOPSIS FILES ENVIRONMENT 'SEE ALSO'
check_manual_page ru/man6 ИМЯ ОБЗОР ФАЙЛЫ ОКРУЖЕНИЕ 'СМОТРИТЕ ТАКЖЕ'

note "$(basename "$deb") installs /usr/games/$program_name with $app_id.desktop, its AppStream data, icons and manual pages"
