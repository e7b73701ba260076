#include "levels/table_niveaux.h"

#include <algorithm>
#include <vector>

namespace {

struct LigneNiveau {
    std::vector<int> modules;
    int niveau;
    QList<Ecriture> ecritures;
};

Ecriture T(Champ champ, const char *texte) { return {champ, QString::fromLatin1(texte), false}; }
Ecriture Oui(Champ champ) { return {champ, {}, true}; }
Ecriture Non(Champ champ) { return {champ, {}, false}; }

using C = Champ;

// Levels 1 to 4 of every module; the fields of a row are written in the order given.
const std::vector<LigneNiveau> &table()
{
    static const std::vector<LigneNiveau> lignes = {
        // Written calculations.
        {{1, 2}, 1, {T(C::Dividende_Maxi, "999"), Non(C::Virgule)}},
        {{1, 2}, 2, {T(C::Dividende_Maxi, "99999"), Non(C::Virgule)}},
        {{1, 2}, 3, {T(C::Dividende_Maxi, "9999"), Oui(C::Virgule)}},
        {{1, 2}, 4, {T(C::Dividende_Maxi, "999999"), Oui(C::Virgule)}},
        {{3}, 1, {T(C::Dividende_Maxi, "999"), T(C::Diviseur_Maxi, "9"), Non(C::Virgule)}},
        {{3}, 2, {T(C::Dividende_Maxi, "5999"), T(C::Diviseur_Maxi, "29"), Non(C::Virgule)}},
        {{3}, 3, {T(C::Dividende_Maxi, "9999"), T(C::Diviseur_Maxi, "99"), Oui(C::Virgule)}},
        {{3}, 4, {T(C::Dividende_Maxi, "99999"), T(C::Diviseur_Maxi, "999"), Oui(C::Virgule)}},
        {{4}, 1, {T(C::Dividende_Maxi, "999"), T(C::Diviseur_Maxi, "9")}},
        {{4}, 2, {T(C::Dividende_Maxi, "5999"), T(C::Diviseur_Maxi, "29")}},
        {{4}, 3, {T(C::Dividende_Maxi, "9999"), T(C::Diviseur_Maxi, "99")}},
        {{4}, 4, {T(C::Dividende_Maxi, "99999"), T(C::Diviseur_Maxi, "999")}},
        {{5, 6}, 1, {T(C::Facteur_Maxi, "5"), T(C::Nb_Facteurs, "1"), T(C::Base_Maxi, "15")}},
        {{5, 6}, 2, {T(C::Facteur_Maxi, "5"), T(C::Nb_Facteurs, "2"), T(C::Base_Maxi, "15")}},
        {{5, 6}, 3, {T(C::Facteur_Maxi, "7"), T(C::Nb_Facteurs, "2"), T(C::Base_Maxi, "20")}},
        {{5, 6}, 4, {T(C::Facteur_Maxi, "11"), T(C::Nb_Facteurs, "3"), T(C::Base_Maxi, "30")}},
        // Mental calculation.
        {{11}, 1, {T(C::Delai_Maxi, "10"), T(C::Table_Maxi, "7"), T(C::Somme_Mini, "0")}},
        {{11}, 2, {T(C::Delai_Maxi, "5"), T(C::Table_Maxi, "10"), T(C::Somme_Mini, "6")}},
        {{11}, 3, {T(C::Delai_Maxi, "7"), T(C::Table_Maxi, "11"), T(C::Somme_Mini, "12")}},
        {{11}, 4, {T(C::Delai_Maxi, "10"), T(C::Table_Maxi, "13"), T(C::Somme_Mini, "12")}},
        {{12}, 1, {T(C::Delai_Maxi, "60"), Non(C::Division)}},
        {{12}, 2, {T(C::Delai_Maxi, "30"), Non(C::Division)}},
        {{12}, 3, {T(C::Delai_Maxi, "30"), Oui(C::Division)}},
        {{12}, 4, {T(C::Delai_Maxi, "30"), Oui(C::Division)}},
        {{13},
         1,
         {Non(C::Multiplication), T(C::Delai_Maxi, "60"), Non(C::Soustraction), Non(C::Decimaux),
          T(C::Valeur_Maxi, "10")}},
        {{13},
         2,
         {Non(C::Multiplication), T(C::Delai_Maxi, "60"), Non(C::Soustraction), Oui(C::Decimaux),
          T(C::Valeur_Maxi, "100")}},
        {{13},
         3,
         {Non(C::Multiplication), T(C::Delai_Maxi, "60"), Oui(C::Soustraction), Non(C::Decimaux),
          T(C::Valeur_Maxi, "25")}},
        {{13},
         4,
         {Non(C::Multiplication), T(C::Delai_Maxi, "60"), Oui(C::Soustraction), Oui(C::Decimaux),
          T(C::Valeur_Maxi, "150")}},
        {{14}, 1, {T(C::Delai_Maxi, "60"), Non(C::Soustraction), Non(C::Multiplication), T(C::Valeur_Maxi, "25")}},
        {{14}, 2, {T(C::Delai_Maxi, "60"), Oui(C::Soustraction), Non(C::Multiplication), T(C::Valeur_Maxi, "25")}},
        {{14}, 3, {T(C::Delai_Maxi, "20"), Non(C::Soustraction), Oui(C::Multiplication), T(C::Valeur_Maxi, "25")}},
        {{14}, 4, {T(C::Delai_Maxi, "20"), Oui(C::Soustraction), Oui(C::Multiplication), T(C::Valeur_Maxi, "100")}},
        {{15}, 1, {Oui(C::Multiplication), T(C::Delai_Maxi, "60"), Non(C::Soustraction), T(C::Valeur_Maxi, "10")}},
        {{15}, 2, {Oui(C::Multiplication), T(C::Delai_Maxi, "60"), Non(C::Soustraction), T(C::Valeur_Maxi, "15")}},
        {{15}, 3, {Oui(C::Multiplication), T(C::Delai_Maxi, "60"), Oui(C::Soustraction), T(C::Valeur_Maxi, "100")}},
        {{15},
         4,
         {Oui(C::Multiplication), T(C::Delai_Maxi, "60"), T(C::Delai_Maxi, "20"), Oui(C::Soustraction),
          T(C::Valeur_Maxi, "200")}},
        {{16}, 1, {T(C::Delai_Maxi, "60"), T(C::Table_Maxi, "1"), T(C::Nb_Facteurs, "2"), T(C::Valeur_Maxi, "10")}},
        {{16}, 2, {T(C::Delai_Maxi, "60"), T(C::Table_Maxi, "3"), T(C::Nb_Facteurs, "5"), T(C::Valeur_Maxi, "100")}},
        {{16}, 3, {T(C::Delai_Maxi, "60"), T(C::Table_Maxi, "4"), T(C::Nb_Facteurs, "3"), T(C::Valeur_Maxi, "100")}},
        {{16}, 4, {T(C::Delai_Maxi, "60"), T(C::Table_Maxi, "5"), T(C::Nb_Facteurs, "2"), T(C::Valeur_Maxi, "10")}},
        // Guessing games and quiz.
        {{21}, 1, {T(C::Nb_Maxi, "9999"), Non(C::Decimal), Non(C::Relatif)}},
        {{21}, 2, {T(C::Nb_Maxi, "9999"), Oui(C::Decimal), Non(C::Relatif)}},
        {{21}, 3, {T(C::Nb_Maxi, "9999"), Non(C::Decimal), Oui(C::Relatif)}},
        {{21}, 4, {T(C::Nb_Maxi, "9999"), Oui(C::Decimal), Oui(C::Relatif)}},
        {{22}, 1, {T(C::Nb_Maxi, "100"), T(C::Nb_Facteurs, "1")}},
        {{22}, 2, {T(C::Nb_Maxi, "1000"), T(C::Nb_Facteurs, "2")}},
        {{22}, 3, {T(C::Nb_Maxi, "1000"), T(C::Nb_Facteurs, "3")}},
        {{22}, 4, {T(C::Nb_Maxi, "10000"), T(C::Nb_Facteurs, "3")}},
        {{24}, 1, {T(C::Nb_Maxi, "25")}},
        {{24}, 2, {T(C::Nb_Maxi, "50")}},
        {{24}, 3, {T(C::Nb_Maxi, "75")}},
        {{24}, 4, {T(C::Nb_Maxi, "100")}},
    };
    return lignes;
}

QString neufs(int n) { return QString(std::max(n, 0), QLatin1Char('9')); }

Ecriture ouiNon(Champ champ, bool oui) { return {champ, {}, oui}; }
Ecriture nombre(Champ champ, int valeur) { return {champ, QString::number(valeur), false}; }

// The personalised level: the sliders and the yes/no choice of the level chooser.
QList<Ecriture> ecrituresPersonnalisees(int module, const Personnalise &perso)
{
    switch (module) {
    case 1:
    case 2:
        return {{C::Dividende_Maxi, neufs(perso.nb1)}, ouiNon(C::Virgule, perso.oui)};
    case 3:
        return {
            {C::Dividende_Maxi, neufs(perso.nb1)}, {C::Diviseur_Maxi, neufs(perso.nb2)}, ouiNon(C::Virgule, perso.oui)};
    case 11:
        return {nombre(C::Delai_Maxi, perso.nb2), nombre(C::Table_Maxi, perso.nb1),
                nombre(C::Somme_Mini, perso.nb1 < 10 ? perso.nb1 : 10)};
    case 12:
        return {nombre(C::Delai_Maxi, perso.nb2), ouiNon(C::Division, perso.oui)};
    case 14:
        return {nombre(C::Delai_Maxi, perso.nb2), nombre(C::Valeur_Maxi, perso.nb1)};
    default:
        return {};
    }
}

} // namespace

QList<Ecriture> ecrituresNiveau(int module, int niveau, const Personnalise &perso)
{
    if (niveau == 0)
        return ecrituresPersonnalisees(module, perso);
    for (const LigneNiveau &ligne : table()) {
        if (ligne.niveau == niveau && std::ranges::find(ligne.modules, module) != ligne.modules.end())
            return ligne.ecritures;
    }
    return {};
}

void ecrire(Parametres_Exercice &parametres, const QList<Ecriture> &ecritures)
{
    for (const Ecriture &e : ecritures) {
        if (Parametres_Exercice::estOuiNon(e.champ))
            parametres.choisir(e.champ, e.oui);
        else
            parametres.ecrireTexte(e.champ, e.texte);
    }
}
