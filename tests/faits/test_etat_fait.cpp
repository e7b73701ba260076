/*
 * Checks etatFait, which turns the answers to one fact into a state, and the journal line format
 * written by ligneJournal and read back by lireLigneJournal. The state cases use a fluency limit
 * of 3000 ms. They build answers with the local helper, which fixes module 11 and "7 x 8" and
 * varies only the day, correctness and time. The line tests pin the exact text and a set of
 * malformed lines that must be refused.
 */
#include "faits/etat_fait.h"
#include "faits/journal.h"

#include <QTest>

#include <vector>

// Needed so EtatFait can serve as a QTest data column.
Q_DECLARE_METATYPE(EtatFait)

namespace {

// One answer to "7 x 8": "J" right or "F" wrong, on day 1, 2 or 3 of December, in ms.
ReponseFait reponse(int jour, bool juste, qint64 ms)
{
    // A wrong answer is typed as "54" against the expected "56". The hour is fixed at 10:00, so
    // only the day separates two answers.
    return {QDateTime(QDate(2026, 12, jour), QTime(10, 0)), 11, "7 x 8", "56", juste ? "56" : "54", juste, ms};
}

} // namespace

class TestEtatFait : public QObject {
    Q_OBJECT
private slots:
    void etats_data()
    {
        QTest::addColumn<std::vector<ReponseFait>>("reponses");
        QTest::addColumn<EtatFait>("attendu");
        // No answer gives JamaisVu and a single miss gives ARevoir. A single right answer gives
        // EnCours. Right answers at or under the limit on two different days give Acquis.
        QTest::newRow("jamais vu") << std::vector<ReponseFait>{} << EtatFait::JamaisVu;
        QTest::newRow("une fausse") << std::vector{reponse(1, false, 1000)} << EtatFait::ARevoir;
        QTest::newRow("une juste") << std::vector{reponse(1, true, 1000)} << EtatFait::EnCours;
        QTest::newRow("deux jours fluides")
            << std::vector{reponse(1, true, 1000), reponse(2, true, 2000)} << EtatFait::Acquis;
        QTest::newRow("fluide à la limite")
            << std::vector{reponse(1, true, 3000), reponse(2, true, 3000)} << EtatFait::Acquis;
        // One answer at 3001 ms keeps the fact EnCours, and so do two fluent answers on the same
        // day: the two days must be distinct.
        QTest::newRow("trop lente un jour")
            << std::vector{reponse(1, true, 1000), reponse(2, true, 3001)} << EtatFait::EnCours;
        QTest::newRow("deux fois le même jour")
            << std::vector{reponse(1, true, 900), reponse(1, true, 800)} << EtatFait::EnCours;
        // A miss after acquisition gives ARevoir. After a miss, a later right answer is enough,
        // with the earlier fluent day, to make the fact Acquis again.
        QTest::newRow("acquis puis raté")
            << std::vector{reponse(1, true, 900), reponse(2, true, 800), reponse(3, false, 800)} << EtatFait::ARevoir;
        QTest::newRow("raté puis retrouvé")
            << std::vector{reponse(1, true, 900), reponse(2, false, 800), reponse(3, true, 700)} << EtatFait::Acquis;
        // An empty typed answer with 10000 ms marks a question left unanswered in time. It is
        // wrong, so it counts as a miss.
        ReponseFait tard = reponse(2, false, 10000);
        tard.tapee.clear();
        QTest::newRow("trop tard") << std::vector{reponse(1, true, 900), tard} << EtatFait::ARevoir;
    }
    void etats()
    {
        QFETCH(std::vector<ReponseFait>, reponses);
        QFETCH(EtatFait, attendu);
        // 3000 is the fluency limit in ms: "fluide à la limite" at exactly 3000 is Acquis, while
        // 3001 is not.
        QCOMPARE(etatFait(reponses, 3000), attendu);
    }

    void uneFluencePlusLongueAcquiertPlusTot()
    {
        const std::vector lentes{reponse(1, true, 5000), reponse(2, true, 5000)};
        // The same 5000 ms answers change state through the limit alone.
        QCOMPARE(etatFait(lentes, 3000), EtatFait::EnCours);
        QCOMPARE(etatFait(lentes, 5000), EtatFait::Acquis);
    }

    void ligneOctetPourOctet()
    {
        ReponseFait juste{QDateTime(QDate(2026, 12, 13), QTime(10, 42, 5)), 11, "7 x 8", "56", "54", false, 2310};
        // Fields are joined by ';' in this order: ISO date-time with no zone, module, question,
        // expected, typed, 1 or 0 for correct, milliseconds.
        QCOMPARE(ligneJournal(juste), QStringLiteral("2026-12-13T10:42:05;11;7 x 8;56;54;0;2310"));

        ReponseFait tard = juste;
        tard.tapee.clear();
        tard.millisecondes = 10000;
        // An empty typed answer leaves an empty field between two separators, so the line still
        // has seven fields.
        QCOMPARE(ligneJournal(tard), QStringLiteral("2026-12-13T10:42:05;11;7 x 8;56;;0;10000"));

        ReponseFait champsSales{
            QDateTime(QDate(2026, 1, 2), QTime(8, 5, 9)), 16, "3;5 m\nen cm", "350", "3\r5;0", true, 0};
        // Each ';', '\n' or '\r' inside a field becomes a space, so that one answer stays on one
        // line with seven fields.
        QCOMPARE(ligneJournal(champsSales), QStringLiteral("2026-01-02T08:05:09;16;3 5 m en cm;350;3 5 0;1;0"));
    }

    void relectureDesLignes()
    {
        const ReponseFait reponseLue{
            QDateTime(QDate(2026, 12, 13), QTime(10, 42, 5)), 11, "7 x 8", "56", "", false, 2310};
        // A trailing "\r\n" is accepted on reading, and the answer read back compares equal, empty
        // typed answer included.
        QCOMPARE(lireLigneJournal(ligneJournal(reponseLue) + "\r\n"), reponseLue);
        // Each of these must be refused: an empty line, six or eight fields, an invalid month, a
        // non-numeric module, a correct flag other than 0 or 1, and a negative or non-numeric
        // time.
        for (const char *ligne :
             {"", "2026-12-13T10:42:05;11;7 x 8;56;54;0", "2026-12-13T10:42:05;11;7 x 8;56;54;0;1;2",
              "2026-13-13T10:42:05;11;7 x 8;56;54;0;2310", "2026-12-13T10:42:05;onze;7 x 8;56;54;0;2310",
              "2026-12-13T10:42:05;11;7 x 8;56;54;2;2310", "2026-12-13T10:42:05;11;7 x 8;56;54;1;-5",
              "2026-12-13T10:42:05;11;7 x 8;56;54;1;vite"})
            QVERIFY2(!lireLigneJournal(QString::fromUtf8(ligne)), ligne);
    }
};

QTEST_GUILESS_MAIN(TestEtatFait)
#include "test_etat_fait.moc"
