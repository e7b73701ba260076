#!/usr/bin/python3
# A pupil with a screen reader, through the accessibility bus only: names himself in the names
# dialog, opens "Tables de Multiplication", hears the question on the answer box, answers it with
# the keys and hears the verdict. Run by lecteur_d_ecran.sh under Xvfb in a D-Bus session.
import re
import sys
import time

import pyatspi
from gi.repository import GLib

ANNONCES = []


def echec(texte):
    print("FAIL: " + texte, file=sys.stderr)
    sys.exit(1)


def attendre(trouver, quoi, secondes=15):
    fin = time.time() + secondes
    while time.time() < fin:
        trouve = trouver()
        if trouve is not None:
            return trouve
        while GLib.MainContext.default().iteration(False):  # the events heard meanwhile
            pass
        time.sleep(0.1)
    echec(quoi + " not found")


def programme():
    for application in pyatspi.Registry.getDesktop(0):
        if application is not None and application.name.lower() == "chiffrix":
            return application
    return None


def objet(racine, role, nom):
    return pyatspi.findDescendant(
        racine, lambda o: o is not None and o.getRole() == role and o.name == nom, True)


def fenetre(application, titre):
    for f in application:
        if f is not None and f.name.startswith(titre) and f.getState().contains(pyatspi.STATE_SHOWING):
            return f
    return None


def presser(bouton):
    bouton.queryAction().doAction(0)


def taper(texte):
    pyatspi.Registry.generateKeyboardEvent(0, texte, pyatspi.KEY_STRING)


def entendre(evenement):
    if evenement.source is not None and evenement.source.name == "Ta réponse":
        ANNONCES.append(evenement.source.description)


# A loaded machine and the sanitizers make a slow start.
application = attendre(programme, "chiffrix on the accessibility bus", 60)
noms = attendre(lambda: fenetre(application, "Noms des joueurs"), "the names dialog", 60)
champ = attendre(lambda: objet(noms, pyatspi.ROLE_TEXT, "Nom du joueur 1"), "the field 'Nom du joueur 1'")
champ.queryComponent().grabFocus()
taper("Lea")
attendre(lambda: champ if champ.queryText().getText(0, -1) == "Lea" else None, "'Lea' typed in the field")
presser(objet(noms, pyatspi.ROLE_PUSH_BUTTON, "O. K."))

principale = attendre(lambda: fenetre(application, "Maths à Zoum"), "the main window")
presser(attendre(lambda: objet(principale, pyatspi.ROLE_PUSH_BUTTON, "Tables de Multiplication"),
                 "the button of module 11"))
rapide = attendre(lambda: fenetre(application, "Maths à Zoum... [Tables de Multiplication]"), "the Rapide window")
pyatspi.Registry.registerEventListener(entendre, "object:property-change:accessible-description")
presser(attendre(lambda: objet(rapide, pyatspi.ROLE_PUSH_BUTTON, "Jouer maintenant !"), "'Jouer maintenant !'"))

question = attendre(lambda: next((a for a in ANNONCES if a.startswith("Question 1 : ")), None), "question 1 spoken")
calcul = re.match(r"Question 1 : (\d+) x (\d+)", question)
if not calcul:
    echec("question 1 is not a product: " + question)
reponse = int(calcul.group(1)) * int(calcul.group(2))
taper(str(reponse))
verdict = attendre(lambda: next((a for a in ANNONCES if a.startswith("Juste !")), None), "the verdict spoken")
print("PASS: heard '%s', answered %d, heard '%s'" % (question, reponse, verdict))
