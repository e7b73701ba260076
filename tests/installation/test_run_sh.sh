#!/usr/bin/env bash
# ./run.sh without a display says so at once, before installing or building anything, with no
# argument (the README's first command) or with a program's name. Usage: test_run_sh.sh SOURCE_DIR
set -uo pipefail
racine="$1"
failures=0
for programme in "" chiffrix segmira; do
  sortie="$(cd "$racine" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 60 ./run.sh $programme 2>&1)"
  status=$?
  attendu="No display: run it under a virtual one, e.g. xvfb-run -a ./run.sh ${programme:-chiffrix}"
  if [ $status != 1 ] || [ "$sortie" != "$attendu" ]; then
    echo "FAIL: ./run.sh $programme without a display: status $status, \"$sortie\""
    failures=$((failures + 1))
  fi
done
exit $((failures > 0))
