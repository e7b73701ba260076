/*
 * Drives the projection window Form_Affichage through key presses, button clicks, list choices and
 * the main window's menu, inside a scripted TestContext whose state tags, message list and modal
 * records the checks read back. Each test writes its interro file with ecrireFichier and
 * lignesTest before Activation or a showing, because the window reads the file at those moments.
 * F10 and F9 move between tests, F1 steps through the questions, F2 through the correction, F5
 * clears, F7 and F8 resize the question's font, and Escape hides. Expected texts come from enonce
 * and solution, so every check follows what those fixtures write.
 */
#include "app/enregistrement.h"
#include "app/form_chiffrix.h"
#include "helpers/fixtures_interros.h"
#include "projection/form_affichage.h"
#include "shell/ui.h"
#include "support/test_context.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <memory>

namespace {

// Shown each time a read meets the end of the file or finds no file; tests count how often it
// appears to tell which reads failed.
const QString kPb = QStringLiteral("pb de chargement du questionnaire");

// A projection window in a scripted context; the test files are written beforehand.
struct Banc {
    TestContext t;
    // Built from t.ctx, so f must stay declared after t: members are built in declaration order
    // and destroyed in reverse, so the window never outlives its context.
    std::unique_ptr<Form_Affichage> f;

    Banc() : f(std::make_unique<Form_Affichage>(t.ctx)) {}

    // Labels are looked up by object name; a wrong name gives a null pointer, and the test crashes
    // instead of failing.
    QString texte(const char *nom) const { return f->findChild<QLabel *>(nom)->text(); }
    QComboBox *combo() const { return f->findChild<QComboBox *>("Combo_Modules"); }
    // The list's entries in order, one per test title found in the file.
    QStringList titres() const
    {
        QStringList liste;
        for (int i = 0; i < combo()->count(); ++i)
            liste << combo()->itemText(i);
        return liste;
    }
    // Each press goes to the window itself, not to a focused control.
    void touche(Qt::Key k, int fois = 1)
    {
        for (int i = 0; i < fois; ++i)
            QTest::keyClick(f.get(), k);
    }
    void verifierAffiche(const QString &tortue, const QString &question, const QString &reponse) const
    {
        QCOMPARE(texte("Label_Tortue"), tortue);
        QCOMPARE(texte("Label_Question"), question);
        QCOMPARE(texte("Label_Reponse"), reponse);
    }
};

} // namespace

class TestFormAffichage : public QObject {
    Q_OBJECT
private slots:
    void troisTests();
    void dernierTestIncomplet();
    void interroCoupeeCourte();
    void fichierAbsent();
    void questionsPuisCorrige();
    void reponseJusteApresUneQuestion();
    void policeDeLaQuestion();
    void boutonsEtTouchesDesControles();
    void ouvertureDepuisLaFenetrePrincipale();
};

void TestFormAffichage::troisTests()
{
    Banc b;
    ecrireFichier("interros.txt", lignesTest("A") + lignesTest("B") + lignesTest("C"));
    b.f->Activation();

    // With no tag set, Activation reads interros.txt and records that name in the shared state.
    QCOMPARE(b.t.etat.tags.Form_Affichage, QString("interros.txt"));
    QCOMPARE(b.titres(), (QStringList{"A", "B", "C"}));
    QCOMPARE(b.combo()->currentIndex(), 0);
    QCOMPARE(b.texte("Label_Titre"), QString("A"));
    // Enonces and Solutions are indexed from 1 to 10, one slot per question.
    QCOMPARE(b.f->questions().Enonces[1], enonce("A", 1));
    // A freshly loaded test shows nothing until F1 is pressed.
    b.verifierAffiche("", "", "");
    QVERIFY(b.t.messages.shown.isEmpty());

    // Two F10 presses go from A to C; the third keeps C, because F10 stops at the last entry
    // instead of wrapping.
    b.touche(Qt::Key_F10, 2);
    QCOMPARE(b.texte("Label_Titre"), QString("C"));
    QCOMPARE(b.f->questions().Solutions[10], solution("C", 10));
    b.touche(Qt::Key_F10);
    QCOMPARE(b.combo()->currentIndex(), 2);
    QCOMPARE(b.texte("Label_Titre"), QString("C"));

    // F9 walks back the same way: one press from C gives B, and two more stop at A.
    b.touche(Qt::Key_F9);
    QCOMPARE(b.combo()->currentIndex(), 1);
    QCOMPARE(b.texte("Label_Titre"), QString("B"));
    QCOMPARE(b.f->questions().Enonces[7], enonce("B", 7));
    b.touche(Qt::Key_F9, 2);
    QCOMPARE(b.combo()->currentIndex(), 0);
    QCOMPARE(b.texte("Label_Titre"), QString("A"));

    // A choice in the list loads that test and resets the display.
    b.touche(Qt::Key_F1, 3);
    // The three F1 presses moved the display on, so this choice must bring No_Question back to 0.
    // The signal is emitted directly because setCurrentIndex would not emit activated.
    emit b.combo()->activated(2);
    QCOMPARE(b.texte("Label_Titre"), QString("C"));
    QCOMPARE(b.f->No_Question(), 0);
    QCOMPARE(b.texte("Label_No_Question"), QString());

    // Every showing reads the file again from its first test.
    b.f->Activation();
    // The earlier choice of C is not kept; a new Activation starts again at the first entry.
    QCOMPARE(b.texte("Label_Titre"), QString("A"));
    QCOMPARE(b.combo()->currentIndex(), 0);
    QVERIFY(b.t.messages.shown.isEmpty());
}

void TestFormAffichage::dernierTestIncomplet()
{
    Banc b;
    // B holds only 9 pairs, so listing the tests meets the end of the file and reports once, yet
    // still lists B.
    ecrireFichier("interros.txt", lignesTest("A") + lignesTest("B", 9));
    b.f->Activation();
    QCOMPARE(b.titres(), (QStringList{"A", "B"}));
    QCOMPARE(b.t.messages.texts(), QStringList{kPb});
    QCOMPARE(b.texte("Label_Titre"), QString("A"));

    b.touche(Qt::Key_F10);
    // Loading B reads it again and reports a second time.
    QCOMPARE(b.t.messages.texts(), (QStringList{kPb, kPb}));
    QCOMPARE(b.texte("Label_Titre"), QString("B"));
    // Eleven F1 presses reach question 10, since the first only shows "Prêts". Loading B left slot
    // 10 as it was, so it still holds A's tenth question.
    b.touche(Qt::Key_F1, 11);
    QCOMPARE(b.texte("Label_Question"), enonce("A", 10)); // the missing tenth question
    b.touche(Qt::Key_F2);
    QCOMPARE(b.texte("Label_Reponse"), solution("A", 10));
}

void TestFormAffichage::interroCoupeeCourte()
{
    Banc b;
    // Seven pairs and a preset tag: Activation reads the tagged file instead of interros.txt and
    // keeps the tag.
    ecrireFichier("interro.txt", lignesTest("Calcul Mental", 7));
    b.t.etat.tags.Form_Affichage = "interro.txt";
    b.f->Activation();
    // Listing, first test and selection each met the end of the file.
    QCOMPARE(b.t.messages.texts(), (QStringList{kPb, kPb, kPb}));
    QCOMPARE(b.titres(), QStringList{"Calcul Mental"});
    QCOMPARE(b.texte("Label_Titre"), QString("Calcul Mental"));
    QCOMPARE(b.f->questions().Enonces[7], enonce("Calcul Mental", 7));
    // Slots past the seventh stay empty because no earlier test filled them.
    QCOMPARE(b.f->questions().Enonces[8], QString());
    QCOMPARE(b.t.etat.tags.Form_Affichage, QString("interro.txt"));
}

void TestFormAffichage::fichierAbsent()
{
    Banc b;
    // No file is written, so listing the tests and loading the first both fail, and the list stays
    // empty.
    b.f->Activation();
    QCOMPARE(b.t.messages.texts(), (QStringList{kPb, kPb}));
    QCOMPARE(b.combo()->count(), 0);
    b.touche(Qt::Key_F10);
    b.touche(Qt::Key_F9);
    // With an empty list, F10 and F9 load nothing and add no message.
    QCOMPARE(b.t.messages.shown.size(), 2);
    // F1 still runs its sequence: the second press shows question 1 with an empty statement.
    b.touche(Qt::Key_F1, 2);
    b.verifierAffiche("Calculez de tête !", "", "");
    QCOMPARE(b.texte("Label_No_Question"), QString("Question n° 1"));
}

void TestFormAffichage::questionsPuisCorrige()
{
    Banc b;
    ecrireFichier("interros.txt", lignesTest("A"));
    b.f->Activation();

    // The first F1 only announces the start; question numbers begin with the second press.
    b.touche(Qt::Key_F1);
    b.verifierAffiche("Prêts", "", "");
    QCOMPARE(b.f->No_Question(), 0);
    for (int i = 1; i <= 10; ++i) {
        b.touche(Qt::Key_F1);
        b.verifierAffiche("Calculez de tête !", enonce("A", i), "");
        QCOMPARE(b.texte("Label_No_Question"), QStringLiteral("Question n° %1").arg(i));
        QCOMPARE(b.f->No_Question(), i);
    }
    // Past question 10, F1 closes the interro and leaves the last question on screen.
    b.touche(Qt::Key_F1, 2);
    b.verifierAffiche("Posez vos crayons", enonce("A", 10), "");
    QCOMPARE(b.f->No_Question(), 10);

    // F5 clears every label and sets the question counter back to 0.
    b.touche(Qt::Key_F5);
    b.verifierAffiche("", "", "");
    QCOMPARE(b.texte("Label_No_Question"), QString());
    QCOMPARE(b.f->No_Question(), 0);

    // Like F1, the first F2 only announces; each later press shows one question with its answer.
    b.touche(Qt::Key_F2);
    b.verifierAffiche("Voici la correction...", "", "");
    QCOMPARE(b.f->Correction_En_Cours(), 1);
    for (int i = 1; i <= 10; ++i) {
        b.touche(Qt::Key_F2);
        b.verifierAffiche("Voici la correction...", enonce("A", i), solution("A", i));
    }
    b.touche(Qt::Key_F2, 2);
    b.verifierAffiche("Posez vos crayons", enonce("A", 10), solution("A", 10));
    QCOMPARE(b.f->No_Question(), 10);
}

void TestFormAffichage::reponseJusteApresUneQuestion()
{
    Banc b;
    ecrireFichier("interros.txt", lignesTest("A"));
    b.f->Activation();
    // Four F1 presses reach question 3: one announcement, then questions 1 to 3.
    b.touche(Qt::Key_F1, 4);
    // F2 pressed in the middle of the questions shows the current question's answer instead of
    // starting the correction from question 1.
    b.touche(Qt::Key_F2);
    b.verifierAffiche("Voici la correction...", enonce("A", 3), solution("A", 3));
    QCOMPARE(b.f->No_Question(), 3);
    // F1 goes on to question 4 and leaves correction mode.
    b.touche(Qt::Key_F1);
    b.verifierAffiche("Calculez de tête !", enonce("A", 4), "");
    QCOMPARE(b.f->Correction_En_Cours(), 0);
}

void TestFormAffichage::policeDeLaQuestion()
{
    Banc b;
    auto *question = b.f->findChild<QLabel *>("Label_Question");
    auto *reponse = b.f->findChild<QLabel *>("Label_Reponse");
    b.f->resize(1920, 1080);
    b.f->disposer(); // a hidden window gets its resize event only when shown
    // Starting sizes: 72 points for the question, 90 for the answer, 48 for the title.
    QCOMPARE(question->font().pointSizeF(), 72.0);
    // Each F7 lowers the question by 2 points down to a floor of 12: press 30 reaches 72 - 60 =
    // 12, and presses 31 and 32 stay there.
    for (int fois = 1; fois <= 32; ++fois) {
        b.touche(Qt::Key_F7);
        QCOMPARE(question->font().pointSizeF(), std::max(72.0 - 2 * fois, 12.0));
    }
    // F7 changes only the question's font.
    QCOMPARE(reponse->font().pointSizeF(), 90.0);
    QCOMPARE(b.f->findChild<QLabel *>("Label_Titre")->font().pointSizeF(), 48.0);

    // A hundred F8 presses stop at a ceiling of 200.
    b.touche(Qt::Key_F8, 100);
    QCOMPARE(question->font().pointSizeF(), 200.0);
    // At the largest size the label grows so that the question is not cut.
    question->setText("8 x 7 =");
    b.touche(Qt::Key_F8);
    // The label must be at least as tall as its wrapped text and one line of its font, so the text
    // is not clipped.
    QVERIFY(question->height() >= question->heightForWidth(question->width()));
    QVERIFY(question->height() >= question->fontMetrics().height());
    QVERIFY(question->height() > twips(2175)); // taller than its design height
    // and the answer stands right below the question's lines,
    QCOMPARE(reponse->y(), question->y() + question->height());
    // but on a small screen the question is shown smaller, so that the answer stays above the bubble.
    b.f->resize(1024, 768);
    // Called again so that the 1024x768 size is laid out.
    b.f->disposer();
    const QLabel *bulle = b.f->findChild<QLabel *>("Image2");
    // The size only has to drop below 200, as far as the layout needs.
    QVERIFY(question->font().pointSizeF() < 200.0);
    QVERIFY(reponse->y() >= question->y() + question->heightForWidth(question->width()));
    QVERIFY(reponse->geometry().bottom() < bulle->y());

    // A question of 90 characters wraps: its answer neither touches it nor the bubble.
    question->setText(
        QString("Combien de centimètres carrés mesure l'aire d'un rectangle de 12 cm sur 5 cm exactement ?"));
    reponse->setText("60");
    b.touche(Qt::Key_F7, 100);
    b.touche(Qt::Key_F8, 10); // back to the design size, 72
    // At that size the 90-character question takes more than two lines.
    QVERIFY(question->heightForWidth(question->width()) > 2 * question->fontMetrics().height());
    QVERIFY(reponse->y() >= question->y() + question->heightForWidth(question->width()));
    QVERIFY(reponse->height() >= reponse->heightForWidth(reponse->width()));
    QVERIFY(reponse->geometry().bottom() < bulle->y());
    // The short question is restored for the final geometry check.
    question->setText("8 x 7 =");
    reponse->clear();

    // At the floor size the labels return to the height and position given by twips(2175) and
    // twips(3480).
    b.touche(Qt::Key_F7, 100);
    QCOMPARE(question->font().pointSizeF(), 12.0);
    QCOMPARE(question->height(), twips(2175));
    QCOMPARE(reponse->y(), twips(3480));
}

void TestFormAffichage::boutonsEtTouchesDesControles()
{
    Banc b;
    // Two tests, so that F10 has an entry to move to.
    ecrireFichier("interros.txt", lignesTest("A") + lignesTest("B"));
    // show is used instead of Activation: the showing itself must load the file.
    b.f->show();
    QVERIFY(b.f->isVisible());
    QCOMPARE(b.texte("Label_Titre"), QString("A")); // the showing ran the activation

    // A key that reaches a control is seen by the window first.
    QTest::keyClick(b.combo(), Qt::Key_F10);
    // F10 sent to the combo box still moves the window to test B.
    QCOMPARE(b.texte("Label_Titre"), QString("B"));
    QTest::keyClick(b.f->findChild<QPushButton *>("Bouton_RAZ"), Qt::Key_F1);
    QCOMPARE(b.texte("Label_Tortue"), QString("Prêts"));

    // Each button does what its key does: after "Prêts", Interro shows question 1 like F1,
    // Correction shows its answer like F2, Petit and Grand change the size by 2 like F7 and F8,
    // and RAZ clears like F5.
    b.f->findChild<QPushButton *>("Bouton_Interro")->click();
    QCOMPARE(b.texte("Label_Question"), enonce("B", 1));
    b.f->findChild<QPushButton *>("Bouton_Correction")->click();
    QCOMPARE(b.texte("Label_Reponse"), solution("B", 1));
    b.f->findChild<QPushButton *>("Bouton_Petit")->click();
    QCOMPARE(b.f->findChild<QLabel *>("Label_Question")->font().pointSizeF(), 70.0);
    b.f->findChild<QPushButton *>("Bouton_Grand")->click();
    QCOMPARE(b.f->findChild<QLabel *>("Label_Question")->font().pointSizeF(), 72.0);
    b.f->findChild<QPushButton *>("Bouton_RAZ")->click();
    b.verifierAffiche("", "", "");

    QTest::keyClick(b.combo(), Qt::Key_Escape);
    QVERIFY(!b.f->isVisible());
    // Showing the window again runs the activation again, so it returns to the first test, A.
    b.f->show();
    QVERIFY(b.f->isVisible());
    QCOMPARE(b.texte("Label_Titre"), QString("A"));
    b.f->findChild<QPushButton *>("Bouton_Quitter")->click();
    QVERIFY(!b.f->isVisible());
}

void TestFormAffichage::ouvertureDepuisLaFenetrePrincipale()
{
    TestContext t;
    // registerWindows puts the real window factories into t.windows, so the main window opens a
    // real Form_Affichage.
    registerWindows(t.windows);
    ecrireFichier("interros.txt", lignesTest("Tables") + lignesTest("Relatifs"));
    // Opening from the main menu replaces this tag with interros.txt, unlike a direct call to
    // Activation.
    t.etat.tags.Form_Affichage = "interro.txt"; // left by an earlier projection
    // The modal opener is replaced by a plain show, so the test continues without entering a modal
    // loop.
    t.onModal = [](QWidget *w) { w->show(); };
    Form_Chiffrix principale(t.ctx);

    QAction *menu = principale.findChild<QAction *>("SbMnu_Interro");
    QVERIFY(menu);
    menu->trigger();

    QCOMPARE(t.modalNames, QStringList{"Form_Affichage"});
    auto *f = qobject_cast<Form_Affichage *>(t.modalWindows.first());
    QVERIFY(f);
    QVERIFY(f->isVisible());
    QCOMPARE(t.etat.tags.Form_Affichage, QString("interros.txt"));
    QCOMPARE(f->findChild<QComboBox *>("Combo_Modules")->count(), 2);
    QCOMPARE(f->findChild<QLabel *>("Label_Titre")->text(), QString("Tables"));

    QVERIFY(f->windowFlags() & Qt::FramelessWindowHint);
    QVERIFY((f->windowFlags() & Qt::Tool) == Qt::Tool); // kept out of the task bar
    QVERIFY(f->windowState() & Qt::WindowFullScreen);
    // In full screen the geometry must match the screen that holds the window.
    QCOMPARE(f->geometry(), f->screen()->geometry());
    QCOMPARE(f->palette().color(QPalette::Window), QColor(Qt::black));
    QCOMPARE(f->windowTitle(), QString("Chiffrix-Présentation"));

    // The same window is shown again, not a new one.
    QTest::keyClick(f, Qt::Key_Escape);
    // Escape only hides the window; the second trigger records a second opening of the same
    // pointer.
    QVERIFY(!f->isVisible());
    menu->trigger();
    QCOMPARE(t.modalWindows.size(), 2);
    QCOMPARE(t.modalWindows[1], f);
}

QTEST_MAIN(TestFormAffichage)
#include "test_form_affichage.moc"
