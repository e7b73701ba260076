#!/usr/bin/env bash
# Whole Rapide games played as a pupil would, on a real X display with a window manager (openbox),
# which activates the game window again each time a message box closes: run under xvfb-run.
#   tests/rapide/partie_sous_openbox.sh path/to/chiffrix
# Fails when keys typed on the rules reach an answer, when the activation that follows
# "Fin de partie" reopens the rules or ticks "Validation automatique" again, or when an ended
# game is played on and recorded twice.
. "$(dirname "$0")/../support/sous_openbox.sh" "$1"

# attendre_autre TITLE: until another window than TITLE is active (a message box).
attendre_autre() {
  for _ in $(seq 100); do
    local t; t="$(fenetre_active)"
    [ -n "$t" ] && [ "$t" != "$1" ] && return 0
    sleep 0.1
  done
  echec "no box over \"$1\""
}

nb_parties() { grep -a -c 'ponses Justes' "$classe/RESULTAT.MAT" 2>/dev/null || true; }
nb_reponses() { cat "$classe"/Rep-*.MAT 2>/dev/null | wc -l; }
# attendre_reponses_au_dela N: until the answers files hold more than N lines (2 s at most). The game
# writes an answer's line once its verdict box has closed, which openbox may announce a little before.
attendre_reponses_au_dela() {
  for _ in $(seq 20); do [ "$(nb_reponses)" -gt "$1" ] && return 0; sleep 0.1; done
  return 1
}

lancer_chiffrix
xdotool key a
rapide="Maths à Zoum... [Tables de Multiplication]"
attendre_titre "$rapide"

# On the rules: typed keys answer nothing; Enter of the keypad plays.
xdotool type --delay 30 "999"
sleep 1.5
[ "$(nb_reponses)" = 0 ] || echec "keys typed on the rules were judged"
[ "$(fenetre_active)" = "$rapide" ] || echec "a box opened behind the rules"
xdotool key KP_Enter
sleep 0.3

# Validation by Enter only (F8), then twenty wrong answers, each closed by Enter.
xdotool key F8
for q in $(seq 20); do
  xdotool type --delay 20 "999"
  xdotool key KP_Enter
  attendre_autre "$rapide"
  xdotool key Return
  if [ "$q" -lt 20 ]; then attendre_titre "$rapide"; fi
done
attendre_titre "Fin de partie"
xdotool key Return
attendre_titre "$rapide"

# The window was activated again: the ended game must stay ended, whatever Enter and time do.
sleep 0.5
xdotool key Return
sleep 11
[ "$(fenetre_active)" = "$rapide" ] || echec "a box opened over the ended game: \"$(fenetre_active)\""
[ "$(nb_parties)" = 1 ] || echec "$(nb_parties) history records for one game"

# F4: a new game, still validated by Enter only.
reponses="$(nb_reponses)"
xdotool key F4
sleep 0.3
xdotool type --delay 20 "999"
sleep 0.5
[ "$(nb_reponses)" = "$reponses" ] || echec "\"Validation automatique\" was ticked again"
xdotool key KP_Enter
attendre_autre "$rapide"
xdotool key Return
attendre_titre "$rapide"
attendre_reponses_au_dela "$reponses" || echec "the new game did not judge its first answer ($(nb_reponses) answer lines, $reponses before; active: \"$(fenetre_active)\")"
[ "$(nb_parties)" = 1 ] || echec "a record was appended by the new game's first question"
echo "Rapide under openbox: 2 games played, 1 record, rules and validation kept"
