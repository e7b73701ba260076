// The facts journals of a class for a school year: 30 pupils, 400 answers a day each, 180 days
// (about 2 million lines, 80 MB) in a temporary class folder. Budgets (warm cache): the overview's
// "Tables" figures for the whole class under 500 ms; one pupil's grid under 20 ms.
#include "faits/fichier_journal.h"
#include "faits/tables.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <vector>

namespace {

constexpr int kEleves = 30;
constexpr int kReponsesParJour = 400;
constexpr int kJours = 180;
constexpr int kMesures = 7;
constexpr qint64 kFluence = 3000;

// One pupil's year: mostly module 11 (a quarter of the facts outside the grid, factors 0 and 11
// to 13), some answers of the other modules; right four times in five, 0.5 to 12 s.
QByteArray anneeDUnEleve(QRandomGenerator &hasard)
{
    QByteArray octets;
    octets.reserve(3 * 1024 * 1024);
    const QDate rentree(2026, 9, 1);
    for (int jour = 0; jour < kJours; ++jour) {
        const QDateTime debut(rentree.addDays(jour + jour / 5 * 2), QTime(9, 0));
        for (int i = 0; i < kReponsesParJour; ++i) {
            ReponseFait r;
            r.quand = debut.addSecs(i * 6);
            r.module = hasard.bounded(10) < 8 ? 11 : 12 + hasard.bounded(5);
            const int a = hasard.bounded(4) ? 1 + hasard.bounded(10) : hasard.bounded(14);
            const int b = hasard.bounded(4) ? 1 + hasard.bounded(10) : hasard.bounded(14);
            r.question = Tables::question(a, b);
            r.attendu = QString::number(a * b);
            r.juste = hasard.bounded(5) != 0;
            r.tapee = r.juste ? r.attendu : QString::number(a * b + 1);
            r.millisecondes = 500 + hasard.bounded(11500);
            octets += ligneJournal(r).toUtf8() + "\r\n";
        }
    }
    return octets;
}

double mediane(std::vector<double> d)
{
    std::sort(d.begin(), d.end());
    return d[d.size() / 2];
}

template <typename F> double mesurer(F &&f)
{
    std::vector<double> ms;
    for (int i = 0; i < kMesures; ++i) {
        QElapsedTimer chrono;
        chrono.start();
        f();
        ms.push_back(chrono.nsecsElapsed() / 1e6);
    }
    return mediane(ms);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream sortie(stdout);
    QTemporaryDir classe;
    QDir().mkpath(classe.filePath(kDossierFaits));
    QRandomGenerator hasard(20261213);
    qint64 taille = 0;
    for (int e = 0; e < kEleves; ++e) {
        QFile f(cheminJournal(classe.path(), QStringLiteral("Élève %1").arg(e + 1, 2, 10, QLatin1Char('0'))));
        const QByteArray octets = anneeDUnEleve(hasard);
        if (!f.open(QIODevice::WriteOnly) || f.write(octets) != octets.size())
            return 1;
        taille += octets.size();
    }
    sortie << kEleves << " journaux, " << kEleves * kReponsesParJour * kJours << " lignes, " << taille / (1024 * 1024)
           << " Mo\n";

    int eleves = 0;
    const double tableau = mesurer([&] {
        const QList<Tables::Eleve> lus = Tables::lireClasse(classe.path(), kFluence);
        const Tables::Classe c = Tables::classe(lus);
        eleves = static_cast<int>(lus.size()) + static_cast<int>(c.plusRatees().size() > 0);
    });
    sortie << "Onglet Tables de la classe (" << eleves - 1 << " élèves) : médiane " << tableau
           << " ms (budget : 500 ms)\n";

    const QString journal = cheminJournal(classe.path(), QStringLiteral("Élève 01"));
    int acquis = 0;
    const double grille = mesurer(
        [&] { acquis = Tables::lireEleve(journal, QStringLiteral("Élève 01"), kFluence).grille.comptes().acquis; });
    sortie << "Grille d'un élève (" << acquis << " acquises) : médiane " << grille << " ms (budget : 20 ms)\n";
    return 0;
}
