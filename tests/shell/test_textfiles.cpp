#include "shell/platform/textfiles.h"
#include "support/test_context.h"

#include <QDir>
#include <QFile>
#include <QTest>

class TestTextFiles : public QObject {
    Q_OBJECT
private slots:
    void codePageAllerRetour();
    void caractereHorsCodePage();
    void ajoutCreeEtPoursuit();
    void ajoutEchoueSansPlanter();
    void rechercheSansCasse();
    void motifSansCasse();
    void remplacementEchoueGardeAncien();
    void lectureFinsDeLigne();
};

void TestTextFiles::codePageAllerRetour()
{
    const QString texte = QStringLiteral("Réponses à l'élève : 5 € – « œuvre »");
    const QByteArray octets = TextFiles::encode(texte);
    QCOMPARE(octets.size(), texte.size()); // one byte a character
    QCOMPARE(static_cast<unsigned char>(octets.at(1)), 0xE9); // é
    QCOMPARE(static_cast<unsigned char>(octets.at(octets.indexOf(" \x80") + 1)), 0x80); // €
    QCOMPARE(TextFiles::decode(octets), texte);
}

void TestTextFiles::caractereHorsCodePage()
{
    QCOMPARE(TextFiles::encode(QStringLiteral("a→b")), QByteArray("a?b"));
}

void TestTextFiles::ajoutCreeEtPoursuit()
{
    TestContext t;
    QVERIFY(TextFiles::appendLines("journal.txt", {"un", "déjà"}));
    QVERIFY(TextFiles::appendLines("JOURNAL.TXT", {"trois"})); // appends to the same file
    QCOMPARE(fileBytes("journal.txt"), QByteArray("un\r\nd\xE9j\xE0\r\ntrois\r\n"));
    QVERIFY(!QFile::exists("JOURNAL.TXT"));
}

void TestTextFiles::ajoutEchoueSansPlanter()
{
    TestContext t;
    QVERIFY(QDir().mkdir("bloque.txt")); // a folder where the file should be: every write fails
    QVERIFY(!TextFiles::appendLines("bloque.txt", {"a", "b", "c"}));
}

void TestTextFiles::rechercheSansCasse()
{
    TestContext t;
    QVERIFY(TextFiles::replaceLines("RESULTAT.MAT", {"x"}));
    QCOMPARE(TextFiles::existingName("resultat.mat"), QStringLiteral("RESULTAT.MAT"));
    QVERIFY(TextFiles::exists("Resultat.Mat"));
    QCOMPARE(TextFiles::existingName("absent.txt"), QStringLiteral("absent.txt"));
}

void TestTextFiles::motifSansCasse()
{
    TestContext t;
    for (const char *nom : {"Rep-Léa--05-03-06.MAT", "rep-tom-.mat", "autre.mat", "géo.QIZ", "tables.qiz"})
        QVERIFY(TextFiles::replaceLines(QString::fromUtf8(nom), {}));
    QCOMPARE(TextFiles::matching("rep*.mat"), QStringList({QString::fromUtf8("Rep-Léa--05-03-06.MAT"), "rep-tom-.mat"}));
    QCOMPARE(TextFiles::matching("*.qiz"), QStringList({QString::fromUtf8("géo.QIZ"), "tables.qiz"}));
}

void TestTextFiles::remplacementEchoueGardeAncien()
{
    TestContext t;
    QVERIFY(TextFiles::replaceLines("liste.dat", {"ancien"}));
    QVERIFY(QDir().mkdir("dossier"));
    QVERIFY(!TextFiles::replaceLines("dossier", {"nouveau"}));
    QCOMPARE(fileBytes("liste.dat"), QByteArray("ancien\r\n"));
}

void TestTextFiles::lectureFinsDeLigne()
{
    TestContext t;
    QFile f("melange.txt");
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("a\r\nb\rc\nd\xE9\r\n");
    f.close();
    QStringList lignes;
    QVERIFY(TextFiles::readLines("MELANGE.TXT", lignes));
    QCOMPARE(lignes, QStringList({"a", "b", "c", QString::fromUtf8("dé")}));
    QVERIFY(!TextFiles::readLines("absent.txt", lignes));
}

QTEST_GUILESS_MAIN(TestTextFiles)
#include "test_textfiles.moc"
