#pragma once

#include "shell/niveau_module.h"

#include <QString>
#include <optional>

// Caption of the level chooser's option for a level, number prefix included
// ("1- Doucement, je commence..."): the comment that module windows show beside their level.
// Empty outside 0..4.
QString commentaireNiveau(int niveau);

// The sentence the level chooser shows for (module, level); nothing for a module it has no
// sentences for (the label then keeps its text). Lines are separated by a line feed.
std::optional<QString> explicationNiveau(int module, int niveau);

// How the level chooser's frame "Personnalisé" is set up for a module (nothing set for none).
CadrePersonnalise cadrePersonnalise(int module);

// A slider's own state: its hidden flag (whatever its frame does), maximum and value.
struct EtatCurseur {
    bool cache = false;
    int maximum = 0;
    int valeur = 0;
    bool operator==(const EtatCurseur &) const = default;
};

// Applies a module's set-up to a slider. A maximum lowered below the value carries the value down.
EtatCurseur regler(EtatCurseur etat, const ReglageCurseur &reglage);
