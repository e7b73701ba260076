/*
 * Qt Test cases that drive the quick-calculation window, Form_Rapide, through keys, clicks,
 * scripted draws and a virtual clock, then check its labels, colours, message boxes and the files
 * it writes. Most cases build a Partie, which yields a window already playing its first question.
 * Before each answer, tables() or tirages() queues the factors of the question drawn next. taper()
 * types into the answer box, attendre() moves the clock on, and finir() plays a whole game. The
 * results are read back from the scripted message boxes, the launcher, EnAttente and the answers
 * and history files.
 */
#include "rapide/helpers/partie.h"
#include "support/disposition.h"

#include "levels/form_niveau.h"
#include "shell/activation.h"
#include "shell/en_attente.h"
#include "shell/etat_partage.h"
#include "shell/historique.h"
#include "shell/parametres_exercice.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// Name of the answers file the tests expect for the pupil of a Partie; it is read back with
// fileBytes and compared with crlf-joined lines, so every line ends in CRLF.
const QString kReponses = QStringLiteral("Rep-Léa--05-03-06.MAT");

// Reads the Window role of the widget's own palette, the role on which the verdict and warning
// colours are checked.
QColor fond(const QWidget *w) { return w->palette().color(QPalette::Window); }

// The application's Button colour, which partieComplete expects the window's background to return
// to after a restart.
QColor fondNormal() { return QApplication::palette().color(QPalette::Button); }

// isHidden rather than isVisible: a child of a window never shown on screen is never visible, but
// it is not hidden unless its own visibility was turned off.
bool montre(const QWidget *w) { return !w->isHidden(); }

} // namespace

// Each private slot is one test case, and QTEST_MAIN runs them in the order they are declared; a
// _data slot fills the rows of the case with the same name.
class TestFormRapide : public QObject {
    Q_OBJECT

private slots:
    void entreeDansLeModule();
    void entreeAvecLeChoixDuNiveau();
    void textesDeLaRegle_data();
    void textesDeLaRegle();
    void partieComplete();
    void verificationParLongueur();
    void validationParEntree();
    void annoncesPourLecteurDEcran();
    void virguleEtPoint();
    void signesRefuses();
    void reponseFausseEtQuestionRatee();
    void felicitationSelonLeTemps();
    void tropTard();
    void tempsAccorde_data();
    void tempsAccorde();
    void sansChronometre();
    void relireLaRegle();
    void verdicts_data();
    void verdicts();
    void erreursDEcritureUneFois();
    void cinqTentativesDeQuitter();
    void quitterPourDeBon();
    void touchesDuMaitre();
    void toucheF9();
    void dialoguesDeLaFenetre();
    void menuDuMaitre();
    void parametresImpossibles();
};

void TestFormRapide::entreeDansLeModule()
{
    // The default Partie is the multiplication tables at level 1, already playing, as the checks
    // below confirm.
    Partie p;
    Form_Rapide &w = *p.w;
    QCOMPARE(w.Label_Titre()->text(), QStringLiteral("Tables de Multiplication"));
    QCOMPARE(w.windowTitle(), QStringLiteral("Maths à Zoum... [Tables de Multiplication]"));
    // Level 1 is applied by a plain call: the chooser is neither asked for nor shown.
    QVERIFY(p.t.etat.tags.Form_Niveau.isEmpty());
    QVERIFY(p.t.modalNames.isEmpty());
    QVERIFY(!p.t.parametres.Recommencer);
    QCOMPARE(w.Label_Joueurs()->text(), QStringLiteral("Joueur : Léa"));
    QCOMPARE(w.Niveau()->text(), QStringLiteral("1"));
    QCOMPARE(w.Commentaire_Niveau()->text(), QStringLiteral("1- Doucement, je commence..."));
    // Playing: rules collapsed, clock running, the question on show.
    QVERIFY(w.regleRepliee());
    QVERIFY(!montre(w.Frame_Regle()));
    QVERIFY(montre(w.Bouton_Relire_Regle()));
    QVERIFY(w.Timer1()->isActive());
    // A 100 ms tick gives the tenths of a second that the time labels show, as in "2,4".
    QCOMPARE(w.Timer1()->interval(), 100);
    QCOMPARE(w.Nb_Rep()->text(), QStringLiteral("1"));
    // The operator label holds a bare "x", so the concatenation has no spaces; the first question
    // is always 1 x 1.
    QCOMPARE(w.Nb1()->text() + w.Operation()->text() + w.Nb2()->text() + w.Label2()->text(), QStringLiteral("1x1="));
    QVERIFY(!montre(w.Texte_Unite()));
    QVERIFY(!montre(w.Frame_Score(2)));
    // The teacher's buttons stay hidden while teacher mode is off.
    QVERIFY(!montre(w.Bouton_Fiche()));

    p.t.etat.Nom_Joueur[2] = QStringLiteral("Tom");
    // A second pupil named in the shared state is picked up by the next Activation: the label
    // turns plural and joins the two names.
    w.Activation();
    QCOMPARE(w.Label_Joueurs()->text(), QStringLiteral("Joueurs : Léa et Tom"));
}

// With the real level chooser: entering a module applies its level 1 at once, and the closing of
// the chooser restarts the game.
void TestFormRapide::entreeAvecLeChoixDuNiveau()
{
    // Built from a bare TestContext rather than a Partie, so that nothing is launched before the
    // shared level and parameters are set.
    TestContext t;
    t.windows.add(WindowId::Niveau, [](AppContext &c) { return new Form_Niveau(c); });
    t.etat.No_Module = 13;
    t.etat.Niveau_Actuel = 3;
    // A deliberately large value, so the check further down proves that applying level 1 overwrote
    // it with 10.
    t.parametres.Valeur_Maxi = QStringLiteral("999");
    t.windows.add(WindowId::Rapide, [](AppContext &c) { return new Form_Rapide(c); });
    Form_Rapide &w = *t.windows.get<Form_Rapide>(WindowId::Rapide);
    // Before any launch the window takes its level from Niveau_Actuel in the shared state.
    QCOMPARE(w.Niveau()->text(), QStringLiteral("3"));
    // A non-initial count, so that entering the module is seen to reset it to 1.
    w.Nb_Rep()->setText(QStringLiteral("7"));
    lancerModule(w, t.etat, 13);
    // A single Activation after the launch leaves the game in its Regle state, with the rules open
    // and no question drawn yet.
    w.Activation();

    QCOMPARE(w.Label_Titre()->text(), QStringLiteral("Les relatifs (+ et -)"));
    QCOMPARE(w.Niveau()->text(), QStringLiteral("1"));
    QCOMPARE(w.Commentaire_Niveau()->text(), QStringLiteral("1- Doucement, je commence..."));
    QCOMPARE(t.parametres.Valeur_Maxi, QStringLiteral("10"));
    QVERIFY(!t.parametres.Recommencer);
    QCOMPARE(w.Nb_Rep()->text(), QStringLiteral("1"));
    // A new module waits on its rules: no question, no clock.
    QCOMPARE(w.partie().etat(), PartieRapide::Etat::Regle);
    QVERIFY(!w.Timer1()->isActive());
    QVERIFY(w.regleDeployee());
    QCOMPARE(w.Label_Regle(1)->text(),
             QStringLiteral("- Pour chaque calcul, tape seulement la réponse. (N'utilise pas de parenthèses)"));
    QVERIFY(t.modalNames.isEmpty());
    // The level is applied by a plain call: the chooser is not even created.
    QVERIFY(!t.windows.existing(WindowId::Niveau));
}

// One row per module: module 11 aims at a 2 s mean and the others at 5 s, and only module 16, the
// units, starts with automatic validation off and the unit box shown.
void TestFormRapide::textesDeLaRegle_data()
{
    QTest::addColumn<int>("module");
    QTest::addColumn<QString>("regle1");
    QTest::addColumn<QString>("objectif1");
    QTest::addColumn<bool>("validationAuto");
    const QString deux = QStringLiteral(
        "Es-tu prêt à réaliser ce score avec une moyenne inférieure à 2 secondes par calcul ?");
    const QString cinq = QStringLiteral(
        "Es-tu prêt à réaliser ce score avec une moyenne inférieure à 5 secondes par calcul ?");
    QTest::newRow("11") << 11
                        << "- Pour chaque calcul, tape seulement la réponse. (Utilise les touches de droite du clavier)"
                        << deux << true;
    QTest::newRow("12") << 12
                        << "- Pour chaque calcul, tape seulement la réponse. (Utilise le point, et non la virgule)"
                        << cinq << true;
    QTest::newRow("14") << 14 << "- Pour chaque calcul, tape seulement la réponse. (N'utilise pas de parenthèses)"
                        << cinq << true;
    QTest::newRow("16") << 16
                        << "- Pour chaque calcul, tape seulement la réponse. (Utilise le point, et non la virgule)"
                        << cinq << false;
}

void TestFormRapide::textesDeLaRegle()
{
    QFETCH(int, module);
    QFETCH(QString, regle1);
    QFETCH(QString, objectif1);
    QFETCH(bool, validationAuto);

    TestContext t;
    t.etat.No_Module = static_cast<qint16>(module);
    t.etat.Nom_Joueur[1] = QStringLiteral("Léa");
    // Built directly on the stack from the context, not through the window registry.
    Form_Rapide w(t.ctx);
    lancerModule(w, t.etat, module);
    w.Activation();
    QVERIFY(w.regleDeployee());
    QVERIFY(w.Bouton_Jouer()->isEnabled());
    QVERIFY(!w.Timer1()->isActive());
    QCOMPARE(w.Label_Regle(0)->text(), QStringLiteral("Tu vas devoir calculer de tête en un temps record."));
    QCOMPARE(w.Label_Regle(1)->text(), regle1);
    QCOMPARE(w.Label_Objectif(0)->text(),
             QStringLiteral("L'objectif est d'avoir 18 bonnes réponses sur un total de 20"));
    QCOMPARE(w.Label_Objectif(1)->text(), objectif1);
    QCOMPARE(w.Case_Validation_Auto()->isChecked(), validationAuto);
    QCOMPARE(montre(w.Texte_Unite()), module == 16);
}

// A whole game: 18 right answers in 1.5 s, one wrong after 2 s, the last one too late.
void TestFormRapide::partieComplete()
{
    Partie p;
    Form_Rapide &w = *p.w;
    QStringList lignes = debutPartie(QStringLiteral("Tables de Multiplication"), QStringLiteral("Léa"));
    // Questions 0 to 17 are answered right after 1.5 s, question 18 wrong after 2 s, and question
    // 19 waits the full 10 s limit.
    for (int q = 0; q < 20; ++q) {
        const int a = kFacteurs[q][0];
        const int b = kFacteurs[q][1];
        // The last question has no successor to queue, since the game ends with it.
        if (q < 19)
            p.tables(kFacteurs[q + 1][0], kFacteurs[q + 1][1]); // drawn once this question is over
        QCOMPARE(w.Nb1()->text() + w.Operation()->text() + w.Nb2()->text(), QStringLiteral("%1x%2").arg(a).arg(b));
        QCOMPARE(w.Nb_Rep()->text(), QString::number(q + 1));
        if (q < 18) {
            p.attendre(1.5);
            p.taper(QString::number(a * b));
            lignes << QStringLiteral("%1 x %2 = %3 : OK").arg(a).arg(b).arg(a * b);
        } else if (q == 18) {
            p.attendre(2);
            p.taper(QString::number(a * b + 1));
            lignes << QStringLiteral("%1 x %2 = %3 : NON, la bonne réponse était :%4")
                          .arg(a)
                          .arg(b)
                          .arg(a * b + 1)
                          .arg(a * b);
        } else {
            p.attendre(10);
        }
    }
    // 20 boxes, one for each question's verdict, plus the end-of-game box.
    QCOMPARE(p.t.messages.shown.size(), 21);
    QCOMPARE(p.t.messages.shown[0].text, QStringLiteral("Ouaouh ! Rapide !"));
    QCOMPARE(p.t.messages.shown[18].text, QStringLiteral("Non, la réponse était\n### 10 x 5 =  50   ###"));
    QCOMPARE(p.t.messages.shown[0].icon, Icone::Information);
    QCOMPARE(p.t.messages.shown[18].icon, Icone::Avertissement);
    QCOMPARE(p.t.messages.shown[19].text, QStringLiteral("Trop tard. Le résultat était : 56"));
    QCOMPARE(p.t.messages.shown[19].icon, Icone::Erreur);
    // One beep for each of the 18 right answers.
    QCOMPARE(p.t.messages.beeps, 18);

    // The too-late question adds no line to lignes, so the answers file holds only the 19 answered
    // questions after its header.
    QCOMPARE(fileBytes(kReponses), crlf(lignes));
    QStringList historique = debutPartie(QStringLiteral("Tables de Multiplication"), QStringLiteral("Léa"));
    // Mean: 1.5 s for 18 answers, (1.5 x 18 + 2) / 19 shown as 1,5, then (1.5 x 19 + 10) / 20 = 1,9.
    historique << QStringLiteral("  Réponses Justes :    18") << QStringLiteral("  Mauvaises Réponses : 1")
               << QStringLiteral("  Temps_Moyen : 1,9 s");
    QCOMPARE(fileBytes(QStringLiteral("RESULTAT.MAT")), crlf(historique));

    // The ended state.
    QCOMPARE(w.Nb_Rep()->text(), QStringLiteral("20"));
    QCOMPARE(w.Temps_Moyen(1)->text(), QStringLiteral("1,9"));
    QVERIFY(montre(w.Bouton_Recommencer()));
    QVERIFY(!w.Reponse()->isEnabled());
    QVERIFY(!w.Timer1()->isActive());
    // 18 right answers out of 20 give the yellow background, the same colour as the "18" row of
    // verdicts_data.
    QCOMPARE(fond(&w), QColor(255, 255, 0));
    QCOMPARE(p.t.messages.last().left(15), QStringLiteral("Bravo : 18/20 !"));

    // F4 starts again from zero.
    p.tables(3, 3, true);
    p.touche(Qt::Key_F4);
    QCOMPARE(w.Nb_Rep()->text(), QStringLiteral("1"));
    QCOMPARE(w.Rep_OK(1)->text(), QStringLiteral("0"));
    QCOMPARE(w.Temps_Moyen(1)->text(), QStringLiteral("0,0"));
    QVERIFY(!montre(w.Bouton_Recommencer()));
    QVERIFY(w.Reponse()->isEnabled());
    QVERIFY(w.Timer1()->isActive());
    QCOMPARE(fond(&w), fondNormal());
}

// For 3 x 7 = 21, "2" is too short to judge and gives no box; the second digit completes the
// length, so the answer is judged without Enter.
void TestFormRapide::verificationParLongueur()
{
    Partie p;
    Form_Rapide &w = *p.w;
    p.nouvelleQuestion(3, 7);
    QCOMPARE(w.Nb_Rep()->text(), QStringLiteral("1"));
    p.taper(QStringLiteral("2"));
    QVERIFY(p.t.messages.shown.isEmpty());
    p.tables(4, 4);
    p.taper(QStringLiteral("1"));
    QCOMPARE(p.t.messages.texts(), QStringList{QStringLiteral("Ouaouh ! Rapide !")});
    QCOMPARE(w.Rep_OK(1)->text(), QStringLiteral("1"));
    QCOMPARE(w.Nb_Rep()->text(), QStringLiteral("2"));
    QCOMPARE(w.Nb1()->text(), QStringLiteral("4"));
    QVERIFY(w.Reponse()->text().isEmpty());

    // Without automatic validation, a complete answer waits for Enter.
    w.Case_Validation_Auto()->click();
    QVERIFY(!w.Case_Validation_Auto()->isChecked());
    // "16" is right for 4 x 4 and complete, yet nothing is judged until Return.
    p.taper(QStringLiteral("16"));
    QCOMPARE(p.t.messages.shown.size(), 1);
    p.tables(2, 2);
    QTest::keyClick(w.Reponse(), Qt::Key_Return);
    QCOMPARE(p.t.messages.shown.size(), 2);
    QCOMPARE(w.Rep_OK(1)->text(), QStringLiteral("2"));
    QCOMPARE(w.Nb_Rep()->text(), QStringLiteral("3"));
}

// A screen reader hears the new question, then its verdict, from the answer box that has the focus:
// its description holds the verdict while the verdict's box is open, then the next question.
void TestFormRapide::annoncesPourLecteurDEcran()
{
    Partie p;
    Form_Rapide &w = *p.w;
    QStringList annonces;
    // Records the answer box's accessible description at the moment each box is shown.
    p.t.messages.onShown = [&](const ScriptedMessages::Shown &) { annonces << w.Reponse()->accessibleDescription(); };
    p.nouvelleQuestion(3, 7);
    QCOMPARE(w.Reponse()->accessibleDescription(), QStringLiteral("Question 1 : 3 x 7"));
    p.tables(4, 4);
    p.taper(QStringLiteral("21"));
    QCOMPARE(w.Reponse()->accessibleDescription(), QStringLiteral("Question 2 : 4 x 4"));
    p.tables(5, 6);
    // "15" has the length of 16, the answer to 4 x 4, so it is judged at once and is wrong.
    p.taper(QStringLiteral("15"));
    QCOMPARE(w.Reponse()->accessibleDescription(), QStringLiteral("Question 3 : 5 x 6"));
    // 30 s is past the 10 s limit, so 5 x 6 goes too late and gives the third verdict.
    p.attendre(30);
    QCOMPARE(annonces.mid(0, 3),
             (QStringList{"Juste ! Ouaouh ! Rapide !", "Non, la réponse était\n### 4 x 4 =  16   ###",
                          "Trop tard. Le résultat était : 30"}));
}

void TestFormRapide::validationParEntree()
{
    Partie p;
    Form_Rapide &w = *p.w;
    p.nouvelleQuestion(7, 6);
    // Automatic validation: Enter on a short answer only says the length is wrong.
    p.taper(QStringLiteral("4"));
    // The Enter of the keypad is handled like Return.
    QTest::keyClick(w.Reponse(), Qt::Key_Enter, Qt::KeypadModifier);
    QVERIFY(montre(w.Message()));
    QCOMPARE(w.Message()->text(), QStringLiteral("Il n'y a pas le bon nombre de chiffres. Tu dois te tromper..."));
    QCOMPARE(w.Nb_Rep()->text(), QStringLiteral("1"));
    QVERIFY(p.t.messages.shown.isEmpty());
    p.tables(5, 5);
    // "43" now has the two digits of 42, so the answer is judged and wrong.
    p.taper(QStringLiteral("3")); // complete: judged (wrong), and the message line goes
    QVERIFY(!montre(w.Message()));
    QCOMPARE(w.Bad_Rep(1)->text(), QStringLiteral("1"));
    QCOMPARE(w.Nb1()->text(), QStringLiteral("5"));

    // Without it, Enter judges whatever has been typed.
    QTest::keyClick(&w, Qt::Key_F8);
    QVERIFY(!w.Case_Validation_Auto()->isChecked());
    // "2" is one digit of 25, the answer to 5 x 5; with automatic validation off, Return below
    // judges it as it stands.
    p.taper(QStringLiteral("2"));
    p.tables(2, 3);
    QTest::keyClick(w.Reponse(), Qt::Key_Return);
    QCOMPARE(w.Bad_Rep(1)->text(), QStringLiteral("2"));
    QCOMPARE(w.Nb1()->text(), QStringLiteral("2"));

    // Ticking the box again judges a complete answer that waits.
    p.taper(QStringLiteral("6"));
    QCOMPARE(w.Rep_OK(1)->text(), QStringLiteral("0"));
    p.tables(4, 2, true);
    QTest::keyClick(&w, Qt::Key_F8);
    QVERIFY(w.Case_Validation_Auto()->isChecked());
    QCOMPARE(w.Rep_OK(1)->text(), QStringLiteral("1"));
}

void TestFormRapide::virguleEtPoint()
{
    // Module 12, the decimals. The rules are reopened and Jouer is clicked so that the first
    // question comes from the draws queued just before.
    Partie p(12);
    Form_Rapide &w = *p.w;
    w.Bouton_Relire_Regle()->click();
    p.tirages({0.9, 0.035, 0.4, 0.9});
    w.Bouton_Jouer()->click();
    QCOMPARE(w.Nb1()->text() + w.Operation()->text() + w.Nb2()->text(), QStringLiteral("0,35x10"));
    // The same draws again, so the question after the right answer is 0,35 x 10 once more.
    p.tirages({0.9, 0.035, 0.4, 0.9});
    p.taper(QStringLiteral("3.5"));
    QCOMPARE(w.Rep_OK(1)->text(), QStringLiteral("1"));

    // The comma is refused, and 3,5 reads as 3.
    p.taper(QStringLiteral("3,5"));
    QCOMPARE(p.t.messages.texts().mid(1),
             QStringList({QStringLiteral("N'utilise pas la virgule, mais le point, sinon, je ne comprends pas..."),
                          QStringLiteral("Non, la réponse était\n### 0,35 x 10 =  3.5   ###")}));
    QCOMPARE(w.Bad_Rep(1)->text(), QStringLiteral("1"));
    // The split pieces at indexes 6 and 7 are the two answer lines after a six-line header; each
    // keeps the \r of its CRLF ending.
    QCOMPARE(
        fileBytes(kReponses).split('\n').mid(6, 2),
        QList<QByteArray>({"0,35 x 10 = 3,5 : OK\r", "0,35 x 10 = 3,5 : NON, la bonne r\xe9ponse \xe9tait :3,5\r"}));
}

void TestFormRapide::signesRefuses()
{
    Partie p;
    Form_Rapide &w = *p.w;
    p.nouvelleQuestion(7, 6);
    // "+" gives its message and the box is emptied.
    p.taper(QStringLiteral("+"));
    QCOMPARE(p.t.messages.last(), QStringLiteral("Il ne faut pas utiliser le signe +"));
    QVERIFY(w.Reponse()->text().isEmpty());

    // Parentheses: the message comes with the key after them, and the box starts again.
    p.taper(QStringLiteral("("));
    QCOMPARE(p.t.messages.shown.size(), 1);
    p.taper(QStringLiteral("4"));
    QCOMPARE(p.t.messages.last(), QStringLiteral("Ecris le résultat sans parenthèses..."));
    QCOMPARE(w.Reponse()->text(), QStringLiteral("4"));

    // A minus sign is fine when the answer is not 0...
    w.Reponse()->clear();
    p.taper(QStringLiteral("-"));
    // 42 is not 0, so the minus sign adds no box.
    QCOMPARE(p.t.messages.shown.size(), 2);
    // ...and answered at once when it is.
    p.nouvelleQuestion(0, 5);
    p.taper(QStringLiteral("-"));
    QCOMPARE(p.t.messages.last(),
             QStringLiteral("Réfléchis bien : la réponse ne peut pas être négative dans ce cas là..."));
    QVERIFY(w.Reponse()->text().isEmpty());
    QCOMPARE(w.Nb_Rep()->text(), QStringLiteral("1"));
    QCOMPARE(w.Bad_Rep(1)->text(), QStringLiteral("0"));
}

void TestFormRapide::reponseFausseEtQuestionRatee()
{
    Partie p;
    Form_Rapide &w = *p.w;
    p.nouvelleQuestion(7, 6);
    p.tables(3, 4);
    // The 3 s of a wrong answer count in the mean, which shows 3,0 after a single answer.
    p.attendre(3);
    p.taper(QStringLiteral("43"));
    QCOMPARE(p.t.messages.last(), QStringLiteral("Non, la réponse était\n### 7 x 6 =  42   ###"));
    QCOMPARE(p.t.messages.shown.last().icon, Icone::Avertissement);
    QCOMPARE(w.Bad_Rep(1)->text(), QStringLiteral("1"));
    QCOMPARE(w.Temps_Moyen(1)->text(), QStringLiteral("3,0"));
    QCOMPARE(w.Image_Resultat()->pixmap().cacheKey(), w.Image_Perdu()->pixmap().cacheKey());
    // The missed question is kept so that it can be asked again later.
    QCOMPARE(w.questions().Question_Ratee.Nb1, QStringLiteral("7"));

    // Not straight after; four times in ten later on (a draw above 0.6).
    QCOMPARE(w.Nb1()->text(), QStringLiteral("3"));
    // A draw of 0.7 is above 0.6, so the question after next is the missed 7 x 6 rather than a
    // fresh draw, and keeping it is then cleared.
    p.t.random.feed({0.7});
    p.taper(QStringLiteral("12"));
    QCOMPARE(w.Nb1()->text() + w.Operation()->text() + w.Nb2()->text(), QStringLiteral("7x6"));
    QCOMPARE(w.Nb_Rep()->text(), QStringLiteral("3"));
    QVERIFY(w.questions().Question_Ratee.vide());
    p.tables(2, 2);
    p.taper(QStringLiteral("42"));
    QCOMPARE(w.Rep_OK(1)->text(), QStringLiteral("2"));
    QCOMPARE(w.Image_Resultat()->pixmap().cacheKey(), w.Image_Gagne()->pixmap().cacheKey());

    QStringList lignes = debutPartie(QStringLiteral("Tables de Multiplication"), QStringLiteral("Léa"));
    lignes << QStringLiteral("7 x 6 = 43 : NON, la bonne réponse était :42") << QStringLiteral("3 x 4 = 12 : OK")
           << QStringLiteral("7 x 6 = 42 : OK");
    QCOMPARE(fileBytes(kReponses), crlf(lignes));
}

void TestFormRapide::felicitationSelonLeTemps()
{
    Partie p;
    p.nouvelleQuestion(7, 6);
    p.tables(3, 4);
    // 2.4 s earns "Très bien !", where 1.5 s earned "Ouaouh ! Rapide !" in partieComplete.
    p.attendre(2.4);
    QCOMPARE(p.w->Temps()->text(), QStringLiteral("2,4"));
    p.taper(QStringLiteral("42"));
    QCOMPARE(p.t.messages.last(), QStringLiteral("Très bien !"));
    QCOMPARE(p.w->Temps_Moyen(1)->text(), QStringLiteral("2,4"));
    // The question clock restarts from 0 after each answer.
    QCOMPARE(p.w->Temps()->text(), QStringLiteral("0"));
}

void TestFormRapide::tropTard()
{
    Partie p;
    Form_Rapide &w = *p.w;
    p.nouvelleQuestion(7, 6);
    p.tables(3, 4);
    // 9.9 s is still inside the limit; the next 0.1 s reaches 10 s exactly and makes the question
    // too late.
    p.attendre(9.9);
    QVERIFY(p.t.messages.shown.isEmpty());
    p.attendre(0.1);
    QCOMPARE(p.t.messages.texts(), QStringList{QStringLiteral("Trop tard. Le résultat était : 42")});
    QCOMPARE(p.t.messages.shown[0].icon, Icone::Erreur);
    QCOMPARE(w.Nb_Rep()->text(), QStringLiteral("2"));
    QCOMPARE(w.Temps_Moyen(1)->text(), QStringLiteral("10,0"));
    // A too-late question counts as neither right nor wrong, yet its 10 s go into the mean.
    QCOMPARE(w.Rep_OK(1)->text() + w.Bad_Rep(1)->text(), QStringLiteral("00"));
    QCOMPARE(w.Image_Resultat()->pixmap().cacheKey(), w.Image_Trop_Tard()->pixmap().cacheKey());
    QCOMPARE(w.Nb1()->text(), QStringLiteral("3"));
    QCOMPARE(w.Temps()->text(), QStringLiteral("0"));
    QVERIFY(w.Timer1()->isActive());
    // A too-late question writes nothing, so no answers file exists yet.
    QVERIFY(!QFile::exists(kReponses));
    // The game's first answer line comes after its header, whatever the question's number.
    p.tables(5, 5);
    p.attendre(1);
    p.taper(QStringLiteral("12"));
    QCOMPARE(fileBytes(kReponses), crlf(debutPartie(QStringLiteral("Tables de Multiplication"), QStringLiteral("Léa"))
                                        << QStringLiteral("3 x 4 = 12 : OK")));
}

void TestFormRapide::tempsAccorde_data()
{
    // Each row pairs an accessibility setting with the time at which a 10 s question goes too
    // late: 10 x 3 = 30 s, 10 x 1.5 = 15 s, and never for SansLimite.
    QTest::addColumn<ReglagesAccessibilite::Temps>("temps");
    QTest::addColumn<double>("secondes"); // until too late, for a limit of 10 s; 0: never
    QTest::newRow("x 3") << ReglagesAccessibilite::Temps::X3 << 30.0;
    QTest::newRow("x 1.5") << ReglagesAccessibilite::Temps::X1_5 << 15.0;
    QTest::newRow("no limit") << ReglagesAccessibilite::Temps::SansLimite << 0.0;
}

// The time granted to the pupil named last lengthens the question's limit; the lateness counts it.
void TestFormRapide::tempsAccorde()
{
    QFETCH(ReglagesAccessibilite::Temps, temps);
    QFETCH(double, secondes);
    Partie p;
    Form_Rapide &w = *p.w;
    // Set before Activation so that the following question is timed with the new setting.
    p.t.etat.accessibilite.temps = temps;
    w.Activation(); // the same module and pupil: the game goes on
    p.nouvelleQuestion(7, 6);
    p.tables(3, 4);
    // Stops 0.1 s short of the limit, or waits an hour when there is none, which must still give
    // no box.
    p.attendre(secondes > 0 ? secondes - 0.1 : 3600);
    QVERIFY(p.t.messages.shown.isEmpty());
    if (secondes > 0) {
        p.attendre(0.1);
        QCOMPARE(p.t.messages.texts(), QStringList{QStringLiteral("Trop tard. Le résultat était : 42")});
        // Formats the limit with one decimal and a comma, as the window does: 30 becomes "30,0".
        QCOMPARE(w.Temps_Moyen(1)->text(), QString::number(secondes, 'f', 1).replace('.', ','));
    } else {
        p.taper(QStringLiteral("42"));
        QCOMPARE(p.t.messages.texts(), QStringList{QStringLiteral("Limite, mais juste..")});
        QCOMPARE(w.Rep_OK(1)->text(), QStringLiteral("1"));
    }
}

void TestFormRapide::sansChronometre()
{
    Partie p;
    Form_Rapide &w = *p.w;
    p.nouvelleQuestion(7, 6);
    // F7 turns the clock display off: the time and its two labels are hidden and no question goes
    // too late.
    QTest::keyClick(&w, Qt::Key_F7);
    QVERIFY(!w.Case_Chrono()->isChecked());
    QVERIFY(!montre(w.Temps()) && !montre(w.Label6()) && !montre(w.Label7()));
    p.attendre(30);
    QVERIFY(p.t.messages.shown.isEmpty());
    p.tables(3, 4);
    p.taper(QStringLiteral("42"));
    // The 30 s still count in the mean even though the clock was hidden.
    QCOMPARE(w.Temps_Moyen(1)->text(), QStringLiteral("30,0"));
    QTest::keyClick(&w, Qt::Key_F7);
    QVERIFY(montre(w.Temps()) && montre(w.Label6()) && montre(w.Label7()));
}

void TestFormRapide::relireLaRegle()
{
    Partie p;
    Form_Rapide &w = *p.w;
    p.tables(2, 2);
    p.taper(QStringLiteral("1"));
    QCOMPARE(w.Nb_Rep()->text(), QStringLiteral("2"));
    // Reopening the rules mid-game stops the clock and enables Jouer again.
    w.Bouton_Relire_Regle()->click();
    QVERIFY(w.regleDeployee());
    QVERIFY(montre(w.Frame_Regle()));
    QVERIFY(!montre(w.Bouton_Relire_Regle()));
    QVERIFY(w.Bouton_Jouer()->isEnabled());
    QVERIFY(!w.Timer1()->isActive());
    p.tables(9, 3);
    // Jouer draws a fresh question (9 x 3) to replace the interrupted one, and the count stays at
    // 2.
    w.Bouton_Jouer()->click();
    QCOMPARE(w.Nb1()->text(), QStringLiteral("9"));
    QCOMPARE(w.Nb_Rep()->text(), QStringLiteral("2"));
    QVERIFY(w.regleRepliee());
    QVERIFY(!w.Bouton_Jouer()->isEnabled());
    QVERIFY(w.Timer1()->isActive());
}

void TestFormRapide::verdicts_data()
{
    QTest::addColumn<QString>("justes");
    QTest::addColumn<QColor>("couleur");
    QTest::addColumn<QString>("verdict");
    QTest::addColumn<QString>("moyenne"); // right answers in 1 s, the others too late (10 s)
    // Means with 1 s per right answer and 10 s per other answer: (18 + 2 x 10) / 20 = 1.9; (17 +
    // 30) / 20 = 2.35, shown 2,3; (10 + 100) / 20 = 5.5; (9 + 110) / 20 = 5.95, shown 5,9.
    QTest::newRow("18") << "18" << QColor(255, 255, 0)
                        << "Bravo : 18/20 !\nSi le score ne te plait pas ou si tu veux améliorer ton temps, tu peux "
                           "recommencer,\nsinon, appelle ton professeur : tu vas pouvoir changer de niveau..."
                        << "1,9";
    QTest::newRow("17") << "17" << QColor(255, 255, 255)
                        << "C'est fini : 17/20 !\nC'est pas mal, mais tu dois pouvoir faire mieux...\nRecommence pour "
                           "améliorer ton score et ton temps..."
                        << "2,3";
    QTest::newRow("10")
        << "10" << QColor(0, 0, 255)
        << "C'est enfin fini : 10/20 !\nTu sembles avoir un peu de mal...\nRecommence...(Si tu bloques, "
           "tu peux appeler ton professeur...)"
        << "5,5";
    QTest::newRow("9") << "9" << QColor(255, 0, 0)
                       << "C'est enfin fini : 9/20 !\nTu sembles avoir un peu de mal...\nAppelle ton professeur pour "
                          "quelques explications..."
                       << "5,9";
}

void TestFormRapide::verdicts()
{
    QFETCH(QString, justes);
    QFETCH(QColor, couleur);
    QFETCH(QString, verdict);

    QFETCH(QString, moyenne);

    Partie p;
    Form_Rapide &w = *p.w;
    // The answers that are not right go too late rather than wrong, which is why the history
    // records 0 bad answers.
    p.finir(justes.toInt());

    // 20 question boxes and then the verdict box.
    QCOMPARE(p.t.messages.shown.size(), 21);
    const auto &boite = p.t.messages.shown.last();
    QCOMPARE(boite.text, verdict + QStringLiteral("\n\nVous pouvez appeler votre professeur..."));
    QCOMPARE(boite.title, QStringLiteral("Fin de partie"));
    QCOMPARE(boite.icon, Icone::Information);
    // The verdict colour reaches the window itself, its frames and both check boxes.
    for (QWidget *peint : std::initializer_list<QWidget *>{&w, w.Frame_Regle(), w.Frame_Score(1), w.Frame_Score(2),
                                                           w.Frame_Touches(1), w.Frame_Touches(2), w.Frame_Reponses(),
                                                           w.Case_Chrono(), w.Case_Validation_Auto()})
        QCOMPARE(fond(peint), couleur);
    // Every text reads on the colour of the verdict.
    const QStringList ilisibles = textesIlisibles(w);
    QVERIFY2(ilisibles.isEmpty(), qPrintable(ilisibles.join(QLatin1String(", "))));

    QStringList historique = debutPartie(QStringLiteral("Tables de Multiplication"), QStringLiteral("Léa"));
    historique << QStringLiteral("  Réponses Justes :    ") + justes << QStringLiteral("  Mauvaises Réponses : 0")
               << QStringLiteral("  Temps_Moyen : ") + moyenne + QStringLiteral(" s");
    QCOMPARE(fileBytes(QStringLiteral("RESULTAT.MAT")), crlf(historique));
}

void TestFormRapide::erreursDEcritureUneFois()
{
    Partie p;
    Form_Rapide &w = *p.w;
    // With no answers file name, the write after each answer fails.
    p.t.etat.Fichier_Reponses.clear();
    // The folder takes the history file's place before any answer, so the end-of-game write fails
    // too.
    QVERIFY(QDir().mkdir(QStringLiteral("RESULTAT.MAT"))); // a folder in its place: the history cannot be written
    p.nouvelleQuestion(7, 6);
    p.tables(3, 4);
    p.taper(QStringLiteral("42"));
    p.tables(2, 2);
    p.taper(QStringLiteral("12"));
    QCOMPARE(p.t.messages.texts(),
             QStringList({QStringLiteral("Ouaouh ! Rapide !"),
                          QStringLiteral("Erreur d'enregistrement du fichier \rVérifier les droits du fichier..."),
                          QStringLiteral("Ouaouh ! Rapide !")}));
    // Two failed writes are counted, but only the first is told, between the two verdicts.
    QCOMPARE(w.Nb_Erreurs_Fichier(), 2);

    // The history error is not told again; the verdict still comes.
    p.finir(0);
    // The 18 questions left go too late; the failed history write is counted but not told again.
    QCOMPARE(p.t.messages.shown.size(), 3 + 18 + 1); // 18 questions too late, then the verdict
    QCOMPARE(p.t.messages.shown.last().title, QStringLiteral("Fin de partie"));
    QCOMPARE(w.Nb_Erreurs_Fichier(), 3);

    // Alone, the history error is told once, before the verdict.
    Partie q;
    // The mkdir succeeds again, so the folder made for p does not stand in q's way.
    QVERIFY(QDir().mkdir(QStringLiteral("RESULTAT.MAT")));
    q.finir(20);
    // 20 question boxes, then the history error at index 20, then the verdict at index 21.
    QCOMPARE(q.t.messages.shown.size(), 22);
    // The record waits on this computer, and the pupil is told so instead of "Vérifier les droits".
    QCOMPARE(q.t.messages.shown[20].text,
             QStringLiteral("Erreur d'enregistrement du fichier RESULTAT.MAT\r« RESULTAT.MAT » n'est pas un fichier "
                            "ordinaire.\rLe résultat est gardé sur cet ordinateur : il sera ajouté plus tard."));
    QCOMPARE(EnAttente::enAttente().size(), 1);
    QCOMPARE(q.t.messages.shown[21].title, QStringLiteral("Fin de partie"));

    // A journal that cannot be written is told once too, with what stands in the way.
    Partie r;
    // A plain file named like the journal's folder keeps the folder from being created.
    QVERIFY(QFile(QStringLiteral("Faits")).open(QIODevice::WriteOnly)); // a file where its folder should be
    r.finir(20);
    QCOMPARE(r.t.messages.shown.size(), 22);
    QCOMPARE(r.t.messages.shown[20].text,
             QStringLiteral("Erreur d'enregistrement du fichier Faits/Léa.txt\r« Faits » n'est pas un dossier : "
                            "« Faits/Léa.txt » n'a pas pu être écrit.\rLe résultat est gardé sur cet ordinateur : il "
                            "sera ajouté plus tard."));
    // Its 20 answers wait on this computer (answers of the same journal may go as one record).
    qsizetype lignesGardees = 0;
    // The kept records are added up by their newlines, because answers of one journal may be
    // merged into a single record.
    for (const EnAttente::Enregistrement &e : EnAttente::enAttente())
        lignesGardees += e.octets.count('\n');
    QCOMPARE(lignesGardees, qsizetype(20));
    QCOMPARE(r.t.messages.shown[21].title, QStringLiteral("Fin de partie"));
}

void TestFormRapide::cinqTentativesDeQuitter()
{
    Partie p;
    Form_Rapide &w = *p.w;
    // A plain widget registered as the main window, so its colour can be checked when the window
    // turns red.
    p.t.windows.add(WindowId::Chiffrix, [](AppContext &) { return new QWidget; });
    QWidget *principale = p.t.windows.window(WindowId::Chiffrix);
    const QColor normal = fond(&w);
    const QString question = QStringLiteral("Voulez-vous quitter le module Tables de Multiplication ?");
    const QString attention = QStringLiteral("ATTENTION à ne pas tricher...\nIl n'est pas normal de vouloir quitter le "
                                             "programme 5 fois de suite...");
    // Each quit question is answered No here, and each No adds 5 s to the clock: 4 x 5 s gives
    // 20,0.
    for (int i = 1; i <= 4; ++i)
        p.touche(Qt::Key_Escape);
    QCOMPARE(p.t.messages.texts(), QStringList(4, question));
    QCOMPARE(p.t.messages.shown[0].buttons, Boutons::OuiNon);
    QCOMPARE(p.t.messages.shown[0].icon, Icone::Question);
    QCOMPARE(p.t.messages.shown[0].title, QStringLiteral("Quitter le module"));
    QCOMPARE(w.Temps()->text(), QStringLiteral("20,0")); // five seconds more at each No
    QCOMPARE(fond(&w), normal);

    // The fifth attempt, made with the button, brings the warning and turns both windows red.
    w.Bouton_Quitter()->click();
    QCOMPARE(p.t.messages.texts().mid(4), QStringList({question, attention}));
    QCOMPARE(fond(&w), QColor(Qt::red));
    QCOMPARE(fond(principale), QColor(Qt::red));
    // The sixth attempt gives the question and the warning again.
    p.touche(Qt::Key_Escape);
    QCOMPARE(p.t.messages.texts().mid(6), QStringList({question, attention}));
    QCOMPARE(w.Nb_Tentatives_Quitter(), 6);

    // The next question gives the window its colour back; the main window stays red.
    p.tables(3, 4);
    // Six Nos have put 30 s on the clock, past the 10 s limit, so a tenth of a second makes the
    // question too late and moves on.
    p.attendre(0.1); // 30 seconds on the clock: too late
    QCOMPARE(w.Nb1()->text(), QStringLiteral("3"));
    QCOMPARE(fond(&w), normal);
    QCOMPARE(fond(principale), QColor(Qt::red));
}

void TestFormRapide::quitterPourDeBon()
{
    Partie p;
    Form_Rapide &w = *p.w;
    p.t.windows.add(WindowId::Chiffrix, [](AppContext &) { return new QWidget; });
    p.t.windows.add(WindowId::Aide_Eleve, [](AppContext &) { return new QWidget; });
    p.t.windows.show(WindowId::Aide_Eleve, false);
    w.show();
    p.nouvelleQuestion(7, 6);
    p.tables(3, 4);
    // "41" is a wrong answer, so the question is kept as missed.
    p.taper(QStringLiteral("41"));
    QVERIFY(!w.questions().Question_Ratee.vide());
    // The first Escape is answered No; the answer is switched to Yes only for the second.
    p.touche(Qt::Key_Escape);
    p.t.messages.answer(Reponse::Oui);
    p.touche(Qt::Key_Escape);
    // Quitting hides the window, stops its clock, forgets the missed question and resets the
    // attempt count, shows the main window and hides the pupils' help.
    QVERIFY(!w.isVisible());
    QVERIFY(!w.Timer1()->isActive());
    QVERIFY(w.questions().Question_Ratee.vide());
    QCOMPARE(w.Nb_Tentatives_Quitter(), 0);
    QVERIFY(p.t.windows.existing(WindowId::Chiffrix)->isVisible());
    QVERIFY(!p.t.windows.existing(WindowId::Aide_Eleve)->isVisible());
    // The game is kept for a later return.
    QCOMPARE(w.Nb_Rep()->text(), QStringLiteral("2"));
    QCOMPARE(w.Bad_Rep(1)->text(), QStringLiteral("1"));
}

void TestFormRapide::touchesDuMaitre()
{
    Partie p;
    Form_Rapide &w = *p.w;
    // Ctrl+M switches teacher mode on, and pressing it again switches it off; the four teacher
    // buttons follow the mode.
    p.touche(Qt::Key_M, Qt::ControlModifier);
    QCOMPARE(p.t.etat.Mode_Maitre, qint16(1));
    for (QPushButton *b : {w.Bouton_Fiche(), w.Bouton_Fiche_4(), w.Bouton_Fichier(), w.Bouton_Affichage()})
        QVERIFY(montre(b));
    p.touche(Qt::Key_M, Qt::ControlModifier);
    QCOMPARE(p.t.etat.Mode_Maitre, qint16(0));
    for (QPushButton *b : {w.Bouton_Fiche(), w.Bouton_Fiche_4(), w.Bouton_Fichier(), w.Bouton_Affichage()})
        QVERIFY(!montre(b));

    // F4 only restarts an ended game.
    const int tirages = p.t.random.draws;
    p.touche(Qt::Key_F4);
    QCOMPARE(p.t.random.draws, tirages);
    QVERIFY(w.Timer1()->isActive());
}

void TestFormRapide::toucheF9()
{
    Partie p(12);
    Form_Rapide &w = *p.w;
    w.Bouton_Relire_Regle()->click();
    // Same draws as in virguleEtPoint, so the question is 0,35 x 10.
    p.tirages({0.9, 0.035, 0.4, 0.9});
    w.Bouton_Jouer()->click();
    p.t.etat.Mode_Triche = 1;
    p.touche(Qt::Key_F9); // not in teacher mode: cheating is switched off
    QCOMPARE(p.t.etat.Mode_Triche, qint16(0));
    QVERIFY(w.Reponse()->text().isEmpty());

    p.t.etat.Mode_Triche = 1;
    p.t.etat.Mode_Maitre = 1;
    // With both cheat and teacher modes on, F9 gives the right answer: it is judged right, one box
    // is shown, and an OK line is written.
    p.touche(Qt::Key_F9);
    QCOMPARE(w.Rep_OK(1)->text(), QStringLiteral("1"));
    QCOMPARE(p.t.messages.shown.size(), 1);
    QCOMPARE(fileBytes(kReponses).split('\n').value(6), QByteArray("0,35 x 10 = 3,5 : OK\r"));
}

void TestFormRapide::dialoguesDeLaFenetre()
{
    Partie p;
    Form_Rapide &w = *p.w;
    // Dialogs registered under the names that modalNames records when they are shown modally.
    for (auto [fenetre, nom] :
         {std::pair{WindowId::Niveau, "Form_Niveau"}, std::pair{WindowId::Mot_De_Passe, "Form_Mot_De_Passe"}})
        p.t.windows.add(fenetre, figurant(QString::fromLatin1(nom)));
    p.t.windows.add(WindowId::Aide_Eleve, figurant(QStringLiteral("Form_Aide_Eleve")));

    // F3: the clock stops while the password dialog is open, then runs on; the settings closed
    // with "OK" and a restart request restart the game.
    bool horlogePendant = true;
    // Stands in for the settings closing with OK and a restart request; it also records whether
    // the clock ran while the dialog was open.
    p.t.onModal = [&](QWidget *) {
        horlogePendant = w.Timer1()->isActive();
        p.t.parametres.Tag = QStringLiteral("OK");
        p.t.parametres.Recommencer = true;
    };
    p.tables(2, 2);
    p.taper(QStringLiteral("1"));
    // Queued before F3, so that the restarted game opens on 4 x 4 with its count back to 1.
    p.tables(4, 4);
    p.touche(Qt::Key_F3);
    QCOMPARE(p.t.modalNames, QStringList{QStringLiteral("Form_Mot_De_Passe")});
    QCOMPARE(p.t.etat.tags.Form_Mot_De_Passe, QStringLiteral("PARAMETRES"));
    QCOMPARE(p.t.etat.tags.demandeurMotDePasse.data(), &w);
    QVERIFY(!horlogePendant);
    // The window consumes the OK tag and the restart request, leaving both cleared.
    QVERIFY(p.t.parametres.Tag.isEmpty());
    QVERIFY(!p.t.parametres.Recommencer);
    QCOMPARE(w.Nb_Rep()->text(), QStringLiteral("1"));
    QCOMPARE(w.Nb1()->text(), QStringLiteral("4"));
    QVERIFY(w.Timer1()->isActive());

    // F2: the level chooser, modally; the rules come back after it unless the level changed.
    p.t.onModal = [&](QWidget *) { horlogePendant = w.Timer1()->isActive(); };
    p.touche(Qt::Key_F2);
    QCOMPARE(p.t.modalNames.last(), QStringLiteral("Form_Niveau"));
    QVERIFY(!horlogePendant);
    QVERIFY(w.regleDeployee());
    QVERIFY(!w.Timer1()->isActive());

    // F1: the pupils' help, not modal.
    p.touche(Qt::Key_F1);
    QVERIFY(p.t.windows.existing(WindowId::Aide_Eleve)->isVisible());
    // F1 adds nothing to modalNames, so the help window is shown without being modal.
    QCOMPARE(p.t.modalNames.size(), 2);
}

void TestFormRapide::menuDuMaitre()
{
    Partie p;
    Form_Rapide &w = *p.w;
    QStringList textes;
    // Separators are written "-" so the expected list shows where they sit among the menu items.
    for (QAction *a : w.Mnu_Maitre()->actions())
        textes << (a->isSeparator() ? QStringLiteral("-") : a->text());
    QCOMPARE(textes,
             QStringList({"Imprimer une ficher papier", "Imprimer une ficher 4 Niveaux", "Générer un fichier texte",
                          "Réimprimer une fiche...", "Interrogation Projetée", "-", "Voir les réponses"}));
    w.show();
    // A right-click inside the window pops up the teacher's menu.
    QTest::mouseClick(&w, Qt::RightButton, {}, QPoint(20, 20));
    QVERIFY(w.Mnu_Maitre()->isVisible()); // whatever the teacher mode
    // The menu is hidden before its action is triggered directly.
    w.Mnu_Maitre()->hide();
    w.Mnu_Maitre()->findChild<QAction *>(QStringLiteral("SbMnu_Voir_Reponses"))->trigger();
    // Viewing the answers opens the answers file through the launcher's edit request.
    QCOMPARE(p.t.launcher.launched, QStringList{QStringLiteral("edit:") + kReponses});
}

// Parameters that forbid every question: the teacher is told which one to change, and the game
// does not start until it is changed.
void TestFormRapide::parametresImpossibles()
{
    Partie p;
    Form_Rapide &w = *p.w;
    // A minimum sum of 17 leaves level 1 no question to draw.
    p.t.parametres.Somme_Mini = QStringLiteral("17");
    w.Bouton_Relire_Regle()->click();
    w.Bouton_Jouer()->click();
    QCOMPARE(p.t.messages.texts(), QStringList{messageImpossibilite(Impossibilite::Somme_Mini, p.t.parametres)});
    QCOMPARE(p.t.messages.shown[0].icon, Icone::Erreur);
    QVERIFY(w.regleDeployee());
    QVERIFY(!w.Timer1()->isActive());
    QVERIFY(w.Bouton_Jouer()->isEnabled());
    // The first question is still on show, because no new one was drawn.
    QCOMPARE(w.Nb1()->text(), QStringLiteral("1"));

    p.t.parametres.Somme_Mini = QStringLiteral("0");
    // With the minimum back to 0, Jouer draws the queued 6 x 3 and starts the clock.
    p.tables(6, 3);
    w.Bouton_Jouer()->click();
    QCOMPARE(w.Nb1()->text(), QStringLiteral("6"));
    QVERIFY(w.Timer1()->isActive());
}

// QTEST_MAIN creates the application object the widgets need and runs the slots; the moc include
// is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestFormRapide)
#include "test_form_rapide.moc"
