/*
 * Checks verifierQuizz, which reads a teacher's .qiz file of comma-separated question/answer items
 * and returns a RapportQuizz. The report holds text lines, a pair count, a warning count and a
 * status. Most tests write a file under a relative name inside a TestContext, verify it directly
 * and compare exact report lines. These lines give the pair count and encoding, then one block per
 * question with its lines and levels, its warnings, and a closing warning count. Other tests run
 * the chiffrix program with --verifier-quizz on teachers' files and check the exit status and
 * excerpts of the output.
 */
#include "quizz/helpers/fichiers_enseignants.h"
#include "quizz/verification_quizz.h"
#include "shell/platform/textfiles.h"
#include "support/programme.h"
#include "support/test_context.h"

#include <QDir>
#include <QFile>
#include <QtTest>

#include <sys/stat.h>

namespace {

// A failed QVERIFY returns from this helper only, though the failure is still recorded. The QFile
// closes when it goes out of scope, so the bytes are written out before the test reads the file.
void ecrire(const QString &nom, const QByteArray &octets)
{
    QFile fichier(nom);
    QVERIFY(fichier.open(QIODevice::WriteOnly));
    fichier.write(octets);
}

// bonFichier expects this file to be read as Windows-1252, so its accented letters are not UTF-8
// bytes. Its 0.5 answer is reported as 0,5 under a comma separator.
const QByteArray kBonQuizz = TextFiles::encode(QStringLiteral("\"Capitale de la France ?\",\"Paris\"\r\n"
                                                              "\"La moitié de 1 ?\",0.5\r\n"
                                                              "\"3 x 4 = ...\",12\r\n"
                                                              "\"Un angle de 90° est ...\",\"droit\"\r\n"));

// A stray comma in question 2: every pair after it is shifted by one item.
const QByteArray kQuizzDecale = TextFiles::encode(QStringLiteral("\"Capitale de la France ?\",\"Paris\"\r\n"
                                                                 "La moitié de 1, en nombre ?,0.5\r\n"
                                                                 "\"3 x 4 = ...\",12\r\n"));

// CHIFFRIX_PROGRAMME names the built program under test.
SortieProgramme lancerChiffrix(const QStringList &arguments)
{
    return lancerProgramme(QStringLiteral(CHIFFRIX_PROGRAMME), arguments);
}

// Takes N - 1 bytes, dropping only the terminating zero, so zero bytes inside the literal are
// kept. A QByteArray built from a plain char pointer would stop at the first one: the UTF-16 row
// would keep only three bytes.
template <std::size_t N> QByteArray octetsBruts(const char (&octets)[N]) { return QByteArray(octets, N - 1); }

// filter matches substrings, so this picks both the indented warnings under a question and the
// unindented file-level ones.
QStringList attentions(const RapportQuizz &rapport) { return rapport.lignes.filter(QStringLiteral("Attention")); }

} // namespace

class TestVerificationQuizz : public QObject {
    Q_OBJECT
private slots:
    void bonFichier()
    {
        TestContext contexte;
        ecrire(QStringLiteral("bon.qiz"), kBonQuizz);
        const RapportQuizz rapport = verifierQuizz(QStringLiteral("bon.qiz"), QLatin1Char(','));
        QCOMPARE(rapport.statut(), 0);
        QCOMPARE(rapport.nbAvertissements, 0);
        // The pair count comes first and the encoding second, and later tests rely on that order.
        QCOMPARE(rapport.lignes.first(), QStringLiteral("4 paires question/réponse lues dans le fichier bon.qiz."));
        QCOMPARE(rapport.lignes.at(1), QStringLiteral("Fichier lu en Windows-1252 (il n'est pas en UTF-8)."));
        // With 4 pairs, level 2 draws question 2 alone.
        QVERIFY(rapport.lignes.contains(QStringLiteral("  niveau 2 : question 2")));
        QVERIFY(rapport.lignes.contains(QStringLiteral("Question 1, ligne 1 (niveau 1) : Capitale de la France ?")));
        QVERIFY(rapport.lignes.contains(QStringLiteral("Question 2, ligne 2 (niveau 2) : La moitié de 1 ?")));
        // The answer 0.5 is shown as the pupil must type it with a comma separator, and it is
        // tagged as a number.
        QVERIFY(rapport.lignes.contains(QStringLiteral("    Réponse à taper : 0,5   (nombre)")));
        QVERIFY(rapport.lignes.contains(QStringLiteral("    Réponse à taper : Paris")));
        QCOMPARE(rapport.lignes.last(), QStringLiteral("Aucun avertissement."));
    }

    void fichierDecale()
    {
        TestContext contexte;
        ecrire(QStringLiteral("decale.qiz"), kQuizzDecale);
        const RapportQuizz rapport = verifierQuizz(QStringLiteral("decale.qiz"), QLatin1Char(','));
        // The stray comma gives 7 items: three full pairs and a leftover "12".
        QCOMPARE(rapport.nbPaires, 3);
        // Warnings never raise the status. Only files the program cannot play do.
        QCOMPARE(rapport.statut(), 0);
        // Pair 2 is ("La moitié de 1", "en nombre ?"), pair 3 (0,5, "3 x 4 = ..."), then 12 alone.
        const QString texte = rapport.lignes.join(QLatin1Char('\n'));
        QVERIFY(texte.contains(QStringLiteral("Question 2, ligne 2 (niveaux 2 et 3) : La moitié de 1\n"
                                              "    Réponse à taper : en nombre ?\n"
                                              "    Attention, ligne 2 : la réponse se termine par « ? »")));
        QVERIFY(texte.contains(QStringLiteral("Question 3, ligne 2 (niveaux 3 et 4) : 0,5\n"
                                              "    Réponse à taper (ligne 3) : 3 x 4 = ...\n"
                                              "    Attention, ligne 2 : la question est un nombre seul (« 0,5 »)")));
        QVERIFY(texte.contains(QStringLiteral("    Attention, ligne 3 : la réponse se termine par « ... »")));
        QVERIFY(texte.contains(
            QStringLiteral("Attention, ligne 3 : le fichier se termine par une question sans réponse (« 12 »)")));
        // The full stops of a shifted question are not the mistake to name.
        QVERIFY(!texte.contains(QStringLiteral("point")));
        // The four warnings are the "?" of pair 2, the bare number and the "..." of pair 3, and
        // the unanswered "12".
        QCOMPARE(rapport.lignes.last(), QStringLiteral("4 avertissements."));
    }

    // One pair after a good one (line 1): the one warning it gets, on line 2.
    void avertissements_data()
    {
        QTest::addColumn<QByteArray>("paire");
        QTest::addColumn<QString>("avertissement");
        QTest::newRow("answer ending with a colon")
            << QByteArray("\"Q\",\"Complète :\"") << "la réponse se termine par « : »";
        QTest::newRow("answer ending with an ellipsis")
            << QByteArray("\"Q\",\"5 + 5 = ...\"") << "la réponse se termine par « ... » : on dirait une question.";
        QTest::newRow("answer ending with an equals sign")
            << QByteArray("Q,5 + 5 =") << "la réponse se termine par « = »";
        QTest::newRow("empty question") << QByteArray(",R") << "la question est vide";
        QTest::newRow("question that is a bare number")
            << QByteArray("9,R") << "la question est un nombre seul (« 9 »)";
        QTest::newRow("question that is a quoted number")
            << QByteArray("\"10\",R") << "la question est un nombre seul (« 10 »)";
        // The line end after the comma makes this a full pair with an empty answer rather than a
        // missing answer.
        QTest::newRow("empty answer") << QByteArray("Q,\r\n") << "la réponse est vide";
        // A line end inside quotes stays in the item instead of ending the pair.
        QTest::newRow("line end inside quotes") << QByteArray("\"Q\r\nsuite\",R") << "plusieurs lignes";
        // The blank after "?" is unquoted and draws no warning of its own. Only the "?" counts,
        // unlike the quoted blank of the next row.
        QTest::newRow("answer ending with a question mark")
            << QByteArray("Q,Combien ? ") << "la réponse se termine par « ? »";
        QTest::newRow("blank around a quoted answer") << QByteArray("Q,\"Paris \"") << "finit par une espace";
        // Under a comma separator, the quoted "3.50" cannot be typed as written.
        // pointTapableEnLocalePoint shows the opposite case.
        QTest::newRow("quoted number with a full stop")
            << QByteArray("Q,\"3.50\"") << "la réponse « 3.50 » est un nombre entre guillemets";
        QTest::newRow("full stop in a word") << QByteArray("Q,\"M. Dupont\"") << "la réponse contient un point";
        QTest::newRow("typographic apostrophe") << QByteArray("Q,l\xE2\x80\x99\xC3\xA9querre")
                                                << "la réponse contient « ’ » [U+2019], que l'élève ne peut pas taper";
        QTest::newRow("non-breaking space") << QByteArray("Q,\"100\xC2\xA0km\"") << "une espace insécable [U+00A0]";
        QTest::newRow("oe ligature") << QByteArray("Q,\xC5\x93uf") << "« œ » [U+0153]";
        QTest::newRow("control character in the answer")
            << QByteArray("Q,R\x1B[2J") << "un caractère de contrôle [U+001B]";
        QTest::newRow("control character in the question")
            << QByteArray("Q\x01,R") << "la question contient un caractère de contrôle [U+0001]";
        // The inner quote closes the quoted field early, and the rest of the line up to the comma
        // is dropped.
        QTest::newRow("text after the closing quote")
            << QByteArray("\"Le mot \"chat\" a combien de lettres ?\",4")
            << "le texte « chat\" a combien de lettres ?\" » qui suit le guillemet fermant est ignoré";
        QTest::newRow("quote never closed") << QByteArray("Q,\"R") << "ce guillemet ouvrant n'est jamais fermé";
    }

    void avertissements()
    {
        QFETCH(QByteArray, paire);
        QFETCH(QString, avertissement);
        TestContext contexte;
        ecrire(QStringLiteral("q.qiz"), "A,B\r\n" + paire);
        const RapportQuizz rapport = verifierQuizz(QStringLiteral("q.qiz"), QLatin1Char(','));
        QCOMPARE(rapport.statut(), 0);
        QCOMPARE(rapport.nbAvertissements, 1);
        const QStringList lignes = attentions(rapport);
        // Exactly one "Attention" line, so the first pair "A,B" must draw none.
        QCOMPARE(lignes.size(), 1);
        QVERIFY2(lignes.first().startsWith(QStringLiteral("    Attention, ligne 2 : ")), qPrintable(lignes.first()));
        QVERIFY2(lignes.first().contains(avertissement), qPrintable(lignes.first()));
    }

    // A point locale types full stops: a quoted decimal number is then what the pupil types.
    void pointTapableEnLocalePoint()
    {
        TestContext contexte;
        ecrire(QStringLiteral("q.qiz"), "A,B\r\nQ,\"3.50\"\r\n");
        // The second argument is the decimal separator the pupil types. With '.', the quoted
        // "3.50" is a plain answer.
        QCOMPARE(verifierQuizz(QStringLiteral("q.qiz"), QLatin1Char('.')).nbAvertissements, 0);
    }

    void tropPeuDePaires_data()
    {
        QTest::addColumn<QByteArray>("octets");
        QTest::addColumn<QString>("premiere");
        // The report says "paire" in the singular for both 0 and 1.
        QTest::newRow("empty file") << QByteArray() << "0 paire question/réponse lue dans le fichier q.qiz.";
        QTest::newRow("one pair") << QByteArray("Q,R\r\n") << "1 paire question/réponse lue dans le fichier q.qiz.";
    }

    void tropPeuDePaires()
    {
        QFETCH(QByteArray, octets);
        QFETCH(QString, premiere);
        TestContext contexte;
        ecrire(QStringLiteral("q.qiz"), octets);
        const RapportQuizz rapport = verifierQuizz(QStringLiteral("q.qiz"), QLatin1Char(','));
        // Fewer than two pairs gives status 1, as the program cannot play the file.
        QCOMPARE(rapport.statut(), 1);
        QCOMPARE(rapport.lignes.first(), premiere);
        QVERIFY(rapport.lignes.contains(
            QStringLiteral("Il faut au moins 2 paires : le programme affichera « erreur de fichier ».")));
    }

    void plusDeMillePaires()
    {
        TestContext contexte;
        QByteArray octets;
        for (int i = 1; i <= 1001; ++i)
            octets += "\"Q" + QByteArray::number(i) + "\",R\r\n";
        ecrire(QStringLiteral("q.qiz"), octets);
        const RapportQuizz rapport = verifierQuizz(QStringLiteral("q.qiz"), QLatin1Char(','));
        // Excess pairs are only a warning: the first 1000 are kept and the status stays 0.
        QCOMPARE(rapport.statut(), 0);
        QVERIFY(rapport.lignes.contains(
            QStringLiteral("Attention, ligne 1001 : le fichier contient plus de 1000 paires : la suite est ignorée.")));
    }

    // The samples that come with the program check clean.
    void exemplesLivres()
    {
        // QFINDTESTDATA looks for the directory relative to the test source.
        const QDir exemples(QFINDTESTDATA("../../assets/samples"));
        const QStringList quizz = exemples.entryList({QStringLiteral("*.qiz")});
        // Without this check, a missing directory would let the loop pass without checking
        // anything.
        QVERIFY(!quizz.isEmpty());
        for (const QString &nom : quizz) {
            const RapportQuizz rapport = verifierQuizz(exemples.filePath(nom), QLatin1Char(','));
            // On failure, the whole report is printed to show which warning a sample drew.
            QVERIFY2(rapport.statut() == 0 && rapport.nbAvertissements == 0,
                     qPrintable(rapport.lignes.join(QLatin1Char('\n'))));
        }
    }

    // The report says why a file could not be opened.
    void fichierIllisible_data()
    {
        QTest::addColumn<QString>("sorte");
        QTest::addColumn<QString>("pourquoi");
        QTest::newRow("missing") << "absent"
                                 << "fichier absent";
        QTest::newRow("FIFO") << "FIFO"
                              << "pas un fichier ordinaire";
        QTest::newRow("directory") << "directory"
                                   << "pas un fichier ordinaire";
        QTest::newRow("too large") << "huge"
                                   << "fichier trop grand";
    }
    void fichierIllisible()
    {
        QFETCH(QString, sorte);
        QFETCH(QString, pourquoi);
        TestContext contexte;
        // Each kind of unreadable path is built here: a FIFO, a directory, or nothing for the
        // missing row.
        if (sorte == QLatin1String("FIFO"))
            QCOMPARE(::mkfifo("x.qiz", 0600), 0);
        else if (sorte == QLatin1String("directory"))
            QVERIFY(QDir().mkdir("x.qiz"));
        if (sorte == QLatin1String("huge")) {
            QFile grand("x.qiz"); // a sparse gigabyte
            QVERIFY(grand.open(QIODevice::WriteOnly));
            // 1 << 30 is 1073741824 bytes. resize sets this size without writing data, and the
            // check must refuse it as too large.
            QVERIFY(grand.resize(qint64(1) << 30));
        }
        const RapportQuizz rapport = verifierQuizz(QStringLiteral("x.qiz"), QLatin1Char(','));
        QCOMPARE(rapport.statut(), 1);
        // An unreadable file gives exactly one report line with the reason, and no pair or
        // encoding lines.
        QCOMPARE(rapport.lignes, QStringList{"0 paire lue : impossible d'ouvrir le fichier x.qiz (" + pourquoi + ")."});
    }

    // The program's whole output on the teachers' files of a school: exit status, first lines,
    // what it must say and what it must not.
    void enLigneDeCommande_data()
    {
        QTest::addColumn<QByteArray>("octets");
        QTest::addColumn<int>("statut");
        // Each excerpt must appear in the output and each string in absents must not. Excerpts may
        // span several lines.
        QTest::addColumn<QStringList>("extraits");
        QTest::addColumn<QStringList>("absents");

        QHash<QString, QByteArray> fichiers;
        // The teachers' sample files are looked up by name, and each name is also the name of its
        // data row.
        for (const FichierEnseignant &f : fichiersEnseignants())
            fichiers.insert(QString::fromLatin1(f.nom), f.octets);
        // It ends with a line break and is joined to the encoding line, so these excerpts need the
        // encoding line right after the count.
        const QString geometrie = QStringLiteral("3 paires question/réponse lues dans le fichier q.qiz.\n");
        const QString equilateral = QStringLiteral("Question 2, ligne 2 (niveaux 2 et 3) : Triangle à 3 côtés égaux ?\n"
                                                   "    Réponse à taper : équilatéral\n");
        QTest::newRow("UTF-8 with its byte-order mark")
            << fichiers.value("UTF-8 with its byte-order mark") << 0
            << QStringList{geometrie + "Fichier lu en UTF-8 (il commence par la marque de l'UTF-8).\n", equilateral,
                           "Aucun avertissement.\n"}
            << QStringList{"Ã"};
        QTest::newRow("UTF-8 without mark")
            << fichiers.value("UTF-8 without mark") << 0
            << QStringList{geometrie + "Fichier lu en UTF-8.\n", equilateral, "Aucun avertissement.\n"}
            << QStringList{"Ã"};
        QTest::newRow("Windows-1252") << fichiers.value("Windows-1252") << 0
                                      << QStringList{geometrie +
                                                         "Fichier lu en Windows-1252 (il n'est pas en UTF-8).\n",
                                                     equilateral, "Aucun avertissement.\n"}
                                      << QStringList{"Ã"};
        // Mixed encodings are read as Windows-1252 and warned on, but they still exit with 0.
        QTest::newRow("mixed encodings") << fichiers.value("mixed encodings") << 0
                                         << QStringList{"Fichier lu en Windows-1252",
                                                        "Attention, ligne 1 : le fichier mélange deux encodages : la "
                                                        "ligne 1 est en UTF-8 et la ligne 2 "
                                                        "en Windows-1252.",
                                                        equilateral}
                                         << QStringList{};
        // Semicolons as separators make the file unplayable, so the exit status is 1 and the
        // teacher is told to fix it first.
        QTest::newRow("spreadsheet export with semicolons")
            << fichiers.value("spreadsheet export with semicolons") << 1
            << QStringList{"Attention, ligne 1 : 3 lignes sur 3 contiennent un point-virgule « ; »",
                           "remplacez chaque « ; » par une virgule",
                           "Ce fichier ne peut pas être joué tel quel : corrigez-le d'abord.\n"}
            << QStringList{};
        QTest::newRow("shifted pairs")
            << fichiers.value("shifted pairs") << 0
            << QStringList{"Question 1, ligne 1 (niveau 1) : Combien font 4 + 5\n"
                           "    Réponse à taper : en chiffres ?\n"
                           "    Attention, ligne 1 : la réponse se termine par « ? »",
                           "Question 2, ligne 1 (niveaux 1 et 2) : 9\n"
                           "    Réponse à taper (ligne 2) : 5 + 5 = ...\n"
                           "    Attention, ligne 1 : la question est un nombre seul (« 9 »)",
                           "    Attention, ligne 2 : la réponse se termine par « ... »",
                           "Question 3, ligne 2 (niveaux 2 et 3) : 10\n",
                           "    Attention, ligne 2 : la question est un nombre seul (« 10 »)",
                           "    Attention, ligne 3 : la réponse est vide"}
            << QStringList{"la réponse contient un point"};
        QTest::newRow("one pair") << QByteArray("Q,R\r\n") << 1 << QStringList{"erreur de fichier"} << QStringList{};
        // octetsBruts keeps the zero bytes that make the file count as binary.
        QTest::newRow("not a text file") << octetsBruts("GIF89a\x01\x00\x01\x00\x80\x00\x00,\x1B[31m\r\n") << 1
                                         << QStringList{"Le fichier q.qiz n'est pas un fichier texte.\n"
                                                        "Attention, ligne 1 : le fichier contient des octets nuls"}
                                         << QStringList{};
        // The two leading bytes and the zero byte after each character are kept by octetsBruts.
        // The file is refused with status 1.
        QTest::newRow("UTF-16") << octetsBruts("\xFF\xFEQ\x00,\x00R\x00\r\x00\n\x00Q\x00,\x00R\x00") << 1
                                << QStringList{"enregistré en UTF-16"} << QStringList{};
        // Control characters are written as [U+XXXX] in the output instead of being passed to the
        // terminal.
        QTest::newRow("escape sequences")
            << QByteArray("\"Q1\x1B]0;titre\x07\",R1\r\nQ2,\"R2\x1B[2J\x9B\"\r\n") << 0
            << QStringList{"Question 1, ligne 1 (niveaux 1 et 2) : Q1[U+001B]]0;titre[U+0007]\n",
                           "la question contient un caractère de contrôle [U+001B], un caractère de contrôle [U+0007], "
                           "que l'écran ne montre pas.",
                           "    Réponse à taper : R2[U+001B][2J"}
            << QStringList{};
    }

    void enLigneDeCommande()
    {
        QFETCH(QByteArray, octets);
        QFETCH(int, statut);
        QFETCH(QStringList, extraits);
        QFETCH(QStringList, absents);
        TestContext contexte;
        ecrire(QStringLiteral("q.qiz"), octets);

        // The option takes the file name as its next argument.
        const SortieProgramme sortie = lancerChiffrix({QStringLiteral("--verifier-quizz"), QStringLiteral("q.qiz")});
        verifierRapport(sortie, statut, extraits, absents);
        // Every row also checks that no raw U+009B character reaches the output.
        QVERIFY(!sortie.texte().contains(QChar(0x9B)));
    }

    void sansFichier()
    {
        // A command without its file does not fit: one line, exit status 2.
        const SortieProgramme sortie = lancerChiffrix({QStringLiteral("--verifier-quizz")});
        QCOMPARE(sortie.statut, 2);
        // Nothing goes to standard output: the usage line goes to standard error alone.
        QCOMPARE(sortie.texte(), QString());
        QCOMPARE(sortie.erreurs, QByteArray("chiffrix : --verifier-quizz attend FICHIER (chiffrix --help donne les "
                                            "options)\n"));
    }
};

QTEST_GUILESS_MAIN(TestVerificationQuizz)
#include "test_verification_quizz.moc"
