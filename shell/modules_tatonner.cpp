/*
 * Builds the catalogue entries for the two Tatonner search modules, 21 and 22, and for the quiz
 * module, each with four levels and no personalised level.
 */
#include "shell/catalogue_lignes.h"

namespace LignesCatalogue {

std::vector<Module> modulesTatonner()
{
    // Nb_Maxi stays at 9999, and the four levels run through the four settings of Decimal and
    // Relatif: neither, decimals, signed integers, then both.
    Module nombreMystere{
        .numero = 21,
        .famille = Famille::Tatonner,
        .titre = QStringLiteral("Tâtonner"),
        .infoBulle = QStringLiteral("Retrouve le nombre mystère"),
        .lettre = QLatin1Char('M'),
        .niveaux = {{{QStringLiteral("Entiers"), {T(C::Nb_Maxi, "9999"), Non(C::Decimal), Non(C::Relatif)}},
                     {QStringLiteral("Décimaux"), {T(C::Nb_Maxi, "9999"), Oui(C::Decimal), Non(C::Relatif)}},
                     {QStringLiteral("Relatifs entiers"), {T(C::Nb_Maxi, "9999"), Non(C::Decimal), Oui(C::Relatif)}},
                     {QStringLiteral("Décimaux relatifs"), {T(C::Nb_Maxi, "9999"), Oui(C::Decimal), Oui(C::Relatif)}}}},
        .personnalise = sansPersonnalise()};

    // Nb_Maxi runs 100, 1000, 1000, 10000 and Nb_Facteurs 1, 2, 3, 3, so levels 2 and 3 differ
    // only in Nb_Facteurs, and levels 3 and 4 only in Nb_Maxi.
    Module racines{.numero = 22,
                   .famille = Famille::Tatonner,
                   .titre = QStringLiteral("Racines carrées"),
                   .infoBulle = QStringLiteral("Retouve une racine carrée par recherches..."),
                   .lettre = QLatin1Char('N'),
                   .niveaux = {{{QStringLiteral("Très Facile"), {T(C::Nb_Maxi, "100"), T(C::Nb_Facteurs, "1")}},
                                {QStringLiteral("Facile"), {T(C::Nb_Maxi, "1000"), T(C::Nb_Facteurs, "2")}},
                                {QStringLiteral("Assez Facile"), {T(C::Nb_Maxi, "1000"), T(C::Nb_Facteurs, "3")}},
                                {QStringLiteral("Normal..."), {T(C::Nb_Maxi, "10000"), T(C::Nb_Facteurs, "3")}}}},
                   .personnalise = sansPersonnalise()};

    return {nombreMystere, racines};
}

// A list of one module, built apart from modulesTatonner.
std::vector<Module> modulesQuizz()
{
    // The number comes from kModuleQuizz rather than a literal, and each level writes only
    // Nb_Maxi: 25, 50, 75 and 100.
    Module quizz{.numero = kModuleQuizz,
                 .famille = Famille::Quizz,
                 .titre = QStringLiteral("Quizz..."),
                 .infoBulle = QStringLiteral("Jongle avec les unités..."),
                 .lettre = QLatin1Char('Q'),
                 .niveaux = {{{QStringLiteral("Facile"), {T(C::Nb_Maxi, "25")}},
                              {QStringLiteral("Un peu plus difficile..."), {T(C::Nb_Maxi, "50")}},
                              {QStringLiteral("Plus difficile."), {T(C::Nb_Maxi, "75")}},
                              {QStringLiteral("Difficile !"), {T(C::Nb_Maxi, "100")}}}},
                 .personnalise = sansPersonnalise()};
    return {quizz};
}

} // namespace LignesCatalogue
