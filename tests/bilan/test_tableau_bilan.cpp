/*
 * Checks the class report built from the sample class history. lireClasse reads the folder into
 * games and missed questions, and lignesBilan groups the games by pupil and module, optionally
 * under a Filtre. The rows are then read back through the table model, written as CSV, or produced
 * by the command-line entry bilanEnLigne. Each test writes the sample class with
 * ecrireClasseExemple before reading it. CSV output is compared byte for byte for whole files, and
 * field by field for the quoting rules.
 */
#include "bilan/csv_bilan.h"
#include "bilan/lecture_bilan.h"
#include "bilan/tableau_bilan.h"
#include "helpers/classe_exemple.h"
#include "support/test_context.h"

#include <QFile>
#include <QTest>

#include <sys/stat.h>

using namespace Bilan;

namespace {

// Flattens the table model into one string per row, with cells joined by '|', so a whole table
// compares against a list of expected rows. Each cell is read through the model's display data,
// the same path a view takes.
QStringList texteLignes(const QList<LigneBilan> &lignes)
{
    ModeleBilan modele(QLatin1Char(','));
    modele.remplacer(lignes);
    QStringList textes;
    for (int r = 0; r < modele.rowCount(); ++r) {
        QStringList cellules;
        for (int c = 0; c < modele.columnCount(); ++c)
            cellules << modele.index(r, c).data().toString();
        textes << cellules.join('|');
    }
    return textes;
}

} // namespace

class TestTableauBilan : public QObject {
    Q_OBJECT
private slots:
    void tableauDeLaClasse();
    void filtres_data();
    void filtres();
    void questionsLesPlusManquees();
    void csvOctetPourOctet();
    void champsCsv_data();
    void champsCsv();
    void ligneDeCommande();
};

void TestTableauBilan::tableauDeLaClasse()
{
    TestContext t;
    ecrireClasseExemple();
    const Lecture lecture = lireClasse(".", false);
    QCOMPARE(texteLignes(lignesBilan(lecture.parties)), tableauClasseExemple());
    // Pupils come out in an order where accented initials sort with their base letter: Émile
    // before Jo and Œdipe before Zoé, which plain code-point order would not give.
    QCOMPARE(eleves(lecture.parties), (QStringList{"Émile", "Jo \"le roi\"", "Léa", "Œdipe", "Zoé"}));
}

void TestTableauBilan::filtres_data()
{
    // An empty name or module and a null date leave that criterion open, as each row below shows
    // by setting only the field it tests.
    QTest::addColumn<QString>("eleve");
    QTest::addColumn<QString>("module");
    QTest::addColumn<QDate>("du");
    QTest::addColumn<QDate>("au");
    QTest::addColumn<QStringList>("lignes"); // pupil|module|games|last|best
    QTest::newRow("un élève") << "Léa"
                              << "" << QDate() << QDate()
                              << QStringList{"Léa|Tables de Multiplication|2|14/20|15/20",
                                             "Léa|Tâtonner|1|7 essais|7 essais"};
    QTest::newRow("un module") << ""
                               << "Additions..." << QDate() << QDate()
                               << QStringList{"Œdipe|Additions...|1|64 points|64 points",
                                              "Zoé|Additions...|1|64 points|64 points"};
    // With the same day as both bounds, Zoé's two games of 6 March are kept, so both ends of the
    // date range are inclusive.
    QTest::newRow("une journée") << "Zoé"
                                 << "" << QDate(2006, 3, 6) << QDate(2006, 3, 6)
                                 << QStringList{"Zoé|Additions...|1|64 points|64 points",
                                                "Zoé|Calcul Mental|1|12/20|12/20"};
    // A range that matches no game gives an empty list, not an error.
    QTest::newRow("dates hors des parties") << ""
                                            << "" << QDate(2006, 4, 1) << QDate(2006, 4, 30) << QStringList{};
}

void TestTableauBilan::filtres()
{
    QFETCH(QString, eleve);
    QFETCH(QString, module);
    QFETCH(QDate, du);
    QFETCH(QDate, au);
    QFETCH(QStringList, lignes);
    TestContext t;
    ecrireClasseExemple();
    QStringList obtenues;
    // Each row is turned into the same pupil|module|games|last|best text, with results formatted
    // by texteResultat as the report shows them.
    for (const LigneBilan &l : lignesBilan(lireClasse(".", false).parties, Filtre{eleve, module, du, au}))
        obtenues << QStringList{l.eleve, l.module, QString::number(l.parties), texteResultat(l.derniere),
                                texteResultat(l.meilleure)}
                        .join('|');
    QCOMPARE(obtenues, lignes);
}

void TestTableauBilan::questionsLesPlusManquees()
{
    TestContext t;
    ecrireClasseExemple();
    const Lecture lecture = lireClasse(".", false);
    // Questions come most missed first, each with its count. The last argument caps how many are
    // returned, so a cap of 1 keeps only 7 x 8.
    QCOMPARE(questionsRatees(lecture.ratees, "Léa", "Tables de Multiplication", 10),
             (QStringList{"7 x 8 : manquée 2 fois", "6 x 9 : manquée 1 fois"}));
    QCOMPARE(questionsRatees(lecture.ratees, "Léa", "Tables de Multiplication", 1),
             QStringList{"7 x 8 : manquée 2 fois"});
    QCOMPARE(questionsRatees(lecture.ratees, "Jo \"le roi\"", "Capitales; pays", 10),
             QStringList{"Capitale : Italie ? : manquée 1 fois"});
    QVERIFY(questionsRatees(lecture.ratees, "Zoé", "Calcul Mental", 10).isEmpty()); // a duel logs no verdict
}

void TestTableauBilan::csvOctetPourOctet()
{
    TestContext t;
    ecrireClasseExemple();
    // The CSV is written from the unfiltered table and then read back as raw bytes.
    QVERIFY(ecrireCsv("bilan.csv", lignesBilan(lireClasse(".", false).parties)));
    // Expected file: a UTF-8 byte order mark, a semicolon between fields and CRLF after every
    // line. Dates are day/month/two-digit year with hours and minutes. Fields holding a semicolon
    // or a double quote are quoted, with inner quotes doubled.
    const QString attendu = QStringLiteral(
        "\uFEFFÉlève;Module;Parties;Dernier résultat;Meilleur résultat;Dernière partie\r\n"
        "Émile;\"Capitales; pays\";1;-5 points;-5 points;07/03/06 11:00\r\n"
        "Émile;Tâtonner;1;9 essais;9 essais;07/03/06 11:30\r\n"
        "\"Jo \"\"le roi\"\"\";\"Capitales; pays\";1;-5 points;-5 points;07/03/06 11:00\r\n"
        "\"Jo \"\"le roi\"\"\";Tâtonner;1;9 essais;9 essais;07/03/06 11:30\r\n"
        "Léa;Tables de Multiplication;2;14/20;15/20;05/03/06 09:20\r\n"
        "Léa;Tâtonner;1;7 essais;7 essais;05/03/06 09:30\r\n"
        "Œdipe;Additions...;1;64 points;64 points;06/03/06 10:30\r\n"
        "Œdipe;Calcul Mental;1;8/20;8/20;06/03/06 10:05\r\n"
        "Zoé;Additions...;1;64 points;64 points;06/03/06 10:30\r\n"
        "Zoé;Calcul Mental;1;12/20;12/20;06/03/06 10:05\r\n");
    QCOMPARE(fileBytes("bilan.csv"), attendu.toUtf8());
    // A second check on the raw bytes: the mark EF BB BF followed by É as the two UTF-8 bytes C3
    // 89, so the file is UTF-8 and not a single-byte encoding.
    QVERIFY(fileBytes("bilan.csv").startsWith("\xEF\xBB\xBF\xC3\x89l\xC3\xA8ve;"));
}

void TestTableauBilan::champsCsv_data()
{
    QTest::addColumn<QString>("texte");
    // libre marks free text such as pupil names; text produced by the program itself is passed
    // with false.
    QTest::addColumn<bool>("libre");
    QTest::addColumn<QString>("champ");
    QTest::newRow("simple") << "Léa" << true << "Léa";
    QTest::newRow("point-virgule") << "a;b" << true << "\"a;b\"";
    QTest::newRow("guillemets doublés") << "Jo \"x\"" << true << "\"Jo \"\"x\"\"\"";
    QTest::newRow("fin de ligne") << "a\nb" << true << "\"a\nb\"";
    // Free text starting with '=' or '@' gets a leading apostrophe, so a spreadsheet reads it as
    // text instead of a formula. When quoting is also needed, the apostrophe goes inside the
    // quotes.
    QTest::newRow("formule dans un nom") << "=1+1" << true << "'=1+1";
    QTest::newRow("formule et point-virgule") << "@A;B" << true << "\"'@A;B\"";
    // Program text starting with '-' gets no apostrophe, so negative scores stay as written.
    QTest::newRow("résultat négatif, texte du programme") << "-5 points" << false << "-5 points";
}

void TestTableauBilan::champsCsv()
{
    QFETCH(QString, texte);
    QFETCH(bool, libre);
    QFETCH(QString, champ);
    QCOMPARE(champCsv(texte, libre), champ);
}

void TestTableauBilan::ligneDeCommande()
{
    TestContext t;
    // Exit code 1 means nothing could be produced, and in that case no output file is created.
    QCOMPARE(bilanEnLigne({"bilan.csv"}), 1); // no history in the folder
    QVERIFY(!QFile::exists("bilan.csv"));
    ecrireClasseExemple();
    // No argument at all is a usage error, coded 2, distinct from the failure code 1.
    QCOMPARE(bilanEnLigne({}), 2); // a usage error
    // An output path whose folder does not exist also fails with 1.
    QCOMPARE(bilanEnLigne({"dossier/absent/bilan.csv"}), 1);
    QCOMPARE(bilanEnLigne({"bilan.csv"}), 0);
    // Success writes the same rows as ecrireCsv, semicolons and CRLF included.
    QVERIFY(fileBytes("bilan.csv").contains("Léa;Tables de Multiplication;2;14/20;15/20;05/03/06 09:20\r\n"));

    // The backup only on request.
    QVERIFY(QFile::rename("RESULTAT.MAT", "resultat.old"));
    // With the history renamed to resultat.old, the backup is not read unless asked for, so
    // nothing is found and the run fails.
    QCOMPARE(bilanEnLigne({"seul.csv"}), 1);
    QCOMPARE(bilanEnLigne({"avec.csv", "--avec-resultat-old"}), 0);
    // Reading the backup on request gives the same file as reading the history did.
    QCOMPARE(fileBytes("avec.csv"), fileBytes("bilan.csv"));

    // A history that cannot be read gives no table that would pass for the class's results.
    QVERIFY(QFile::link("/dev/zero", "RESULTAT.MAT"));
    // With a symbolic link to /dev/zero where the history is expected, the run fails and writes no
    // CSV.
    QCOMPARE(bilanEnLigne({"illisible.csv", "--avec-resultat-old"}), 1);
    QVERIFY(!QFile::exists("illisible.csv"));
    // fichierIllisible names which of the two files failed.
    QCOMPARE(lireClasse(".", true).fichierIllisible, QStringLiteral("RESULTAT.MAT"));

    // The file that could not be read is the one named: here the backup, not the history.
    QVERIFY(QFile::remove("RESULTAT.MAT"));
    QVERIFY(QFile::rename("resultat.old", "RESULTAT.MAT"));
    // A named pipe takes the backup's place. It is not a regular file, so it is reported by name
    // with its reason, even though the history beside it reads fine.
    QCOMPARE(::mkfifo("resultat.old", 0600), 0);
    const Lecture lecture = lireClasse(".", true);
    QCOMPARE(lecture.fichierIllisible, QStringLiteral("resultat.old"));
    QCOMPARE(lecture.raisonIllisible, QStringLiteral("pas un fichier ordinaire"));
    QCOMPARE(bilanEnLigne({"tube.csv", "--avec-resultat-old"}), 1);
}

QTEST_GUILESS_MAIN(TestTableauBilan)
#include "test_tableau_bilan.moc"
