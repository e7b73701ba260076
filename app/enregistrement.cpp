#include "app/enregistrement.h"

#include "app/form_chiffrix.h"
#include "bilan/form_bilan.h"
#include "dialogs/form_a_propos.h"
#include "dialogs/form_aide.h"
#include "dialogs/form_aide_eleve.h"
#include "dialogs/form_mot_de_passe.h"
#include "dialogs/form_noms_joueurs.h"
#include "efficace/form_efficace.h"
#include "levels/form_niveau.h"
#include "levels/form_parametres.h"
#include "projection/form_affichage.h"
#include "quizz/form_quizz.h"
#include "rapide/form_rapide.h"
#include "shell/contexte.h"
#include "shell/fenetres.h"
#include "tatonner/form_tatonner.h"

void enregistrerFenetres(Fenetres &fenetres)
{
    fenetres.enregistrer(Fenetre::Chiffrix, [](Contexte &c) { return new Form_Chiffrix(c); });
    fenetres.enregistrer(Fenetre::Niveau, [](Contexte &c) { return new Form_Niveau(c); });
    fenetres.enregistrer(Fenetre::Parametres, [](Contexte &c) { return new Form_Parametres(c); });
    fenetres.enregistrer(
        Fenetre::Mot_De_Passe, [](Contexte &c) { return new Form_Mot_De_Passe(c); }, true);
    fenetres.enregistrer(Fenetre::Rapide, [](Contexte &c) { return new Form_Rapide(c); });
    fenetres.enregistrer(Fenetre::Efficace, [](Contexte &c) { return new Form_Efficace(c); });
    fenetres.enregistrer(Fenetre::Tatonner, [](Contexte &c) { return new Form_Tatonner(c); });
    fenetres.enregistrer(Fenetre::Quizz, [](Contexte &c) { return new Form_Quizz(c); });
    fenetres.enregistrer(Fenetre::Affichage, [](Contexte &c) { return new Form_Affichage(c); });
    // The names dialog may be opened from a game too: the main window's buttons follow the names.
    fenetres.enregistrer(Fenetre::Noms_Joueurs, [](Contexte &c) {
        auto *dialogue = new Form_Noms_Joueurs(c);
        QObject::connect(dialogue, &Form_Noms_Joueurs::nomsConfirmes, dialogue, [&c] {
            if (auto *principale = c.fenetres.existante<Form_Chiffrix>(Fenetre::Chiffrix))
                principale->nommerBoutonsJoueurs();
        });
        return dialogue;
    });
    fenetres.enregistrer(
        Fenetre::Aide, [](Contexte &c) { return new Form_Aide(c); }, true);
    fenetres.enregistrer(Fenetre::Aide_Eleve, [](Contexte &c) { return new Form_Aide_Eleve(c); });
    fenetres.enregistrer(Fenetre::Bilan, [](Contexte &c) { return new Form_Bilan(c); });
    fenetres.enregistrer(
        Fenetre::A_Propos, [](Contexte &c) { return new Form_A_Propos(c); }, true);
}
