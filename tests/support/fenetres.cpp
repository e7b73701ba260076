/*
 * Builds the factories that a table of window tests keeps in its rows. Each factory runs inside a
 * TestContext and makes the window class of a module's family from the context's AppContext. It
 * then launches that window as the main window does, through lancerModule. Only the quiz module is
 * given a source file, "essai.qiz".
 */
#include "support/fenetres.h"

#include "efficace/form_efficace.h"
#include "quizz/form_quizz.h"
#include "rapide/form_rapide.h"
#include "shell/catalogue.h"
#include "shell/etat_partage.h"
#include "tatonner/form_tatonner.h"

namespace {

template <class Fenetre> QWidget *lancee(TestContext &t, int numero)
{
    auto *w = new Fenetre(t.ctx);
    lancerModule(*w, t.etat, numero, numero == kModuleQuizz ? QStringLiteral("essai.qiz") : QString());
    return w;
}

} // namespace

Fabrique fenetreDuModule(int numero)
{
    return [numero](TestContext &t) -> QWidget * {
        switch (moduleNumero(numero)->famille) {
        case Famille::Efficace:
            return lancee<Form_Efficace>(t, numero);
        case Famille::Rapide:
            return lancee<Form_Rapide>(t, numero);
        case Famille::Tatonner:
            return lancee<Form_Tatonner>(t, numero);
        case Famille::Quizz:
            return lancee<Form_Quizz>(t, numero);
        }
        // Reached only when the family matches none of the four cases, and then the test gets no
        // window.
        return nullptr;
    };
}

Fabrique rapideEnDuel()
{
    return [](TestContext &t) -> QWidget * {
        // The second player's name and the two-player tag are written before the launch, because
        // lancerModule reads the players and the duel request from etat when it builds the
        // Lancement.
        t.etat.Nom_Joueur[2] = QStringLiteral("Tom");
        t.etat.tags.Form_Rapide = Tags::kDeuxJoueurs;
        return lancee<Form_Rapide>(t, 11);
    };
}
