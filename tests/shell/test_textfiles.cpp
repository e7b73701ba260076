/*
 * Checks TextFiles: the single-byte code page used for encoding and decoding, case-insensitive
 * name lookup and wildcard matching, appends and replacements written with CRLF line ends, reading
 * of mixed line ends, detection of a teacher file's encoding, and location of lines of each
 * encoding in a mixed file. Every test that touches files constructs a TestContext first.
 */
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
    void fichiersEnseignants_data();
    void fichiersEnseignants();
    void encodagesMelanges_data();
    void encodagesMelanges();
};

void TestTextFiles::codePageAllerRetour()
{
    const QString texte = QStringLiteral("Réponses à l'élève : 5 € – « œuvre »");
    const QByteArray octets = TextFiles::encode(texte);
    // One byte per character means every character of the sample, € and the guillemets included,
    // is in the code page.
    QCOMPARE(octets.size(), texte.size());                                              // one byte a character
    QCOMPARE(static_cast<unsigned char>(octets.at(1)), 0xE9);                           // é
    // If the euro byte were missing, indexOf would return -1, and the check would read byte 0
    // ('R') and fail.
    QCOMPARE(static_cast<unsigned char>(octets.at(octets.indexOf(" \x80") + 1)), 0x80); // €
    QCOMPARE(TextFiles::decode(octets), texte);
}

// A character outside the code page becomes '?' instead of being dropped.
void TestTextFiles::caractereHorsCodePage() { QCOMPARE(TextFiles::encode(QStringLiteral("a→b")), QByteArray("a?b")); }

void TestTextFiles::ajoutCreeEtPoursuit()
{
    TestContext t;
    QVERIFY(TextFiles::appendLines("journal.txt", {"un", "déjà"}));
    // The name is looked up without regard to case, so the line goes to journal.txt and no second
    // file appears. Each line ends with CRLF in code-page bytes.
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
    // existingName gives the spelling found on disk, and gives the requested name unchanged when
    // no file matches.
    QCOMPARE(TextFiles::existingName("resultat.mat"), QStringLiteral("RESULTAT.MAT"));
    QVERIFY(TextFiles::exists("Resultat.Mat"));
    QCOMPARE(TextFiles::existingName("absent.txt"), QStringLiteral("absent.txt"));
}

void TestTextFiles::motifSansCasse()
{
    TestContext t;
    for (const char *nom : {"Rep-Léa--05-03-06.MAT", "rep-tom-.mat", "autre.mat", "géo.QIZ", "tables.qiz"})
        QVERIFY(TextFiles::replaceLines(QString::fromUtf8(nom), {}));
    // The wildcard ignores case in both the name and the extension, and the expected lists fix the
    // order of the results.
    QCOMPARE(TextFiles::matching("rep*.mat"),
             QStringList({QString::fromUtf8("Rep-Léa--05-03-06.MAT"), "rep-tom-.mat"}));
    QCOMPARE(TextFiles::matching("*.qiz"), QStringList({QString::fromUtf8("géo.QIZ"), "tables.qiz"}));
}

void TestTextFiles::remplacementEchoueGardeAncien()
{
    TestContext t;
    QVERIFY(TextFiles::replaceLines("liste.dat", {"ancien"}));
    QVERIFY(QDir().mkdir("dossier"));
    // Replacing a folder fails and returns false; the earlier file keeps the bytes it was written
    // with.
    QVERIFY(!TextFiles::replaceLines("dossier", {"nouveau"}));
    QCOMPARE(fileBytes("liste.dat"), QByteArray("ancien\r\n"));
}

void TestTextFiles::lectureFinsDeLigne()
{
    TestContext t;
    QFile f("melange.txt");
    QVERIFY(f.open(QIODevice::WriteOnly));
    // CRLF, a lone CR and a lone LF each end a line. The final byte is decoded through the code
    // page.
    f.write("a\r\nb\rc\nd\xE9\r\n");
    f.close();
    QStringList lignes;
    QVERIFY(TextFiles::readLines("MELANGE.TXT", lignes));
    QCOMPARE(lignes, QStringList({"a", "b", "c", QString::fromUtf8("dé")}));
    // A missing file makes readLines return false.
    QVERIFY(!TextFiles::readLines("absent.txt", lignes));
}

void TestTextFiles::fichiersEnseignants_data()
{
    using E = TextFiles::TeacherEncoding;
    QTest::addColumn<QByteArray>("octets");
    QTest::addColumn<QString>("texte");
    QTest::addColumn<E>("encodage");
    // A byte order mark decides UTF-8 by itself: bytes after it that are not valid UTF-8 become
    // U+FFFD instead of switching encodings.
    QTest::newRow("UTF-8 with its mark") << QByteArray("\xEF\xBB\xBF\xC3\xA9t\xC3\xA9 \xE2\x82\xAC")
                                         << QStringLiteral("été €") << E::Utf8WithBom;
    QTest::newRow("the mark alone") << QByteArray("\xEF\xBB\xBF") << QString() << E::Utf8WithBom;
    QTest::newRow("the mark before bytes that are not UTF-8")
        << QByteArray("\xEF\xBB\xBF\xE9t\xE9") << QStringLiteral("\uFFFDt\uFFFD") << E::Utf8WithBom;
    // Without a mark, valid UTF-8 containing a byte above 127 is reported as Utf8. Text with no
    // byte above 127, or an empty file, is reported as Ascii.
    QTest::newRow("UTF-8 without mark") << QByteArray("C\xC5\x93ur \xC3\xA0 c\xC3\xB4t\xC3\xA9")
                                        << QStringLiteral("Cœur à côté") << E::Utf8;
    QTest::newRow("Windows-1252") << QByteArray("C\x9Cur \xE0 c\xF4t\xE9 \x80") << QStringLiteral("Cœur à côté €")
                                  << E::Windows1252;
    QTest::newRow("Windows-1252 capitals and quotes")
        << QByteArray("\xC9T\xC9 \x93oui\x94") << QStringLiteral("ÉTÉ “oui”") << E::Windows1252;
    QTest::newRow("no byte above 127") << QByteArray("Paris, 12\r\n") << QStringLiteral("Paris, 12\r\n") << E::Ascii;
    QTest::newRow("empty") << QByteArray() << QString() << E::Ascii;
    // Not UTF-8: an overlong form, a surrogate, a sequence cut by the end, a code point too high.
    QTest::newRow("overlong slash") << QByteArray("a\xC0\xAF") << QStringLiteral("aÀ¯") << E::Windows1252;
    QTest::newRow("surrogate") << QByteArray("\xED\xA0\x80") << QStringLiteral("í\u00A0€") << E::Windows1252;
    QTest::newRow("cut at the end") << QByteArray("caf\xC3") << QStringLiteral("cafÃ") << E::Windows1252;
    QTest::newRow("above U+10FFFF") << QByteArray("\xF4\x90\x80\x80") << QStringLiteral("ô\u0090€€") << E::Windows1252;
    // A valid four-byte sequence is accepted, so the check allows code points up to U+10FFFF.
    QTest::newRow("a four-byte character") << QByteArray("\xF0\x9F\x99\x82") << QStringLiteral("🙂") << E::Utf8;
}

void TestTextFiles::fichiersEnseignants()
{
    QFETCH(QByteArray, octets);
    QFETCH(QString, texte);
    QFETCH(TextFiles::TeacherEncoding, encodage);
    const TextFiles::TeacherText lu = TextFiles::decodeTeacherFile(octets);
    QCOMPARE(lu.text, texte);
    QCOMPARE(lu.encoding, encodage);
}

void TestTextFiles::encodagesMelanges_data()
{
    QTest::addColumn<QByteArray>("octets");
    QTest::addColumn<int>("ligneUtf8");
    QTest::addColumn<int>("ligne1252");
    QTest::newRow("UTF-8 line 2, Windows-1252 line 4")
        << QByteArray("a\r\n\xC3\xA9t\xC3\xA9\r\nb\r\n\xE9t\xE9\r\n") << 2 << 4;
    QTest::newRow("Windows-1252 first, lone CR and LF") << QByteArray("\xE9\ra\n\xC3\xA9") << 3 << 1;
    // When only one encoding appears, both numbers are 0; a mark followed by invalid bytes counts
    // as unmixed as well.
    QTest::newRow("all Windows-1252") << QByteArray("\xE9\r\n\xE8\r\n") << 0 << 0;
    QTest::newRow("all UTF-8") << QByteArray("\xC3\xA9\r\n\xC3\xA8\r\n") << 0 << 0;
    QTest::newRow("mark, then bytes that are not UTF-8") << QByteArray("\xEF\xBB\xBF\xC3\xA9\r\n\xE9\r\n") << 0 << 0;
}

void TestTextFiles::encodagesMelanges()
{
    QFETCH(QByteArray, octets);
    QFETCH(int, ligneUtf8);
    QFETCH(int, ligne1252);
    const TextFiles::MixedLines lignes = TextFiles::mixedEncodingLines(octets);
    QCOMPARE(lignes.utf8, ligneUtf8);
    QCOMPARE(lignes.windows1252, ligne1252);
}

QTEST_GUILESS_MAIN(TestTextFiles)
#include "test_textfiles.moc"
