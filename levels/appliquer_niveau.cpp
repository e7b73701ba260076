/*
 * Applies a level to the current module and relabels the module windows. appliquerNiveau has
 * ecrireNiveau write the level into the parameters store for the current module and records it as
 * the shared current level. It then passes the level's caption to afficherNiveauDesModules. That
 * function updates each of the four module windows the registry holds at that moment, and then the
 * asking window if none of them was it.
 */
#include "levels/appliquer_niveau.h"

#include "levels/niveaux.h"
#include "levels/table_niveaux.h"
#include "shell/app_context.h"
#include "shell/etat_partage.h"
#include "shell/fenetre_module.h"
#include "shell/window_registry.h"

void appliquerNiveau(AppContext &contexte, qint16 niveau, FenetreModule *demandeur)
{
    ecrireNiveau(contexte.parametres, contexte.etat.No_Module, niveau);
    contexte.etat.Niveau_Actuel = niveau;
    afficherNiveauDesModules(contexte, niveau, commentaireNiveau(niveau), demandeur);
}

void afficherNiveauDesModules(AppContext &contexte, qint16 niveau, const QString &commentaire, FenetreModule *demandeur)
{
    bool demandeurServi = false;
    for (WindowId f : {WindowId::Efficace, WindowId::Rapide, WindowId::Tatonner, WindowId::Quizz}) {
        if (auto *module = dynamic_cast<FenetreModule *>(contexte.windows.existing(f))) {
            module->afficherNiveau(niveau, commentaire);
            demandeurServi = demandeurServi || module == demandeur;
        }
    }
    if (demandeur && !demandeurServi)
        demandeur->afficherNiveau(niveau, commentaire);
}
