#!/usr/bin/env bash
# The path of a pupil who uses a screen reader, through the accessibility bus (AT-SPI) as the screen
# reader itself goes: run under Xvfb in its own D-Bus session,
#   xvfb-run -a dbus-run-session -- tests/app/lecteur_d_ecran.sh path/to/chiffrix
set -euo pipefail
unset QT_QPA_PLATFORM # the real X display, with its accessibility bridge
programme="$(realpath "$1")"
classe="$(mktemp -d)"
trap 'kill "${pid_chiffrix:-}" "${pid_bus:-}" 2>/dev/null || true; rm -rf "$classe"' EXIT

/usr/libexec/at-spi-bus-launcher --launch-immediately &
pid_bus=$!
sleep 1
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 HOME="$classe"
(cd "$classe" && ASAN_OPTIONS=detect_leaks=0 exec "$programme" >"$classe/chiffrix.log" 2>&1) &
pid_chiffrix=$!
/usr/bin/python3 "$(dirname "$0")/eleve_au_lecteur.py" || { cat "$classe/chiffrix.log" >&2; exit 1; }
