#pragma once

#include "shell/parametres_exercice.h"

#include <QList>
#include <QString>

// One write of a level into the store: a number text, or "&Oui" / "&Non" selected for a yes/no field.
struct Ecriture {
    Champ champ;
    QString texte;    // number fields
    bool oui = false; // yes/no fields
    bool operator==(const Ecriture &) const = default;
};

// What the personalised level reads in the level chooser: the two sliders and the yes/no choice.
struct Personnalise {
    int nb1 = 7;
    int nb2 = 10;
    bool oui = false;
};

// The writes of (module, level), in the order they happen; empty for a module or level the
// table does not list. Level 0 is computed from `perso` (modules 1, 2, 3, 11, 12 and 14).
QList<Ecriture> ecrituresNiveau(int module, int niveau, const Personnalise &perso = {});

// Performs the writes in order: a write of Table_Maxi also copies its text into Somme_Mini.
void ecrire(Parametres_Exercice &parametres, const QList<Ecriture> &ecritures);
inline void ecrireNiveau(Parametres_Exercice &parametres, int module, int niveau, const Personnalise &perso = {})
{
    ecrire(parametres, ecrituresNiveau(module, niveau, perso));
}
