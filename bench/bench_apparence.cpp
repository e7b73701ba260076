// A pupil with larger or spaced text signs in while every window is already made: the time each
// change of appearance takes to bring the main window, the module windows and the dialogs kept by
// the registry to the new size (budget: well under the tenth of a second a pupil would notice).
//
//   bench_apparence [changes]       (offscreen is enough: QT_QPA_PLATFORM=offscreen bench/bench_apparence)

#include "app/enregistrement.h"
#include "app/form_chiffrix.h"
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
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Boxes answered at once: no change ever waits on a question.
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

void fermer(QWidget *fenetre)
{
    fenetre->show();
    QCoreApplication::processEvents();
    if (auto *dialogue = qobject_cast<QDialog *>(fenetre))
        dialogue->reject();
    else
        fenetre->close();
    QCoreApplication::processEvents();
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const int changements = argc > 1 ? std::max(2, atoi(argv[1])) : 40;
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
    windows.setModalRunner(fermer);
    registerWindows(windows);
    auto *principale = windows.get<Form_Chiffrix>(WindowId::Chiffrix);
    principale->demarrer();
    principale->show();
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
