/*
 * Answers the level chooser's questions about levels and modules: fixed captions for levels 0 to
 * 4, per-module explanations and personalised-frame set-ups read from the catalogue through
 * moduleNumero, and the arithmetic that fits a slider to a set-up.
 */
#include "levels/niveaux.h"

#include "shell/catalogue.h"

#include <algorithm>
#include <array>

namespace {

const QString kPersonnalise = QStringLiteral("Pour choisir ses paramètres personnalisés...");

} // namespace

QString commentaireNiveau(int niveau)
{
    static const std::array<QString, 5> captions = {
        QStringLiteral("0- Personnalisé..."), QStringLiteral("1- Doucement, je commence..."),
        QStringLiteral("2- Je me débrouille."), QStringLiteral("3- Facile, pour moi..."),
        QStringLiteral("4- Je suis vraiment trop fort !")};
    // Outside 0..4 the result is an empty QString rather than a read past the array.
    return niveau >= 0 && niveau <= 4 ? captions[niveau] : QString();
}

std::optional<QString> explicationNiveau(int module, int niveau)
{
    const Module *ligne = moduleNumero(module);
    if (!ligne || niveau < 0 || niveau > 4)
        return std::nullopt;
    // Level 0 always gets the same sentence; levels 1 to 4 read the module's entries 0 to 3, so
    // level 2 reads niveaux[1].
    return niveau == 0 ? kPersonnalise : ligne->niveaux[niveau - 1].explication;
}

CadrePersonnalise cadrePersonnalise(int module)
{
    const Module *ligne = moduleNumero(module);
    return ligne ? ligne->personnalise : CadrePersonnalise{};
}

EtatCurseur regler(EtatCurseur etat, const ReglageCurseur &reglage)
{
    // A hidden slider about to be shown gets its reset maximum and value: hidden at maximum 20 and
    // value 7, with maximumSiCache 12 and valeurSiCache 5, it gets 12 and 5. A slider that is
    // already visible keeps its own values.
    if (reglage.affichage == Affichage::Montre && etat.cache && reglage.maximumSiCache) {
        etat.maximum = *reglage.maximumSiCache;
        etat.valeur = reglage.valeurSiCache;
    }
    if (reglage.maximum)
        etat.maximum = *reglage.maximum;
    // Applied after both changes of maximum, so the value never exceeds the final maximum: a
    // maximum lowered from 20 to 5 with value 7 leaves value 5.
    etat.valeur = std::min(etat.valeur, etat.maximum);
    if (reglage.affichage != Affichage::Inchange)
        etat.cache = reglage.affichage == Affichage::Cache;
    return etat;
}
