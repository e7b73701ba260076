/*
 * Exercises worksheet printing by feeding a SourceFiche whose draw callback is a scripted
 * generator, so every question, answer and unit is known in advance. imprimerQuestions writes the
 * sheet into a recording flow and fills a TirageFiche; imprimerCorrection then reprints that same
 * tirage with its answers, so it must run after the questions. The recorded steps are checked
 * either as summary lines (font, size, flags, «text», ending) or as plain printed text.
 * imprimerFiche and genererFichierTexte run the whole path through a TestContext, whose scripted
 * random numbers, message answers, printer and launcher decide the sheet number, whether a
 * correction follows, and where the output goes.
 */
#include "shell/modules.h"
#include "shell/platform/impression.h"
#include "shell/platform/module_imprimante.h"
#include "shell/platform/textfiles.h"
#include "support/test_context.h"
#include "worksheets/fiches.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

namespace {

// A generator that hands out the given questions in turn ("q" -> answer "r<q>"), then repeats the last.
struct GenerateurScripte {
    QStringList questions;
    QStringList unites;
    int appels = 0;
    QuestionFiche operator()()
    {
        // Clamps the index so that calls past the end keep returning the last question, while
        // appels still counts every call. With one question, each call returns index 0. Tests read
        // appels to learn how many draws the printing made.
        const int i = std::min<int>(appels++, questions.size() - 1);
        // QList::value gives an empty string when unites is shorter than questions, so a generator
        // built without units yields questions with no unit.
        return {questions[i], QStringLiteral("r") + questions[i], unites.value(i)};
    }
};

SourceFiche source(TypeFiche type, GenerateurScripte &gen)
{
    SourceFiche s;
    s.type = type;
    // The lambda ignores the Random argument and captures the generator by reference, so draws are
    // deterministic. The generator must outlive the returned SourceFiche, and its call count stays
    // readable afterwards.
    s.tirer = [&gen](Random &) { return gen(); };
    s.titre = [] { return QStringLiteral("Tables de Multiplication"); };
    s.niveau = [] { return QStringLiteral("2"); };
    return s;
}

// The angle brackets keep any one of "<1>".."<n>" from standing inside another (for example "<1>"
// is not inside "<10>"), so no draw is rejected as a repeat.
QStringList questionsNumerotees(int n)
{
    QStringList q;
    for (int i = 1; i <= n; ++i)
        q << QStringLiteral("<%1>").arg(i);
    return q;
}

QStringList lignesImprimees(const QList<FluxEnregistre::Pas> &pas)
{
    return FluxEnregistre::texteImprime(pas).split('\n');
}

} // namespace

// QTest runs each private slot as a separate test, in the order it is declared.
class TestFiches : public QObject {
    Q_OBJECT
private slots:
    void enTeteEtPremierRangRapide();
    void ordreDesSlotsEtRepetitions();
    void budgetEpuise_data();
    void budgetEpuise();
    void correctionRapide();
    void ficheEfficaceDivision();
    void ficheProgressive();
    void correctionQuizzEtBlancsNegatifs();
    void correctionRefusee();
    void impressionEchouee();
    void fichierTexteRapideAvecCorrection();
    void fichierTexteEfficaceSansCorrection();
    void fichierTexteRemplaceEtEchec();
    void pdfLisible();
    void pdfOuvertApresLesQuestions();
    void colonnesDesRangs();
};

void TestFiches::enTeteEtPremierRangRapide()
{
    GenerateurScripte gen{questionsNumerotees(40), {}};
    // Every question gets a unit entry, but only Q01 has a non-empty one. It is printed at the end
    // of that question's blank.
    gen.unites = QStringList(40, QString());
    gen.unites[0] = "cm";
    FluxEnregistre flux;
    TirageFiche tirage;
    // The number appears in the header as "(fiche n°1234)".
    tirage.numero = 1234;
    imprimerQuestions(flux, source(TypeFiche::Rapide, gen), tirage);
    const QStringList r = FluxEnregistre::resume(flux.pas());
    const QStringList attendu = {
        "Times New Roman 20 --- «» ligne",
        "Times New Roman 20 G-- «                M a T h S   à   Z o U m» ligne",
        "Times New Roman 18 G-- «" + QString(18, ' ') + "Tables de Multiplication» ligne",
        "Times New Roman 14 --- «                                    Niveau : 2» ligne",
        "Times New Roman 10 --- «                                             (fiche n°1234)» ligne",
        "Times New Roman 10 --- «» ligne",
        "Times New Roman 14 --- «   NOM Prénom : ____________________________________» ligne",
        "Times New Roman 14 --- «» ligne",
        "Arial 12 G-- «   Q01» reste",
        "Arial 12 --- « :   <1>  » reste",
        "Arial 12 -IS «" + QString(47, ' ') + "cm» reste",
        "Arial 12 -I- « » zone",
        "Arial 12 G-- «   Q21» reste",
        "Arial 12 --- « :   <2>  » reste", // slot 21 is drawn second
        "Arial 12 -IS «" + QString(47, ' ') + "» ligne",
        "Arial 16 --- «» ligne",
    };
    // Only the header and the first row are compared. Each row prints its left slot (Q01) and then
    // its right slot (Q21), and an Arial 16 empty line follows the row.
    QCOMPARE(r.mid(0, attendu.size()), attendu);
    // The sheet always ends with an empty Arial 12 line and then the Arial 6 foot line.
    QCOMPARE(r.mid(r.size() - 2), QStringList({"Arial 12 --- «» ligne", "Arial 6 --- «" + lignePied() + "» ligne"}));
    // Forty draws for forty slots shows that no question was refused.
    QCOMPARE(gen.appels, 40);
}

void TestFiches::ordreDesSlotsEtRepetitions()
{
    // "1 x 2 =" stands inside "11 x 2 =": drawn after it, it counts as repeated.
    GenerateurScripte gen{{"11 x 2 =", "1 x 2 =", "3 x 4 =", "11 x 2 =", "5 x 6 ="}, {}};
    // These fill the remaining slots with questions chosen so that none repeats or contains an
    // earlier one.
    for (int i = 7; i < 60; ++i)
        gen.questions << QStringLiteral("%1 x %2 =").arg(i).arg(i + 100);
    FluxEnregistre flux;
    TirageFiche tirage;
    imprimerQuestions(flux, source(TypeFiche::Rapide, gen), tirage);
    QCOMPARE(tirage.questions[0], QStringLiteral("11 x 2 =")); // Q01
    QCOMPARE(tirage.questions[20], QStringLiteral("3 x 4 =")); // Q21, drawn second
    QCOMPARE(tirage.questions[1], QStringLiteral("5 x 6 ="));  // Q02
    // The 40 filled slots plus the two refused draws ("1 x 2 =" and the second "11 x 2 =") give 42
    // tries.
    QCOMPARE(tirage.tentatives, 42);
    QCOMPARE(tirage.reponses[20], QStringLiteral("r3 x 4 ="));
}

void TestFiches::budgetEpuise_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("budget");
    QTest::addColumn<int>("nbSlots");
    QTest::addColumn<int>("slotArret");
    // Each row gives the draw budget, the slot count, and the slot where drawing stops. That is
    // the second slot drawn: Q21 in the two-column kinds, Q02 in Efficace's single column.
    QTest::newRow("rapide") << int(TypeFiche::Rapide) << 100 << 40 << 21;
    QTest::newRow("efficace") << int(TypeFiche::Efficace) << 50 << 20 << 2;
    QTest::newRow("quizz") << int(TypeFiche::Quizz) << 100 << 40 << 21;
}

void TestFiches::budgetEpuise()
{
    QFETCH(int, type);
    QFETCH(int, budget);
    QFETCH(int, nbSlots);
    QFETCH(int, slotArret);
    // A single question means every draw after the first is a repeat, so the budget runs out on
    // the second slot.
    GenerateurScripte gen{{"toujours ="}, {}};
    FluxEnregistre flux;
    TirageFiche tirage;
    const SourceFiche s = source(TypeFiche(type), gen);
    imprimerQuestions(flux, s, tirage);
    // One accepted draw plus one refused draw per unit of budget: for a budget of 100, 101 calls.
    QCOMPARE(gen.appels, budget + 1);
    const QString texte = FluxEnregistre::texteImprime(flux.pas());
    // The question sheet stops at the slot whose draw failed, so only Q01 reaches the page.
    QCOMPARE(texte.count("   Q"), 1); // only Q01 printed
    QVERIFY(texte.contains("   Q01 :   toujours =  "));
    // The failed slot keeps the text of the last refused draw but no answer.
    QCOMPARE(tirage.questions[slotArret - 1], QStringLiteral("toujours =")); // keeps the last text drawn
    QCOMPARE(tirage.reponses[slotArret - 1], QString());

    FluxEnregistre correction;
    imprimerCorrection(correction, s, tirage);
    const QString corrige = FluxEnregistre::texteImprime(correction.pas());
    // The correction still numbers every slot. The failed one shows its question, and the
    // never-drawn ones show only their number and blanks, down to the last slot.
    QCOMPARE(corrige.count("   Q"), nbSlots);
    QVERIFY(corrige.contains(QStringLiteral("   Q%1 :   toujours =  ").arg(slotArret, 2, 10, QChar('0'))));
    QVERIFY(corrige.contains(QStringLiteral("   Q%1 :     ").arg(nbSlots)));
}

void TestFiches::correctionRapide()
{
    GenerateurScripte gen{questionsNumerotees(40), {}};
    SourceFiche s = source(TypeFiche::Rapide, gen);
    s.tirer = [&gen](Random &) {
        QuestionFiche q = gen();
        // appels is already 1 right after the first call, so only Q01 gets ",5 ". On the
        // correction it is printed as "0,5".
        q.reponse = gen.appels == 1 ? QStringLiteral(",5 ") : QStringLiteral("42 ");
        return q;
    };
    FluxEnregistre flux;
    TirageFiche tirage;
    tirage.numero = 7;
    imprimerQuestions(flux, s, tirage);
    FluxEnregistre correction;
    imprimerCorrection(correction, s, tirage);
    const QStringList r = FluxEnregistre::resume(correction.pas());
    // The correction banner takes the place of the name line. In the Rapide layout it is indented
    // by 38 spaces.
    QCOMPARE(r[6], QString("Times New Roman 10 --- «") + QString(38, ' ') + "*** CORRECTION ***» ligne");
    // The correction has one more header step than the sheet, so its first row starts at index 9
    // instead of 8.
    QCOMPARE(r.mid(9, 7), QStringList({
                              "Arial 12 G-- «   Q01» reste",
                              "Arial 12 --- « :   <1>  » reste",
                              "Arial 12 GIS «  0,5       » reste",
                              "Arial 12 --- «    » zone",
                              "Arial 12 G-- «   Q21» reste",
                              "Arial 12 --- « :   <2>  » reste",
                              "Arial 12 GIS «  42     » ligne",
                          }));
}

void TestFiches::ficheEfficaceDivision()
{
    GenerateurScripte gen{{"125 : 7 =", "90 : 4 ="}, {}};
    for (int i = 0; i < 30; ++i)
        gen.questions << QStringLiteral("%1 : 3 =").arg(1000 + i);
    SourceFiche s = source(TypeFiche::Efficace, gen);
    // secondSigne is printed in the middle of the blank, with 15 spaces on each side.
    s.secondSigne = "reste";
    s.titre = [] { return QStringLiteral("Divisions euclidiennes"); };
    FluxEnregistre flux;
    TirageFiche tirage;
    imprimerQuestions(flux, s, tirage);
    const QStringList r = FluxEnregistre::resume(flux.pas());
    // The single-column Efficace header is indented less than the two-column Rapide one, and its
    // name line has no indent and a shorter rule.
    QCOMPARE(r[1], QStringLiteral("Times New Roman 20 G-- «      M a T h S   à   Z o U m» ligne"));
    QCOMPARE(r[2], QStringLiteral("Times New Roman 18 G-- «         Divisions euclidiennes» ligne"));
    QCOMPARE(r[6], QStringLiteral("Times New Roman 14 --- «NOM Prénom : ___________________________» ligne"));
    QCOMPARE(r.mid(8, 4), QStringList({"Arial 12 G-- «   Q01» reste", "Arial 12 --- « :   125 : 7 =  » reste",
                                       "Arial 12 -IS «" + QString(15, ' ') + "reste" + QString(15, ' ') + "» ligne",
                                       "Arial 16 --- «» ligne"}));
    // Efficace has 20 slots. Only 20 of the 32 supplied questions are printed.
    QCOMPARE(FluxEnregistre::texteImprime(flux.pas()).count("   Q"), 20);
}

void TestFiches::ficheProgressive()
{
    GenerateurScripte gen{questionsNumerotees(40), {}};
    SourceFiche s = source(TypeFiche::Progressive, gen);
    QList<int> etapes;
    QList<int> appelsAvantEtape;
    // The level step is called once per row with its rank. The call counts 0, 2, 4 recorded before
    // the first three steps show that each row draws its two questions after its step.
    s.etapeNiveau = [&](int rang) {
        etapes << rang;
        appelsAvantEtape << gen.appels;
    };
    FluxEnregistre flux;
    TirageFiche tirage;
    imprimerQuestions(flux, s, tirage);
    QCOMPARE(etapes.size(), 20);
    QCOMPARE(appelsAvantEtape.mid(0, 3), QList<int>({0, 2, 4}));
    QCOMPARE(tirage.questions[0], QStringLiteral("<1>"));
    // Unlike the Rapide order, the progressive sheet fills slots in row order, so slot 2 is the
    // right half of row 1.
    QCOMPARE(tirage.questions[1], QStringLiteral("<2>")); // slot 2 is the right of row 1
    const QStringList lignes = lignesImprimees(flux.pas());
    // The progressive title line is centred with 31 spaces on the sheet and 30 on its correction.
    QCOMPARE(lignes[3], QString(31, ' ') + "Fiche progressive");
    FluxEnregistre correction;
    imprimerCorrection(correction, s, tirage);
    QCOMPARE(lignesImprimees(correction.pas())[3], QString(30, ' ') + "Fiche progressive");
}

void TestFiches::correctionQuizzEtBlancsNegatifs()
{
    // 62 characters, above the 50 past which the blank shrinks to its minimum.
    const QString longue = QString(60, 'x') + " ?";
    GenerateurScripte gen{{longue, "Capitale de la France ?"}, {}};
    for (int i = 0; i < 40; ++i)
        gen.questions << QStringLiteral("question %1 ?").arg(i + 100);
    FluxEnregistre flux;
    TirageFiche tirage;
    const SourceFiche s = source(TypeFiche::Quizz, gen);
    imprimerQuestions(flux, s, tirage);
    const QStringList r = FluxEnregistre::resume(flux.pas());
    QCOMPARE(r[10],
             QStringLiteral("Arial 12 -IS «") + QString(12, ' ') + "» reste"); // over 50 characters: the minimum blank
    QCOMPARE(r[11], QStringLiteral("Arial 12 --- « » zone"));
    FluxEnregistre correction;
    imprimerCorrection(correction, s, tirage);
    const QStringList c = FluxEnregistre::resume(correction.pas());
    // The Quizz correction banner is indented by 28 spaces, against 38 for Rapide.
    QCOMPARE(c[6], QString("Times New Roman 10 --- «") + QString(28, ' ') + "*** CORRECTION ***» ligne");
    QCOMPARE(c[11], QStringLiteral("Arial 12 GIS «  r") + longue + "» zone");
    QCOMPARE(c[14], QStringLiteral("Arial 12 GIS «  rCapitale de la France ?    » ligne"));
}

void TestFiches::correctionRefusee()
{
    TestContext t;
    GenerateurScripte gen{questionsNumerotees(40), {}};
    t.random.feed({0.5});
    // No answer is scripted for the correction question here, and only the sheet is printed. The
    // fed draw of 0.5 gives the number seen in the document name.
    QVERIFY(imprimerFiche(t.ctx, source(TypeFiche::Rapide, gen)));
    QCOMPARE(t.printer.documents, QStringList({"fiche-14999"}));
    QCOMPARE(t.messages.shown.size(), 1);
    QCOMPARE(t.messages.shown[0].text, QStringLiteral("voulez-vous imprimer la fiche de correction ?"));
    QCOMPARE(t.messages.shown[0].buttons, Boutons::OuiNon);

    t.messages.answer(Reponse::Oui);
    // With nothing left to feed, the second sheet is numbered 0, and the Oui answer adds its
    // correction.
    QVERIFY(imprimerFiche(t.ctx, source(TypeFiche::Rapide, gen)));
    QCOMPARE(t.printer.documents.mid(1), QStringList({"fiche-0", "correction-0"}));
    // Jobs 0 and 1 are the two sheets and job 2 is the correction, which carries the same sheet
    // number.
    QVERIFY(FluxEnregistre::texteImprime(*t.printer.travaux[2]).contains("(fiche n°0)"));
}

void TestFiches::impressionEchouee()
{
    TestContext t;
    t.printer.reussite = false;
    GenerateurScripte gen{questionsNumerotees(40), {}};
    // A failed print makes imprimerFiche return false after one job, and only the error message is
    // shown, so the correction question is never asked.
    QVERIFY(!imprimerFiche(t.ctx, source(TypeFiche::Rapide, gen)));
    QCOMPARE(t.messages.texts(), QStringList({"L'impression de la fiche a échoué : la fiche est abandonnée."}));
    QCOMPARE(t.printer.documents.size(), 1);
}

void TestFiches::fichierTexteRapideAvecCorrection()
{
    TestContext t;
    GenerateurScripte gen{{"7 x 6 =", "1,5 m =", "0,5 x 1 ="}, {"", "cm", ""}};
    SourceFiche s = source(TypeFiche::Rapide, gen);
    s.tirer = [&gen](Random &) {
        QuestionFiche q = gen();
        // appels equals 3 right after the third call, so only the third draw answers ",5 ". The
        // others answer 42 followed by the question's unit.
        q.reponse = gen.appels == 3 ? QStringLiteral(",5 ") : QStringLiteral("42 ") + q.unite;
        return q;
    };
    // This draw gives the number 29 written twice in the file, once on the sheet and once on the
    // correction.
    t.random.feed({0.001});
    t.messages.answer(Reponse::Oui);
    QVERIFY(genererFichierTexte(t.ctx, s));
    QStringList attendu = {"",
                           "M a T h S   à   Z o U m",
                           "",
                           "Tables de Multiplication",
                           "",
                           "Niveau : 2",
                           "(fiche n°29)",
                           "",
                           "",
                           "NOM Prénom : ___________________________",
                           ""};
    // The blank in the text file is 30 spaces, with the unit, if any, written right after it.
    attendu << "   Q01 :   7 x 6 =  " + QString(30, ' ') << "";
    attendu << "   Q02 :   1,5 m =  " + QString(30, ' ') + "cm"
            << "";
    // Three distinct questions exist, so the fourth draw repeats the third and the budget runs out
    // there.
    attendu << "   Q03 :   0,5 x 1 =  " + QString(30, ' ') << "";
    attendu << "";
    attendu << ""
            << "(fiche n°29)"
            << ""
            << "*** CORRECTION ***"
            << ""
            << "";
    attendu << "   Q01 :   7 x 6 =    42     "
            << "";
    attendu << "   Q02 :   1,5 m =    42 cm    "
            << "";
    attendu << "   Q03 :   0,5 x 1 =    0,5     "
            << "";
    attendu << "   Q04 :   0,5 x 1 =" + QString(8, ' ') << ""; // the slot where the budget ran out
    for (int i = 5; i <= 20; ++i)
        attendu << QStringLiteral("   Q%1 :").arg(i, 2, 10, QChar('0')) + QString(11, ' ') << "";
    attendu << "" << lignePied();
    QCOMPARE(fileBytes("fiche.txt"), crlf(attendu));
    // The finished file is handed to the launcher to be edited.
    QCOMPARE(t.launcher.launched, QStringList({"edit:fiche.txt"}));
    // The sheet and its correction follow each other in one text file with no form feed between
    // them.
    QVERIFY(!fileBytes("fiche.txt").contains('\f'));
}

void TestFiches::fichierTexteEfficaceSansCorrection()
{
    TestContext t;
    GenerateurScripte gen{{"12 / 18 ="}, {}};
    SourceFiche s = source(TypeFiche::Efficace, gen);
    s.secondSigne = "/";
    s.titre = [] { return QStringLiteral("Simplification de fractions"); };
    // No answer is scripted, so no correction is appended. This file also starts directly with the
    // title line, with no leading empty line.
    QVERIFY(genererFichierTexte(t.ctx, s));
    const QStringList attendu = {"M a T h S   à   Z o U m",
                                 "",
                                 "Simplification de fractions",
                                 "",
                                 "Niveau : 2",
                                 "(fiche n°0)",
                                 "",
                                 "",
                                 "NOM Prénom : ___________________________",
                                 "",
                                 "",
                                 "   Q01 :   12 / 18 =  " + QString(15, ' ') + "/" + QString(15, ' '),
                                 "",
                                 "",
                                 lignePied()};
    QCOMPARE(fileBytes("fiche.txt"), crlf(attendu));
}

void TestFiches::fichierTexteRemplaceEtEchec()
{
    TestContext t;
    GenerateurScripte gen{questionsNumerotees(40), {}};
    // An existing file of 500 lines under an upper-case name. The new sheet must leave none of its
    // old content.
    QVERIFY(TextFiles::replaceLines("FICHE.TXT", QStringList(500, "ancien contenu")));
    QVERIFY(genererFichierTexte(t.ctx, source(TypeFiche::Quizz, gen)));
    QVERIFY(!fileBytes("FICHE.TXT").contains("ancien"));
    QVERIFY(fileBytes("FICHE.TXT").contains("   Q20 :   <20>  "));

    QVERIFY(QFile::remove("FICHE.TXT"));
    // A directory named fiche.txt makes the write fail. genererFichierTexte then returns false,
    // shows the message and launches nothing.
    QVERIFY(QDir().mkdir("fiche.txt"));
    t.launcher.launched.clear();
    QVERIFY(!genererFichierTexte(t.ctx, source(TypeFiche::Quizz, gen)));
    QCOMPARE(t.messages.last(), QStringLiteral("Impossible d'écrire le fichier fiche.txt : la fiche est abandonnée."));
    QVERIFY(t.launcher.launched.isEmpty());
}

void TestFiches::pdfLisible()
{
    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    if (pdftotext.isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");
    TestContext t;
    GenerateurScripte gen{questionsNumerotees(40), {}};
    TirageFiche tirage;
    tirage.numero = 4242;
    {
        auto flux = fluxPdf("fiche.pdf");
        imprimerQuestions(*flux, source(TypeFiche::Rapide, gen), tirage);
        QVERIFY(flux->terminer());
    }
    QProcess p;
    p.start(pdftotext, {"-layout", "fiche.pdf", "-"});
    QVERIFY(p.waitForFinished(30000));
    const QString texte = QString::fromUtf8(p.readAllStandardOutput());
    // The title is printed with spaced letters, so it is compared with all spaces removed.
    QVERIFY2(QString(texte).remove(' ').contains(QStringLiteral("MaThSàZoUm")), qPrintable(texte));
    QVERIFY(texte.contains(QStringLiteral("Tables de Multiplication")));
    QVERIFY(texte.contains(QStringLiteral("Niveau : 2")));
    QVERIFY(texte.contains(QStringLiteral("(fiche n°4242)")));
    QVERIFY(texte.contains(QStringLiteral("NOM Prénom")));
    QVERIFY(texte.contains(QStringLiteral("Q01 :")));
    QVERIFY(texte.contains(QStringLiteral("<40>")));
}

// With no printer, each sheet is named to the teacher as it is written, and the PDF viewer opens
// only once the correction question has been answered: it would cover the question otherwise.
void TestFiches::pdfOuvertApresLesQuestions()
{
    auto *imprimantes = Modules::charger<ModuleImprimante>(nomModuleImprimante());
    QVERIFY(imprimantes);
    // The check only makes sense when no default printer exists, because ImprimanteSysteme then
    // writes each job to a PDF file.
    if (imprimantes->imprimanteParDefaut("essai", kMargeFeuilleMm))
        QSKIP("a printer is installed here: the sheets would go to it");
    TestContext t;
    ImprimanteSysteme imprimante(t.messages, t.launcher);
    t.ctx.printer = &imprimante;
    GenerateurScripte gen{questionsNumerotees(40), {}};
    t.random.feed({0.5});
    // Ok acknowledges the box naming the sheet's PDF, and Oui accepts the correction.
    t.messages.answer(Reponse::Ok);
    t.messages.answer(Reponse::Oui);
    QList<qsizetype> ouvertsPendantLesBoites;
    // Records how many files had been launched at the moment each message box appeared.
    t.messages.onShown = [&](const ScriptedMessages::Shown &) {
        ouvertsPendantLesBoites << t.launcher.launched.size();
    };
    QVERIFY(imprimerFiche(t.ctx, source(TypeFiche::Rapide, gen)));
    QCOMPARE(t.messages.shown.size(), 3);
    QVERIFY(t.messages.shown[0].text.contains(QStringLiteral("fiche-14999.pdf")));
    QCOMPARE(t.messages.shown[0].icon, Icone::Information);
    QCOMPARE(t.messages.shown[1].text, QStringLiteral("voulez-vous imprimer la fiche de correction ?"));
    QVERIFY(t.messages.shown[2].text.contains(QStringLiteral("correction-14999.pdf")));
    // Zero at all three boxes shows that no viewer opened before the last box. Both files open
    // only after imprimerFiche returns.
    QCOMPARE(ouvertsPendantLesBoites, QList<qsizetype>({0, 0, 0}));
    QCOMPARE(t.launcher.launched, QStringList({"open:" + QFileInfo("fiche-14999.pdf").absoluteFilePath(),
                                               "open:" + QFileInfo("correction-14999.pdf").absoluteFilePath()}));
}

// Two questions a row stand in two columns, each question with its blank; single rows take the width.
void TestFiches::colonnesDesRangs()
{
    for (const TypeFiche type : {TypeFiche::Rapide, TypeFiche::Efficace}) {
        GenerateurScripte gen{questionsNumerotees(40), {}};
        FluxEnregistre flux;
        TirageFiche tirage;
        imprimerQuestions(flux, source(type, gen), tirage);
        for (const FluxEnregistre::Pas &p : flux.pas()) {
            PrintFlow::Colonne attendue; // the header and the foot span the width
            if (p.texte.startsWith("   Q") && type != TypeFiche::Efficace)
                attendue = {p.texte.mid(4).toInt() > 20 ? 1 : 0, 2};
            // Only question numbers, non-Arial header lines and the Arial 6 foot are checked. The
            // question text and blank steps are left out.
            if (p.texte.startsWith("   Q") || p.police.nom != QLatin1String("Arial") || p.police.taille == 6)
                QVERIFY2(p.colonne == attendue, qPrintable(p.texte));
        }
        // The last step, the foot, is always full width.
        QCOMPARE(flux.pas().last().colonne, PrintFlow::Colonne{});
    }
}

// QTEST_MAIN supplies main. The moc include is needed because the Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(TestFiches)
#include "test_fiches.moc"
