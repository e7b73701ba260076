#!/usr/bin/env bash
# Installs what is missing, builds, and starts chiffrix in classe/ (or segmira: ./run.sh segmira).
set -euo pipefail
cd "$(dirname "$0")"
. scripts/setup.sh

program="${1:-chiffrix}"
case "$program" in chiffrix|segmira) ;; *) echo "usage: ./run.sh [chiffrix|segmira] [options]" >&2; exit 2 ;; esac
[ $# -gt 0 ] && shift

ensure_packages $RUN_PACKAGES
configure_and_build build -DCHIFFRIX_TESTS=OFF -DCHIFFRIX_BENCH=OFF
seed_classroom

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "No display: run it under a virtual one, e.g. xvfb-run -a ./run.sh $program" >&2
  exit 1
fi

if [ "$program" = segmira ]; then
  exec build/segmira/segmira "$@"
fi
cd classe
exec ../build/chiffrix "$@"
