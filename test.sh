#!/usr/bin/env bash
# Installs what is missing, builds with AddressSanitizer and UndefinedBehaviorSanitizer, runs every test.
#   ./test.sh                 every step, in order
#   ./test.sh STEP...         only these steps (the install and the build always come first)
#   ./test.sh --list          the steps
# Each step's time is printed as it ends, and all of them at the end.
set -euo pipefail
cd "$(dirname "$0")"
. scripts/setup.sh

ALL_STEPS="ctest package openbox-rapide openbox-efficace screen-reader fuzz"
if [ "${1:-}" = "--list" ]; then
  echo "install build $ALL_STEPS (fuzz runs only when CI is set)"
  exit 0
fi
steps="${*:-$ALL_STEPS}"
for s in $steps; do
  case " install build $ALL_STEPS " in *" $s "*) ;; *) echo "Unknown step: $s (see ./test.sh --list)" >&2; exit 2 ;; esac
done

status=0
timings=""
# run_step NAME COMMAND...: runs the step, records its time, and marks the run failed if it fails.
run_step() {
  local name="$1"; shift
  local start=$SECONDS
  echo "== $name"
  if "$@"; then :; else status=1; echo "== $name FAILED"; fi
  local took=$((SECONDS - start))
  timings="$timings$(printf '%-18s %5d s' "$name" "$took")"$'\n'
  echo "== $name: ${took} s"
}
wanted() { case " $steps " in *" $1 "*) return 0 ;; *) return 1 ;; esac; }

install_step() {
  ensure_packages $RUN_PACKAGES $TEST_PACKAGES $PACKAGE_PACKAGES
  # A real network file system for the shared class folder test, where this machine has FUSE.
  if [ -c /dev/fuse ]; then
    ensure_packages sshfs openssh-server
  else
    echo "No /dev/fuse: the network class folder test (sshfs) will be skipped."
  fi
  seed_classroom
}

build_step() {
  configure_and_build build-test -DCHIFFRIX_SANITIZE=ON -DCHIFFRIX_TESTS=ON -DCHIFFRIX_BENCH=OFF -DCHIFFRIX_PCH=ON
}

ctest_step() { (cd build-test && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)"); }

# The Debian package: built, inspected, and on CI installed, used and removed.
package_step() { tests/installation/test_paquet.sh; }

# Whole games on a real X display with a window manager, whose activations the offscreen tests lack.
openbox_rapide_step() {
  xvfb-run -a -s "-screen 0 1280x1024x24" tests/rapide/partie_sous_openbox.sh build-test/chiffrix
}
openbox_efficace_step() {
  xvfb-run -a -s "-screen 0 1280x1024x24" tests/efficace/parties_sous_openbox.sh build-test/chiffrix
}

# A pupil with a screen reader: names, question and verdict through the accessibility bus only.
screen_reader_step() {
  xvfb-run -a -s "-screen 0 1280x1024x24" dbus-run-session -- tests/app/lecteur_d_ecran.sh build-test/chiffrix
}

# On CI, each fuzz target of tests/fuzz runs for 30 seconds on inputs up to 256 KB (the size
# cases of the readers); any crash fails the run.
fuzz_step() {
  if [ -z "${CI:-}" ]; then
    echo "Skipped: the fuzz runs are for CI (CI=1 ./test.sh fuzz)."
    return 0
  fi
  ensure_packages $FUZZ_PACKAGES
  local fuzz_targets="" failed=0
  for src in tests/fuzz/fuzz_*.cpp; do fuzz_targets="$fuzz_targets $(basename "$src" .cpp)"; done
  CC=clang CXX=clang++ BUILD_TARGETS="$fuzz_targets" configure_and_build build-fuzz -DCMAKE_CXX_COMPILER=clang++ \
    -DCHIFFRIX_FUZZ=ON -DCHIFFRIX_SANITIZE=ON -DCHIFFRIX_TESTS=ON -DCHIFFRIX_BENCH=OFF
  for src in tests/fuzz/fuzz_*.cpp; do
    local target
    target="$(basename "$src" .cpp)"
    mkdir -p "build-fuzz/corpus-$target"
    echo "Fuzzing $target for 30 s"
    LSAN_OPTIONS="suppressions=$PWD/tests/fuzz/lsan.supp" "build-fuzz/tests/$target" -max_total_time=30 -max_len=262144 -len_control=0 "build-fuzz/corpus-$target" >"build-fuzz/$target.log" 2>&1 \
      || { echo "Fuzz target $target crashed:"; tail -40 "build-fuzz/$target.log"; failed=1; }
  done
  return $failed
}

run_step install install_step
run_step build build_step
if [ $status -eq 0 ]; then
  for s in $ALL_STEPS; do
    wanted "$s" && run_step "$s" "${s//-/_}_step"
  done
fi

echo
echo "Step times:"
printf '%s' "$timings"
exit $status
