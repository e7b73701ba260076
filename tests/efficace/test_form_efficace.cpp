/*
 * Drives Form_Efficace, the window of the calculation modules, through the BancEfficace bench.
 * entrer opens a module with optional scripted draws, reprendre restarts the game on new draws,
 * and taper, touche, cliquer and repondre act as the pupil. The tests cover each module's layout,
 * the rules panel that holds the keyboard until play starts, the two tries per calculation with
 * their stake and points, the function keys, teacher and cheat modes, the background chosen from
 * the total and the game record in RESULTAT.MAT. Message boxes are answered ahead through
 * t.messages, and counts of seeds and draws show whether an activation or a calculation ran.
 */
#include "efficace/helpers/banc_efficace.h"

#include "efficace/correction.h"
#include "shell/ui.h"
#include "support/disposition.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QtTest>

// Lets the essais rows carry their draw lists as a data column.
Q_DECLARE_METATYPE(QList<double>)

namespace {

// The rules warning of every module except 5, which warns about simplified fractions instead.
const QString kAttention = QStringLiteral("Attention, vérifie deux fois tes calculs...");
// The correction text shown on entering the divisions, before any try.
const QString kInviteDivision = QStringLiteral(
    "Calcule la réponse de cette division au brouillon,\net donne moi le résultat.");
// 245 : 7 with the default parameters (999 and 9).
const QList<double> kDivision245 = {pour(245, 999), pour(7, 9)};
// 999 : 3, whose answer 333 has three digits, which tailleDeLaReponse relies on. The essais rows
// also use it as the calculation drawn after a division is finished.
const QList<double> kDivision999 = {pour(999, 999), pour(3, 9)};

// Uses isHidden rather than isVisible: it reflects the widget's own shown or hidden state even
// while the window is not on screen, where isVisible would report false for everything.
bool montre(QWidget *w) { return !w->isHidden(); }

// Keys typed by the pupil go to the widget that has the focus.
void taperAuClavier(Form_Efficace &f, const QString &texte)
{
    // toLatin1 is enough here since the tests type only digits and plain letters.
    for (QChar c : texte)
        QTest::keyClick(f.focusWidget(), c.toLatin1());
}
void toucheAuClavier(Form_Efficace &f, Qt::Key cle, Qt::KeyboardModifiers modificateurs = Qt::NoModifier)
{
    QTest::keyClick(f.focusWidget(), cle, modificateurs);
}

// The record is written in Latin-1, so the expected texts spell accented letters as \xE0 and \xE9.
// quitter expects it empty before the first record.
QString historique() { return QString::fromLatin1(fileBytes(QStringLiteral("RESULTAT.MAT"))); }

} // namespace

class TestFormEfficace : public QObject {
    Q_OBJECT
private slots:
    void presentation_data();
    void presentation();
    void premiereEntreeDansLesDivisions();
    void racinesSansInvite();
    void aideGardeLaPartie();
    void niveau_data();
    void niveau();
    void quitter();
    void modeMaitre();
    void triche_data();
    void triche();
    void essais_data();
    void essais();
    void bonneReponsePasseA100();
    void pointDevientVirgule();
    void entreeEtRetourArriere();
    void tailleDeLaReponse();
    void lienDeLaMise();
    void fondSelonLeTotal();
    void totalALaMain();
    void grandsNombres();
    void radicandeEtCompteurDansLeursCases();
    void menuMaitre();
    void imagesQuiBougent();
    void imagesImmobilesSansAnimations();
    void aucuneToucheSousLaRegle();
    void clavierRenduApresUneFiche_data();
    void clavierRenduApresUneFiche();
    void miseSousLaRegle();
    void regleLisible_data();
    void regleLisible();
    void unEnregistrementParEtatDeLaPartie();
};

// Per module: the counter caption, the middle sign and whether it shows, which of the remainder
// label, fraction bars, second box and six radical pieces are shown, and the geometry of the
// statement and answer boxes, given in twips through rectTwips. Module 6 keeps ":" as text but
// hides it.
void TestFormEfficace::presentation_data()
{
    QTest::addColumn<int>("module");
    QTest::addColumn<QString>("legende");
    QTest::addColumn<QString>("signe");
    QTest::addColumn<bool>("signeVisible");
    QTest::addColumn<bool>("reste");
    QTest::addColumn<bool>("fractions");
    QTest::addColumn<bool>("deuxiemeCase");
    QTest::addColumn<bool>("racines");
    QTest::addColumn<QRect>("enonce1");
    QTest::addColumn<QRect>("eleve1");
    QTest::addColumn<QPoint>("eleve2");
    QTest::newRow("1") << 1 << "Addition n°"
                       << "+" << true << false << false << false << false << rectTwips(100, 2760, 2095, 495)
                       << rectTwips(4800, 2640, 2500, 735) << rectTwips(7500, 2640, 1, 1).topLeft();
    QTest::newRow("2") << 2 << "Soustraction n°"
                       << "-" << true << false << false << false << false << rectTwips(100, 2760, 2095, 495)
                       << rectTwips(4800, 2640, 2500, 735) << rectTwips(7500, 2640, 1, 1).topLeft();
    QTest::newRow("3") << 3 << "Multiplication n°"
                       << "x" << true << false << false << false << false << rectTwips(100, 2760, 2095, 495)
                       << rectTwips(4800, 2640, 2500, 735) << rectTwips(7500, 2640, 1, 1).topLeft();
    QTest::newRow("4") << 4 << "Division n°"
                       << ":" << true << true << false << true << false << rectTwips(600, 2760, 1095, 495)
                       << rectTwips(3600, 2640, 1335, 735) << rectTwips(6000, 2640, 1, 1).topLeft();
    QTest::newRow("5") << 5 << "Fraction n°"
                       << "/" << false << false << true << true << false << rectTwips(2760, 2520, 1095, 495)
                       << rectTwips(4560, 2160, 1335, 735) << rectTwips(4560, 3000, 1, 1).topLeft();
    QTest::newRow("6") << 6 << "Racine n°"
                       << ":" << false << false << false << true << true << rectTwips(600, 2760, 1095, 495)
                       << rectTwips(3600, 2640, 1335, 735) << rectTwips(6000, 2640, 1, 1).topLeft();
}

void TestFormEfficace::presentation()
{
    QFETCH(int, module);
    QFETCH(QString, legende);
    QFETCH(QString, signe);
    QFETCH(bool, signeVisible);
    QFETCH(bool, reste);
    QFETCH(bool, fractions);
    QFETCH(bool, deuxiemeCase);
    QFETCH(bool, racines);
    QFETCH(QRect, enonce1);
    QFETCH(QRect, eleve1);
    QFETCH(QPoint, eleve2);

    BancEfficace b;
    // Whatever module the window showed before.
    b.f->appliquerPresentation(module == 5 ? 6 : 5);
    b.entrer(module);
    Form_Efficace &f = *b.f;
    QCOMPARE(f.Label_Nb_Calculs()->text(), legende);
    QCOMPARE(f.Label_Division(0)->text(), signe);
    QCOMPARE(montre(f.Label_Division(0)), signeVisible);
    QCOMPARE(montre(f.Label_Division(1)), reste);
    QCOMPARE(f.Label_Division(1)->text(), QStringLiteral("reste"));
    QCOMPARE(montre(f.Line_Fraction(0)), fractions);
    QCOMPARE(montre(f.Line_Fraction(1)), fractions);
    QCOMPARE(montre(f.Nb_Eleve_2()), deuxiemeCase);
    for (int i = 0; i < 6; ++i)
        QCOMPARE(montre(f.Racine(i)), racines);
    QCOMPARE(f.Nb_Enonce_1()->geometry(), enonce1);
    QCOMPARE(f.Nb_Eleve_1()->geometry(), eleve1);
    QCOMPARE(f.Nb_Eleve_2()->pos(), eleve2);
    // The second box has one size in every module; only its position moves.
    QCOMPARE(f.Nb_Eleve_2()->size(), rectTwips(0, 0, 1335, 735).size());
    QCOMPARE(f.Label_Regle_Attention()->text(),
             module == 5
                 ? QStringLiteral("Attention, seule une fraction simplifiée au maximum est considérée comme juste.")
                 : kAttention);
}

void TestFormEfficace::premiereEntreeDansLesDivisions()
{
    BancEfficace b;
    // A tag set before entering, which the entry must clear, as checked below.
    b.t.parametres.Tag = QStringLiteral("OK");
    b.entrer(4, kDivision245);
    Form_Efficace &f = *b.f;
    // Level 1 is applied by a plain call: no level chooser is shown.
    QVERIFY(b.t.modalNames.isEmpty());
    QCOMPARE(b.t.etat.Niveau_Actuel, qint16(1));
    QCOMPARE(f.Commentaire_Niveau()->text(), QStringLiteral("1- Doucement, je commence..."));
    QCOMPARE(f.Label_Titre()->text(), QStringLiteral("Divisions euclidiennes"));
    QCOMPARE(f.windowTitle(), QStringLiteral("Maths à Zoum... [Divisions euclidiennes]"));
    QVERIFY(f.regleOuverte());
    QCOMPARE(f.Frame_Regle()->height(), twips(4935));
    QVERIFY(f.Bouton_Jouer()->isEnabled());
    QCOMPARE(f.Label_Regle_Attention()->text(), kAttention);
    QCOMPARE(f.Label_Nb_Calculs()->text(), QStringLiteral("Division n°"));
    QCOMPARE(f.Nb_Calculs()->text(), QStringLiteral("1"));
    QCOMPARE(f.Total()->text(), QStringLiteral("50"));
    QCOMPARE(f.Mise()->text(), QStringLiteral("5"));
    QCOMPARE(f.Nb_Enonce_1()->text(), QStringLiteral("245"));
    QCOMPARE(f.Nb_Enonce_2()->text(), QStringLiteral("7"));
    QCOMPARE(f.Texte_Correcteur()->text(), kInviteDivision);
    QCOMPARE(f.Label_Joueurs()->text(), QStringLiteral("Joueur : Léa"));
    // One seed means one activation ran on entering.
    QCOMPARE(b.t.random.seeds, 1);
    QVERIFY(!b.t.parametres.Recommencer);
    QVERIFY(b.t.parametres.Tag.isEmpty());
    QCOMPARE(f.focusWidget(), f.Bouton_Jouer());
    // The design comment stays: a total written "50" over "50" is no change.
    QCOMPARE(f.commentaire()->text(), QStringLiteral("  Pense à choisir ta mise   (entre 1 et 10 à chaque fois)"));

    b.touche(f.Nb_Eleve_1(), Qt::Key_Return); // "Jouer maintenant !" is the default button
    QVERIFY(!f.regleOuverte());
    // Playing folds the rules panel from 4935 to 580 twips and shows the button to read them
    // again; the calculation stays the same.
    QCOMPARE(f.Frame_Regle()->height(), twips(580));
    QVERIFY(montre(f.Bouton_Relire_Regle()));
    QVERIFY(!f.Bouton_Jouer()->isEnabled());
    QCOMPARE(f.Nb_Enonce_1()->text(), QStringLiteral("245"));

    // Other players: their own game, on its rules.
    b.t.etat.Nom_Joueur[2] = QStringLiteral("Tom");
    // A changed list of players makes the activation show the rules again, still with no level
    // chooser.
    f.activer();
    QCOMPARE(f.Label_Joueurs()->text(), QStringLiteral("Joueurs : Léa et Tom"));
    QVERIFY(b.t.modalNames.isEmpty());
    QVERIFY(f.regleOuverte());
    QCOMPARE(f.focusWidget(), f.Bouton_Jouer());
}

void TestFormEfficace::racinesSansInvite()
{
    BancEfficace b;
    b.entrer(4, kDivision245);
    // A value left in the division's second box must not bring the division invite into the roots
    // module.
    b.f->Nb_Eleve_2()->setText(QStringLiteral("3"));
    // These draws give the radicand 75, as in the module 6 essais row.
    b.entrer(6, {pour(12, 15), 0.5, 0.9});
    QCOMPARE(b.f->Label_Titre()->text(), QStringLiteral("Racines carrées"));
    QCOMPARE(b.f->Nb_Enonce_2()->text(), QStringLiteral("75"));
    QCOMPARE(b.f->Texte_Correcteur()->text(), CorrectionEfficace::kCliqueLoupe);
}

void TestFormEfficace::aideGardeLaPartie()
{
    BancEfficace b;
    b.entrer(4, kDivision245);
    // A total of 70 instead of 50 shows that the help leaves the total alone.
    b.f->changerTotal(QStringLiteral("70"));
    const int tirages = b.t.random.draws;
    // F1 opens the help as a modal. The activation after it seeds again but draws nothing, so the
    // calculation, counter and total stay.
    b.touche(b.f->Nb_Eleve_1(), Qt::Key_F1);
    QCOMPARE(b.t.modalNames.last(), QStringLiteral("Form_Aide"));
    QCOMPARE(b.t.random.seeds, 2); // the activation ran again after the help closed
    QCOMPARE(b.t.random.draws, tirages);
    QCOMPARE(b.f->Nb_Enonce_1()->text(), QStringLiteral("245"));
    QCOMPARE(b.f->Nb_Calculs()->text(), QStringLiteral("1"));
    QCOMPARE(b.f->Total()->text(), QStringLiteral("70"));
}

void TestFormEfficace::niveau_data()
{
    QTest::addColumn<int>("choisi");
    QTest::addColumn<QString>("total");
    QTest::addColumn<QString>("nbCalculs");
    QTest::newRow("same level: the game goes on") << 1 << "70"
                                                  << "2";
    QTest::newRow("another level: the game restarts") << 2 << "50"
                                                      << "1";
}

void TestFormEfficace::niveau()
{
    QFETCH(int, choisi);
    QFETCH(QString, total);
    QFETCH(QString, nbCalculs);
    BancEfficace b;
    b.entrer(4, kDivision245);
    b.f->changerTotal(QStringLiteral("70"));
    // A second calculation brings the counter to 2. kDivision245 is then fed so that a restart
    // after the level change has its draws.
    b.t.random.feed(kDivision999);
    b.f->Nouveau_Calcul();
    b.niveauChoisi = choisi;
    b.t.random.feed(kDivision245);
    // F2 shows the level chooser, which picks niveauChoisi. The game is recorded either way with
    // its total of 70; only a different level resets the total to 50 and the counter to 1.
    b.touche(b.f->Nb_Eleve_1(), Qt::Key_F2);

    QCOMPARE(b.t.modalNames.last(), QStringLiteral("Form_Niveau"));
    QVERIFY(historique().startsWith(QStringLiteral("------------------------------------------\r\n"
                                                   "Divisions euclidiennes du 05/03/06 \xE0 14:30\r\nNiveau 1\r\n")));
    QVERIFY(historique().endsWith(QStringLiteral("  Total atteint :    70\r\n")));
    QCOMPARE(b.f->Total()->text(), total);
    QCOMPARE(b.f->Nb_Calculs()->text(), nbCalculs);
    QCOMPARE(b.t.etat.Niveau_Actuel, qint16(choisi));
}

void TestFormEfficace::quitter()
{
    BancEfficace b;
    b.entrer(4, kDivision245);
    b.f->show();
    b.f->changerTotal(QStringLiteral("55"));

    // Before any answer is set, the question leaves the window open and nothing is recorded.
    b.touche(b.f->Nb_Eleve_1(), Qt::Key_Escape);
    QCOMPARE(b.t.messages.last(), QStringLiteral("Voulez-vous quitter le module Divisions euclidiennes ?"));
    QCOMPARE(b.t.messages.shown.last().icon, Icone::Question);
    QCOMPARE(b.t.messages.shown.last().buttons, Boutons::OuiNon);
    QCOMPARE(b.t.messages.shown.last().title, QStringLiteral("Quitter le module"));
    QVERIFY(!b.f->isHidden());
    QVERIFY(historique().isEmpty());

    b.t.messages.answer(Reponse::Oui);
    // With yes set, the quit button hides the window, shows the Chiffrix window and records the
    // game: header, level, both player lines and the total.
    b.cliquer(b.f->Bouton_Quitter());
    QVERIFY(b.f->isHidden());
    QVERIFY(b.t.windows.existing(WindowId::Chiffrix)->isVisible());
    QCOMPARE(historique(), QStringLiteral("------------------------------------------\r\n"
                                          "Divisions euclidiennes du 05/03/06 \xE0 14:30\r\n"
                                          "Niveau 1\r\n"
                                          "  Joueur 1 :    L\xE9"
                                          "a\r\n"
                                          "  Joueur 2 :    \r\n"
                                          "\r\n"
                                          "  Total atteint :    55\r\n"));

    // Coming back to the same module finds the game as it was left.
    b.entrer(4);
    QCOMPARE(b.f->Nb_Enonce_1()->text(), QStringLiteral("245"));
    QCOMPARE(b.f->Total()->text(), QStringLiteral("55"));
    QCOMPARE(b.f->Nb_Calculs()->text(), QStringLiteral("1"));
}

void TestFormEfficace::modeMaitre()
{
    BancEfficace b;
    b.entrer(1);
    QVERIFY(!montre(b.f->Bouton_Fiche()));
    // Ctrl+M toggles teacher mode between 1 and 0 and shows or hides both sheet buttons with it.
    b.touche(b.f->Nb_Eleve_1(), Qt::Key_M, Qt::ControlModifier);
    QCOMPARE(b.t.etat.Mode_Maitre, qint16(1));
    QVERIFY(montre(b.f->Bouton_Fiche()));
    QVERIFY(montre(b.f->Bouton_Fichier()));
    b.touche(b.f->Nb_Eleve_1(), Qt::Key_M, Qt::ControlModifier);
    QCOMPARE(b.t.etat.Mode_Maitre, qint16(0));
    QVERIFY(!montre(b.f->Bouton_Fiche()));
    QVERIFY(!montre(b.f->Bouton_Fichier()));
    // The activation follows the shared state.
    b.t.etat.Mode_Maitre = 1;
    b.f->activer();
    QVERIFY(montre(b.f->Bouton_Fiche()));
}

void TestFormEfficace::triche_data()
{
    // Only teacher and cheat mode together make F9 type the answer; in the other rows the cheat
    // flag ends at 0.
    QTest::addColumn<int>("maitre");
    QTest::addColumn<int>("triche");
    QTest::addColumn<bool>("tape");
    QTest::newRow("teacher and cheat mode") << 1 << 1 << true;
    QTest::newRow("cheat mode without teacher mode") << 0 << 1 << false;
    QTest::newRow("teacher mode only") << 1 << 0 << false;
}

void TestFormEfficace::triche()
{
    QFETCH(int, maitre);
    QFETCH(int, triche);
    QFETCH(bool, tape);
    BancEfficace b;
    b.entrer(4, kDivision245);
    b.t.etat.Mode_Maitre = static_cast<qint16>(maitre);
    b.t.etat.Mode_Triche = static_cast<qint16>(triche);
    // Under the rules the answer boxes are hidden: nothing is typed into them.
    b.touche(b.f->Bouton_Jouer(), Qt::Key_F9);
    QCOMPARE(b.f->Nb_Eleve_1()->text(), QString());
    QCOMPARE(b.f->Nb_Eleve_2()->text(), QString());
    // Return plays through the default button, then F9 in the box types 35 and 0, the answer to
    // 245 : 7.
    b.touche(b.f->Bouton_Jouer(), Qt::Key_Return);
    b.touche(b.f->Nb_Eleve_1(), Qt::Key_F9);
    QCOMPARE(b.f->Nb_Eleve_1()->text(), tape ? QStringLiteral("35") : QString());
    QCOMPARE(b.f->Nb_Eleve_2()->text(), tape ? QStringLiteral("0") : QString());
    QCOMPARE(b.t.etat.Mode_Triche, qint16(tape ? 1 : 0));
}

void TestFormEfficace::essais_data()
{
    QTest::addColumn<int>("module");
    QTest::addColumn<QList<double>>("tirages"); // the calculation, then praises and next calculations
    QTest::addColumn<int>("miseEnPlus");        // F6 presses before the first try
    QTest::addColumn<QStringList>("reponses");  // "first|second" per try
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QString>("total");
    QTest::addColumn<QString>("nbCalculs");

    const QString rappel = QStringLiteral("\nRAPPEL : le reste doit être plus petit que le diviseur...");
    // The rows start from a total of 50 and a stake of 5. A wrong first try shows the verdict, its
    // reminder and the retry line; the calculation stays at 1 and the total is unchanged.
    QTest::newRow("4: both wrong on the first try")
        << 4 << kDivision245 << 0 << QStringList{"34|7"}
        << "Le quotient (34) et le reste (7) sont Faux !" + rappel + "\nRetente une seconde fois..."
        << "50"
        << "1";
    // Two wrong tries lose the stake: 50 - 5 = 45, and kDivision999 supplies the next calculation.
    QTest::newRow("4: wrong twice") << 4 << kDivision245 + kDivision999 << 0 << QStringList{"34|7", "34|3"}
                                    << "Le quotient (34) et le reste (3) sont Faux !\nTu as perdu deux fois. La bonne "
                                       "réponse était : \n245 : 7 = 35 reste 0\nTu viens de perdre 5 points..."
                                    << "45"
                                    << "2";
    // Two F6 presses raise the stake from 5 to 7. The draw 0.0 picks "Bravo !" and the total
    // becomes 50 + 7 = 57.
    QTest::newRow("4: right at once with a stake of 7")
        << 4 << kDivision245 + QList<double>{0.0} + kDivision999 << 2 << QStringList{"35|0"}
        << "Bravo !\nTu as gagné du 1er coup, tu ajoutes donc 7 points à ton total !"
        << "57"
        << "2";
    // The draw 3.5 / 11 picks "Bien rattrapé !"; a win on the second try keeps the total at 50.
    QTest::newRow("4: wrong then right")
        << 4 << kDivision245 + QList<double>{3.5 / 11} + kDivision999 << 0 << QStringList{"35|7", "35|0"}
        << "Bien rattrapé !\nTu as gagné en deux coups, tu ne perds donc pas de points."
        << "50"
        << "2";
    // One F6 press makes the stake 6, and losing twice gives 50 - 6 = 44.
    QTest::newRow("2: wrong twice, stake 6")
        << 2 << QList<double>{pour(12, 999), pour(345, 999), pour(1, 999), pour(1, 999)} << 1
        << QStringList{"300|", "332|"}
        << "Tu as répondu : 332. C'est faux !\nTu as perdu deux fois. La bonne réponse était : \n345 - 12 = 333\n"
           "Tu viens de perdre 6 points..."
        << "44"
        << "2";
    // The draw 5.5 / 11 picks "Bien joué !", and a stake of 5 won on the first try gives 55.
    QTest::newRow("1: decimals right at once")
        << 1 << QList<double>{pour(457, 999), pour(38, 999), 0.5, 0.5, 5.5 / 11, 0, 0} << 0 << QStringList{"8,37|"}
        << "Bien joué !\nTu as gagné du 1er coup, tu ajoutes donc 5 points à ton total !"
        << "55"
        << "2";
    // 4 / 6 is equal but not reduced, so it uses up only the first try.
    QTest::newRow("5: not reduced, first try")
        << 5 << QList<double>{pour(4, 15), pour(6, 15), 0.5, 0.5} << 0 << QStringList{"4|6"}
        << "Ta fraction (4 / 6 ) est juste, mais on peut encore simplifier...\nRetente une seconde fois..."
        << "50"
        << "1";
    // 3 V¯ 5 is false, then 1 V¯ 75, equal but not simplified, still counts as a lost second try:
    // 50 - 5 = 45.
    QTest::newRow("6: wrong twice") << 6 << QList<double>{pour(12, 15), 0.5, 0.9} << 0 << QStringList{"3|5", "1|75"}
                                    << "Ta réponse (1 V\u00AF 75 ) est juste, mais on peut encore simplifier...\nTu as "
                                       "perdu deux fois. La bonne réponse était : \n V 75 = 5 V\u00AF 3\nTu viens de "
                                       "perdre 5 points..."
                                    << "45"
                                    << "2";
}

void TestFormEfficace::essais()
{
    QFETCH(int, module);
    QFETCH(QList<double>, tirages);
    QFETCH(int, miseEnPlus);
    QFETCH(QStringList, reponses);
    QFETCH(QString, texte);
    QFETCH(QString, total);
    QFETCH(QString, nbCalculs);

    BancEfficace b;
    b.entrer(module);
    // Only the decimals row needs the comma setting for "8,37" to read as a number.
    b.t.parametres.Virgule = module == 1;
    // reprendre restarts the game on the row's draws, so every one of them goes to this game.
    b.reprendre(tirages);
    Form_Efficace &f = *b.f;
    for (int i = 0; i < miseEnPlus; ++i)
        b.touche(f.Nb_Eleve_1(), Qt::Key_F6);
    const QString mise = f.Mise()->text();
    for (const QString &reponse : reponses) {
        const QStringList cases = reponse.split(QLatin1Char('|'));
        b.repondre(cases[0], cases[1]);
    }
    QCOMPARE(f.Texte_Correcteur()->text(), texte);
    QVERIFY(f.focusWidget());
    QCOMPARE(f.focusWidget()->accessibleDescription(), texte); // what a screen reader says
    QCOMPARE(f.Total()->text(), total);
    QCOMPARE(f.Nb_Calculs()->text(), nbCalculs);
    // No draw is left over, so each row's list matches exactly what its tries consumed.
    QCOMPARE(b.t.random.remaining(), std::size_t(0));
    // A counter still at 1 means the calculation awaits its second try; otherwise a new
    // calculation has begun.
    const bool secondEssai = nbCalculs == QLatin1String("1");
    QCOMPARE(f.premierEssai(), !secondEssai);
    QCOMPARE(f.Mise()->isEnabled(), !secondEssai);
    QCOMPARE(montre(f.Scroll_Mise()), !secondEssai);
    QCOMPARE(f.Mise()->text(), mise);
    if (secondEssai) {
        // The stake is frozen for the second try.
        b.touche(f.Nb_Eleve_1(), Qt::Key_F5);
        b.touche(f.Nb_Eleve_1(), Qt::Key_F6);
        QCOMPARE(f.Mise()->text(), mise);
        QCOMPARE(f.Scroll_Mise()->value(), mise.toInt());
    } else {
        // On a new calculation the box is emptied and keeps the keyboard.
        QCOMPARE(f.Nb_Eleve_1()->text(), QString());
        QCOMPARE(f.focusWidget(), f.Nb_Eleve_1());
    }
}

void TestFormEfficace::bonneReponsePasseA100()
{
    BancEfficace b;
    QTemporaryDir images;
    // The folder holds only the yellow picture.
    QImage(8, 8, QImage::Format_RGB32).save(images.filePath(QStringLiteral("degradé jaune.jpg")), "JPG");
    b.f->setDossierImages(images.path());
    // The draw 0.0 picks the praise and kDivision999 the calculation after the win.
    b.entrer(4, kDivision245 + QList<double>{0.0} + kDivision999);
    b.f->changerTotal(QStringLiteral("95"));
    QCOMPARE(b.f->imageFond(), QString()); // no grey picture in that folder: the colour alone
    // 95 + 5 = 100 brings the top comment, the yellow colour and the yellow picture.
    b.repondre(QStringLiteral("35"), QStringLiteral("0"));
    QCOMPARE(b.f->Total()->text(), QStringLiteral("100"));
    QCOMPARE(b.f->commentaire()->text(), QStringLiteral("Bravo !!! \n(Tu peux appeler ton professeur...)"));
    QCOMPARE(b.f->couleurFond(), QColor(Qt::yellow));
    QCOMPARE(b.f->imageFond(), QStringLiteral("degradé jaune.jpg"));
}

void TestFormEfficace::pointDevientVirgule()
{
    BancEfficace b;
    b.entrer(1, {pour(457, 999), pour(38, 999)});
    b.f->jouer();
    QLineEdit *case1 = b.f->Nb_Eleve_1();
    // With the comma setting, both the main and the keypad full stop become a comma while the
    // keypad comma stays, so 8 . 3 . , gives "8,3,,".
    b.taper(case1, QStringLiteral("8"));
    b.touche(case1, Qt::Key_Period);
    b.taper(case1, QStringLiteral("3"));
    b.touche(case1, Qt::Key_Period, Qt::KeypadModifier);
    b.touche(case1, Qt::Key_Comma, Qt::KeypadModifier);
    QCOMPARE(case1->text(), QStringLiteral("8,3,,"));

    // With a full stop as separator the full stop is kept.
    BancEfficace point(QLatin1Char('.'));
    point.entrer(1);
    point.f->jouer();
    point.taper(point.f->Nb_Eleve_1(), QStringLiteral("8"));
    point.touche(point.f->Nb_Eleve_1(), Qt::Key_Period);
    QCOMPARE(point.f->Nb_Eleve_1()->text(), QStringLiteral("8."));

    // The second box keeps its full stop.
    BancEfficace fraction;
    fraction.entrer(5);
    fraction.f->jouer();
    fraction.taper(fraction.f->Nb_Eleve_2(), QStringLiteral("2"));
    fraction.touche(fraction.f->Nb_Eleve_2(), Qt::Key_Period);
    QCOMPARE(fraction.f->Nb_Eleve_2()->text(), QStringLiteral("2."));
}

void TestFormEfficace::entreeEtRetourArriere()
{
    BancEfficace b;
    b.entrer(4, kDivision245);
    b.f->jouer();
    Form_Efficace &f = *b.f;
    const QString avant = f.Texte_Correcteur()->text();
    f.Nb_Eleve_1()->setFocus();
    b.touche(f.Nb_Eleve_1(), Qt::Key_Return); // empty: nothing
    QCOMPARE(f.focusWidget(), f.Nb_Eleve_1());
    QCOMPARE(f.Texte_Correcteur()->text(), avant);
    b.taper(f.Nb_Eleve_1(), QStringLiteral("3"));
    // Enter in the first box of module 4 moves to the second box without correcting.
    b.touche(f.Nb_Eleve_1(), Qt::Key_Enter);
    QCOMPARE(f.focusWidget(), f.Nb_Eleve_2());
    QVERIFY(f.premierEssai()); // Enter in the first box never corrects in modules 4 to 6
    // Backspace in the empty second box goes back to the first.
    b.touche(f.Nb_Eleve_2(), Qt::Key_Backspace);
    QCOMPARE(f.focusWidget(), f.Nb_Eleve_1());
    b.taper(f.Nb_Eleve_2(), QStringLiteral("7"));
    b.touche(f.Nb_Eleve_2(), Qt::Key_Return);
    QVERIFY(!f.premierEssai()); // Enter in the second box corrects

    BancEfficace addition;
    addition.entrer(1, {pour(457, 999), pour(38, 999)});
    addition.f->jouer();
    addition.taper(addition.f->Nb_Eleve_1(), QStringLiteral("12"));
    // Module 1 corrects on Return in its single box: 12 is wrong and the first try is used.
    addition.touche(addition.f->Nb_Eleve_1(), Qt::Key_Return);
    QVERIFY(!addition.f->premierEssai());
    QCOMPARE(addition.f->Texte_Correcteur()->text(),
             QStringLiteral("Tu as répondu : 12. C'est faux !\nRetente une seconde fois..."));

    // Empty boxes and a text that is not a number use up nothing.
    BancEfficace vide;
    vide.entrer(5, {pour(4, 15), pour(6, 15), 0.5, 0.5});
    // An empty second box shows kDeuxiemeCaseVide and moves the keyboard there, without using a
    // try.
    vide.repondre(QStringLiteral("2"), QString());
    QCOMPARE(vide.f->Texte_Correcteur()->text(), CorrectionEfficace::kDeuxiemeCaseVide);
    QCOMPARE(vide.f->focusWidget(), vide.f->Nb_Eleve_2());
    // An unreadable first box brings an error box with a single OK button and returns to the first
    // box; the first try and the total of 50 stay.
    vide.repondre(QStringLiteral("2a"), QStringLiteral("3"));
    QCOMPARE(vide.t.messages.last(), CorrectionEfficace::kPasUnNombre);
    QCOMPARE(vide.t.messages.shown.last().buttons, Boutons::Ok);
    QCOMPARE(vide.t.messages.shown.last().icon, Icone::Erreur);
    QCOMPARE(vide.f->focusWidget(), vide.f->Nb_Eleve_1());
    QVERIFY(vide.f->premierEssai());
    QCOMPARE(vide.f->Total()->text(), QStringLiteral("50"));
}

void TestFormEfficace::tailleDeLaReponse()
{
    BancEfficace b;
    b.entrer(4, kDivision999); // 999 : 3 = 333
    b.f->jouer();
    QLineEdit *case1 = b.f->Nb_Eleve_1();
    b.taper(case1, QStringLiteral("12"));
    // setText puts four digits in at once. Text longer than the three digits of 333 shows
    // kTropGrand with one beep, and the box keeps the keyboard.
    case1->setText(QStringLiteral("1234"));
    QCOMPARE(b.f->Texte_Correcteur()->text(), CorrectionEfficace::kTropGrand);
    QCOMPARE(b.t.messages.beeps, 1);
    QCOMPARE(b.f->focusWidget(), case1);
    // Going back to three digits shows kTailleMieux and moves on to the second box.
    b.touche(case1, Qt::Key_Backspace);
    QCOMPARE(case1->text(), QStringLiteral("123"));
    QCOMPARE(b.f->Texte_Correcteur()->text(), CorrectionEfficace::kTailleMieux);
    QCOMPARE(b.f->focusWidget(), b.f->Nb_Eleve_2());

    BancEfficace addition;
    addition.entrer(1, {pour(457, 999), pour(38, 999)});
    addition.f->jouer();
    // In module 1 a three-digit answer brings kCliqueLoupe instead.
    addition.taper(addition.f->Nb_Eleve_1(), QStringLiteral("495"));
    QCOMPARE(addition.f->Texte_Correcteur()->text(), CorrectionEfficace::kCliqueLoupe);
}

void TestFormEfficace::lienDeLaMise()
{
    BancEfficace b;
    b.entrer(1);
    Form_Efficace &f = *b.f;
    b.touche(f.Bouton_Jouer(), Qt::Key_Return);
    QCOMPARE(f.Scroll_Mise()->minimum(), 1);
    QCOMPARE(f.Scroll_Mise()->maximum(), 10);
    // Writing the stake text moves the bar to match.
    f.ecrireMise(QStringLiteral("7"));
    QCOMPARE(f.Scroll_Mise()->value(), 7);
    // The test expects each of these texts, whether in range or not, to leave the stake at 7.
    for (const QString &refuse :
         {QStringLiteral("10"), QStringLiteral("1"), QStringLiteral("12"), QStringLiteral("abc")}) {
        f.ecrireMise(refuse);
        QCOMPARE(f.Mise()->text(), QStringLiteral("7"));
        QCOMPARE(f.Scroll_Mise()->value(), 7);
    }
    // From 7, four F6 presses stop at the maximum of 10; one F5 then gives 9.
    for (int i = 0; i < 4; ++i)
        b.touche(f.Nb_Eleve_1(), Qt::Key_F6);
    QCOMPARE(f.Mise()->text(), QStringLiteral("10"));
    b.touche(f.Nb_Eleve_1(), Qt::Key_F5);
    QCOMPARE(f.Mise()->text(), QStringLiteral("9"));
    f.Nb_Eleve_2()->setFocus();
    // Moving the bar writes the stake and hands the keyboard to the first box, even from the
    // second.
    f.Scroll_Mise()->setValue(2);
    QCOMPARE(f.Mise()->text(), QStringLiteral("2"));
    QCOMPARE(f.focusWidget(), f.Nb_Eleve_1());
    // A click on the bar leaves the keyboard in the answer box.
    QTest::mouseClick(f.Scroll_Mise(), Qt::LeftButton, {}, QPoint(f.Scroll_Mise()->width() - 2, 2));
    // A click near the bar's right end steps the stake up by one, from 2 to 3.
    QCOMPARE(f.Mise()->text(), QStringLiteral("3"));
    QCOMPARE(f.focusWidget(), f.Nb_Eleve_1());
    // Four F5 presses from 3 stop at the minimum of 1.
    for (int i = 0; i < 4; ++i)
        b.touche(f.Nb_Eleve_1(), Qt::Key_F5);
    QCOMPARE(f.Mise()->text(), QStringLiteral("1"));
    // A restart puts the stake back to 5.
    b.t.parametres.Recommencer = true;
    f.activer();
    QCOMPARE(f.Mise()->text(), QStringLiteral("5"));
    QCOMPARE(f.Scroll_Mise()->value(), 5);
}

void TestFormEfficace::fondSelonLeTotal()
{
    QTemporaryDir images;
    for (const char *nom : {"degradé jaune.jpg", "degradé gris.jpg"})
        QImage(8, 8, QImage::Format_RGB32).save(images.filePath(QString::fromUtf8(nom)), "JPG");
    QTemporaryDir vide;
    const QColor faceBouton = QApplication::palette().color(QPalette::Button);
    struct Cas {
        const char *total;
        QColor couleur;
        const char *image;
    };
    // The total decides the colour: 100 is yellow, 29 red, and 30 and 61 the palette's button
    // face. The grey picture goes with the face colour, so the red edge lies between 29 and 30.
    const Cas cas[] = {{"100", Qt::yellow, "degradé jaune.jpg"},
                       {"29", Qt::red, ""},
                       {"61", faceBouton, "degradé gris.jpg"},
                       {"30", faceBouton, "degradé gris.jpg"}};
    // Without pictures the colours stay the same and imageFond is empty.
    for (const bool avecImages : {true, false}) {
        BancEfficace b;
        b.f->setDossierImages(avecImages ? images.path() : vide.path());
        b.entrer(1);
        for (const Cas &c : cas) {
            b.f->changerTotal(QString::fromLatin1(c.total));
            QCOMPARE(b.f->couleurFond(), c.couleur);
            QCOMPARE(b.f->imageFond(), avecImages ? QString::fromUtf8(c.image) : QString());
        }
    }
}

void TestFormEfficace::totalALaMain()
{
    BancEfficace b;
    b.entrer(1);
    Form_Efficace &f = *b.f;
    // 80 brings its comment. Totals that are empty or not a plain number leave both the total and
    // the comment.
    f.changerTotal(QStringLiteral("80"));
    QCOMPARE(f.texteTotal(), QStringLiteral("80"));
    QCOMPARE(f.commentaire()->text(), QStringLiteral("Voilà déjà un bon score... Bientôt 100 ?"));
    for (const QString &refuse : {QString(), QStringLiteral("beaucoup"), QStringLiteral("80 points")}) {
        f.changerTotal(refuse);
        QCOMPARE(f.Total()->text(), QStringLiteral("80"));
        QCOMPARE(f.commentaire()->text(), QStringLiteral("Voilà déjà un bon score... Bientôt 100 ?"));
    }

    // F4 opens the password dialog tagged TOTAL EFFICACE, with this window as the one asking.
    b.touche(f.Nb_Eleve_1(), Qt::Key_F4);
    QCOMPARE(b.t.modalNames.last(), QStringLiteral("Form_Mot_De_Passe"));
    QCOMPARE(b.t.etat.tags.Form_Mot_De_Passe, QStringLiteral("TOTAL EFFICACE"));
    QCOMPARE(b.t.etat.tags.demandeurMotDePasse.data(), static_cast<QWidget *>(&f));

    // Clearing the tag and the asker shows that the click below sets both again.
    b.t.etat.tags.Form_Mot_De_Passe = QStringLiteral("PARAMETRES");
    b.t.etat.tags.demandeurMotDePasse = nullptr;
    // The dialog writes the new total into the window that asked, while it is open.
    b.pendantDialogue = [&](QWidget *) {
        if (auto *demandeur = dynamic_cast<FenetreAvecTotal *>(b.t.etat.tags.demandeurMotDePasse.data()))
            demandeur->changerTotal(QStringLiteral("20"));
    };
    // Clicking the total opens the same dialog, and the 20 it writes turns the background red.
    b.cliquer(f.Total(), Qt::LeftButton, true);
    QCOMPARE(b.t.etat.tags.Form_Mot_De_Passe, QStringLiteral("TOTAL EFFICACE"));
    QCOMPARE(f.Total()->text(), QStringLiteral("20"));
    QCOMPARE(f.couleurFond(), QColor(Qt::red));

    b.pendantDialogue = nullptr;
    // F3 opens the dialog for the settings. The three modals are the ones opened by F4, the click
    // on the total and F3.
    b.touche(f.Nb_Eleve_1(), Qt::Key_F3);
    QCOMPARE(b.t.etat.tags.Form_Mot_De_Passe, QStringLiteral("PARAMETRES"));
    QCOMPARE(b.t.modalNames.size(), 3);
}

void TestFormEfficace::grandsNombres()
{
    BancEfficace b;
    b.entrer(5);
    // Terms up to 2147483647 and 32767 factors, each factor drawn with 0.9 then 0.4.
    b.t.parametres.Base_Maxi = QStringLiteral("2147483647");
    b.t.parametres.Facteur_Maxi = QStringLiteral("2147483647");
    b.t.parametres.Nb_Facteurs = QStringLiteral("32767");
    QList<double> tirages{0.5, 0.5};
    for (int i = 0; i < 32767; ++i)
        tirages << 0.9 << 0.4;
    b.reprendre(tirages);
    // Every factor would pass 2^53: the fraction stays as drawn, and so does its answer.
    QCOMPARE(b.f->Nb_Enonce_1()->text(), QStringLiteral("1073741825"));
    QCOMPARE(b.f->Nb_Enonce_2()->text(), QStringLiteral("1073741825"));
    // Both statements are 1073741825, so the expected answer is 1 / 1.
    QCOMPARE(b.f->texteJuste1(), QStringLiteral("1"));
    QCOMPARE(b.f->texteJuste2(), QStringLiteral("1"));

    b.entrer(6);
    b.t.parametres.Base_Maxi = QStringLiteral("2147483647");
    b.t.parametres.Facteur_Maxi = QStringLiteral("2147483647");
    b.t.parametres.Nb_Facteurs = QStringLiteral("3");
    // These draws give the radicand 198165668053392 = 2148² x 42949673.
    b.reprendre({0.5, 0.9, 0.5, 0.9, 0.000001, 0.9, 0.000001});
    QCOMPARE(b.f->Nb_Enonce_2()->text(), QStringLiteral("198165668053392"));
    // The draws used after the win; the right answer wins the stake of 5, giving 50 + 5 = 55.
    b.t.random.feed({0.0, 0.5});
    b.repondre(b.f->texteJuste1(), b.f->texteJuste2());
    QCOMPARE(b.f->Total()->text(), QStringLiteral("55"));
}

// The longest radicand of level 4, 31 x 11^6, fits its box under the radical's bar, clear of "=";
// the counters stand clear of the radical sign and inside the drawn points counter.
void TestFormEfficace::radicandeEtCompteurDansLeursCases()
{
    BancEfficace b;
    b.entrer(6);
    b.t.parametres.Base_Maxi = QStringLiteral("30"); // level 4
    b.t.parametres.Facteur_Maxi = QStringLiteral("11");
    b.t.parametres.Nb_Facteurs = QStringLiteral("3");
    // Draws of 0.99 and 0.9 give the largest radicand, 31 x 11^6 = 54918391.
    b.reprendre({0.99, 0.9, 0.99, 0.9, 0.99, 0.9, 0.99});
    const QLabel *radicande = b.f->Nb_Enonce_2();
    QCOMPARE(radicande->text(), QStringLiteral("54918391"));
    QVERIFY(QFontMetrics(radicande->font()).horizontalAdvance(radicande->text()) <= radicande->contentsRect().width());
    // The radicand's font lets the text fit while staying between 10 points and just under 18.
    QVERIFY(radicande->font().pointSizeF() >= 10 && radicande->font().pointSizeF() < 18);
    const QRect barre = b.f->Racine(2)->geometry();
    QVERIFY(radicande->x() >= barre.left() && radicande->geometry().right() <= barre.right());
    QVERIFY(radicande->geometry().right() < b.f->findChild<QLabel *>("Label_egal")->x());
    QVERIFY(b.f->Nb_Calculs()->geometry().bottom() < b.f->Racine(0)->y());

    const QRect compteur = b.f->findChild<QLabel *>("Image_Compteur")->geometry();
    // The total and its caption must lie inside the counter picture and fit their text.
    for (const char *nom : {"Total", "Légende_0"}) {
        const QLabel *label = b.f->findChild<QLabel *>(QString::fromUtf8(nom));
        QVERIFY2(compteur.contains(label->geometry()), nom);
        QVERIFY2(QFontMetrics(label->font()).horizontalAdvance(label->text()) <= label->contentsRect().width(), nom);
    }
}

void TestFormEfficace::menuMaitre()
{
    BancEfficace b;
    b.entrer(1);
    QMenu *menu = b.f->Mnu_Maitre();
    auto action = [&](const char *nom) { return menu->findChild<QAction *>(QString::fromLatin1(nom)); };
    // At first only the sheet items show; the separator and the answers item exist but stay
    // hidden.
    QVERIFY(action("SbMn_Fiche_Papier") && action("SbMn_Fiche_Papier")->isVisible());
    QCOMPARE(action("SbMn_Fiche_Papier")->text(), QStringLiteral("Imprimer une fiche papier"));
    QCOMPARE(action("SbMn_Fiche_Texte")->text(), QStringLiteral("Générer un fichier texte"));
    QVERIFY(!action("Separateur")->isVisible());
    QVERIFY(!action("SbMnu_Voir_Reponses")->isVisible());
    QCOMPARE(action("SbMnu_Voir_Reponses")->text(), QStringLiteral("Consulter les réponses"));
    b.t.etat.Fichier_Reponses = QStringLiteral("Rep-Léa--05-03-06.MAT");
    // Triggering the answers item opens the answers file named in the shared state in the editor,
    // through the launcher.
    action("SbMnu_Voir_Reponses")->trigger();
    QCOMPARE(b.t.launcher.launched, QStringList{QStringLiteral("edit:Rep-Léa--05-03-06.MAT")});

    // A right click on the window pops up the teacher menu, which is hidden again afterwards.
    b.cliquer(b.f.get(), Qt::RightButton);
    QVERIFY(menu->isVisible());
    menu->hide();
}

void TestFormEfficace::imagesQuiBougent()
{
    BancEfficace b;
    b.entrer(1);
    // Hovering one picture moves the other to a place set by these scripted draws.
    b.t.random.feed({0.0, 0.9999, 0.5, 0.5});
    QMouseEvent survol(QEvent::MouseMove, QPointF(2, 2), QPointF(2, 2), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(b.f->Image2(), &survol);
    QCOMPARE(b.f->Image1()->pos(), rectTwips(350, 370, 1, 1).topLeft());
    QApplication::sendEvent(b.f->Image1(), &survol);
    QCOMPARE(b.f->Image2()->pos(), rectTwips(8160, 480, 1, 1).topLeft());
}

// A pupil who asked for no motion: the pictures stay where they are.
void TestFormEfficace::imagesImmobilesSansAnimations()
{
    BancEfficace b;
    b.entrer(1);
    b.t.etat.accessibilite.animations = false;
    b.t.random.feed({0.0, 0.9999, 0.5, 0.5});
    const QPoint avant1 = b.f->Image1()->pos();
    const QPoint avant2 = b.f->Image2()->pos();
    QMouseEvent survol(QEvent::MouseMove, QPointF(2, 2), QPointF(2, 2), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(b.f->Image2(), &survol);
    QApplication::sendEvent(b.f->Image1(), &survol);
    QCOMPARE(b.f->Image1()->pos(), avant1);
    QCOMPARE(b.f->Image2()->pos(), avant2);
    QCOMPARE(b.t.random.remaining(), std::size_t{4}); // no draw for a motion
}

// While the rules are shown no key reaches an answer box, not even after Tab; Enter plays.
void TestFormEfficace::aucuneToucheSousLaRegle()
{
    BancEfficace b;
    Form_Efficace &f = *b.f;
    f.show();
    b.entrer(1, {pour(457, 999), pour(38, 999)});
    // Entering puts the keyboard on the play button.
    QCOMPARE(f.focusWidget(), f.Bouton_Jouer());
    taperAuClavier(f, QStringLiteral("49"));
    toucheAuClavier(f, Qt::Key_Tab);
    taperAuClavier(f, QStringLiteral("5"));
    QCOMPARE(f.Nb_Eleve_1()->text(), QString());
    QVERIFY(f.regleOuverte());

    // Keypad Enter plays just like Return.
    toucheAuClavier(f, Qt::Key_Enter, Qt::KeypadModifier);
    QVERIFY(!f.regleOuverte());
    QCOMPARE(f.focusWidget(), f.Nb_Eleve_1());
    taperAuClavier(f, QStringLiteral("49"));
    QCOMPARE(f.Nb_Eleve_1()->text(), QStringLiteral("49"));

    // Reading the rules again takes the keyboard away from the box; so does another module.
    QTest::mouseClick(f.Bouton_Relire_Regle(), Qt::LeftButton);
    QVERIFY(f.regleOuverte());
    taperAuClavier(f, QStringLiteral("5"));
    QCOMPARE(f.Nb_Eleve_1()->text(), QStringLiteral("49"));
    // Return plays, then entering module 2 shows the rules again and holds the keys.
    toucheAuClavier(f, Qt::Key_Return);
    b.entrer(2, {0.5, 0.5});
    QVERIFY(f.regleOuverte());
    QCOMPARE(f.focusWidget(), f.Bouton_Jouer());
    taperAuClavier(f, QStringLiteral("7"));
    QCOMPARE(f.Nb_Eleve_1()->text(), QString());
}

void TestFormEfficace::clavierRenduApresUneFiche_data()
{
    QTest::addColumn<QString>("bouton");
    QTest::addColumn<int>("travaux");  // print jobs
    QTest::addColumn<int>("editions"); // files opened in the editor
    QTest::newRow("text file") << "Bouton_Fichier" << 0 << 1;
    QTest::newRow("paper sheet with its correction") << "Bouton_Fiche" << 2 << 0;
}

// Teacher mode: after a worksheet the pupil types on, into the answer box.
void TestFormEfficace::clavierRenduApresUneFiche()
{
    QFETCH(QString, bouton);
    QFETCH(int, travaux);
    QFETCH(int, editions);

    BancEfficace b;
    Form_Efficace &f = *b.f;
    f.show();
    f.activateWindow();
    b.entrer(1, {pour(457, 999), pour(38, 999)});
    toucheAuClavier(f, Qt::Key_Return);
    toucheAuClavier(f, Qt::Key_M, Qt::ControlModifier);
    b.t.messages.answer(Reponse::Oui);
    // Clicking the named sheet button asks a question answered yes. The text file opens in the
    // editor, while the paper sheet sends two jobs.
    QTest::mouseClick(f.findChild<QPushButton *>(bouton), Qt::LeftButton);
    QCOMPARE(int(b.t.printer.travaux.size()), travaux);
    QCOMPARE(int(b.t.launcher.launched.size()), editions);
    // After the sheet, the keyboard is back in the first box.
    QCOMPARE(f.focusWidget(), f.Nb_Eleve_1());
    taperAuClavier(f, QStringLiteral("12"));
    QCOMPARE(f.Nb_Eleve_1()->text(), QStringLiteral("12"));
}

// Under the rules the stake keys choose the stake of the calculation to come; the keyboard stays
// on "Jouer maintenant !", never in the hidden answer box.
void TestFormEfficace::miseSousLaRegle()
{
    BancEfficace b;
    Form_Efficace &f = *b.f;
    f.show();
    b.entrer(1, {pour(457, 999), pour(38, 999)});
    // F6 under the rules raises the stake from 5 to 6 while the keyboard stays on the play button.
    toucheAuClavier(f, Qt::Key_F6);
    QCOMPARE(f.Mise()->text(), QStringLiteral("6"));
    QCOMPARE(f.focusWidget(), f.Bouton_Jouer());
    taperAuClavier(f, QStringLiteral("4"));
    QCOMPARE(f.Nb_Eleve_1()->text(), QString());
    toucheAuClavier(f, Qt::Key_Return);
    QVERIFY(!f.regleOuverte());
    QCOMPARE(f.focusWidget(), f.Nb_Eleve_1());
    QCOMPARE(f.Mise()->text(), QStringLiteral("6"));
}

// The level button and leaving both record the game: a game left unchanged since its last record
// is not recorded again.
void TestFormEfficace::unEnregistrementParEtatDeLaPartie()
{
    BancEfficace b;
    Form_Efficace &f = *b.f;
    f.show();
    b.entrer(4, kDivision245);
    toucheAuClavier(f, Qt::Key_Return);
    // Counts the records by their total line.
    const auto records = [] { return historique().count(QStringLiteral("Total atteint")); };
    toucheAuClavier(f, Qt::Key_F2); // the same level: the game goes on
    QCOMPARE(records(), 1);
    b.t.messages.answer(Reponse::Oui);
    // Leaving right after: nothing has changed since the record made by F2.
    toucheAuClavier(f, Qt::Key_Escape);
    QVERIFY(f.isHidden());
    QCOMPARE(records(), 1);

    // Back in the same game: one more calculation won, then leaving records the new total.
    b.entrer(4);
    f.show();
    // The praise draw, then the next calculation, for a win of 35 reste 0 that gives 50 + 5 = 55,
    // recorded on leaving.
    b.t.random.feed(QList<double>{0.0} + kDivision999);
    b.repondre(QStringLiteral("35"), QStringLiteral("0"));
    b.t.messages.answer(Reponse::Oui);
    toucheAuClavier(f, Qt::Key_Escape);
    QCOMPARE(records(), 2);
    QVERIFY(historique().endsWith(QStringLiteral("  Total atteint :    55\r\n")));
}

void TestFormEfficace::regleLisible_data()
{
    QTest::addColumn<int>("module");
    QTest::addColumn<bool>("maitre");
    QTest::newRow("additions") << 1 << false;
    // Module 5 has the longest warning text.
    QTest::newRow("fractions, the longest warning") << 5 << false;
    QTest::newRow("teacher mode") << 4 << true;
}

// The open rules leave the level and quit buttons in sight, and every line of them is whole.
void TestFormEfficace::regleLisible()
{
    QFETCH(int, module);
    QFETCH(bool, maitre);
    BancEfficace b;
    b.t.etat.Mode_Maitre = maitre ? 1 : 0;
    b.f->show();
    b.entrer(module);
    QVERIFY(b.f->regleOuverte());
    // Lists every fault found in the open rules panel with the named widgets; an empty list means
    // none, and the faults are joined into the failure message.
    const QStringList defauts = defautsDuPanneauDeRegle(
        *b.f, {"Bouton_Niveau", "Niveau", "Commentaire_Niveau", "Bouton_Quitter", "Bouton_Fiche", "Bouton_Fichier"});
    QVERIFY2(defauts.isEmpty(), qPrintable(defauts.join(QStringLiteral("; "))));
}

QTEST_MAIN(TestFormEfficace)
#include "test_form_efficace.moc"
