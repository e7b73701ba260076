// A pupil with larger or spaced text signs in while every window is already made: the time each
// change of appearance takes to bring the main window, the module windows and the dialogs kept by
// the registry to the new size (budget: well under the tenth of a second a pupil would notice).
//
//   bench_apparence [changes]       (offscreen is enough: QT_QPA_PLATFORM=offscreen bench/bench_apparence)

#include "bench/programme_banc.h"
#include "shell/etat_partage.h"
#include "shell/ui.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const int changements = argc > 1 ? std::max(2, atoi(argv[1])) : 40;
    QTemporaryDir dossier;
    QDir::setCurrent(dossier.path());
    installerSubstitutionsPolices();

    ProgrammeBanc programme(montrerPuisFermer);
    EtatPartage &etat = programme.etat;
    WindowRegistry &windows = programme.windows;
    const std::pair<int, WindowId> modules[] = {
        {1, WindowId::Efficace}, {11, WindowId::Rapide}, {21, WindowId::Tatonner}, {24, WindowId::Quizz}};
    for (auto [numero, fenetre] : modules) {
        etat.No_Module = static_cast<qint16>(numero);
        windows.show(fenetre, false);
        QCoreApplication::processEvents();
        windows.existing(fenetre)->close();
    }
    for (WindowId fenetre : {WindowId::Niveau, WindowId::Parametres, WindowId::Noms_Joueurs, WindowId::Aide_Eleve})
        windows.show(fenetre, true);
    QCoreApplication::processEvents();

    const ApparenceTexte apparences[] = {{150, false}, {100, false}, {200, true}, {100, true}};
    std::vector<double> durees;
    for (int i = 0; i < changements; ++i) {
        QElapsedTimer chrono;
        chrono.start();
        definirApparenceTexte(apparences[i % std::size(apparences)]);
        durees.push_back(chrono.nsecsElapsed() / 1e6);
        QCoreApplication::processEvents();
    }
    std::sort(durees.begin(), durees.end());
    std::printf("change of appearance with %lld windows made: median %.1f ms, maximum %.1f ms over %d changes\n",
                static_cast<long long>(QApplication::topLevelWidgets().size()), durees[durees.size() / 2],
                durees.back(), changements);
    return 0;
}
