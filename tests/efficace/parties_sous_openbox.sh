#!/usr/bin/env bash
# An Efficace game and a quiz played with the keyboard as a pupil would, on a real X display with a
# window manager (openbox), which activates the game window again each time a dialog closes:
# run under xvfb-run.
#   tests/efficace/parties_sous_openbox.sh path/to/chiffrix
# Fails when keys typed on the rules reach an answer, when the stake or the points go wrong, or
# when a game left unchanged is recorded twice.
. "$(dirname "$0")/../support/sous_openbox.sh" "$1"

historique() { iconv -f CP1252 -t UTF-8 "$classe/RESULTAT.MAT" 2>/dev/null | tr -d '\r' || true; }
nb_totaux() { historique | grep -c 'Total atteint' || true; }
dernier_total() { historique | grep 'Total atteint' | tail -1 | sed 's/.*: *//'; }
reponses() { cat "$classe"/Rep-*.MAT 2>/dev/null | iconv -f CP1252 -t UTF-8 | tr -d '\r' || true; }

# Quitter TITLE: Esc, then "Oui" in the quit question, back to the main window.
quitter() {
  xdotool key Escape
  attendre_titre "Quitter le module"
  xdotool key alt+o
  attendre_titre "Maths à Zoum..."
}

# A quiz whose every answer is 1.
for i in 1 2 3 4 5 6 7 8; do printf '"Question %s : 1 x 1 = ?",1\r\n' "$i"; done >"$classe/Un.qiz"

lancer_chiffrix

# Additions (G). On the rules, typed keys answer nothing; keypad Enter plays.
xdotool key g
efficace="Maths à Zoum... [Additions...]"
attendre_titre "$efficace"
xdotool type --delay 30 "999"
xdotool key KP_Enter
sleep 0.3
# Stake 10, then two wrong answers (a sum of whole numbers from 1 up is never 0): 50 - 10.
xdotool key F6 F6 F6 F6 F6
for _ in 1 2; do
  xdotool type --delay 30 "0"
  xdotool key Return
  sleep 0.3
done
# The level chooser, the same level kept: one record, and the game goes on.
xdotool key F2
attendre_titre "Choisis ton niveau..."
xdotool key Return
attendre_titre "$efficace"
[ "$(nb_totaux)" = 1 ] || echec "$(nb_totaux) records after the level button"
[ "$(dernier_total)" = 40 ] || echec "total $(dernier_total) after two mistakes at stake 10, not 40"
quitter
[ "$(nb_totaux)" = 1 ] || echec "a game left unchanged was recorded again"

# The quiz: the only file of the list, chosen with the mouse (the list has no key of its own), then Q.
eval "$(xdotool getactivewindow getwindowgeometry --shell)"
xdotool mousemove $((X + 520)) $((Y + 77)) click 1
sleep 0.3
xdotool key q
quizz="Maths à Zoum... [Quizz - Un.qiz]"
attendre_titre "$quizz"
xdotool type --delay 30 "1"
sleep 0.3
[ -z "$(reponses)" ] || echec "a key typed on the quiz rules was judged"
xdotool key KP_Enter
sleep 0.3
# Right (+2), wrong twice (-2), right again (+2): 52 points, four lines under one header.
for reponse in 1 2 3 1; do
  xdotool type --delay 30 "$reponse"
  xdotool key Return
  sleep 0.3
done
quitter
[ "$(nb_totaux)" = 2 ] || echec "$(nb_totaux) records after the quiz, not 2"
[ "$(dernier_total)" = 52 ] || echec "quiz total $(dernier_total), not 52"
[ "$(reponses | grep -c '^------')" = 1 ] || echec "the answers file has not one header: $(reponses)"
[ "$(reponses | grep -c ' : OK$')" = 2 ] || echec "not two right answers in the answers file: $(reponses)"
[ "$(reponses | grep -c ' : NON, la bonne r')" = 2 ] || echec "not two wrong answers in the answers file: $(reponses)"
echo "Efficace and quiz under openbox: rules, stakes, points and records as played"
