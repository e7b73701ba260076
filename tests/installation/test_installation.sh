#!/usr/bin/env bash
# Installs the build into a scratch DESTDIR and checks what a school PC would get: the tree, the menu
# entries and metainfo (validated), the icons, the manual pages, and the installed programs'
# command lines. Usage: test_installation.sh BUILD_DIR
set -uo pipefail
build="$1"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

DESTDIR="$scratch/root" cmake --install "$build" --prefix /usr >/dev/null || { echo "FAIL: cmake --install"; exit 1; }
root="$scratch/root/usr"
share="$root/share"

# The tree: programs alone in bin/, their own files under share/chiffrix.
[ "$(ls "$root/bin" | tr '\n' ' ')" = "chiffrix segmira " ] || fail "bin/ holds: $(ls "$root/bin")"
for f in "chiffrix/degradé gris.jpg" "chiffrix/degradé jaune.jpg" chiffrix/exemples/interros.txt \
         chiffrix/exemples/Tables.qiz chiffrix/doc/chiffrix.html chiffrix/doc/equipe.html \
         applications/chiffrix.desktop applications/segmira.desktop \
         metainfo/fr.chiffrix.Chiffrix.metainfo.xml metainfo/fr.chiffrix.Segmira.metainfo.xml \
         man/man1/chiffrix.1.gz man/man1/segmira.1.gz doc/chiffrix/copyright doc/chiffrix/changelog.gz \
         icons/hicolor/scalable/apps/chiffrix.svg icons/hicolor/scalable/apps/segmira.svg; do
  [ -f "$share/$f" ] || fail "missing share/$f"
done
for size in 16 24 32 48 64 128 256; do
  for program in chiffrix segmira; do
    png="$share/icons/hicolor/${size}x${size}/apps/$program.png"
    file "$png" | grep -q "PNG image data, $size x $size" || fail "icon $png is not a $size x $size PNG"
  done
done

# The modules (the class overview's chart, the printers), where the installed program looks for them
# (bin/../LIBDIR/chiffrix/modules); the program itself loads neither Qt Charts nor Qt Print Support at start.
libdir="$(sed -n 's/^CMAKE_INSTALL_LIBDIR:PATH=//p' "$build/CMakeCache.txt")"
for module in graphique imprimante; do
  [ -f "$root/$libdir/chiffrix/modules/libchiffrix_$module.so" ] || fail "the $module module is not in $libdir/chiffrix/modules"
done
for lib in libQt6Charts libQt6PrintSupport; do
  readelf -d "$root/bin/chiffrix" | grep -q "$lib" && fail "chiffrix links $lib: only its module should"
done

desktop-file-validate "$share"/applications/*.desktop || fail "desktop-file-validate"
appstreamcli validate --no-net "$share"/metainfo/*.xml >"$scratch/appstream.log" 2>&1 \
  || { cat "$scratch/appstream.log"; fail "appstreamcli validate"; }
grep -q '^Exec=chiffrix --classe$' "$share/applications/chiffrix.desktop" || fail "the menu entry does not start chiffrix in the class folder"

# The installed programs' command lines (no display needed).
export ASAN_OPTIONS=detect_leaks=0
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
for program in chiffrix segmira; do
  version="$("$root/bin/$program" --version)" || fail "$program --version"
  grep -q "<release version=\"${version#$program }\"" "$share"/metainfo/*"${program^}".metainfo.xml \
    || fail "$program --version says '$version', its metainfo's release differs"
  "$root/bin/$program" --help >"$scratch/help.txt" || fail "$program --help"
  grep -q "^Usage : $program" "$scratch/help.txt" || fail "$program --help: $(head -1 "$scratch/help.txt")"
  # Every option of the help, and every detail of a command, is in the manual page.
  zcat "$share/man/man1/$program.1.gz" >"$scratch/man.1" || fail "$program.1.gz is not compressed with gzip"
  for option in $(grep -o '^ \+--[a-z-]*' "$scratch/help.txt"); do
    grep -qF -- "${option//-/\\-}" "$scratch/man.1" || fail "$program.1 does not describe $option"
  done
  "$root/bin/$program" --nimporte-quoi >"$scratch/out" 2>"$scratch/err"
  status=$?
  [ $status = 2 ] || fail "$program with an unknown option ends with $status, not 2"
  [ "$(wc -l <"$scratch/err")" = 1 ] && [ ! -s "$scratch/out" ] || fail "$program unknown option: $(cat "$scratch/err")"
  grep -q "« --nimporte-quoi »" "$scratch/err" || fail "$program unknown option not named: $(cat "$scratch/err")"
done
(cd "$share/chiffrix/exemples" && "$root/bin/chiffrix" --verifier-quizz Tables.qiz >/dev/null) \
  || fail "chiffrix --verifier-quizz on the installed Tables.qiz"

# A class folder chosen on the command line is created, seeded from share/chiffrix and kept,
# before any window: with no platform to open windows on, the program then stops.
export HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/home/.config"
{ (QT_QPA_PLATFORM=absente "$root/bin/chiffrix" --dossier-classe "$scratch/classe") >/dev/null 2>&1; } 2>/dev/null
cmp -s "$scratch/classe/Tables.qiz" "$share/chiffrix/exemples/Tables.qiz" || fail "class folder not seeded"
grep -q "^Dossier=$scratch/classe$" "$XDG_CONFIG_HOME/Chiffrix/Chiffrix.conf" || fail "class folder not kept"
"$root/bin/chiffrix" --dossier-classe /proc >/dev/null 2>"$scratch/err"
status=$?
[ $status = 1 ] && grep -q "« /proc »" "$scratch/err" || fail "unwritable class folder: status $status, $(cat "$scratch/err")"

[ $failures = 0 ] && echo "Installation tree, menu entries, metainfo and command lines: OK"
exit $((failures > 0))
