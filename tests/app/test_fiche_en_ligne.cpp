/*
 * Runs the chiffrix program as a child process with sheet options and checks what it writes. Text
 * sheets are compared as raw bytes, PDFs are read through the poppler tools pdfinfo and pdftotext,
 * and the printed-sheets list is read back with TextFiles::decode. Each test builds a TestContext
 * first and then works only with relative file names such as a.txt, Tables.qiz or
 * kFichesImprimees. The helpers in the anonymous namespace turn every failure into an empty value
 * or -1, so a check fails instead of the test stopping. commeLaFenetre drives the module windows
 * in the same process, with scripted draws and dialog answers, and compares their fiche.txt with
 * the program's output.
 */
#include "efficace/fiches_efficace.h"
#include "efficace/form_efficace.h"
#include "levels/form_niveau.h"
#include "rapide/fiches_rapide.h"
#include "rapide/form_rapide.h"
#include "shell/platform/textfiles.h"
#include "support/feuilles.h"
#include "support/programme.h"
#include "support/test_context.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QtTest>

// Sheets written from the command line, with no display: the sheet's number gives the same sheet
// again, byte for byte, and the same sheet as the windows give for that number; the PDF holds one
// page a sheet, each with its number.

namespace {

// Starts the program built at CHIFFRIX_PROGRAMME; the tests read statut, texte() and erreurs from
// the returned SortieProgramme.
SortieProgramme chiffrix(const QStringList &arguments)
{
    return lancerProgramme(QStringLiteral(CHIFFRIX_PROGRAMME), arguments);
}

QByteArray octets(const QString &fichier)
{
    QFile f(fichier);
    // A file that cannot be opened gives an empty array, so a missing output makes a content check
    // fail instead of stopping the test.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The question lines of fiche.txt ("   Q01 :   7 x 6 = ..."), without the sheet's number.
QList<QByteArray> lignesDeQuestions(const QByteArray &fiche)
{
    // Only lines that begin with three spaces and Q are kept, which drops the header holding the
    // number; two sheets with different numbers then compare equal unless their questions differ.
    QList<QByteArray> questions;
    for (const QByteArray &ligne : fiche.split('\n'))
        if (ligne.startsWith("   Q"))
            questions << ligne;
    return questions;
}

QString sortieDe(const QString &programme, const QStringList &arguments)
{
    QProcess p;
    p.start(programme, arguments);
    // Waits at most 30 seconds. A failed start, a timeout or a non-zero exit code gives an empty
    // string, so pages() returns -1 and the contains checks on page text fail.
    return p.waitForFinished(30000) && p.exitCode() == 0 ? QString::fromUtf8(p.readAllStandardOutput()) : QString();
}

int pages(const QString &pdf)
{
    // MultilineOption lets ^ and $ match at every line of pdfinfo's report; the static expression
    // is compiled once for all calls.
    static const QRegularExpression ligne(QStringLiteral("^Pages:\\s+(\\d+)$"), QRegularExpression::MultilineOption);
    const auto m = ligne.match(sortieDe(QStringLiteral("pdfinfo"), {pdf}));
    // Returns -1 when no "Pages:" line is found, which never equals the expected 1 or 2.
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

QString textePage(const QString &pdf, int page)
{
    const QString p = QString::number(page);
    // With -f and -l both set to the page, only that page is extracted, and "-" sends the text to
    // standard output. For page 2 the arguments are -layout -f 2 -l 2 a.pdf -.
    return sortieDe(QStringLiteral("pdftotext"), {"-layout", "-f", p, "-l", p, pdf, "-"});
}

} // namespace

class TestFicheEnLigne : public QObject {
    Q_OBJECT
private slots:
    void memeNumeroMemeFiche_data();
    void memeNumeroMemeFiche();
    void pagesEtNumeroDuPdf_data();
    void pagesEtNumeroDuPdf();
    void nouveauNumeroNote();
    void commeLaFenetre();
    void quizzIllisible();
};

void TestFicheEnLigne::memeNumeroMemeFiche_data()
{
    QTest::addColumn<QStringList>("fiche");
    // Each row gives a sheet number and its level; the test adds the number, the correction and
    // the output file. Only the quiz row needs the Tables.qiz copied below.
    QTest::newRow("tables, level 2") << QStringList{"--fiche", "11", "--niveau", "2"};
    QTest::newRow("units, level 4") << QStringList{"--fiche", "16", "--niveau", "4"};
    QTest::newRow("divisions, level 3") << QStringList{"--fiche", "4", "--niveau", "3"};
    QTest::newRow("roots, level 4") << QStringList{"--fiche", "6", "--niveau", "4"};
    QTest::newRow("quiz, level 2") << QStringList{"--fiche", "24", "--quizz", "Tables.qiz", "--niveau", "2"};
}

void TestFicheEnLigne::memeNumeroMemeFiche()
{
    QFETCH(QStringList, fiche);
    TestContext t;
    QVERIFY(QFile::copy(QFINDTESTDATA("../../assets/samples/Tables.qiz"), "Tables.qiz"));
    // Two runs with the same number 4321 write to different files, then a third run uses 4322; all
    // three include the correction.
    for (const char *nom : {"a.txt", "b.txt"})
        QCOMPARE(chiffrix(fiche + QStringList{"--numero", "4321", "--correction", "--texte", nom}).statut, 0);
    QCOMPARE(chiffrix(fiche + QStringList{"--numero", "4322", "--correction", "--texte", "c.txt"}).statut, 0);

    const QByteArray a = octets("a.txt");
    // The literal is split because a C++ hex escape swallows every hex digit after it, and the
    // digits of 4321 are hex digits.
    QVERIFY(a.contains("(fiche n\xb0"
                       "4321)"));
    QVERIFY(lignesDeQuestions(a).size() > 20); // its questions and the 20 lines of the correction
    // The two runs with the same number must agree byte for byte.
    QCOMPARE(octets("b.txt"), a);
    // Only question lines are compared because the headers differ by number anyway; this shows
    // that number 4322 draws other questions.
    QVERIFY(lignesDeQuestions(octets("c.txt")) != lignesDeQuestions(a));
}

void TestFicheEnLigne::pagesEtNumeroDuPdf_data()
{
    QTest::addColumn<QStringList>("fiche");
    QTest::addColumn<bool>("correction");
    // Rows with the correction expect a second page, and rows without it expect a single page.
    QTest::newRow("units, level 3") << QStringList{"--fiche", "16", "--niveau", "3"} << false;
    QTest::newRow("units, level 3, correction") << QStringList{"--fiche", "16", "--niveau", "3"} << true;
    QTest::newRow("progressive, correction") << QStringList{"--fiche", "12", "--progressive"} << true;
    QTest::newRow("roots, level 4, correction") << QStringList{"--fiche", "6", "--niveau", "4"} << true;
    QTest::newRow("geometry, correction")
        << QStringList{"--fiche", "24", "--quizz", "Géométrie.qiz", "--niveau", "4"} << true;
}

void TestFicheEnLigne::pagesEtNumeroDuPdf()
{
    QFETCH(QStringList, fiche);
    QFETCH(bool, correction);
    // Only pdfinfo is looked up, and pdftotext is expected to be installed with it; without it,
    // the test is skipped instead of failing.
    if (QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty())
        QSKIP("pdfinfo and pdftotext (poppler-utils) are not installed");
    TestContext t;
    // The quiz file is copied for every row, although only the geometry row reads it.
    QVERIFY(QFile::copy(QFINDTESTDATA("../../assets/samples/Géométrie.qiz"), "Géométrie.qiz"));
    const QStringList suite = correction ? QStringList{"--correction"} : QStringList{};
    for (const char *nom : {"a.pdf", "b.pdf"})
        QCOMPARE(chiffrix(fiche + suite + QStringList{"--numero", "29998", "--pdf", nom}).statut, 0);

    QCOMPARE(pages("a.pdf"), correction ? 2 : 1);
    const QString feuille = textePage("a.pdf", 1);
    QVERIFY2(feuille.contains("(fiche n°29998)"), qPrintable(feuille));
    QVERIFY(feuille.contains("Fiche réalisée avec Chiffrix"));
    // The first page must hold no correction text, so the correction can appear only on page 2.
    QVERIFY(!feuille.contains("CORRECTION"));
    if (correction) {
        const QString corrige = textePage("a.pdf", 2);
        QVERIFY2(corrige.contains("(fiche n°29998)") && corrige.contains("*** CORRECTION ***"), qPrintable(corrige));
    }
    // The extracted text of the two PDFs is compared, not their bytes.
    QCOMPARE(textePage("b.pdf", 1), feuille);
}

// Without --numero the sheet gets a new number, named to the teacher and listed with the others.
void TestFicheEnLigne::nouveauNumeroNote()
{
    TestContext t;
    // No --numero is given, so the program chooses the number and reports it.
    const SortieProgramme sortie = chiffrix({"--texte", "fiche.txt", "--fiche", "5", "--niveau", "2"});
    QCOMPARE(sortie.statut, 0);
    // The pattern has no multiline option, so the whole standard output must be this one line
    // ending in \n. Group 1 is the number and group 2 is the written path.
    const auto m = QRegularExpression("^Fiche n°(\\d+) écrite dans (.*)\n$").match(sortie.texte());
    QVERIFY2(m.hasMatch(), qPrintable(sortie.texte()));
    // The reported path is absolute even though the sheet was asked for by a relative name.
    QCOMPARE(m.captured(2), QFileInfo("fiche.txt").absoluteFilePath());
    const QByteArray numero = m.captured(1).toLatin1();
    // The number is turned back into bytes to search the raw file, where the number line sits
    // between \r\n line ends.
    QVERIFY(octets("fiche.txt").contains("\r\n(fiche n\xb0" + numero + ")\r\n"));
    // Anchored without the multiline option, the pattern requires the printed-sheets list to hold
    // exactly one entry: the date and time, then the module title, the level and the new number,
    // ending in \r\n.
    const QString liste = TextFiles::decode(octets(kFichesImprimees));
    QVERIFY2(
        QRegularExpression("^\\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d - Simplification de fractions - niveau 2 - fiche n°" +
                           m.captured(1) + "\r\n$")
            .match(liste)
            .hasMatch(),
        qPrintable(liste));
}

// The command line and the windows draw the same sheet from the same number.
void TestFicheEnLigne::commeLaFenetre()
{
    TestContext t;
    t.etat.Nom_Joueur[1] = QStringLiteral("Léa");
    t.windows.add(WindowId::Niveau, [](AppContext &c) { return new Form_Niveau(c); });
    t.windows.add(WindowId::Rapide, [](AppContext &c) { return new Form_Rapide(c); });
    t.windows.add(WindowId::Efficace, [](AppContext &c) { return new Form_Efficace(c); });
    t.onModal = [](QWidget *f) { f->show(); }; // the level chooser applies its tag at once
    // The scripted random source is given 20000 draws for the window runs to consume.
    t.random.feed(tirages(20000));
    // Sets the level chooser's tag and then shows the chooser as a modal window; onModal above
    // shows it, so the level is applied.
    const auto niveau = [&t](int n) {
        t.etat.tags.Form_Niveau = QString::number(n);
        t.windows.show(WindowId::Niveau, true);
    };

    auto *rapide = t.windows.get<Form_Rapide>(WindowId::Rapide);
    lancerModule(*rapide, t.etat, 14);
    rapide->Activation();
    rapide->Activation();
    niveau(3);
    // The Oui answer here goes with the --correction run below, and the Non answer for Efficace
    // goes with a run that has no --correction.
    t.messages.answer(Reponse::Oui);
    QVERIFY(genererFichierRapide(t.ctx, *rapide, 777));
    const QByteArray fenetreRapide = octets("fiche.txt");
    QCOMPARE(chiffrix({"--fiche", "14", "--niveau", "3", "--numero", "777", "--correction", "--texte", "r.txt"}).statut,
             0);
    // The window's fiche.txt and the program's r.txt must match byte for byte.
    QCOMPARE(octets("r.txt"), fenetreRapide);

    auto *efficace = t.windows.get<Form_Efficace>(WindowId::Efficace);
    lancerModule(*efficace, t.etat, 5);
    efficace->activer();
    efficace->activer();
    niveau(2);
    t.messages.answer(Reponse::Non);
    QVERIFY(genererFichierTexte(t.ctx, sourceEfficace(t.ctx, *efficace), 778));
    const QByteArray fenetreEfficace = octets("fiche.txt");
    QCOMPARE(chiffrix({"--fiche", "5", "--niveau", "2", "--numero", "778", "--texte", "e.txt"}).statut, 0);
    QCOMPARE(octets("e.txt"), fenetreEfficace);
}

void TestFicheEnLigne::quizzIllisible()
{
    TestContext t;
    // QFile::link makes a symbolic link, so reading zero.qiz gives an endless stream of zero bytes
    // instead of a quiz.
    QVERIFY(QFile::link("/dev/zero", "zero.qiz"));
    const SortieProgramme sortie = chiffrix(
        {"--fiche", "24", "--quizz", "zero.qiz", "--niveau", "1", "--pdf", "q.pdf"});
    // The program must exit with status 1 and name the file on its error stream.
    QCOMPARE(sortie.statut, 1);
    QVERIFY(sortie.erreurs.contains("zero.qiz"));
    // After the failure, no PDF is written and no entry is added to the printed-sheets list.
    QVERIFY(!QFile::exists("q.pdf"));
    QVERIFY(!QFile::exists(kFichesImprimees));
}

QTEST_MAIN(TestFicheEnLigne)
#include "test_fiche_en_ligne.moc"
