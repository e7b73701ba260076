/*
 * Checks how QuartsQuizz splits a quiz of n question/answer pairs into four levels. indexQuestion
 * turns a draw in [0, 1) into a question number, quart gives the first and last question of a
 * level, and niveauxDeLaQuestion lists the levels that can draw a given question. The tests sample
 * many draws and compare the set of questions drawn with the range quart reports, so the two must
 * always agree, including at the bounds.
 */
#include "quizz/quarts_quizz.h"

#include <QSet>
#include <QtTest>

#include <cmath>

namespace {

// Every question a level draws, over a fine sweep of draws and the largest draw below 1.
QSet<int> tirages(int n, int niveau)
{
    QSet<int> indexes;
    // The 4000 evenly spaced draws from 0 to 3999/4000 give even the 250-question quarter of 1000
    // pairs about 16 draws per question.
    for (int pas = 0; pas < 4000; ++pas)
        indexes << QuartsQuizz::indexQuestion(pas / 4000.0, n, niveau);
    // The last double below 1 reaches the top of the range, which the sweep stops short of, so the
    // last question of each quarter is checked too.
    indexes << QuartsQuizz::indexQuestion(std::nextafter(1.0, 0.0), n, niveau);
    return indexes;
}

QSet<int> intervalle(int premiere, int derniere)
{
    QSet<int> s;
    for (int i = premiere; i <= derniere; ++i)
        s << i;
    return s;
}

} // namespace

class TestQuartsQuizz : public QObject {
    Q_OBJECT
private slots:
    void quarts_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("niveau");
        QTest::addColumn<int>("premiere");
        QTest::addColumn<int>("derniere");
        QTest::newRow("8 pairs, level 2") << 8 << 2 << 3 << 4;
        QTest::newRow("8 pairs, level 4") << 8 << 4 << 7 << 8;
        // With 10 pairs the quarters do not split evenly: level 1 draws 1 to 3 and level 4 draws 8
        // to 10.
        QTest::newRow("10 pairs, level 1") << 10 << 1 << 1 << 3;
        QTest::newRow("10 pairs, level 4") << 10 << 4 << 8 << 10;
        QTest::newRow("1000 pairs, level 3") << 1000 << 3 << 501 << 750;
        QTest::newRow("2 pairs, level 2") << 2 << 2 << 1 << 1;
        QTest::newRow("1 pair, level 4") << 1 << 4 << 1 << 1;
        // With no pair there is still a range: question 1 alone.
        QTest::newRow("no pair: question 1") << 0 << 3 << 1 << 1;
        QTest::newRow("level 0 plays as level 1") << 8 << 0 << 1 << 2;
        QTest::newRow("level 5 plays as level 4") << 8 << 5 << 7 << 8;
    }

    void quarts()
    {
        QFETCH(int, n);
        QFETCH(int, niveau);
        QFETCH(int, premiere);
        QFETCH(int, derniere);
        QCOMPARE(tirages(n, niveau), intervalle(premiere, derniere));
        const QuartsQuizz::Quart q = QuartsQuizz::quart(n, niveau);
        QCOMPARE(q.premiere, premiere);
        QCOMPARE(q.derniere, derniere);
    }

    // The quarters told to teachers are exactly the questions each level draws.
    void quartsEgauxAuxTirages()
    {
        for (int n = 1; n <= 41; ++n) {
            for (int k = 1; k <= 4; ++k) {
                const QuartsQuizz::Quart q = QuartsQuizz::quart(n, k);
                QCOMPARE(tirages(n, k), intervalle(q.premiere, q.derniere));
            }
        }
    }

    void niveauxDeLaQuestion()
    {
        // Questions 3 and 8 of 10 fall on the boundary of two quarters, so each is drawn by two
        // levels.
        QCOMPARE(QuartsQuizz::niveauxDeLaQuestion(3, 10), (QList<int>{1, 2}));
        QCOMPARE(QuartsQuizz::niveauxDeLaQuestion(4, 10), (QList<int>{2}));
        QCOMPARE(QuartsQuizz::niveauxDeLaQuestion(8, 10), (QList<int>{3, 4}));
        // The single question of a one-pair quiz belongs to every level.
        QCOMPARE(QuartsQuizz::niveauxDeLaQuestion(1, 1), (QList<int>{1, 2, 3, 4}));
    }
};

QTEST_GUILESS_MAIN(TestQuartsQuizz)
#include "test_quarts_quizz.moc"
