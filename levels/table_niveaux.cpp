/*
 * Looks up the writes of a module's level in the catalogue and applies them to the parameters in
 * order.
 */
#include "levels/table_niveaux.h"

#include "shell/catalogue.h"

QList<Ecriture> ecrituresNiveau(int module, int niveau, const Personnalise &perso)
{
    const Module *ligne = moduleNumero(module);
    if (!ligne)
        return {};
    if (niveau == 0)
        return ligne->personnalise.ecritures ? ligne->personnalise.ecritures(perso) : QList<Ecriture>{};
    if (niveau < 1 || niveau > 4)
        return {};
    // Levels 1 to 4 are stored at indices 0 to 3; level 0 is computed instead, from the custom
    // choices.
    return ligne->niveaux[niveau - 1].ecritures;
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
