/*
 * Tests the fluency CSV export. secondesCsv turns milliseconds into seconds with two decimals and
 * a comma. fluenceEnLigne reads the pupils' answer journals in the current folder and writes the
 * file. texteFluence turns pupil records straight into the file's bytes. The helpers build journal
 * lines through ligneJournal and write them where cheminJournal puts each pupil's journal.
 */
#include "bilan/csv_fluence.h"
#include "support/test_context.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace {

QByteArray ligne(int jour, const QString &question, bool juste, qint64 ms)
{
    // Every answer comes at the same hour of the given day, so only the day decides how many days
    // count as passed.
    const ReponseFait r{QDateTime(QDate(2026, 12, jour), QTime(9, 0)), 11, question, "?", juste ? "?" : "", juste, ms};
    return ligneJournal(r).toUtf8() + "\r\n";
}

bool ecrire(const QString &chemin, const QByteArray &octets)
{
    QDir().mkpath(QFileInfo(chemin).absolutePath());
    QFile f(chemin);
    // False unless the open, a complete write and the flush all succeed.
    return f.open(QIODevice::WriteOnly) && f.write(octets) == octets.size() && f.flush();
}

} // namespace

class TestCsvFluence : public QObject {
    Q_OBJECT
private slots:
    void secondes()
    {
        QCOMPARE(Bilan::secondesCsv(2250), QStringLiteral("2,25"));
        QCOMPARE(Bilan::secondesCsv(3000), QStringLiteral("3,00"));
        // 905 ms rounds up to 0,91.
        QCOMPARE(Bilan::secondesCsv(905), QStringLiteral("0,91"));
        QCOMPARE(Bilan::secondesCsv(0), QStringLiteral("0,00"));
        QCOMPARE(Bilan::secondesCsv(61234), QStringLiteral("61,23"));
    }

    void classeOctetPourOctet()
    {
        TestContext t;
        const QString classe = QDir::currentPath();
        // Medians use right answers only. The first pupil's two right 7 x 8 answers took 2000 and
        // 2500 ms, giving 2,25, while the wrong 4000 is left out. The garbage line at the end adds
        // no row.
        QVERIFY(ecrire(cheminJournal(classe, "Léa"), ligne(1, "7 x 8", true, 2000) + ligne(2, "7 x 8", true, 2500) +
                                                         ligne(2, "13 x 2", false, 10000) +
                                                         ligne(3, "7 x 8", false, 4000) + "pas une ligne\r\n"));
        QVERIFY(ecrire(cheminJournal(classe, "Tom;B"),
                       ligne(1, "2 x 10", true, 1200) + ligne(1, "2 x 9", true, 800) + ligne(2, "2 x 9", true, 5000)));
        QVERIFY(ecrire(cheminJournal(classe, "=Zoé"), ligne(1, "0 x 0", true, 600)));

        QCOMPARE(Bilan::fluenceEnLigne("tables.csv"), 0);
        // The name starting with '=' sorts first and is written with a leading apostrophe. The
        // name holding a semicolon is quoted. Questions come in numeric order, so 2 x 9 comes
        // before 2 x 10 and 7 x 8 before 13 x 2.
        QCOMPARE(fileBytes("tables.csv"),
                 QByteArray("\xEF\xBB\xBF"
                            "Élève;Question;Réponses;Justes;Temps médian (s);Jours réussis;État\r\n"
                            "'=Zoé;0 x 0;1;1;0,60;1;en cours\r\n"
                            "Léa;7 x 8;3;2;2,25;2;à revoir\r\n"
                            "Léa;13 x 2;1;0;;0;à revoir\r\n"
                            "\"Tom;B\";2 x 9;2;2;2,90;1;en cours\r\n"
                            "\"Tom;B\";2 x 10;1;1;1,20;1;en cours\r\n"));
    }

    void guillemetsDansUnNom()
    {
        Tables::Eleve eleve;
        eleve.nom = "Tom \"le grand\"";
        eleve.faits = {{"3 x 4", 1, 1, 1500, 1, EtatFait::EnCours}};
        QCOMPARE(Bilan::texteFluence({eleve}),
                 QByteArray("\xEF\xBB\xBF"
                            "Élève;Question;Réponses;Justes;Temps médian (s);Jours réussis;État\r\n"
                            "\"Tom \"\"le grand\"\"\";3 x 4;1;1;1,50;1;en cours\r\n"));
    }

    void sansJournalRienNEstEcrit()
    {
        TestContext t;
        // Without any journal the call returns 1 and creates no file.
        QCOMPARE(Bilan::fluenceEnLigne("tables.csv"), 1);
        QVERIFY(!QFile::exists("tables.csv"));
    }
};

QTEST_GUILESS_MAIN(TestCsvFluence)
#include "test_csv_fluence.moc"
