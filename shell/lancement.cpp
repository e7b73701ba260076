/*
 * Decides how a module window resumes. reprise compares the kept launch with the requested one,
 * and PartieLancee::activer applies the result, reading the players afresh and keeping the level
 * unless the module changes.
 */
#include "shell/lancement.h"

#include "shell/etat_partage.h"

Joueurs joueursInscrits(const EtatPartage &etat, bool duel)
{
    return Joueurs{etat.Nom_Joueur[1], etat.Nom_Joueur[2], duel};
}

bool duelDemande(const EtatPartage &etat) { return etat.tags.Form_Rapide == Tags::kDeuxJoueurs; }

Reprise reprise(const Lancement &enCours, const Lancement &demande)
{
    // Module and source are checked before the players, so a new module with new players counts as
    // NouveauModule; the level is never compared.
    if (enCours.module != demande.module || enCours.source != demande.source)
        return Reprise::NouveauModule;
    if (enCours.joueurs != demande.joueurs)
        return Reprise::NouveauxJoueurs;
    return Reprise::Continuer;
}

Reprise PartieLancee::activer(EtatPartage &etat)
{
    Lancement demande = demande_.value_or(enCours_);
    demande_.reset();
    demande.joueurs = joueursInscrits(etat, demande.joueurs.duel);
    const Reprise suite = reprise(enCours_, demande);
    // A new module keeps the level the request carries; otherwise the kept level, as changerNiveau
    // left it, carries over.
    if (suite != Reprise::NouveauModule)
        demande.niveau = enCours_.niveau;
    enCours_ = demande;
    // Module 0, as left by oublier, leaves No_Module untouched.
    if (enCours_.module != 0)
        etat.No_Module = static_cast<qint16>(enCours_.module);
    return suite;
}
