/*
 * Checks that secousse takes exactly two random draws per jump, the across step before the down
 * step. Both rounding modes give the same step, except for negatives, where floor goes one lower.
 */
#include "shell/secousse.h"
#include "support/scripted.h"

#include <QTest>

class TestSecousse : public QObject {
    Q_OBJECT
private slots:
    void deuxArrondis_data();
    void deuxArrondis();
};

void TestSecousse::deuxArrondis_data()
{
    QTest::addColumn<double>("tirage");
    QTest::addColumn<double>("partieEntiere");
    QTest::addColumn<double>("plancher");
    QTest::newRow("lowest draw") << 0.0 << -10.0 << -10.0;
    QTest::newRow("just below zero") << 0.45 << 0.0 << -1.0; // 21 × 0.45 − 10 = −0.55
    QTest::newRow("exactly zero") << 10.0 / 21 << 0.0 << 0.0;
    QTest::newRow("positive") << 0.75 << 5.0 << 5.0; // 5.75
    // 21 × 0.999999 − 10 = 10.999979, and both roundings give 10.
    QTest::newRow("highest draw") << 0.999999 << 10.0 << 10.0;
}

// Both steps of a jump come from two draws, across first; only the rounding of negatives differs.
void TestSecousse::deuxArrondis()
{
    QFETCH(double, tirage);
    QFETCH(double, partieEntiere);
    QFETCH(double, plancher);
    ScriptedRandom hasard;
    // Four draws for two calls: the draw under test feeds the across step, and 0.75 feeds the down
    // step of 5.
    hasard.feed({tirage, 0.75, tirage, 0.75});
    QCOMPARE(secousse(hasard, Arrondi::PartieEntiere), QPointF(partieEntiere, 5));
    QCOMPARE(secousse(hasard, Arrondi::Plancher), QPointF(plancher, 5));
    QCOMPARE(hasard.draws, 4);
}

QTEST_MAIN(TestSecousse)
#include "test_secousse.moc"
