#pragma once

#include "shell/parametres_exercice.h"

#include <QList>
#include <QString>

#include <optional>

// What a module's levels are made of: the level chooser's sentence and the parameters each level
// writes, and how its personalised level (level 0) is offered.

// One write of a level into the store: a number text, or "&Oui" / "&Non" selected for a yes/no field.
struct Ecriture {
    Champ champ;
    QString texte;    // number fields
    bool oui = false; // yes/no fields
    bool operator==(const Ecriture &) const = default;
};

// One of the levels 1 to 4 of a module.
struct NiveauModule {
    QString explication;       // the level chooser's sentence; lines separated by a line feed
    QList<Ecriture> ecritures; // in the order they happen
};

// What the personalised level reads in the level chooser: the two sliders and the yes/no choice.
struct Personnalise {
    int nb1 = 7;
    int nb2 = 10;
    bool oui = false;
};

// How the level chooser's frame "Personnalisé" is set up for a module.
enum class Affichage { Inchange, Montre, Cache };

struct ReglageCurseur {
    Affichage affichage = Affichage::Inchange; // of the label, the slider and its value
    std::optional<QString> legende;            // the label's text
    std::optional<int> maximumSiCache;         // a slider that was hidden starts again from
    int valeurSiCache = 0;                     //   this maximum and value
    std::optional<int> maximum;                // then takes this maximum
};

struct CadrePersonnalise {
    bool niveauZero = false; // the option "0- Personnalisé..." is offered
    ReglageCurseur curseur1;
    ReglageCurseur curseur2;
    Affichage ouiNon = Affichage::Inchange;
    std::optional<QString> legendeOuiNon;
    // The writes of the personalised level, from the sliders and the choice; none when not offered.
    QList<Ecriture> (*ecritures)(const Personnalise &perso) = nullptr;
};
