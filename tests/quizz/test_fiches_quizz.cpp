/*
 * Checks the teacher's worksheets built from a quiz: the printed sheet with its correction, the
 * text-file sheet opened in an editor, and the buttons and menu that reach them in teacher mode.
 * It also checks that making a sheet leaves the running game untouched. Banc writes a 400-pair
 * quiz and registers real level and quiz windows. It then launches the quiz at level 1 with a
 * thousand queued draws, so each test starts from the same window. The printed jobs and the
 * written file are parsed back into lines and matched to the expected question-answer pairs.
 */
#include "levels/form_niveau.h"
#include "quizz/fiches_quizz.h"
#include "quizz/form_quizz.h"
#include "shell/platform/impression.h"
#include "shell/platform/textfiles.h"
#include "support/test_context.h"

#include "support/feuilles.h"

#include <QAction>
#include <QFile>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <algorithm>

namespace {

// 400 pairs give level 1 a quarter of 100 questions, more than the forty a paper sheet needs.
constexpr int kPaires = 400; // level 1 draws among the first 100

// Question i of the quiz and the answer the sheet must give for it: a text, or a number written
// with the decimal comma. Every seventh question is too long for a blank.
QString question(int i)
{
    // One question in seven is longer than 50 characters, so the blank reaches its minimum width.
    if (i % 7 == 0)
        return QStringLiteral("Question n°%1, bien trop longue pour laisser la place à un blanc ?").arg(i);
    return QStringLiteral("Capitale n°%1 ?").arg(i);
}
// An odd i gives a text answer. An even i gives the number i/2 and a half with a comma, so i = 4
// gives "2,5".
QString reponse(int i) { return i % 2 ? QStringLiteral("Réponse %1").arg(i) : QStringLiteral("%1,5").arg(i / 2); }

void ecrireQuizz(const QString &fichier)
{
    QStringList lignes;
    for (int i = 1; i <= kPaires; ++i)
        lignes << (i % 2 ? QStringLiteral("\"%1\",\"%2\"").arg(question(i), reponse(i))
                         : QStringLiteral("\"%1\",%2.5").arg(question(i)).arg(i / 2));
    QVERIFY(TextFiles::replaceLines(fichier, lignes));
}

// The quiz window launched from the main window on Capitales.qiz, at level 1.
struct Banc {
    TestContext t;
    Form_Quizz *w = nullptr;
    QHash<QString, QString> reponses; // question text on the sheet -> answer text of the correction

    Banc()
    {
        ecrireQuizz(QStringLiteral("Capitales.qiz"));
        // Only the first quarter is keyed, so any question outside level 1's quarter fails the
        // lookup. Keys and values carry the " : " and the trailing blank the sheet prints.
        for (int i = 1; i <= kPaires / 4; ++i)
            reponses.insert(question(i) + QStringLiteral(" : "), reponse(i) + QLatin1Char(' '));
        t.etat.No_Module = 24;
        t.etat.Nom_Joueur[1] = QStringLiteral("Léa");
        t.windows.add(WindowId::Niveau, [](AppContext &c) { return new Form_Niveau(c); });
        t.windows.add(WindowId::Quizz, [](AppContext &c) { return new Form_Quizz(c); });
        // Showing the modal window instead of running it lets the level chooser apply its tag
        // without blocking.
        t.onModal = [](QWidget *fenetre) { fenetre->show(); }; // the level chooser applies its tag at once
        // Enough draws are queued for the game's question and for the sheet's choice of questions.
        t.random.feed(tirages(1000));
        w = t.windows.get<Form_Quizz>(WindowId::Quizz);
        w->choisirFichierQuizz(QStringLiteral("Capitales.qiz"));
        w->activer();
    }
    // Returns the recorded steps of print job i, in the order the printer received them.
    const QList<FluxEnregistre::Pas> &travail(int i) const { return *t.printer.travaux.at(i); }
};

} // namespace

class TestFichesQuizz : public QObject {
    Q_OBJECT
private slots:
    void fichePapier();
    void fichierTexte();
    void boutonsEtMenuDuMaitre();
    void ficheSansToucherALaPartie();
};

// Forty different questions of the level's quarter, each followed by its blank, and the
// correction with each question's own answer.
void TestFichesQuizz::fichePapier()
{
    Banc b;
    QCOMPARE(b.w->Niveau()->text(), QStringLiteral("1"));
    const QString questionDuJeu = b.w->Question()->text();
    // The queued reply answers the next message box the sheet shows.
    b.t.messages.answer(Reponse::Oui);
    QVERIFY(imprimerFicheQuizz(b.t.ctx, b.w->quizz(), *b.w));
    // Job 0 is the sheet and job 1 its correction.
    QCOMPARE(b.t.printer.travaux.size(), 2);
    const QString entete = FluxEnregistre::texteImprime(b.travail(0));
    // The level line is preceded by 26 spaces.
    QVERIFY(entete.contains(QString(26, ' ') + QStringLiteral("Niveau : 1\n")));
    QVERIFY(entete.contains(QStringLiteral("Capitales\n")));

    const QList<Ligne> questions = lignes(b.travail(0));
    const QList<Ligne> corrections = lignes(b.travail(1));
    QCOMPARE(questions.size(), 40);
    QCOMPARE(corrections.size(), 40);
    QStringList vues;
    for (const Ligne &l : questions) {
        QVERIFY2(b.reponses.contains(l.question), qPrintable(l.question));
        QVERIFY2(!vues.contains(l.question), qPrintable(l.question));
        vues << l.question;
        // The blank is 50 minus the question's length, never below 12. "Capitale n°1 ? : " has 17
        // characters, so its blank is 33 spaces.
        QCOMPARE(l.suite, QString(std::max<qsizetype>(12, 50 - l.question.size()), ' ')); // never below 12
        QVERIFY(l.police.souligne && l.police.italique);
        const Ligne c = slot(corrections, l.slot);
        QCOMPARE(c.question, l.question);
        const QString a = b.reponses.value(l.question);
        // In slots 1 to 20 the question and the answer are padded to 50 columns together; from
        // slot 21 on, 4 blanks follow the answer.
        const qsizetype blancs = l.slot <= 20 ? std::max<qsizetype>(0, 50 - l.question.size() - a.size()) : 4;
        QCOMPARE(c.suite, QStringLiteral("  ") + a + QString(blancs, ' '));
    }
    // At least one printed question must pass 50 characters, so the 12-space floor was exercised.
    QVERIFY(std::any_of(vues.begin(), vues.end(), [](const QString &q) { return q.size() > 50; }));
    // The game is left as it was: its question and its counter.
    QCOMPARE(b.w->Question()->text(), questionDuJeu);
    QCOMPARE(b.w->Nb_Calculs()->text(), QStringLiteral("1"));
}

void TestFichesQuizz::fichierTexte()
{
    Banc b;
    b.t.messages.answer(Reponse::Oui);
    QVERIFY(genererFichierQuizz(b.t.ctx, b.w->quizz(), *b.w));
    // The pattern cuts each line of the text file after its "question ? : " part.
    const FichierFiche fichier = lireFichierFiche(QStringLiteral("(.*? \\? : )"));
    // The text file holds 20 questions, each followed by a 30-space blank. Each correction gives
    // the answer between two leading and four trailing blanks.
    QCOMPARE(fichier.questions.size(), 20);
    QCOMPARE(fichier.corrections.size(), 20);
    for (const Ligne &l : fichier.questions) {
        QVERIFY2(b.reponses.contains(l.question), qPrintable(l.question));
        QCOMPARE(l.suite, QString(30, ' '));
        QCOMPARE(slot(fichier.corrections, l.slot).suite, QStringLiteral("  ") + b.reponses.value(l.question) + "    ");
    }
    // The file begins with the spaced-out title in Windows-1252, a blank line and the quiz name,
    // all with CR LF ends.
    QVERIFY(fileBytes(QStringLiteral("fiche.txt")).startsWith("M a T h S   \xe0   Z o U m\r\n\r\nCapitales\r\n"));
    QCOMPARE(b.t.launcher.launched, QStringList({QStringLiteral("edit:fiche.txt")}));
}

void TestFichesQuizz::boutonsEtMenuDuMaitre()
{
    Banc b;
    // The buttons stay hidden until Mode_Maitre is set and the window is activated again.
    QVERIFY(b.w->Bouton_Fiche()->isHidden());
    QVERIFY(b.w->Bouton_Fichier()->isHidden());
    b.t.etat.Mode_Maitre = 1;
    b.w->activer();
    QVERIFY(!b.w->Bouton_Fiche()->isHidden());
    QVERIFY(!b.w->Bouton_Fichier()->isHidden());

    const auto action = [&](const char *nom) { return b.w->Mnu_Maitre()->findChild<QAction *>(QLatin1String(nom)); };
    QVERIFY(action("SbMnu_Fiche_Papier") && action("SbMnu_Fiche_Texte"));
    QCOMPARE(action("SbMnu_Fiche_Papier")->text(), QStringLiteral("Fiche Papier"));
    QCOMPARE(action("SbMnu_Fiche_Texte")->text(), QStringLiteral("Fiche Texte"));
    b.w->Bouton_Fiche()->click();
    action("SbMnu_Fiche_Papier")->trigger();
    // After the button and the menu entry, two jobs are recorded, each opening on a question from
    // level 1's quarter.
    QCOMPARE(b.t.printer.travaux.size(), 2);
    for (int i = 0; i < 2; ++i)
        QVERIFY(b.reponses.contains(lignes(b.travail(i)).first().question));
    b.w->Bouton_Fichier()->click();
    // The file written through the button is removed, so its reappearance proves the menu entry
    // writes it again.
    QVERIFY(QFile::remove(QStringLiteral("fiche.txt")));
    action("SbMnu_Fiche_Texte")->trigger();
    QVERIFY(QFile::exists(QStringLiteral("fiche.txt")));
    QCOMPARE(b.t.launcher.launched, QStringList(2, QStringLiteral("edit:fiche.txt")));
}

// The teacher prints a sheet on the rules of a new game, then the pupil plays: the game starts at
// question 1, and its first answer comes after the header that names the pupil.
void TestFichesQuizz::ficheSansToucherALaPartie()
{
    Banc b;
    // Setting Fichier_Reponses makes the game write the pupil's answers to this file.
    b.t.etat.Fichier_Reponses = QStringLiteral("Rep-Léa--05-03-06.MAT");
    b.t.etat.Mode_Maitre = 1;
    b.w->activer();
    b.w->show();
    QVERIFY(QTest::qWaitForWindowActive(b.w));
    QVERIFY(b.w->regleOuverte());
    // With Non as the reply, only one print job is recorded.
    b.t.messages.answer(Reponse::Non);
    QTest::mouseClick(b.w->Bouton_Fiche(), Qt::LeftButton);
    QCOMPARE(b.t.printer.travaux.size(), 1);

    QTest::mouseClick(b.w->Bouton_Jouer(), Qt::LeftButton);
    // Printing did not draw a question: the counter is still 1 once play starts.
    QCOMPARE(b.w->Nb_Calculs()->text(), QStringLiteral("1"));
    QTest::keyClicks(b.w->Reponse_Eleve(), QStringLiteral("Paris"));
    QTest::keyClick(b.w->Reponse_Eleve(), Qt::Key_Return);
    const QByteArray reponses = fileBytes(QStringLiteral("Rep-Léa--05-03-06.MAT"));
    // The answers file opens with a dashed line and the game's title and date, ahead of any
    // answer.
    QVERIFY2(reponses.startsWith(QByteArray(42, '-') + "\r\nMaths \xe0 Zoum... [Quizz - Capitales.qiz] du 05/03/06"),
             reponses.constData());
    QVERIFY(reponses.contains("  Joueur 1 :    L\xe9"
                              "a\r\n"));
}

QTEST_MAIN(TestFichesQuizz)
#include "test_fiches_quizz.moc"
