#include "bench/eleves_simules.h"

#include <QTest>

// The practice planner against module 11's random draw, on one simulated pupil of the slow
// profile: the planner brings 90 % of the facts to "acquis" in fewer games.
class TestElevesSimules : public QObject {
    Q_OBJECT
private slots:
    void revisionsDevantLeHasard()
    {
        const int hasard = partiesJusquAuBut(kLent, Tirage::Hasard, 1);
        const int revisions = partiesJusquAuBut(kLent, Tirage::Revisions, 1);
        qInfo("slow pupil, seed 1: random draw %d games, Révisions %d games", hasard, revisions);
        QVERIFY(revisions <= kPartiesMaxi);
        QVERIFY(revisions < hasard);
    }

    void memeGraineMemeParcours()
    {
        QCOMPARE(partiesJusquAuBut(kMoyen, Tirage::Revisions, 3), partiesJusquAuBut(kMoyen, Tirage::Revisions, 3));
    }
};

QTEST_GUILESS_MAIN(TestElevesSimules)
#include "test_eleves_simules.moc"
