/*
 * Tests the reading of the quiz file. LecteurChamps splits text into fields, and lireListe groups
 * those fields into tests that record each field's line. passeListe lists the titles,
 * passePremierTest loads the first test, and passeSelection loads the test with a given title into
 * a QuestionsInterro. Files are built with the shared fixtures, so question i of test T reads
 * "T-Qi". Each pass reports echec when the file is missing or a test is short.
 */
#include "helpers/fixtures_interros.h"
#include "projection/champs_libres.h"
#include "projection/fichier_interros.h"
#include "shell/platform/textfiles.h"
#include "support/test_context.h"

#include <QFile>
#include <QTest>

namespace {

// Reads until lire returns nullopt at the end of the text.
QStringList tousLesChamps(const QString &texte)
{
    LecteurChamps lecteur(texte);
    QStringList champs;
    while (const std::optional<QString> champ = lecteur.lire())
        champs << *champ;
    return champs;
}

// Slots 1 to 10 hold the pairs and slot 0 stays empty, because the arrays are indexed from 1.
void verifierTest(const QuestionsInterro &q, const QString &titre)
{
    for (int i = 1; i <= 10; ++i) {
        QCOMPARE(q.Enonces[i], enonce(titre, i));
        QCOMPARE(q.Solutions[i], solution(titre, i));
    }
    QVERIFY(q.Enonces[0].isEmpty());
    QVERIFY(q.Solutions[0].isEmpty());
}

} // namespace

class TestFichierInterros : public QObject {
    Q_OBJECT
private slots:
    void champs_data();
    void champs();
    void troisTestsComplets();
    void dernierTestANeufPaires();
    void fichierAbsent();
    void titresEnDouble();
    void lignesVidesEnFin();
    void dixiemeQuestionVideArreteLaListe();
    void centTestsAuPlus();
    void pageDeCodeEtVirgules();
    void exempleLivre();
    void encodages_data();
    void encodages();
    void lignesDesChamps();
};

void TestFichierInterros::champs_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QStringList>("attendus");
    QTest::newRow("quoted fields keep their commas")
        << QStringLiteral("\"3,5 + 1,5 =\", \"5\"\r\n") << QStringList{"3,5 + 1,5 =", "5"};
    QTest::newRow("unquoted fields lose the blanks around them")
        << QStringLiteral("  7 x 8 =  ,56 \r\n") << QStringList{"7 x 8 =", "56"};
    // Decimal commas must be quoted; unquoted, "0,5 + 1" becomes the two fields "0" and "5 + 1".
    QTest::newRow("an unquoted comma splits a field") << QStringLiteral("0,5 + 1\r\n") << QStringList{"0", "5 + 1"};
    QTest::newRow("an empty line is an empty field") << QStringLiteral("a\r\n\r\nb\r\n") << QStringList{"a", "", "b"};
    QTest::newRow("nothing between two commas") << QStringLiteral("a,,b") << QStringList{"a", "", "b"};
    // lireListe keeps the dropped text as texteIgnore, as lignesDesChamps shows.
    QTest::newRow("text after the closing quote is dropped")
        << QStringLiteral("\"ab\" cd,e\r\n") << QStringList{"ab", "e"};
    QTest::newRow("lone LF and lone CR end lines") << QStringLiteral("a\nb\rc") << QStringList{"a", "b", "c"};
    QTest::newRow("a quoted field runs over a line end")
        << QStringLiteral("\"a\r\nb\",c") << QStringList{"a\r\nb", "c"};
    QTest::newRow("a quote never closed runs to the end") << QStringLiteral("x,\"abc") << QStringList{"x", "abc"};
    QTest::newRow("no text, no field") << QString() << QStringList{};
    QTest::newRow("blanks at the end make no field") << QStringLiteral("a,  ") << QStringList{"a"};
}

void TestFichierInterros::champs()
{
    QFETCH(QString, texte);
    QFETCH(QStringList, attendus);
    QCOMPARE(tousLesChamps(texte), attendus);
}

void TestFichierInterros::troisTestsComplets()
{
    TestContext t;
    // Three complete tests of 21 lines each.
    ecrireFichier("interros.txt", lignesTest("A") + lignesTest("B") + lignesTest("C"));
    QuestionsInterro q;

    const PasseListe liste = passeListe("interros.txt", q);
    QCOMPARE(liste.titres, (QStringList{"A", "B", "C"}));
    QVERIFY(!liste.echec);

    const PassePremierTest premier = passePremierTest("interros.txt", q);
    QCOMPARE(premier.titre, std::optional<QString>("A"));
    QVERIFY(!premier.echec);
    verifierTest(q, "A");

    // Selection skips A and B to load C.
    const PasseSelection selection = passeSelection("interros.txt", "C", q);
    QVERIFY(selection.trouve);
    QVERIFY(!selection.echec);
    verifierTest(q, "C");
}

void TestFichierInterros::dernierTestANeufPaires()
{
    TestContext t;
    ecrireFichier("interros.txt", lignesTest("A") + lignesTest("B", 9));
    QuestionsInterro q;

    const PasseListe liste = passeListe("interros.txt", q);
    QCOMPARE(liste.titres, (QStringList{"A", "B"}));
    // B lacks its tenth pair, so it is still listed but the pass flags echec.
    QVERIFY(liste.echec);

    // The short test is shown; its missing question keeps the text of the test read before it.
    const PasseSelection selection = passeSelection("interros.txt", "B", q);
    QVERIFY(selection.trouve);
    QVERIFY(selection.echec);
    QCOMPARE(q.Enonces[9], enonce("B", 9));
    QCOMPARE(q.Solutions[9], solution("B", 9));
    QCOMPARE(q.Enonces[10], enonce("A", 10));
    QCOMPARE(q.Solutions[10], solution("A", 10));
}

void TestFichierInterros::fichierAbsent()
{
    TestContext t;
    QuestionsInterro q;
    q.Enonces[3] = "avant";

    const PasseListe liste = passeListe("interros.txt", q);
    QVERIFY(liste.echec);
    QVERIFY(liste.titres.isEmpty());
    const PassePremierTest premier = passePremierTest("interros.txt", q);
    QVERIFY(premier.echec);
    QVERIFY(!premier.titre);
    const PasseSelection selection = passeSelection("interros.txt", "A", q);
    QVERIFY(selection.echec);
    QVERIFY(!selection.trouve);
    // No pass wrote into q, so the value set before the calls survives.
    QCOMPARE(q.Enonces[3], QString("avant"));
}

void TestFichierInterros::titresEnDouble()
{
    TestContext t;
    QStringList second = lignesTest("Z");
    second[0] = "\"A\"";
    ecrireFichier("interros.txt", lignesTest("A") + second);
    QuestionsInterro q;
    // With two tests titled A, the first one is selected.
    QVERIFY(passeSelection("interros.txt", "A", q).trouve);
    verifierTest(q, "A");
}

void TestFichierInterros::lignesVidesEnFin()
{
    TestContext t;
    // Trailing empty and blank lines form no test and raise no failure.
    ecrireFichier("interros.txt", lignesTest("A") + lignesTest("B") + QStringList{"", "  ", ""});
    QuestionsInterro q;
    const PasseListe liste = passeListe("interros.txt", q);
    QCOMPARE(liste.titres, (QStringList{"A", "B"}));
    QVERIFY(!liste.echec);
}

void TestFichierInterros::dixiemeQuestionVideArreteLaListe()
{
    TestContext t;
    QStringList b = lignesTest("B");
    b[19] = "\"\"";
    ecrireFichier("interros.txt", lignesTest("A") + b + lignesTest("C"));
    QuestionsInterro q;
    const PasseListe liste = passeListe("interros.txt", q);
    // B is still listed, C is not, and no failure is raised.
    QCOMPARE(liste.titres, (QStringList{"A", "B"}));
    QVERIFY(!liste.echec);
    // The selection still reaches the tests after it.
    QVERIFY(passeSelection("interros.txt", "C", q).trouve);
    verifierTest(q, "C");
}

void TestFichierInterros::centTestsAuPlus()
{
    TestContext t;
    QStringList lignes;
    // One test beyond kTestsMaxi, titled by its number.
    for (int k = 1; k <= kTestsMaxi + 1; ++k)
        lignes += lignesTest(QString::number(k));
    ecrireFichier("interros.txt", lignes);
    QuestionsInterro q;
    const PasseListe liste = passeListe("interros.txt", q);
    QCOMPARE(liste.titres.size(), kTestsMaxi);
    QCOMPARE(liste.titres.last(), QString::number(kTestsMaxi));
    QVERIFY(!liste.echec);
    // The extra test is beyond the limit, so even a selection by its title does not find it.
    QVERIFY(!passeSelection("interros.txt", QString::number(kTestsMaxi + 1), q).trouve);
}

void TestFichierInterros::pageDeCodeEtVirgules()
{
    TestContext t;
    // Typed by hand: unquoted and quoted fields, several on a line, Windows-1252 bytes.
    QByteArray octets = "Fractions et d\xe9"
                        "cimaux\r\n";
    for (int i = 1; i <= 10; ++i)
        octets += "\"" + QByteArray::number(i) + ",5 + 0,25 =\", \"" + QByteArray::number(i) + ",75\"\r\n";
    // The pass reads "interros.txt" yet finds this file, so the name is matched without regard to
    // case.
    QFile fichier("INTERROS.TXT");
    QVERIFY(fichier.open(QIODevice::WriteOnly));
    fichier.write(octets);
    fichier.close();

    QuestionsInterro q;
    const PassePremierTest premier = passePremierTest("interros.txt", q);
    QVERIFY(!premier.echec);
    QCOMPARE(*premier.titre, QString("Fractions et décimaux"));
    // The quoted question keeps its decimal commas.
    QCOMPARE(q.Enonces[1], QString("1,5 + 0,25 ="));
    QCOMPARE(q.Enonces[2], QString("2,5 + 0,25 ="));
    QCOMPARE(q.Solutions[10], QString("10,75"));
}

void TestFichierInterros::exempleLivre()
{
    TestContext t;
    const QString exemple = QFINDTESTDATA("../../assets/samples/interros.txt");
    QVERIFY(!exemple.isEmpty());
    QVERIFY(QFile::copy(exemple, "interros.txt"));

    QuestionsInterro q;
    const PasseListe liste = passeListe("interros.txt", q);
    QVERIFY(!liste.echec);
    // Each listed title must select cleanly and give ten non-empty pairs.
    QVERIFY(liste.titres.size() >= 5);
    for (const QString &titre : liste.titres) {
        QuestionsInterro lu;
        const PasseSelection selection = passeSelection("interros.txt", titre, lu);
        QVERIFY(selection.trouve && !selection.echec);
        for (int i = 1; i <= 10; ++i)
            QVERIFY2(!lu.Enonces[i].isEmpty() && !lu.Solutions[i].isEmpty(), qPrintable(titre));
    }
}

void TestFichierInterros::encodages_data()
{
    QString texte = QStringLiteral("\"Géométrie\"\r\n");
    for (int i = 1; i <= 10; ++i)
        texte += QStringLiteral("\"Côté n°%1 ?\",\"%1\"\r\n").arg(i);
    QTest::addColumn<QByteArray>("octets");
    // The byte-order mark must be skipped, not read into the title.
    QTest::newRow("UTF-8 with its byte-order mark") << "\xEF\xBB\xBF" + texte.toUtf8();
    QTest::newRow("UTF-8 without mark") << texte.toUtf8();
    // TextFiles::encode produces the single-byte form the program writes.
    QTest::newRow("Windows-1252") << TextFiles::encode(texte);
}

// The three passes of the projection read every encoding a teacher's editor writes.
void TestFichierInterros::encodages()
{
    QFETCH(QByteArray, octets);
    TestContext t;
    QFile fichier("interros.txt");
    QVERIFY(fichier.open(QIODevice::WriteOnly));
    fichier.write(octets);
    fichier.close();

    QuestionsInterro q;
    QCOMPARE(passeListe("interros.txt", q).titres, QStringList{"Géométrie"});
    QCOMPARE(passePremierTest("interros.txt", q).titre, std::optional<QString>("Géométrie"));
    QuestionsInterro choisi;
    QVERIFY(passeSelection("interros.txt", "Géométrie", choisi).trouve);
    QCOMPARE(choisi.Enonces[1], QString("Côté n°1 ?"));
    QCOMPARE(choisi.Solutions[10], QString("10"));
}

void TestFichierInterros::lignesDesChamps()
{
    // The answer of Q2 is the empty line 5; pairs 3 to 10 share line 6.
    QString texte = QStringLiteral("Titre\r\n\"Q1\r\nsuite\" fin,R1\rQ2\n\nQ3,R3");
    for (int i = 4; i <= 10; ++i)
        texte += QStringLiteral(",Q%1,R%1").arg(i);
    const ListeInterros liste = lireListe(texte);
    QVERIFY(!liste.echec);
    // The twenty fields after the title form one complete test.
    QCOMPARE(liste.tests.size(), std::size_t(1));
    const TestLu &test = liste.tests.front();
    QVERIFY(test.complet());
    // Lines count from 1, and a field's line is the one where it starts.
    QCOMPARE(test.titre.ligne, 1);
    QCOMPARE(test.champs[0].texte, QString("Q1\r\nsuite"));
    QCOMPARE(test.champs[0].ligne, 2);
    // The text between the closing quote and the comma is kept here with its blanks removed.
    QCOMPARE(test.champs[0].texteIgnore, QString("fin"));
    QCOMPARE(test.champs[1].ligne, 3);
    QCOMPARE(test.champs[2].ligne, 4);
    QCOMPARE(test.champs[3].texte, QString());
    QCOMPARE(test.champs[3].ligne, 5);
    QCOMPARE(test.champs[4].ligne, 6);
    QCOMPARE(test.champs[19].ligne, 6);
}

QTEST_GUILESS_MAIN(TestFichierInterros)
#include "test_fichier_interros.moc"
