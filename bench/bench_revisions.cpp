// "Révisions" of module 11: does it teach the tables faster than module 11's random draw? Simulated
// pupils (the model and its parameters are in the README) play two games a day with each draw; the
// median count of games until 90 % of the facts are acquired is printed per profile (goal: at most
// 0.7 x the random draw's for average and slow pupils, no more for quick ones). Then the cost of the
// next practice question from a year's journal of one pupil in memory (budget: under 1 ms).
//
//   bench_revisions [pupils per profile]   (20 by default)
#include "eleves_simules.h"

#include "faits/journal.h"
#include "faits/revisions.h"
#include "shell/platform/random.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

int mediane(std::vector<int> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

QString texteParties(int parties)
{
    return parties > kPartiesMaxi ? QStringLiteral("not within a year") : QStringLiteral("%1 games").arg(parties);
}

bool comparer(int nbEleves)
{
    bool butAtteint = true;
    std::printf("Games until 90 %% of the 93 facts of level 2 are acquired (median of %d pupils):\n", nbEleves);
    for (const ProfilEleve *profil : {&kRapide, &kMoyen, &kLent}) {
        std::vector<int> hasard;
        std::vector<int> revisions;
        int devant = 0;
        for (int graine = 1; graine <= nbEleves; ++graine) {
            hasard.push_back(partiesJusquAuBut(*profil, Tirage::Hasard, graine));
            revisions.push_back(partiesJusquAuBut(*profil, Tirage::Revisions, graine));
            devant += revisions.back() < hasard.back() ? 1 : 0;
        }
        const int h = mediane(hasard);
        const int r = mediane(revisions);
        const bool rapide = profil == &kRapide;
        const bool atteint = r <= kPartiesMaxi && (rapide ? r <= h : r <= 0.7 * h);
        butAtteint = butAtteint && atteint;
        std::printf("  %-8s random draw %-18s Révisions %-18s ratio %.2f  (Révisions ahead for %d of %d)  goal %s\n",
                    profil->nom, qPrintable(texteParties(h)), qPrintable(texteParties(r)), static_cast<double>(r) / h,
                    devant, nbEleves, atteint ? "met" : "NOT met");
        std::printf("           each pupil, random: ");
        for (int p : hasard)
            std::printf("%d ", p);
        std::printf("\n           each pupil, Révisions: ");
        for (int p : revisions)
            std::printf("%d ", p);
        std::printf("\n");
    }
    return butAtteint;
}

// A year of one pupil: 400 answers a day for 180 days, half of them in module 11.
std::vector<ReponseFait> uneAnnee(const std::vector<QString> &faits)
{
    SeededRandom hasard(42);
    std::vector<ReponseFait> journal;
    journal.reserve(72000);
    const QDateTime debut(QDate(2026, 9, 1), QTime(9, 0));
    for (int jour = 0; jour < 180; ++jour) {
        for (int i = 0; i < 400; ++i) {
            const bool tables = i % 2 == 0;
            const QString question = tables ? faits[hasard.below(static_cast<int>(faits.size()))]
                                            : QStringLiteral("3,5 x 100");
            const bool juste = hasard.draw() < 0.8;
            journal.push_back({debut.addDays(jour).addSecs(i * 8), tables ? 11 : 12, question, QStringLiteral("56"),
                               juste ? QStringLiteral("56") : QStringLiteral("54"), juste,
                               static_cast<qint64>(1000 + hasard.below(4000))});
        }
    }
    return journal;
}

double centile(std::vector<double> v, int pourcent)
{
    std::sort(v.begin(), v.end());
    return v[v.size() * pourcent / 100];
}

void mesurer()
{
    std::vector<QString> faits;
    for (int a = 0; a <= 10; ++a)
        for (int b = 0; b <= 10; ++b)
            if (a + b > 6)
                faits.push_back(QStringLiteral("%1 x %2").arg(a).arg(b));
    const std::vector<ReponseFait> journal = uneAnnee(faits);
    const QDate aujourdhui(2027, 3, 1);
    SeededRandom hasard(7);
    std::vector<double> premieres;
    std::vector<double> suivantes;
    for (int fois = 0; fois < 50; ++fois) {
        QElapsedTimer chrono;
        chrono.start();
        Revisions revisions(journal, faits, aujourdhui, 3000, hasard);
        int fait = *revisions.suivante();
        premieres.push_back(chrono.nsecsElapsed() / 1e6);
        for (int n = 2; n <= Revisions::kNbQuestions; ++n) {
            revisions.noter({QDateTime(aujourdhui, QTime(10, 0, n)), 11, faits[fait], "0", "1", n % 4 != 0, 1500});
            chrono.restart();
            fait = *revisions.suivante();
            suivantes.push_back(chrono.nsecsElapsed() / 1e6);
        }
    }
    std::printf("\nA year's journal of one pupil in memory (%zu answers, %zu in module 11's %zu facts):\n",
                journal.size(), journal.size() / 2, faits.size());
    std::printf("  first question of a game (states read from the journal): median %.3f ms, 90th centile %.3f ms\n",
                centile(premieres, 50), centile(premieres, 90));
    std::printf("  each next question (after noting the answer):           median %.4f ms, 90th centile %.4f ms "
                "(budget 1 ms)\n",
                centile(suivantes, 50), centile(suivantes, 90));
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int nbEleves = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    const bool butAtteint = comparer(nbEleves);
    mesurer();
    return butAtteint ? 0 : 1;
}
