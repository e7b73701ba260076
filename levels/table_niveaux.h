#pragma once

#include "shell/niveau_module.h"
#include "shell/parametres_exercice.h"

#include <QList>
#include <QString>

// The writes of (module, level), in the order they happen; empty for a module or level the
// table does not list. Level 0 is computed from `perso` (modules 1, 2, 3, 11, 12 and 14).
QList<Ecriture> ecrituresNiveau(int module, int niveau, const Personnalise &perso = {});

// Performs the writes in order: a write of Table_Maxi also copies its text into Somme_Mini.
void ecrire(Parametres_Exercice &parametres, const QList<Ecriture> &ecritures);
inline void ecrireNiveau(Parametres_Exercice &parametres, int module, int niveau, const Personnalise &perso = {})
{
    ecrire(parametres, ecrituresNiveau(module, niveau, perso));
}
