/*
 * Exercises the quiz-file reader on raw bytes. lireFichierQuizz and lireQuizz give the numbered
 * Quizz the game plays. lireElementsQuizz gives the item-level reading: line numbers, text dropped
 * after quotes, quotes left open, the detected encoding and where truncation began. Each test
 * writes or builds bytes, reads them back, and flattens the pairs to "question = answer" with a
 * decimal comma so that rows of expectations stay readable. Data rows cover quoting, numbers,
 * blanks, line endings, encodings, the 1000-pair limit and hostile input such as binary noise.
 */
#include "quizz/charger_quizz.h"
#include "quizz/helpers/fichiers_enseignants.h"
#include "support/test_context.h"

#include <QFile>
#include <QtTest>

namespace {

// Writes the bytes into the current directory. A failed open marks the test failed and returns
// from this helper only, so the caller still goes on to read.
void ecrire(const QString &nom, const QByteArray &octets)
{
    QFile fichier(nom);
    QVERIFY(fichier.open(QIODevice::WriteOnly));
    fichier.write(octets);
}

// "question = réponse" for each pair read, numbers in a French locale.
QStringList paires(const Quizz &quizz)
{
    // The lists are indexed from 1. Slot 0 is skipped and only the first Nb_Questions slots are
    // read, whatever the vectors hold beyond them.
    QStringList lues;
    for (int i = 1; i <= quizz.Nb_Questions; ++i)
        lues << quizz.Liste_Questions[i].enTexte(QLatin1Char(',')) + QStringLiteral(" = ") +
                    quizz.Liste_Reponses[i].enTexte(QLatin1Char(','));
    return lues;
}

QString lignesPaire(const PaireLue &paire)
{
    return paire.reponse.ligne == paire.question.ligne
               ? QString::number(paire.question.ligne)
               : QStringLiteral("%1-%2").arg(paire.question.ligne).arg(paire.reponse.ligne);
}

// Repeats the motif, replacing each '#' with the 1-based repetition number, so repete("Q#,#\r\n",
// 2) gives "Q1,1\r\nQ2,2\r\n". The copy made by QByteArray(motif) keeps replace from changing the
// motif between turns.
QByteArray repete(const QByteArray &motif, int fois)
{
    QByteArray octets;
    for (int i = 1; i <= fois; ++i)
        octets += QByteArray(motif).replace("#", QByteArray::number(i));
    return octets;
}

} // namespace

class TestChargerQuizz : public QObject {
    Q_OBJECT
private slots:
    void fichiers_data()
    {
        QTest::addColumn<QByteArray>("octets");
        QTest::addColumn<QStringList>("attendues");
        QTest::addColumn<QString>("sansReponse");

        const QByteArray sept = repete("\"Question #\",#\r\n", 7);
        QStringList septPaires;
        for (int i = 1; i <= 7; ++i)
            septPaires << QStringLiteral("Question %1 = %1").arg(i);
        // Each row gives the bytes, the expected pairs in order, and the text of a last item left
        // without an answer (empty when every item is paired).
        QTest::newRow("7 lines, one pair each") << sept << septPaires << QString();
        // A line end counts only as a separator between items, so a question and answer on two
        // lines pair up just as they do on one.
        QTest::newRow("question and answer on separate lines")
            << repete("\"Question #\"\r\n#\r\n", 7) << septPaires << QString();
        QTest::newRow("last question without answer ignored")
            << QByteArray("\"Q1\",\"R1\"\r\n\"Q2\",\"R2\"\r\n\"Q3\"\r\n") << QStringList{"Q1 = R1", "Q2 = R2"}
            << QStringLiteral("Q3");
        // Items are paired two by two whatever their lines. Q1, R1, the empty item, Q2, R2, Q3, R3
        // give (Q1,R1), ("",Q2) and (R2,Q3), which leaves R3 alone.
        QTest::newRow("a blank line is an empty item and shifts the pairs")
            << QByteArray("\"Q1\",\"R1\"\r\n\r\n\"Q2\",\"R2\"\r\n\"Q3\",\"R3\"\r\n")
            << QStringList{"Q1 = R1", " = Q2", "R2 = Q3"} << QStringLiteral("R3");
        // The five items Paris / Londres ou Rome ? / Paris / Q2 / R2 pair as shown and leave R2
        // without an answer.
        QTest::newRow("an unquoted comma splits the question")
            << QByteArray("Paris, Londres ou Rome ?,Paris\r\nQ2,R2\r\n")
            << QStringList{"Paris = Londres ou Rome ?", "Paris = Q2"} << QStringLiteral("R2");
        QTest::newRow("the same question quoted is one item")
            << QByteArray("\"Paris, Londres ou Rome ?\",Paris\r\nQ2,R2\r\n")
            << QStringList{"Paris, Londres ou Rome ? = Paris", "Q2 = R2"} << QString();
        // Only unquoted items become numbers: 3.50 loses its trailing zero and shows as 3,5, while
        // "3.50" stays text exactly as written.
        QTest::newRow("unquoted number with a full stop, and quoted as written")
            << QByteArray("\"Q1\",3.50\r\n\"Q2\",\"3.50\"\r\n") << QStringList{"Q1 = 3,5", "Q2 = 3.50"} << QString();
        QTest::newRow("numbers: zeros, signs, exponents")
            << QByteArray("a,007\r\nb,-1.5e2\r\nc,+4\r\nd,.5\r\ne,1E+3\r\nf,-0\r\n")
            << QStringList{"a = 7", "b = -150", "c = 4", "d = 0,5", "e = 1000", "f = 0"} << QString();
        // Every one of these stays as written, including 1e999, whose value is beyond the range of
        // a double.
        QTest::newRow("not quite numbers stay text")
            << QByteArray("a,1e\r\nb,1 000\r\nc,#TRUE#\r\nd,1.2.3\r\ne,1e999\r\nf,--1\r\n")
            << QStringList{"a = 1e", "b = 1 000", "c = #TRUE#", "d = 1.2.3", "e = 1e999", "f = --1"} << QString();
        // Leading blanks before an item are skipped. Trailing blanks of an unquoted item are
        // dropped, while blanks inside quotes are kept, on both sides.
        QTest::newRow("blanks: leading skipped, trailing of unquoted dropped, quoted kept")
            << QByteArray("   Q1   ,\t 12 \t\r\n  \"  Q2 \" , \" R2 \"\r\n") << QStringList{"Q1 = 12", "  Q2  =  R2 "}
            << QString();
        // Text after a closing quote, up to the next comma or line end, is dropped. So "Q2"x and
        // "R2" on the following line still make one pair.
        QTest::newRow("text after the closing quote is dropped")
            << QByteArray("\"Q1\" plus rien,\"R1\"ignoré\r\n\"Q2\"x\r\n\"R2\"\r\n") << QStringList{"Q1 = R1", "Q2 = R2"}
            << QString();
        QTest::newRow("empty fields") << QByteArray("Q1,,,R2\r\n") << QStringList{"Q1 = ", " = R2"} << QString();
        // CR alone, LF alone and CR LF each end a line, and the last line needs no line end at
        // all.
        QTest::newRow("lone CR and lone LF end lines")
            << QByteArray("Q1,R1\rQ2,R2\nQ3,R3") << QStringList{"Q1 = R1", "Q2 = R2", "Q3 = R3"} << QString();
        // Bytes that are not valid UTF-8 make the whole file read as Windows-1252, which gives the
        // expected accented letters and symbols.
        QTest::newRow("Windows-1252 text") << QByteArray("\"\xC9t\xE9 ?\",\"\x80\x9C\"\r\nQ2,R2\r\n")
                                           << QStringList{QString::fromUtf8("Été ? = €œ"), "Q2 = R2"} << QString();
        // An opening quote never closed swallows the rest of the file, line ends included, into
        // one item, and that item is left without an answer.
        QTest::newRow("a quote left open runs to the end of the file")
            << QByteArray("Q1,R1\r\n\"Q2,R2\r\nQ3,R3\r\n") << QStringList{"Q1 = R1"}
            << QStringLiteral("Q2,R2\r\nQ3,R3\r\n");
        QTest::newRow("empty file") << QByteArray() << QStringList{} << QString();
        // A single item makes no pair; it is only reported as the question without an answer.
        QTest::newRow("a single item") << QByteArray("seul\r\n") << QStringList{} << QStringLiteral("seul");
    }

    void fichiers()
    {
        QFETCH(QByteArray, octets);
        QFETCH(QStringList, attendues);
        QFETCH(QString, sansReponse);
        TestContext contexte;
        // The file is written as essai.qiz and opened as ESSAI.QIZ, so the read must succeed
        // whatever the case of the name.
        ecrire(QStringLiteral("essai.qiz"), octets);

        bool lisible = false;
        // lisible tells only whether the file could be read. It stays true for an empty file or
        // one with no complete pair.
        const Quizz quizz = lireFichierQuizz(QStringLiteral("ESSAI.QIZ"), &lisible);
        QVERIFY(lisible);
        QCOMPARE(paires(quizz), attendues);
        QCOMPARE(int(quizz.Nb_Questions), int(attendues.size()));
        QCOMPARE(quizz.questionSansReponse.has_value(), !sansReponse.isEmpty());
        if (quizz.questionSansReponse)
            QCOMPARE(quizz.questionSansReponse->enTexte(QLatin1Char(',')), sansReponse);
        QVERIFY(!quizz.tronque);
        // Pair 1 of a quiz without a complete pair is empty.
        if (quizz.Nb_Questions == 0)
            QVERIFY(quizz.Liste_Questions[1].estVide() && quizz.Liste_Reponses[1].estVide());
    }

    void fichiersEnseignants_data()
    {
        QTest::addColumn<QByteArray>("octets");
        QTest::addColumn<QStringList>("attendues");
        QTest::addColumn<QStringList>("lignes");
        // The global qualifier reaches the free function, which the slot of the same name would
        // otherwise hide inside this class.
        for (const FichierEnseignant &f : ::fichiersEnseignants())
            QTest::newRow(f.nom) << f.octets << f.paires << f.lignes;
    }

    // The pairs the game plays, and the lines the teachers' check names, from the same reading.
    void fichiersEnseignants()
    {
        QFETCH(QByteArray, octets);
        QFETCH(QStringList, attendues);
        QFETCH(QStringList, lignes);
        TestContext contexte;
        ecrire(QStringLiteral("essai.qiz"), octets);
        // The game's path through a file and the check's path over the bytes must agree on both
        // the pairs and their lines.
        QCOMPARE(paires(lireFichierQuizz(QStringLiteral("essai.qiz"))), attendues);

        // lireElementsQuizz works on the bytes directly, with no file on disk.
        const LectureQuizz lecture = lireElementsQuizz(octets);
        QStringList lues;
        for (const PaireLue &paire : lecture.paires)
            lues << lignesPaire(paire);
        QCOMPARE(lues, lignes);
    }

    void encodages_data()
    {
        QTest::addColumn<QByteArray>("octets");
        QTest::addColumn<int>("encodage");
        QTest::addColumn<QString>("question");
        // Each row gives the bytes, the encoding expected to be reported, and the text of the
        // first question.
        QTest::newRow("byte-order mark") << QByteArray("\xEF\xBB\xBF\"\xC3\x89t\xC3\xA9\",1\r\n")
                                         << int(TextFiles::TeacherEncoding::Utf8WithBom) << QStringLiteral("Été");
        QTest::newRow("a mark alone on the line before")
            << QByteArray("\xEF\xBB\xBF\r\nQ,1\r\n") << int(TextFiles::TeacherEncoding::Utf8WithBom) << QString();
        QTest::newRow("UTF-8") << QByteArray("\xC3\x89t\xC3\xA9,1\r\n") << int(TextFiles::TeacherEncoding::Utf8)
                               << QStringLiteral("Été");
        QTest::newRow("Windows-1252") << QByteArray("\xC9t\xE9,1\r\n") << int(TextFiles::TeacherEncoding::Windows1252)
                                      << QStringLiteral("Été");
        // Bytes that are all ASCII report Ascii rather than Utf8.
        QTest::newRow("no accent") << QByteArray("Ete,1\r\n") << int(TextFiles::TeacherEncoding::Ascii)
                                   << QStringLiteral("Ete");
    }

    void encodages()
    {
        QFETCH(QByteArray, octets);
        QFETCH(int, encodage);
        QFETCH(QString, question);
        const LectureQuizz lecture = lireElementsQuizz(octets);
        QCOMPARE(int(lecture.encodage), encodage);
        QVERIFY(!lecture.paires.empty());
        QCOMPARE(lecture.paires.front().question.valeur.enTexte(QLatin1Char(',')), question);
    }

    // What the teachers' check names: the line of each item, the text dropped after a closing
    // quote, a quote never closed.
    void lignesEtTexteIgnore_data()
    {
        QTest::addColumn<QByteArray>("octets");
        QTest::addColumn<QStringList>("lignes");
        QTest::addColumn<QStringList>("ignores");
        QTest::newRow("lone CR and lone LF")
            << QByteArray("Q1,R1\rQ2\nR2\r\n\r\nQ3,R3") << QStringList{"1", "2-3", "4-5"} << QStringList{"", "", ""};
        QTest::newRow("a quoted item over two lines")
            << QByteArray("\"Q1\r\nsuite\",R1\r\nQ2,R2\r\n") << QStringList{"1-2", "3"} << QStringList{"", ""};
        // The inner quote closes "Le mot ", so everything up to the comma is dropped. In "R2" en
        // plus, the blanks around the dropped text are not kept.
        QTest::newRow("text after the closing quote") << QByteArray("\"Le mot \"chat\" ?\",4\r\nQ2,\"R2\" en plus \r\n")
                                                      << QStringList{"1", "2"} << QStringList{"chat\" ?\"", "en plus"};
    }

    void lignesEtTexteIgnore()
    {
        QFETCH(QByteArray, octets);
        QFETCH(QStringList, lignes);
        QFETCH(QStringList, ignores);
        const LectureQuizz lecture = lireElementsQuizz(octets);
        QStringList lues;
        QStringList ignoresLus;
        for (const PaireLue &paire : lecture.paires) {
            lues << lignesPaire(paire);
            // Joining the question's and the answer's dropped text gives one entry per pair; in
            // these rows at most one side has any.
            ignoresLus << paire.question.texteIgnore + paire.reponse.texteIgnore;
        }
        QCOMPARE(lues, lignes);
        QCOMPARE(ignoresLus, ignores);
    }

    void guillemetNonFerme()
    {
        const LectureQuizz lecture = lireElementsQuizz("Q1,R1\r\nQ2,\"R2\r\nQ3,R3\r\n");
        QCOMPARE(lecture.paires.size(), std::size_t(2));
        QVERIFY(!lecture.paires[0].reponse.guillemetNonFerme);
        QVERIFY(lecture.paires[1].reponse.guillemetNonFerme);
        QCOMPARE(lecture.paires[1].reponse.ligne, 2);
        QCOMPARE(lecture.paires[1].reponse.valeur.enTexte(QLatin1Char(',')), QStringLiteral("R2\r\nQ3,R3\r\n"));
    }

    void nombresSelonLeSeparateur()
    {
        // A number's text depends on the separator passed to enTexte: 0.5 shows as 0,5 or 0.5, and
        // 3.50 drops its trailing zero either way.
        const Quizz quizz = lireQuizz("Q,0.5\r\nR,3.50\r\n");
        QVERIFY(quizz.Liste_Reponses[1].estNombre());
        QCOMPARE(quizz.Liste_Reponses[1].enTexte(QLatin1Char(',')), QStringLiteral("0,5"));
        QCOMPARE(quizz.Liste_Reponses[1].enTexte(QLatin1Char('.')), QStringLiteral("0.5"));
        QCOMPARE(quizz.Liste_Reponses[2].enTexte(QLatin1Char('.')), QStringLiteral("3.5"));
    }

    void auPlus1000Paires()
    {
        const Quizz quizz = lireQuizz(repete("\"Q#\",#\r\n", 1200));
        QCOMPARE(int(quizz.Nb_Questions), 1000);
        QCOMPARE(quizz.Liste_Questions[1000].enTexte(QLatin1Char(',')), QStringLiteral("Q1000"));
        QCOMPARE(quizz.Liste_Reponses[1000].enTexte(QLatin1Char(',')), QStringLiteral("1000"));
        QVERIFY(quizz.tronque);
        QVERIFY(!lireQuizz(repete("\"Q#\",#\r\n", 1000)).tronque);
        QCOMPARE(lireElementsQuizz(repete("\"Q#\",#\r\n", 1200)).ligneSuiteIgnoree, 1001);
    }

    void fichierIntrouvable()
    {
        TestContext contexte;
        // lisible starts true so that the test can see the reader set it to false.
        bool lisible = true;
        const Quizz quizz = lireFichierQuizz(QStringLiteral("absent.qiz"), &lisible);
        QVERIFY(!lisible);
        QCOMPARE(int(quizz.Nb_Questions), 0);
    }

    void mauvaisesDonnees_data()
    {
        QTest::addColumn<QByteArray>("octets");
        QTest::addColumn<int>("paires");
        QTest::addColumn<bool>("tronque");

        // The fixed seed gives the same pseudo-random bytes on every run, and each step keeps the
        // high byte of the state.
        QByteArray binaire;
        quint32 graine = 12345;
        for (int i = 0; i < 200000; ++i) {
            graine = graine * 1103515245u + 12345u;
            binaire += static_cast<char>(graine >> 24);
        }
        QByteArray tousLesOctets;
        for (int i = 0; i < 256; ++i)
            tousLesOctets += static_cast<char>(i);

        QTest::newRow("every byte value, one item per line")
            << QByteArray(tousLesOctets).replace('\n', 'x').replace('\r', 'x').replace(',', 'x').replace('"', 'x') +
                   "\r\nR\r\n"
            << 1 << false;
        // One unquoted item of three megabytes, with no answer, makes 0 pairs and no truncation.
        QTest::newRow("a line of megabytes") << QByteArray(3 * 1024 * 1024, 'x') << 0 << false;
        // Two million commas make over two million empty items, far past 1000 pairs, so the read
        // stops at the limit.
        QTest::newRow("a line of megabytes full of commas") << QByteArray(2 * 1024 * 1024, ',') << 1000 << true;
        // 5000 blank lines are 5000 empty items, that is 2500 pairs, which are truncated to 1000.
        QTest::newRow("thousands of empty lines") << repete("\r\n", 5000) << 1000 << true;
        QTest::newRow("unbalanced quotes") << repete("\"a\"\"b\",\"", 3001) << 1000 << true;
        // A count of -1 checks only the bounds and the emptiness below, not an exact count.
        QTest::newRow("binary bytes") << binaire << -1 << false;
    }

    // Bad input is read within the limit and never crashes; the counts are those of the rules.
    void mauvaisesDonnees()
    {
        QFETCH(QByteArray, octets);
        QFETCH(int, paires);
        QFETCH(bool, tronque);
        const Quizz quizz = lireQuizz(octets);
        QVERIFY(quizz.Nb_Questions >= 0 && quizz.Nb_Questions <= Quizz::kMaxPaires);
        // The vectors always hold kMaxPaires + 1 slots, so slot 1000 exists whatever was read.
        QCOMPARE(quizz.Liste_Questions.size(), std::size_t(Quizz::kMaxPaires + 1));
        if (paires >= 0) {
            QCOMPARE(int(quizz.Nb_Questions), paires);
            QCOMPARE(quizz.tronque, tronque);
        }
        // Every slot after the last pair read is left empty.
        for (int i = quizz.Nb_Questions + 1; i <= Quizz::kMaxPaires; ++i)
            QVERIFY(quizz.Liste_Questions[i].estVide() && quizz.Liste_Reponses[i].estVide());
    }
};

QTEST_GUILESS_MAIN(TestChargerQuizz)
#include "test_charger_quizz.moc"
