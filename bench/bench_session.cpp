// A long session in one process: every module window, dialog and the projection opened and
// closed 100 times through the window registry, as the program does. Prints the growth of the
// resident memory between the end of the first round (caches, fonts and kept windows created)
// and the end of the last.
//
//   bench_session [rounds]          (offscreen is enough: QT_QPA_PLATFORM=offscreen bench/bench_session)

#include "app/signal_pret.h"
#include "bench/programme_banc.h"
#include "shell/ui.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <malloc.h>

#include <algorithm>
#include <cstdio>

namespace {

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

    ProgrammeBanc programme(montrerPuisFermer);
    EtatPartage &etat = programme.etat;
    WindowRegistry &windows = programme.windows;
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
