#!/usr/bin/env bash
# Installs what is missing, builds, and starts chiffrix in classe/ (./run.sh segmira: the other program).
# Options after it go to the program: ./run.sh --verifier-quizz "Mon quizz.qiz" (run in classe/, no display needed).
set -euo pipefail
cd "$(dirname "$0")"
. scripts/setup.sh

program=chiffrix
if [ "${1:-}" = segmira ] || [ "${1:-}" = chiffrix ]; then
  program="$1"
  shift
fi

# Command-line options of chiffrix (--verifier-quizz, --mot-de-passe, --bilan...) need no display;
# the windows do: said before anything is installed or built.
needs_display=1
if [ "$program" = chiffrix ]; then
  case "${1:-}" in --*) needs_display=0 ;; esac
fi
if [ $needs_display = 1 ] && [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "No display: run it under a virtual one, e.g. xvfb-run -a ./run.sh $program" >&2
  exit 1
fi

ensure_packages $RUN_PACKAGES
configure_and_build build -DCHIFFRIX_TESTS=OFF -DCHIFFRIX_BENCH=OFF
seed_classroom

if [ "$program" = segmira ]; then
  exec build/segmira/segmira "$@"
fi
cd classe
exec ../build/chiffrix "$@"
