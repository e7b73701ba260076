/*
 * Holds the fixed rows of the key-list window and builds the reminder texts shown to pupils,
 * taking each module's reminder from the catalogue.
 */
#include "dialogs/textes_aide.h"

#include "shell/catalogue.h"

#include <QStringList>

#include <array>

namespace {

// Rows follow the order of their tops in twips; index is the row's label number, not its place
// here, and only Paramètres and Changer le score ask for the password.
const std::array<LigneTouche, 11> kLignes = {{
    {1, 420, QStringLiteral("Aide"), QStringLiteral("F1"), false, 2880},
    {4, 735, QStringLiteral("Niveau"), QStringLiteral("F2 + F1 ou F2..."), false, 2400},
    {2, 1080, QStringLiteral("Paramètres"), QStringLiteral("F3"), true, 2880},
    {5, 1440, QStringLiteral("Changer le score"), QStringLiteral("F4"), true, 2880},
    {7, 1800, QStringLiteral("Augmenter la mise"), QStringLiteral("F5"), false, 2880},
    {6, 2040, QStringLiteral("Diminuer la mise"), QStringLiteral("F6"), false, 2880},
    {3, 2520, QStringLiteral("Valider / changer de champ"), QStringLiteral("Entr"), false, 2880},
    {8, 2880, QStringLiteral("Corriger"), QStringLiteral("<---"), false, 2880},
    {10, 3240, QStringLiteral("Quitter"), QStringLiteral("ESC"), false, 2880},
    {9, 3585, QStringLiteral("Passer en mode maître"), QStringLiteral("[CTRL] + M"), false, 2400},
    {0, 3960, QStringLiteral("A propos de Chiffrix..."), QString(), false, 2880},
}};

} // namespace

std::span<const LigneTouche> lignesTouches() { return kLignes; }

QString messageTouche(const QString &fonction, const QString &touche)
{
    return QStringLiteral("Pour la fonction ") + fonction + QStringLiteral(", utilisez la touche ") + touche;
}

std::optional<QString> texteAideEleve(int module, const QString &niveau)
{
    // A reminder that depends on the level wins over the fixed one, and it may return nothing to
    // keep the shown text; an unknown module, or one with no text, gets the apology.
    const Module *ligne = moduleNumero(module);
    if (ligne && ligne->aideSelonNiveau)
        return ligne->aideSelonNiveau(niveau);
    if (ligne && !ligne->aide.isEmpty())
        return ligne->aide;
    return QStringLiteral("Désolé, il n'y a pas d'aide dans ce module...");
}
