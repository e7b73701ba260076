#pragma once

// What the rows of the catalogue are written with; seen by the catalogue's own files only.

#include "shell/catalogue.h"

#include <QStringList>

#include <algorithm>
#include <vector>

namespace LignesCatalogue {

std::vector<Module> modulesEfficace();
std::vector<Module> modulesRapides();
std::vector<Module> modulesTatonner();
std::vector<Module> modulesQuizz();

using C = Champ;
inline Ecriture T(Champ champ, const char *texte) { return {champ, QString::fromLatin1(texte), false}; }
inline Ecriture Oui(Champ champ) { return {champ, {}, true}; }
inline Ecriture Non(Champ champ) { return {champ, {}, false}; }
inline Ecriture ouiNon(Champ champ, bool oui) { return {champ, {}, oui}; }
inline Ecriture nombre(Champ champ, int valeur) { return {champ, QString::number(valeur), false}; }
inline QString neufs(int n) { return QString(std::max(n, 0), QLatin1Char('9')); }

// Lines of a text, separated by a line feed.
inline QString lignes(const QStringList &liste) { return liste.join(QLatin1Char('\n')); }

inline ReglageCurseur montre(const QString &legende)
{
    return {Affichage::Montre, legende, std::nullopt, 0, std::nullopt};
}
inline ReglageCurseur montre(const QString &legende, int maximum, int valeurSiCache)
{
    return {Affichage::Montre, legende, maximum, valeurSiCache, maximum};
}
inline const ReglageCurseur kCache{Affichage::Cache, std::nullopt, std::nullopt, 0, std::nullopt};
inline const QString kTableMaxi = QStringLiteral("Table maxi :");
inline const QString kTempsMaxi = QStringLiteral("Temps maxi :");

// The level chooser of a module without a personalised level: its two sliders shown, no choice.
inline CadrePersonnalise sansPersonnalise()
{
    return {false, montre(kTableMaxi), montre(kTempsMaxi), Affichage::Cache, std::nullopt, nullptr};
}

} // namespace LignesCatalogue
