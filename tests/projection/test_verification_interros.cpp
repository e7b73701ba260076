/*
 * Runs the program's --verifier-interros command-line mode on hand-built files and compares its
 * exit status and report with excerpts that must appear and excerpts that must not. Each data row
 * gives the raw bytes written to interros.txt, so encodings, quoting and line breaks are tested as
 * they lie on disk. The last test calls verifierInterros directly to cover a missing file without
 * starting a process.
 */
#include "projection/verification_interros.h"
#include "shell/platform/textfiles.h"
#include "support/programme.h"
#include "support/test_context.h"

#include <QFile>
#include <QtTest>

namespace {

// A test titled `titre` whose question i reads "Côté n°i ?" and its answer "i", one pair a line.
QString interro(const QString &titre, int paires = 10)
{
    // For i = 2 the pair line is "Côté n°2 ?","2" with CRLF; with the default 10 pairs the text
    // has 11 lines, the title first.
    QString texte = QLatin1Char('"') + titre + QStringLiteral("\"\r\n");
    for (int i = 1; i <= paires; ++i)
        texte += QStringLiteral("\"Côté n°%1 ?\",\"%1\"\r\n").arg(i);
    return texte;
}

QByteArray utf8(const QString &texte) { return texte.toUtf8(); }
// Bytes from TextFiles::encode, used in the rows whose report expects a Windows-1252 reading.
QByteArray windows1252(const QString &texte) { return TextFiles::encode(texte); }

SortieProgramme verifierAvecChiffrix(const QByteArray &octets)
{
    QFile fichier(QStringLiteral("interros.txt"));
    // If the file cannot be opened or the write is short, an empty SortieProgramme comes back, so
    // the row fails on its status or its excerpts.
    if (!fichier.open(QIODevice::WriteOnly) || fichier.write(octets) != octets.size())
        return {};
    fichier.close();
    return lancerProgramme(QStringLiteral(CHIFFRIX_PROGRAMME),
                           {QStringLiteral("--verifier-interros"), QStringLiteral("interros.txt")});
}

} // namespace

class TestVerificationInterros : public QObject {
    Q_OBJECT
private slots:
    void enLigneDeCommande_data()
    {
        QTest::addColumn<QByteArray>("octets");
        QTest::addColumn<int>("statut");
        QTest::addColumn<QStringList>("extraits");
        QTest::addColumn<QStringList>("absents");

        const QString geometrie = interro(QStringLiteral("Géométrie"));
        // Excerpts shared by every correct decoding: the count, and the first and last questions
        // with their line numbers.
        const QStringList bienLu{
            QStringLiteral("1 interro lue dans le fichier interros.txt"),
            QStringLiteral("\n\nInterro 1, ligne 1 : Géométrie\n"
                           "  Question 1, ligne 2 : Côté n°1 ?   Réponse : 1\n"),
            QStringLiteral("  Question 10, ligne 11 : Côté n°10 ?   Réponse : 10\n\nAucun avertissement.\n")};
        // "Ã" must not appear; it would show that an accented letter's UTF-8 bytes were read one
        // by one as Windows-1252.
        QTest::newRow("UTF-8 with its byte-order mark")
            << "\xEF\xBB\xBF" + utf8(geometrie) << 0
            << bienLu + QStringList{"\nFichier lu en UTF-8 (il commence par la marque de l'UTF-8).\n"}
            << QStringList{"Ã"};
        QTest::newRow("UTF-8 without mark")
            << utf8(geometrie) << 0 << bienLu + QStringList{"\nFichier lu en UTF-8.\n"} << QStringList{"Ã"};
        QTest::newRow("Windows-1252") << windows1252(geometrie) << 0
                                      << bienLu + QStringList{"\nFichier lu en Windows-1252 (il n'est pas en UTF-8).\n"}
                                      << QStringList{"Ã"};
        // The title line in UTF-8 and the ten other lines in Windows-1252; section(…, 1) keeps
        // everything after the first CRLF.
        QTest::newRow("mixed encodings") << utf8(QStringLiteral("\"Géométrie\"\r\n")) +
                                                windows1252(geometrie.section(QStringLiteral("\r\n"), 1))
                                         << 0
                                         << QStringList{"Attention, ligne 1 : le fichier mélange deux encodages : la "
                                                        "ligne 1 est en UTF-8 et la ligne 2 "
                                                        "en Windows-1252.",
                                                        "Question 1, ligne 2 : Côté n°1 ?"}
                                         << QStringList{};

        // Unquoted fields split by semicolons: 10 of the 11 lines hold one, and the status is 1.
        QString pointsVirgules = QStringLiteral("Géométrie\r\n");
        for (int i = 1; i <= 10; ++i)
            pointsVirgules += QStringLiteral("Côté n°%1 ?;%1\r\n").arg(i);
        QTest::newRow("spreadsheet export with semicolons")
            << utf8(pointsVirgules) << 1
            << QStringList{"Attention, ligne 2 : 10 lignes sur 11 contiennent un point-virgule « ; »",
                           "Ce fichier ne peut pas être projeté tel quel"}
            << QStringList{};

        // "3,5 x 10 =" written without quotes is two fields: every field after it is shifted.
        QString decale = QStringLiteral("Avec des virgules\r\n3,5 x 10 =,35\r\n");
        for (int i = 2; i <= 10; ++i)
            decale += QStringLiteral("\"%1 x 10 =\",\"%1\"\r\n").arg(i * 10 + 5);
        QTest::newRow("shifted fields")
            << utf8(decale) << 1
            << QStringList{"  Question 1, ligne 2 : 3   Réponse : 5 x 10 =\n"
                           "    Attention, ligne 2 : la question est un nombre seul : on dirait une réponse.",
                           "    Attention, ligne 2 : la réponse se termine par « = » : on dirait une question.",
                           "  Question 2, ligne 2 : 35   Réponse (ligne 3) : 25 x 10 =\n",
                           "Interro 2, ligne 11 : 105\n"
                           "  Attention, ligne 11 : le titre est un nombre seul",
                           "Attention, ligne 11 : le fichier se termine au milieu de l'interro 2, après 0 texte : "
                           "il manque des questions ou des réponses ; le programme affichera « pb de chargement du "
                           "questionnaire »."}
            << QStringList{};
        QTest::newRow("nine pairs")
            << utf8(geometrie + interro(QStringLiteral("Courte"), 9)) << 1
            << QStringList{"2 interros lues",
                           "Attention, ligne 21 : le fichier se termine au milieu de l'interro 2, après 18 textes"}
            << QStringList{};
        // A title with a comma, unquoted, after nine pairs: its halves become the tenth pair, and
        // the warning stands at that line, not only in the shifted interro after it.
        const QString suite = interro(QStringLiteral("x")).section(QStringLiteral("\r\n"), 1);
        QTest::newRow("unquoted title with a comma after nine pairs")
            << utf8(interro(QStringLiteral("Courte"), 9) + QStringLiteral("Tables, niveau 2\r\n") + suite) << 1
            << QStringList{"  Question 10, ligne 11 : Tables   Réponse : niveau 2\n"
                           "    Attention, ligne 11 : la question 10 et sa réponse sont-elles le titre de l'interro "
                           "suivante, coupé en deux par sa virgule ? L'interro 1 n'aurait alors que 9 questions"}
            << QStringList{};
        QString unParLigne = QStringLiteral("\"Courte\"\r\n");
        for (int i = 1; i <= 9; ++i)
            unParLigne += QStringLiteral("\"Côté n°%1 ?\"\r\n\"%1\"\r\n").arg(i);
        unParLigne += QStringLiteral("Tables, niveau 2\r\n") +
                      QString(suite).replace(QStringLiteral("\",\""), QStringLiteral("\"\r\n\""));
        QTest::newRow("the same, one field a line")
            << utf8(unParLigne) << 1
            << QStringList{"    Attention, ligne 20 : la question 10 et sa réponse sont-elles le titre de l'interro "
                           "suivante"}
            << QStringList{};
        QTest::newRow("the same title twice") << utf8(geometrie + geometrie) << 0
                                              << QStringList{"Interro 2, ligne 12 : Géométrie\n"
                                                             "  Attention, ligne 12 : l'interro 1 porte déjà ce titre "
                                                             ": celle-ci ne pourra jamais être choisie"}
                                              << QStringList{};
        // The tenth question's text becomes an empty quoted field; the status stays 0, and nothing
        // from "Suite" may appear.
        QTest::newRow("an empty tenth question ends the list")
            << utf8(geometrie).replace("\"C\xC3\xB4t\xC3\xA9 n\xC2\xB0"
                                       "10 ?\"",
                                       "\"\"") +
                   utf8(interro(QStringLiteral("Suite")))
            << 0
            << QStringList{"1 interro lue", "Attention, ligne 11 : la question 10 de l'interro 1 est vide : la liste "
                                            "s'arrête là, et la suite "
                                            "du fichier est ignorée."}
            << QStringList{"Suite"};
        // Two edits: a quote inside the third question ends its field early, and an escape
        // character is added to the seventh answer, which the report prints as [U+001B].
        QTest::newRow("text after a closing quote, a control character")
            << utf8(geometrie).replace("\"Côté n°3 ?\"", "\"Côté \"n°3\" ?\"").replace("\"7\"", "\"7\x1B[2J\"") << 0
            << QStringList{"Attention, ligne 4 : le texte « n°3\" ?\" » qui suit le guillemet fermant est ignoré",
                           "Réponse : 7[U+001B][2J\n    Attention, ligne 8 : le texte contient un caractère de "
                           "contrôle [U+001B]"}
            << QStringList{};
        // An empty file and a file with null bytes both end with status 1.
        QTest::newRow("empty file") << QByteArray() << 1 << QStringList{"0 interro lue", "aucune interro"}
                                    << QStringList{};
        // The explicit length keeps the embedded null bytes, which the pointer-only constructor
        // would stop at.
        QTest::newRow("not a text file") << QByteArray("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16) << 1
                                         << QStringList{"n'est pas un fichier texte", "octets nuls"} << QStringList{};
    }

    void enLigneDeCommande()
    {
        QFETCH(QByteArray, octets);
        QFETCH(int, statut);
        QFETCH(QStringList, extraits);
        QFETCH(QStringList, absents);
        TestContext contexte;
        // verifierRapport gets the process output together with the expected status, the excerpts
        // and the absent excerpts.
        verifierRapport(verifierAvecChiffrix(octets), statut, extraits, absents);
    }

    // The sample that comes with the program checks clean.
    void exempleLivre()
    {
        TestContext contexte;
        // QFINDTESTDATA locates the sample relative to the test's source or build directory.
        QFile exemple(QFINDTESTDATA("../../assets/samples/interros.txt"));
        QVERIFY(exemple.open(QIODevice::ReadOnly));
        const SortieProgramme sortie = verifierAvecChiffrix(exemple.readAll());
        QCOMPARE(sortie.statut, 0);
        // A clean file ends its report with no warnings.
        QVERIFY(sortie.sortie.endsWith("\nAucun avertissement.\n"));
    }

    void fichierAbsent()
    {
        TestContext contexte;
        // No file is written: verifierInterros reports the failed open in one line, with status 1.
        const RapportInterros rapport = verifierInterros(QStringLiteral("interros.txt"));
        QCOMPARE(rapport.statut(), 1);
        QCOMPARE(
            rapport.lignes,
            QStringList{"0 interro lue : impossible d'ouvrir le fichier interros.txt (fichier absent) ; le programme "
                        "affichera « pb de chargement du questionnaire »."});
    }
};

QTEST_GUILESS_MAIN(TestVerificationInterros)
#include "test_verification_interros.moc"
