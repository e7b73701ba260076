#!/usr/bin/env bash
# Builds the Debian package and inspects it; on CI (root), installs it with apt-get, runs the
# installed chiffrix, and removes it. Run by ./test.sh after the other tests.
set -uo pipefail
cd "$(dirname "$0")/../.."
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

debut=$SECONDS
./package.sh >/dev/null || { echo "FAIL: ./package.sh"; exit 1; }
echo "Package built in $((SECONDS - debut)) s"
paquet="$(ls build-deb/chiffrix_*.deb)"
version="$(grep -o 'project(chiffrix_segmira VERSION [0-9.]*' CMakeLists.txt | awk '{print $3}')"
case "$paquet" in build-deb/chiffrix_${version}_*.deb) ;; *) fail "package $paquet not named with version $version" ;; esac

dpkg-deb -I "$paquet" >build-deb/control.txt || fail "dpkg-deb -I"
depends="$(sed -n 's/^ Depends: //p' build-deb/control.txt)"
for need in libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 qt6-translations-l10n \
            fonts-liberation fonts-noto-core fonts-comic-neue xdg-utils; do
  [[ ", $depends," == *", $need"[\ ,]* ]] || fail "Depends lacks $need: $depends"
done
# Every Qt library the programs link is named (libQt6Charts.so.6 -> libqt6charts6).
for lib in $(readelf -d build-deb/chiffrix build-deb/segmira/segmira build-deb/modules/libchiffrix_*.so | grep NEEDED | grep -o 'libQt6[A-Za-z]*\.so\.6' | sort -u); do
  name="$(echo "${lib%%.so.6}6" | tr 'A-Z' 'a-z')"
  [[ "$depends" == *"$name"* ]] || fail "Depends lacks $name, which the programs link"
done

dpkg-deb -c "$paquet" | awk '{print $6}' >build-deb/contents.txt || fail "dpkg-deb -c"
for f in ./usr/bin/chiffrix ./usr/bin/segmira ./usr/share/chiffrix/exemples/Tables.qiz ./usr/share/chiffrix/exemples/interros.txt \
         "./usr/share/chiffrix/degradé" ./usr/share/chiffrix/doc/chiffrix.html ./usr/share/applications/chiffrix.desktop \
         ./usr/share/applications/segmira.desktop ./usr/share/metainfo/fr.chiffrix.Chiffrix.metainfo.xml \
         ./usr/share/icons/hicolor/48x48/apps/chiffrix.png ./usr/share/icons/hicolor/scalable/apps/segmira.svg \
         ./usr/share/man/man1/chiffrix.1.gz ./usr/share/man/man1/segmira.1.gz ./usr/share/doc/chiffrix/copyright \
         ./usr/share/doc/chiffrix/changelog.gz /chiffrix/modules/libchiffrix_graphique.so \
         /chiffrix/modules/libchiffrix_imprimante.so; do
  grep -qF -- "$f" build-deb/contents.txt || fail "the package lacks $f"
done

# What Debian's own check says of the package: no error and no warning. An override, if ever one is
# needed, goes in the package with its reason written beside it.
if command -v lintian >/dev/null 2>&1; then
  lintian --fail-on error,warning --display-level ">=warning" "$paquet" >build-deb/lintian.txt 2>&1 \
    || { cat build-deb/lintian.txt; fail "lintian reports errors or warnings"; }
else
  fail "lintian is not installed (scripts/setup.sh installs it with the test packages)"
fi

# On CI the machine is ours: install the package as a school's technician would, use it, remove it.
if [ -n "${CI:-}" ] && [ "$(id -u)" = 0 ]; then
  if DEBIAN_FRONTEND=noninteractive apt-get install -y -q "./$paquet" >build-deb/apt.log 2>&1; then
    [ "$(command -v chiffrix)" = /usr/bin/chiffrix ] || fail "chiffrix is not /usr/bin/chiffrix"
    [ "$(chiffrix --version)" = "chiffrix $version" ] || fail "installed chiffrix --version: $(chiffrix --version)"
    scratch="$(mktemp -d)"
    (cd "$scratch" && chiffrix --verifier-quizz /usr/share/chiffrix/exemples/Tables.qiz >verification.txt) \
      || fail "installed chiffrix --verifier-quizz: $(cat "$scratch/verification.txt")"
    rm -rf "$scratch"
    DEBIAN_FRONTEND=noninteractive apt-get remove -y -q chiffrix >>build-deb/apt.log 2>&1 || fail "apt-get remove"
    [ ! -e /usr/bin/chiffrix ] || fail "/usr/bin/chiffrix is still there after removal"
  else
    cat build-deb/apt.log
    fail "apt-get install ./$paquet"
  fi
fi

[ $failures = 0 ] && echo "Debian package: OK"
exit $((failures > 0))
