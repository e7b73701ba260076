#pragma once

#include <QString>

#include <optional>
#include <span>

// The rows of the key list: a function, its key, and whether the function asks for the
// teacher's password (those rows are in italics).
struct LigneTouche {
    int index;   // index of the row's labels: Label_Fonction_<index>, Fonction_<index>
    double haut; // top of the row, twips
    QString fonction;
    QString touche; // empty for the "about" row, which has a link instead
    bool motDePasse;
    double gaucheTouche; // left of the key label, twips
};

std::span<const LigneTouche> lignesTouches();

// "Pour la fonction " + function + ", utilisez la touche " + key.
QString messageTouche(const QString &fonction, const QString &touche);

// The reminder shown to pupils in the Rapide window for a module and the level shown there;
// nothing when the reminder on show stays as it is (units of measure at a level out of 1..4).
std::optional<QString> texteAideEleve(int module, const QString &niveau);
