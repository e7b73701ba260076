# Shared by the scripts that play chiffrix on a real X display with a window manager (openbox):
# sourced with the program's path as its argument, under xvfb-run. Gives a class folder
# ($classe), the program's log ($journal), and the helpers below.
set -euo pipefail
unset QT_QPA_PLATFORM # the real X display, not the offscreen platform of the other tests

programme="$(realpath "$1")"
classe="$(mktemp -d)"
journal="$classe/chiffrix.log"
trap 'kill "${pid_chiffrix:-}" "${pid_openbox:-}" 2>/dev/null || true; rm -rf "$classe"' EXIT

echec() { echo "FAIL: $*" >&2; cat "$journal" >&2 || true; exit 1; }

fenetre_active() { xdotool getactivewindow getwindowname 2>/dev/null || true; }

# attendre_titre TITLE: until the active window has this title (10 s at most).
attendre_titre() {
  for _ in $(seq 100); do [ "$(fenetre_active)" = "$1" ] && return 0; sleep 0.1; done
  echec "window \"$1\" not active (active: \"$(fenetre_active)\")"
}

# Starts openbox and chiffrix in the class folder, names the player "Lea" and waits for the main window.
lancer_chiffrix() {
  openbox >/dev/null 2>&1 &
  pid_openbox=$!
  sleep 1
  (cd "$classe" && ASAN_OPTIONS=detect_leaks=0 exec "$programme" >"$journal" 2>&1) &
  pid_chiffrix=$!
  attendre_titre "Noms des joueurs"
  xdotool type --delay 30 "Lea"
  xdotool key alt+o
  attendre_titre "Maths à Zoum..."
}
