#!/usr/bin/env bash
# Installs what is missing, builds with AddressSanitizer and UndefinedBehaviorSanitizer, runs every test.
set -euo pipefail
cd "$(dirname "$0")"
. scripts/setup.sh

ensure_packages $RUN_PACKAGES $TEST_PACKAGES $PACKAGE_PACKAGES
# A real network file system for the shared class folder test, where this machine has FUSE.
if [ -c /dev/fuse ]; then
  ensure_packages sshfs openssh-server
else
  echo "No /dev/fuse: the network class folder test (sshfs) will be skipped."
fi
seed_classroom
configure_and_build build-test -DCHIFFRIX_SANITIZE=ON -DCHIFFRIX_TESTS=ON -DCHIFFRIX_BENCH=OFF

export QT_QPA_PLATFORM=offscreen
status=0
(cd build-test && ctest --output-on-failure -j"$(nproc)") || status=1

# The Debian package: built, inspected, and on CI installed, used and removed.
tests/installation/test_paquet.sh || status=1

# Whole games on a real X display with a window manager, whose activations the offscreen tests lack.
echo "Rapide games under Xvfb and openbox"
xvfb-run -a -s "-screen 0 1280x1024x24" tests/rapide/partie_sous_openbox.sh build-test/chiffrix || status=1
echo "Efficace and quiz games under Xvfb and openbox"
xvfb-run -a -s "-screen 0 1280x1024x24" tests/efficace/parties_sous_openbox.sh build-test/chiffrix || status=1
# A pupil with a screen reader: names, question and verdict through the accessibility bus only.
echo "Screen reader path over AT-SPI under Xvfb"
xvfb-run -a -s "-screen 0 1280x1024x24" dbus-run-session -- tests/app/lecteur_d_ecran.sh build-test/chiffrix || status=1

# On CI, each fuzz target of tests/fuzz runs for 30 seconds on inputs up to 256 KB (the size
# cases of the readers); any crash fails the run.
if [ -n "${CI:-}" ] && ls tests/fuzz/fuzz_*.cpp >/dev/null 2>&1; then
  fuzz_targets=""
  for src in tests/fuzz/fuzz_*.cpp; do fuzz_targets="$fuzz_targets $(basename "$src" .cpp)"; done
  CC=clang CXX=clang++ BUILD_TARGETS="$fuzz_targets" configure_and_build build-fuzz -DCMAKE_CXX_COMPILER=clang++ \
    -DCHIFFRIX_FUZZ=ON -DCHIFFRIX_SANITIZE=ON -DCHIFFRIX_TESTS=ON -DCHIFFRIX_BENCH=OFF
  for src in tests/fuzz/fuzz_*.cpp; do
    target="$(basename "$src" .cpp)"
    mkdir -p "build-fuzz/corpus-$target"
    echo "Fuzzing $target for 30 s"
    LSAN_OPTIONS="suppressions=$PWD/tests/fuzz/lsan.supp" "build-fuzz/tests/$target" -max_total_time=30 -max_len=262144 -len_control=0 "build-fuzz/corpus-$target" >"build-fuzz/$target.log" 2>&1 \
      || { echo "Fuzz target $target crashed:"; tail -40 "build-fuzz/$target.log"; status=1; }
  done
fi
exit $status
