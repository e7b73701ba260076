// Start-up of the real chiffrix program until it is ready for the pupil (its "Noms des joueurs"
// dialog painted on screen), against a bare Qt window showing one label, started the same way.
// Both are child processes spawned with CHIFFRIX_SIGNALER_PRET=1 in an empty working directory:
// each prints one line "pret <resident KiB>" at its first paint and exits at once. The parent
// times spawn to that line, alternating the two, and prints the medians, their ratio and the
// resident memory of each once ready.
//
//   bench_demarrage [runs]          (needs a display: xvfb-run -a bench/bench_demarrage)

#include "app/signal_pret.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

int fenetreNue(int argc, char **argv)
{
    QApplication app(argc, argv);
    signalerPretAuPremierAffichage(QStringLiteral("nue"));
    QLabel label(QStringLiteral("Bonjour"));
    label.setObjectName(QStringLiteral("nue"));
    label.show();
    return QApplication::exec();
}

struct Mesure {
    double ms = 0;
    long kib = -1;
};

// Spawn to the child's ready line; a child that never gets there counts as a failure.
bool lancer(const QString &programme, const QStringList &arguments, Mesure &mesure)
{
    QProcess enfant;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("CHIFFRIX_SIGNALER_PRET"), QStringLiteral("1"));
    enfant.setProcessEnvironment(env);
    enfant.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer chrono;
    chrono.start();
    enfant.start(programme, arguments);
    QByteArray sortie;
    while (!sortie.contains('\n') && enfant.waitForReadyRead(30000))
        sortie += enfant.readAllStandardOutput();
    mesure.ms = chrono.nsecsElapsed() / 1e6;
    if (!enfant.waitForFinished(5000)) {
        enfant.kill();
        enfant.waitForFinished();
    }
    const QList<QByteArray> mots = sortie.trimmed().split(' ');
    if (mots.size() != 2 || mots[0] != "pret") {
        std::fprintf(stderr, "%s did not report ready: \"%s\"\n", qPrintable(programme), sortie.constData());
        return false;
    }
    mesure.kib = mots[1].toLong();
    return true;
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

    QCoreApplication app(argc, argv);
    const int essais = argc > 1 ? std::max(3, atoi(argv[1])) : 15;
    const QString banc = QCoreApplication::applicationFilePath();
    const QString chiffrix = QStringLiteral(CHIFFRIX_PROGRAMME);
    QTemporaryDir dossier; // chiffrix lists the quiz files of its working directory: none here
    QDir::setCurrent(dossier.path());

    Mesure m;
    // Warm the file cache first.
    if (!lancer(banc, {QStringLiteral("--nue")}, m) || !lancer(chiffrix, {}, m))
        return 1;
    std::vector<double> nue, prog;
    long memNue = 0, memProg = 0;
    for (int i = 0; i < essais; ++i) {
        if (!lancer(banc, {QStringLiteral("--nue")}, m))
            return 1;
        nue.push_back(m.ms);
        memNue = std::max(memNue, m.kib);
        if (!lancer(chiffrix, {}, m))
            return 1;
        prog.push_back(m.ms);
        memProg = std::max(memProg, m.kib);
    }
    const double mNue = mediane(nue);
    const double mProg = mediane(prog);
    std::printf("bare Qt window (one label) painted: %.1f ms (median of %d)\n", mNue, essais);
    std::printf("chiffrix ready (names dialog painted): %.1f ms (median of %d)\n", mProg, essais);
    std::printf("ratio: %.2f (budget 1.15)\n", mProg / mNue);
    std::printf("resident memory once ready: chiffrix %.1f MB (budget 35 MB), bare window %.1f MB\n", memProg / 1024.0,
                memNue / 1024.0);
    return 0;
}
