// Start-up of chiffrix to its first window on screen, against a bare Qt window showing one label.
// The parent runs each variant as a child process, alternately, and reports the median wall time
// of each, their ratio, and the resident memory of chiffrix once its window is on screen.
//
//   bench_demarrage [runs]          (needs a display: xvfb-run -a bench/bench_demarrage)

#include "app/enregistrement.h"
#include "app/form_chiffrix.h"
#include "shell/contexte.h"
#include "shell/etat_partage.h"
#include "shell/fenetres.h"
#include "shell/parametres_exercice.h"
#include "shell/platform/clock.h"
#include "shell/platform/launcher.h"
#include "shell/platform/messages.h"
#include "shell/platform/nombres.h"
#include "shell/platform/random.h"
#include "shell/ui.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

long residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    }
    return -1;
}

// Quits once the window has been painted on screen, printing the resident memory.
int quitterApresAffichage(QApplication &app, QWidget &fenetre)
{
    fenetre.show();
    QTimer::singleShot(0, &app, [&] {
        fenetre.repaint();
        std::printf("%ld\n", residentKiB());
        QCoreApplication::exit(0); // quit() would close the windows, and the main window asks first
    });
    return QApplication::exec();
}

int fenetreNue(int argc, char **argv)
{
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("Bonjour"));
    return quitterApresAffichage(app, label);
}

int chiffrix(int argc, char **argv)
{
    QApplication app(argc, argv);
    installerSubstitutionsPolices();
    SystemRandom hasard;
    SystemClock horloge;
    BoitesDeMessages messages(QStringLiteral("Chiffrix"));
    DesktopLauncher lanceur;
    EtatPartage etat;
    etat.Nom_Joueur[1] = QStringLiteral("Banc"); // the names dialog would wait for a pupil
    Parametres_Exercice parametres;
    Fenetres fenetres;
    Contexte contexte{hasard, horloge, messages, lanceur, etat, parametres, fenetres, Nombres::separateurSysteme()};
    fenetres.setContexte(&contexte);
    enregistrerFenetres(fenetres);
    auto *principale = fenetres.obtenir<Form_Chiffrix>(Fenetre::Chiffrix);
    principale->demarrer();
    return quitterApresAffichage(app, *principale);
}

struct Mesure {
    double ms;
    long kib;
};

Mesure lancer(const QString &mode)
{
    QProcess enfant;
    QElapsedTimer chrono;
    chrono.start();
    enfant.start(QCoreApplication::applicationFilePath(), {mode});
    enfant.waitForFinished(60000);
    const double ms = chrono.nsecsElapsed() / 1e6;
    return {ms, enfant.readAllStandardOutput().trimmed().toLong()};
}

double mediane(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    if (argc > 1 && QByteArray(argv[1]) == "--nue")
        return fenetreNue(argc, argv);
    if (argc > 1 && QByteArray(argv[1]) == "--chiffrix")
        return chiffrix(argc, argv);

    QCoreApplication app(argc, argv);
    const int essais = argc > 1 ? std::max(3, atoi(argv[1])) : 15;
    QTemporaryDir dossier; // chiffrix lists the quiz files of its working directory
    QDir::setCurrent(dossier.path());
    std::vector<double> nue, prog;
    long memoire = 0;
    lancer(QStringLiteral("--nue")); // warm the file cache
    lancer(QStringLiteral("--chiffrix"));
    for (int i = 0; i < essais; ++i) {
        nue.push_back(lancer(QStringLiteral("--nue")).ms);
        const Mesure m = lancer(QStringLiteral("--chiffrix"));
        prog.push_back(m.ms);
        memoire = std::max(memoire, m.kib);
    }
    const double mNue = mediane(nue);
    const double mProg = mediane(prog);
    std::printf("bare Qt window: %.1f ms (median of %d)\n", mNue, essais);
    std::printf("chiffrix main window: %.1f ms (median of %d)\n", mProg, essais);
    std::printf("ratio: %.2f (budget 1.30)\n", mProg / mNue);
    std::printf("resident memory of chiffrix after start: %.1f MB (budget 50 MB)\n", memoire / 1024.0);
    return 0;
}
