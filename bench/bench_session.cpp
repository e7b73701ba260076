// A long session in one process: every module window, dialog and the projection opened and
// closed 100 times through the window registry, as the program does. Prints the growth of the
// resident memory between the end of the first round (caches, fonts and kept windows created)
// and the end of the last.
//
//   bench_session [rounds]          (offscreen is enough: QT_QPA_PLATFORM=offscreen bench/bench_session)

#include "app/enregistrement.h"
#include "app/form_chiffrix.h"
#include "app/signal_pret.h"
#include "shell/app_context.h"
#include "shell/etat_partage.h"
#include "shell/parametres_exercice.h"
#include "shell/platform/clock.h"
#include "shell/platform/launcher.h"
#include "shell/platform/messages.h"
#include "shell/platform/nombres.h"
#include "shell/platform/random.h"
#include "shell/ui.h"
#include "shell/window_registry.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <malloc.h>

#include <algorithm>
#include <cstdio>

namespace {

// Boxes answered at once, as a pupil who says no and cancels: the session never ends on a question.
class MessagesMuets final : public Messages {
public:
    Reponse message(const QString &, Icone, Boutons boutons, const QString &) override
    {
        return boutons == Boutons::Ok ? Reponse::Ok : boutons == Boutons::OuiNon ? Reponse::Non : Reponse::Annuler;
    }
    std::optional<QString> askText(const QString &, const QString &, const QString &) override { return {}; }
    std::optional<QString> chooseFolder(const QString &, const QString &) override { return {}; }
    void beep() override {}
};

class LanceurMuet final : public Launcher {
public:
    void openTextFile(const QString &) override {}
    void startCalculator() override {}
    void openDocument(const QString &) override {}
};

void traiterEvenements()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A modal window is shown, drawn, then closed as a pupil closes it: Annuler for a dialog.
void montrerPuisFermer(QWidget *fenetre)
{
    fenetre->show();
    traiterEvenements();
    if (auto *dialogue = qobject_cast<QDialog *>(fenetre))
        dialogue->reject();
    else
        fenetre->close();
    traiterEvenements();
}

long residentApresRestitution()
{
    malloc_trim(0); // what is freed but kept by the allocator is no growth of the program
    return residentKiB();
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const int tours = argc > 1 ? std::max(2, atoi(argv[1])) : 100;
    QTemporaryDir dossier;
    QDir::setCurrent(dossier.path());
    installerSubstitutionsPolices();

    SystemRandom hasard;
    SystemClock horloge;
    MessagesMuets messages;
    LanceurMuet lanceur;
    EtatPartage etat;
    etat.Nom_Joueur[1] = QStringLiteral("Banc");
    Parametres_Exercice parametres;
    WindowRegistry windows;
    AppContext contexte{hasard, horloge, messages, lanceur, etat, parametres, windows, Nombres::separateurSysteme()};
    windows.setContext(&contexte);
    windows.setModalRunner(montrerPuisFermer);
    registerWindows(windows);
    auto *principale = windows.get<Form_Chiffrix>(WindowId::Chiffrix);
    principale->demarrer();
    principale->show();
    traiterEvenements();

    const WindowId dialogues[] = {WindowId::Niveau,       WindowId::Parametres, WindowId::Mot_De_Passe,
                                  WindowId::Noms_Joueurs, WindowId::Aide,       WindowId::Aide_Eleve,
                                  WindowId::A_Propos,     WindowId::Affichage,  WindowId::Bilan};
    // One module of each family window: Efficace, Rapide, Tâtonner, and the quiz.
    const std::pair<int, WindowId> modules[] = {
        {1, WindowId::Efficace}, {11, WindowId::Rapide}, {21, WindowId::Tatonner}, {24, WindowId::Quizz}};

    auto tour = [&] {
        for (auto [numero, fenetre] : modules) {
            etat.No_Module = static_cast<qint16>(numero);
            windows.show(fenetre, false);
            traiterEvenements();
            if (QWidget *w = windows.existing(fenetre))
                w->close();
            traiterEvenements();
        }
        for (WindowId fenetre : dialogues) {
            windows.show(fenetre, true);
            if (QWidget *w = windows.existing(fenetre); w && w->isVisible())
                w->close();
            traiterEvenements();
        }
    };

    tour();
    const long avant = residentApresRestitution();
    for (int i = 1; i < tours; ++i)
        tour();
    const long apres = residentApresRestitution();
    std::printf("resident memory after round 1: %.1f MB, after round %d: %.1f MB\n", avant / 1024.0, tours,
                apres / 1024.0);
    std::printf("growth over %d rounds: %.2f MB (budget 2 MB)\n", tours - 1, (apres - avant) / 1024.0);
    return 0;
}
