/*
 * Fills the window registry with one factory per WindowId, each building its form on the shared
 * AppContext when the registry needs that window. Some entries pass true as a third argument to
 * add. Only the names dialog gets more than construction: it is wired to the main window.
 */
#include "app/enregistrement.h"

#include "app/form_chiffrix.h"
#include "bilan/form_bilan.h"
#include "dialogs/form_a_propos.h"
#include "dialogs/form_accessibilite.h"
#include "dialogs/form_aide.h"
#include "dialogs/form_aide_eleve.h"
#include "dialogs/form_mot_de_passe.h"
#include "dialogs/form_noms_joueurs.h"
#include "efficace/form_efficace.h"
#include "faits/form_journaux.h"
#include "faits/form_mes_tables.h"
#include "levels/form_niveau.h"
#include "levels/form_parametres.h"
#include "projection/form_affichage.h"
#include "quizz/form_quizz.h"
#include "rapide/form_rapide.h"
#include "shell/app_context.h"
#include "shell/window_registry.h"
#include "tatonner/form_tatonner.h"

void registerWindows(WindowRegistry &windows)
{
    // Every window of the program is reachable by id only if its factory is added here.
    windows.add(WindowId::Chiffrix, [](AppContext &c) { return new Form_Chiffrix(c); });
    windows.add(WindowId::Niveau, [](AppContext &c) { return new Form_Niveau(c); });
    windows.add(WindowId::Parametres, [](AppContext &c) { return new Form_Parametres(c); });
    windows.add(
        WindowId::Mot_De_Passe, [](AppContext &c) { return new Form_Mot_De_Passe(c); }, true);
    windows.add(WindowId::Rapide, [](AppContext &c) { return new Form_Rapide(c); });
    windows.add(WindowId::Efficace, [](AppContext &c) { return new Form_Efficace(c); });
    windows.add(WindowId::Tatonner, [](AppContext &c) { return new Form_Tatonner(c); });
    windows.add(WindowId::Quizz, [](AppContext &c) { return new Form_Quizz(c); });
    windows.add(WindowId::Affichage, [](AppContext &c) { return new Form_Affichage(c); });
    // The names dialog may be opened from a game too: the main window's buttons follow the names.
    windows.add(WindowId::Noms_Joueurs, [](AppContext &c) {
        auto *dialogue = new Form_Noms_Joueurs(c);
        // The dialogue is the connection's context, so the link lives only as long as that dialog.
        // On each confirmation the main window's player buttons take the new names, and nothing
        // happens when existing gives null.
        QObject::connect(dialogue, &Form_Noms_Joueurs::nomsConfirmes, dialogue, [&c] {
            if (auto *principale = c.windows.existing<Form_Chiffrix>(WindowId::Chiffrix))
                principale->nommerBoutonsJoueurs();
        });
        return dialogue;
    });
    windows.add(
        WindowId::Aide, [](AppContext &c) { return new Form_Aide(c); }, true);
    windows.add(WindowId::Aide_Eleve, [](AppContext &c) { return new Form_Aide_Eleve(c); });
    windows.add(WindowId::Bilan, [](AppContext &c) { return new Form_Bilan(c); });
    windows.add(
        WindowId::A_Propos, [](AppContext &c) { return new Form_A_Propos(c); }, true);
    windows.add(
        WindowId::Accessibilite, [](AppContext &c) { return new Form_Accessibilite(c); }, true);
    windows.add(
        WindowId::Mes_Tables, [](AppContext &c) { return new Form_Mes_Tables(c); }, true);
    windows.add(
        WindowId::Journaux_Faits, [](AppContext &c) { return new Form_Journaux_Faits(c); }, true);
}
