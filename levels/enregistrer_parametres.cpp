/*
 * Turns the exercise parameters into the lines of Chiffrix.ini and hands them to
 * TextFiles::replaceLines, which replaces the whole file; the result comes back unchanged for the
 * caller to judge.
 */
#include "levels/enregistrer_parametres.h"

#include "shell/parametres_exercice.h"
#include "shell/platform/textfiles.h"

namespace {

QString vraiFaux(bool oui) { return oui ? QStringLiteral("True") : QStringLiteral("False"); }

} // namespace

QStringList lignesChiffrixIni(const Parametres_Exercice &p)
{
    // The order of this list is the line order of the file.
    return {p.Dividende_Maxi, p.Diviseur_Maxi,      p.Facteur_Maxi,
            p.Nb_Facteurs,    p.Base_Maxi,          p.Table_Maxi(),
            p.Somme_Mini,     vraiFaux(p.Division), vraiFaux(p.Multiplication),
            p.Delai_Maxi};
}

TextFiles::WriteResult Enregistrer_Parametres(const Parametres_Exercice &parametres)
{
    return TextFiles::replaceLines(QStringLiteral("Chiffrix.ini"), lignesChiffrixIni(parametres));
}
