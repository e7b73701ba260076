/*
 * Checks the two-player mode of the Rapide window: its layout and rules panel, how two answers to
 * a question are scored, one answer per player, the virtual player, units in module 16, the
 * end-of-game verdict and naming player 2. Each case builds a `Partie` with tag "2", whose
 * question 1 is already asked on queued draws (1 x 1 for module 11). Keys go to the window through
 * `Partie::touche`, and time passes only through `Partie::attendre`. Message boxes and input boxes
 * go to the test context, where scripted answers are queued and shown texts are compared whole.
 */
#include "rapide/helpers/partie.h"
#include "support/disposition.h"

#include "shell/etat_partage.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

namespace {

// Ends every duel verdict message shown after the second answer.
const QString kFin = QStringLiteral("\n\n  ***** PRETS A CONTINUER ? ******");

bool montre(const QWidget *w) { return !w->isHidden(); }

// The background colour read here is the palette's Window role.
QColor fond(const QWidget *w) { return w->palette().color(QPalette::Window); }

// A key of the duel: A Z E R for player 1, the keypad 1 to 4 or U I O P for player 2.
struct Touche {
    int cle;
    bool pave;
    // Any keypad key, or U or I, belongs to player 2; every other key belongs to player 1.
    int joueur() const { return pave || cle == Qt::Key_U || cle == Qt::Key_I ? 2 : 1; }
};

void appuyer(Partie &p, Touche t) { p.touche(t.cle, t.pave ? Qt::KeypadModifier : Qt::NoModifier); }

} // namespace

// Needed so `Touche` can be a QTest data column and be read back by QFETCH.
Q_DECLARE_METATYPE(Touche)

class TestDuel : public QObject {
    Q_OBJECT

private slots:
    void disposition();
    void notation_data();
    void notation();
    void uneReponseParJoueur();
    void joueurVirtuel();
    void joueurVirtuelSeulementPourLeJoueur2();
    void unitesEnDuel();
    void verdictOnzeEtOnze();
    void nomsDesJoueurs();
};

void TestDuel::disposition()
{
    Partie p(11, QStringLiteral("2"));
    Form_Rapide &w = *p.w;
    // In a duel, automatic validation stays checked even though its box is hidden.
    QVERIFY(!montre(w.Case_Validation_Auto()));
    QVERIFY(w.Case_Validation_Auto()->isChecked());
    QCOMPARE(w.Frame_Score(1)->title(), QStringLiteral("Léa"));
    QCOMPARE(w.Frame_Score(2)->title(), QStringLiteral("Joueur 2 (clique ici...)"));
    QCOMPARE(w.Frame_Touches(1)->title(), QStringLiteral("Léa"));
    // Frames 3 and 4 are the counterparts of frames 1 and 2; `notation` shows frame n+2 once
    // player n has answered.
    QCOMPARE(w.Frame_Touches(3)->title(), QStringLiteral("Léa"));
    QCOMPARE(w.Frame_Touches(2)->title(), QStringLiteral("Joueur 2"));
    for (QWidget *c : std::initializer_list<QWidget *>{
             w.Frame_Score(2), w.Frame_Reponses(), w.Label_Points(1), w.Points(1), w.Label_Touches(1),
             w.Label_Touches(2), w.Frame_Touches(1), w.Frame_Touches(2), w.Frame_Touches(3), w.Frame_Touches(4)})
        QVERIFY2(montre(c), qPrintable(c->objectName()));
    QVERIFY(!montre(w.Texte_Unite()));
    // The typed-answer field is moved below the window's height instead of being hidden.
    QVERIFY(w.Reponse()->y() > w.height()); // out of sight
    QCOMPARE(w.Label_Regle(0)->text(), QStringLiteral("Vous allez vous affronter à deux joueurs..."));
    QCOMPARE(w.Label_Objectif(0)->text(),
             QStringLiteral("Le premier qui répond juste remporte 2 points, le second 1 point"));
    // 1 x 1: proposals 0, 2, 2, 0 are separated once into 0, 2, 3, 1, then the right one takes place 1.
    QCOMPARE(w.Label_Reponse(1)->text() + w.Label_Reponse(2)->text() + w.Label_Reponse(3)->text() +
                 w.Label_Reponse(4)->text(),
             QStringLiteral("1232"));
    // The zero draws put the right answer at place 1.
    QCOMPARE(w.Bonne_Proposition(), 1);

    // The duel's rules, keys included, are read whole.
    w.Bouton_Relire_Regle()->click();
    // Any defect found in the rules panel is returned as a line; an empty list passes, and the
    // joined lines become the failure text.
    const QStringList defauts = defautsDuPanneauDeRegle(w, {});
    QVERIFY2(defauts.isEmpty(), qPrintable(defauts.join(QLatin1Char('\n'))));
}

void TestDuel::notation_data()
{
    QTest::addColumn<Touche>("premiere");
    QTest::addColumn<Touche>("seconde");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("justes"); // player 1, player 2
    QTest::addColumn<QString>("fausses");
    QTest::addColumn<QString>("points");
    const Touche a{Qt::Key_A, false}, z{Qt::Key_Z, false}, un{Qt::Key_1, true}, deux{Qt::Key_2, true};
    const Touche u{Qt::Key_U, false}, i{Qt::Key_I, false}; // player 2 without a keypad
    // The first right answer scores 2 points, a right answer given second scores 1, and a wrong
    // one 0. Here player 2 answers right by keypad 1 and then player 1 by A, so the points read 1
    // then 2.
    QTest::newRow("player 2 right first, player 1 right second")
        << un << a << "1er     : Tom : Juste + 2 points\n2ème : Léa : Juste + 1 point" + kFin << "11"
        << "00"
        << "12";
    QTest::newRow("player 1 right first, player 2 wrong")
        << a << deux << "1er     : Léa : Juste + 2 points\n2ème : Tom : Faux  + 0 point" + kFin << "10"
        << "01"
        << "20";
    QTest::newRow("first wrong, second right")
        << z << un << "1er     : Léa : Faux  + 0 points\n2ème : Tom : Juste + 2 points" + kFin << "01"
        << "10"
        << "02";
    QTest::newRow("player 2 right first by U")
        << u << a << "1er     : Tom : Juste + 2 points\n2ème : Léa : Juste + 1 point" + kFin << "11"
        << "00"
        << "12";
    QTest::newRow("first wrong, second wrong by I")
        << z << i << "1er     : Léa : Faux  + 0 points\n2ème : Tom : Faux  + 0 point" + kFin << "00"
        << "11"
        << "00";
    QTest::newRow("both wrong") << deux << z << "1er     : Tom : Faux  + 0 points\n2ème : Léa : Faux  + 0 point" + kFin
                                << "00"
                                << "11"
                                << "00";
}

void TestDuel::notation()
{
    QFETCH(Touche, premiere);
    QFETCH(Touche, seconde);
    QFETCH(QString, message);
    QFETCH(QString, justes);
    QFETCH(QString, fausses);
    QFETCH(QString, points);

    // Player 2 is named Tom, which is the name the expected messages use.
    Partie p(11, QStringLiteral("2"), QStringLiteral("Léa"), QStringLiteral("Tom"));
    Form_Rapide &w = *p.w;
    // The first key comes at 2 s and the second at 3 s, which gives the averages 2,0 and 3,0
    // checked below.
    p.attendre(2);
    appuyer(p, premiere);
    const int premier = premiere.joueur();
    QVERIFY(!montre(w.Frame_Touches(premier)));
    QVERIFY(!w.Frame_Touches(premier)->isEnabled());
    QVERIFY(montre(w.Frame_Touches(premier + 2)));
    QCOMPARE(w.Message()->text(), QStringLiteral("J'attends la réponse de l'autre joueur..."));
    QVERIFY(montre(w.Message()));
    QVERIFY(p.t.messages.shown.isEmpty());

    // Queued before the second key, because that key ends question 1 and draws question 2: Nb1
    // then reads 3.
    p.tables(3, 4);
    p.attendre(1);
    appuyer(p, seconde);
    QCOMPARE(p.t.messages.texts(), QStringList{message});
    QCOMPARE(p.t.messages.shown[0].icon, Icone::Information);
    QCOMPARE(w.Rep_OK(1)->text() + w.Rep_OK(2)->text(), justes);
    QCOMPARE(w.Bad_Rep(1)->text() + w.Bad_Rep(2)->text(), fausses);
    QCOMPARE(w.Points(1)->text() + w.Points(2)->text(), points);
    QCOMPARE(w.Temps_Moyen(premier)->text(), QStringLiteral("2,0"));
    QCOMPARE(w.Temps_Moyen(3 - premier)->text(), QStringLiteral("3,0"));

    // Ready for the next question.
    QCOMPARE(w.Nb_Rep()->text(), QStringLiteral("2"));
    QCOMPARE(w.Nb1()->text(), QStringLiteral("3"));
    QVERIFY(w.Frame_Touches(1)->isEnabled() && w.Frame_Touches(2)->isEnabled());
    QVERIFY(montre(w.Frame_Touches(1)) && montre(w.Frame_Touches(2)));
    // Choice values seem to be ten times the player plus the proposal (A gives 11, keypad 2 gives
    // 22), so 10 and 20 read as no choice yet.
    QVERIFY(w.choix(10)->isChecked() && w.choix(20)->isChecked());
    QCOMPARE(w.Premier_Choix() + w.Second_Choix(), 0);
    QVERIFY(!w.Label_Reponse(1)->font().bold());
    QVERIFY(!montre(w.Message()));
    QVERIFY(w.Timer1()->isActive());
    QStringList lignes = debutPartie(QStringLiteral("Tables de Multiplication"), QStringLiteral("Léa"),
                                     QStringLiteral("Tom"));
    lignes << QStringLiteral("1 x 1 = ");
    // Only the header and the first question reach the answers file; the file name comes from the
    // constructor's default.
    QCOMPARE(fileBytes(QStringLiteral("Rep-Léa--05-03-06.MAT")), crlf(lignes));
}

void TestDuel::uneReponseParJoueur()
{
    Partie p(11, QStringLiteral("2"));
    Form_Rapide &w = *p.w;
    // Player 1's first key fixes the choice at 11, and Z afterwards leaves it unchanged.
    p.touche(Qt::Key_A);
    p.touche(Qt::Key_Z); // player 1 cannot change his answer
    QCOMPARE(w.Premier_Choix(), 11);
    QCOMPARE(w.Second_Choix(), 0);
    p.touche(Qt::Key_1); // the top-row digits do not answer
    p.touche(Qt::Key_2);
    QCOMPARE(w.Second_Choix(), 0);
    p.touche(Qt::Key_Return); // nor does Enter
    QVERIFY(p.t.messages.shown.isEmpty());
    QCOMPARE(w.Nb_Rep()->text(), QStringLiteral("1"));

    // Behind the rules, the keys do not answer the hidden question.
    p.tables(3, 4);
    // Player 2's keypad 4 completes the question, so the verdict box is the one message shown.
    p.touche(Qt::Key_4, Qt::KeypadModifier);
    QCOMPARE(p.t.messages.shown.size(), 1);
    w.Bouton_Relire_Regle()->click();
    // Once the rules are open, A sets no choice.
    p.touche(Qt::Key_A);
    QCOMPARE(w.Premier_Choix(), 0);
}

void TestDuel::joueurVirtuel()
{
    Partie p(11, QStringLiteral("2"));
    Form_Rapide &w = *p.w;
    // Queues "3" as the answer to the next input box; the double click on player 1's frame opens
    // that box.
    p.t.messages.type(QStringLiteral("3"));
    QTest::mouseDClick(w.Frame_Touches(1), Qt::LeftButton);
    QCOMPARE(p.t.messages.prompts, QStringList{QStringLiteral("Quel est le temps moyen de l'ordinateur")});
    QCOMPARE(p.t.messages.inputDefaults, QStringList{QStringLiteral("0")});
    QCOMPARE(w.Temps_Ordinateur(), qint16(3));

    p.attendre(2.9);
    QCOMPARE(w.Premier_Choix(), 0);
    // The 30th tick reaches the 3 s average, and the virtual player answers right for player 2.
    p.attendre(0.1);
    QCOMPARE(w.Premier_Choix(), 21); // the right answer, for player 2
    QVERIFY(w.choix(21)->isChecked());
    p.attendre(5); // it waits for player 1
    QVERIFY(p.t.messages.shown.isEmpty());
    p.tables(3, 4);
    p.touche(Qt::Key_A);
    QCOMPARE(p.t.messages.last(),
             "1er     : Joueur 2 (clique ici...) : Juste + 2 points\n2ème : Léa : Juste + 1 point" + kFin);

    // A cancelled box, a text that is no number: unchanged. 0 switches it off.
    p.t.messages.type(std::nullopt);
    p.t.messages.type(QStringLiteral("trois"));
    p.t.messages.type(QStringLiteral("2,5"));
    for (int i = 0; i < 2; ++i)
        QTest::mouseDClick(w.Frame_Touches(2), Qt::LeftButton);
    QCOMPARE(w.Temps_Ordinateur(), qint16(3));
    QTest::mouseDClick(w.Frame_Touches(2), Qt::LeftButton);
    // The box offers the current average as its default.
    QCOMPARE(p.t.messages.inputDefaults.last(), QStringLiteral("3"));
    QCOMPARE(w.Temps_Ordinateur(), qint16(2)); // 2.5 to the even neighbour
    p.t.messages.type(QStringLiteral("0"));
    // The answer 0 switches the virtual player off: ten seconds later nobody has answered.
    QTest::mouseDClick(w.Frame_Touches(1), Qt::LeftButton);
    p.attendre(10);
    QCOMPARE(w.Premier_Choix(), 0);
}

void TestDuel::joueurVirtuelSeulementPourLeJoueur2()
{
    // Player 2 answered by hand: the virtual player does not answer a second time for him.
    Partie p(11, QStringLiteral("2"));
    Form_Rapide &w = *p.w;
    p.t.messages.type(QStringLiteral("3"));
    QTest::mouseDClick(w.Frame_Touches(1), Qt::LeftButton);
    // Player 2 answers by hand at once, and after 4 s, past the 3 s average, no second answer
    // appears.
    p.touche(Qt::Key_2, Qt::KeypadModifier);
    p.attendre(4);
    QCOMPARE(w.Premier_Choix(), 22);
    QCOMPARE(w.Second_Choix(), 0);
    QVERIFY(p.t.messages.shown.isEmpty());

    // Nor in a one-player game.
    Partie seul;
    seul.t.messages.type(QStringLiteral("1"));
    // In a one-player game, setting the virtual player leaves the question unanswered and no
    // waiting message shows.
    seul.w->Regler_Joueur_Virtuel();
    seul.attendre(2);
    QCOMPARE(seul.w->Premier_Choix(), 0);
    QVERIFY(!montre(seul.w->Message()));
}

void TestDuel::unitesEnDuel()
{
    // Question 1 of module 16 is drawn from the draws the constructor queues for it.
    Partie p(16, QStringLiteral("2"));
    Form_Rapide &w = *p.w;
    QCOMPARE(QStringList({w.Label_Reponse(1)->text(), w.Label_Reponse(2)->text(), w.Label_Reponse(3)->text(),
                          w.Label_Reponse(4)->text()}),
             QStringList({"2 dam²", "0,2 dam²", "200 dam²", "0,02 dam²"}));
    QCOMPARE(w.Nb1()->text() + QLatin1Char(' ') + w.Nb2()->text(), QStringLiteral("200 m²"));
    // The unit text stays hidden in a duel, as it does for module 11 in `disposition`.
    QVERIFY(!montre(w.Texte_Unite()));
}

// A duel between unnamed players with 11 right answers each.
void TestDuel::verdictOnzeEtOnze()
{
    // With no name for player 1, the verdict and the history use "Joueur 1".
    Partie p(11, QStringLiteral("2"), QString());
    Form_Rapide &w = *p.w;
    const QColor normal = fond(&w);
    // `finir` presses player 1's key 1 s in and player 2's 1 s later, so player 1 is always first:
    // 11 x 2 = 22 points and 11 x 1 = 11 points, with averages of 1 s and 2 s.
    p.finir(11, 11);

    QCOMPARE(p.t.messages.last(),
             QStringLiteral("Joueur 1 : 11/20 : trop juste : il faut reprendre le niveau en mode 1 joueur..\n\n"
                            "Joueur 2 : 11/20 : il faut reprendre le niveau en mode 1 joueur...\n\n\n"
                            "Vous pouvez appeler votre professeur..."));
    QCOMPARE(p.t.messages.shown.last().title, QStringLiteral("Fin de partie"));
    // Both score frames take the verdict colour while the window keeps its own.
    QCOMPARE(fond(w.Frame_Score(1)), QColor(0, 0, 255));
    QCOMPARE(fond(w.Frame_Score(2)), QColor(0, 0, 255));
    QCOMPARE(fond(&w), normal);
    for (int i = 1; i <= 2; ++i) {
        QVERIFY(montre(w.Frame_Touches(i)));
        QVERIFY(!w.Frame_Touches(i)->isEnabled());
    }
    QVERIFY(montre(w.Bouton_Recommencer()));
    QVERIFY(!w.Timer1()->isActive());

    // Player 2 has no name either, so `debutPartie` uses its empty default.
    QStringList historique = debutPartie(QStringLiteral("Tables de Multiplication"), QString());
    // Player 1 answers first: 2 points for each of his 11 right answers, 1 for player 2's.
    historique << "Joueur 1:"
               << "  Réponses Justes :    11"
               << "  Mauvaises Réponses : 9"
               << "  Temps_Moyen : 1, s"
               << "  Points : 22"
               << ""
               << "Joueur 2:"
               << "  Réponses Justes :    11"
               << "  Mauvaises Réponses : 9"
               << "  Temps_Moyen : 2, s"
               << "  Points : 11";
    QCOMPARE(fileBytes(QStringLiteral("RESULTAT.MAT")), crlf(historique));
}

void TestDuel::nomsDesJoueurs()
{
    Partie p(11, QStringLiteral("2"));
    Form_Rapide &w = *p.w;
    // A placeholder window stands for the names box. While it is modal, the callback records the
    // tag it was opened with and names player 2 "Tom".
    p.t.windows.add(WindowId::Noms_Joueurs, figurant(QStringLiteral("Form_Noms_Joueurs")));
    QString tagPendant;
    p.t.onModal = [&](QWidget *) {
        tagPendant = p.t.etat.tags.Form_Noms_Joueurs;
        p.t.etat.Nom_Joueur[2] = QStringLiteral("Tom");
    };
    QTest::mouseClick(w.Frame_Score(2), Qt::LeftButton);
    QCOMPARE(p.t.modalNames, QStringList{QStringLiteral("Form_Noms_Joueurs")});
    QCOMPARE(tagPendant, QStringLiteral("2"));
    // The new name reaches player 2's score frame and both of their key frames.
    for (QGroupBox *frame : {w.Frame_Score(2), w.Frame_Touches(2), w.Frame_Touches(4)})
        QCOMPARE(frame->title(), QStringLiteral("Tom"));
    QCOMPARE(w.Label_Joueurs()->text(), QStringLiteral("Joueurs : Léa et Tom"));
}

QTEST_MAIN(TestDuel)
#include "test_duel.moc"
