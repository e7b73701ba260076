// The course of a game through the real window, shown and active, with the keys on the control
// that has the focus: what the rules panel, the end of a game and a new module let through.
#include "rapide/helpers/partie.h"

#include "shell/etat_partage.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

bool montre(const QWidget *w) { return !w->isHidden(); }

int nbParties()
{
    QFile f(QStringLiteral("RESULTAT.MAT"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    return static_cast<int>(f.readAll().count(QByteArray(42, '-'))); // the line each record starts with
}

// Another window takes the activation (as the main window does when a module is left), then
// `w` is shown and activated: what a window manager does when a box or another window closes.
bool afficher(QWidget *w)
{
    QWidget autre;
    autre.show();
    autre.activateWindow();
    if (!QTest::qWaitForWindowActive(&autre))
        return false;
    w->show();
    w->activateWindow();
    return QTest::qWaitForWindowActive(w);
}

// The rules are shown and the game paused: nothing exists behind them.
void verifierPause(Partie &p)
{
    Form_Rapide &w = *p.w;
    QCOMPARE(w.partie().etat(), PartieRapide::Etat::Regle);
    QVERIFY(w.regleDeployee());
    QVERIFY(!w.Timer1()->isActive());
    QVERIFY(!w.Reponse()->isEnabled());
    QCOMPARE(QApplication::focusWidget(), w.Bouton_Jouer());
}

} // namespace

class TestDeroulement : public QObject {
    Q_OBJECT

private slots:
    void rienDerriereLaRegle_data();
    void rienDerriereLaRegle();
    void partieFinieResteFinie_data();
    void partieFinieResteFinie();
    void duelSansChiffresDuClavier();
    void nouveauModuleMontreSaRegle_data();
    void nouveauModuleMontreSaRegle();
    void activationApresFinDePartie();
    void autresJoueursNouvellePartie();
};

void TestDeroulement::rienDerriereLaRegle_data()
{
    QTest::addColumn<int>("cle");
    QTest::addColumn<bool>("pave");
    QTest::newRow("Entrée") << int(Qt::Key_Return) << false;
    QTest::newRow("Entrée du pavé") << int(Qt::Key_Enter) << true;
}

void TestDeroulement::rienDerriereLaRegle()
{
    QFETCH(int, cle);
    QFETCH(bool, pave);
    Partie p;
    Form_Rapide &w = *p.w;
    w.Bouton_Relire_Regle()->click();
    QVERIFY(afficher(&w));
    verifierPause(p);

    // Keys and time spent on the rules answer nothing and count nothing.
    p.taperAuFocus(QStringLiteral("124"));
    p.attendre(46.1);
    QVERIFY(p.t.messages.shown.isEmpty());
    QVERIFY(!QFile::exists(QStringLiteral("Rep-Léa--05-03-06.MAT")));
    QVERIFY(w.Reponse()->text().isEmpty());
    verifierPause(p);

    // Entered again while the rules are open: still paused.
    w.Activation();
    verifierPause(p);

    // Enter plays: question 1 from zero, its clock from zero.
    p.tables(7, 6);
    p.toucheAuFocus(cle, pave ? Qt::KeypadModifier : Qt::NoModifier);
    QCOMPARE(w.partie().etat(), PartieRapide::Etat::Question);
    QCOMPARE(w.Nb1()->text() + w.Operation()->text() + w.Nb2()->text(), QStringLiteral("7x6"));
    QCOMPARE(w.Nb_Rep()->text(), QStringLiteral("1"));
    QCOMPARE(w.Rep_OK(1)->text(), QStringLiteral("0"));
    QCOMPARE(w.Bad_Rep(1)->text(), QStringLiteral("0"));
    QCOMPARE(w.Temps_Moyen(1)->text(), QStringLiteral("0,0"));
    QCOMPARE(w.Temps()->text(), QStringLiteral("0"));
    QVERIFY(w.Timer1()->isActive());
    QCOMPARE(QApplication::focusWidget(), w.Reponse());
    p.tables(3, 4);
    p.attendre(2);
    p.taperAuFocus(QStringLiteral("42"));
    QCOMPARE(w.Rep_OK(1)->text(), QStringLiteral("1"));
    QCOMPARE(w.Temps_Moyen(1)->text(), QStringLiteral("2,0"));
}

void TestDeroulement::partieFinieResteFinie_data()
{
    QTest::addColumn<QString>("joueurs");
    QTest::newRow("un joueur") << QStringLiteral("1");
    QTest::newRow("duel") << QStringLiteral("2");
}

void TestDeroulement::partieFinieResteFinie()
{
    QFETCH(QString, joueurs);
    Partie p(11, joueurs);
    Form_Rapide &w = *p.w;
    QVERIFY(afficher(&w));
    p.finir(20, 20);
    QCOMPARE(nbParties(), 1);
    qsizetype messages = p.t.messages.shown.size();

    const auto verifierFinie = [&] {
        QCOMPARE(w.partie().etat(), PartieRapide::Etat::Finie);
        QCOMPARE(w.Nb_Rep()->text(), QStringLiteral("20"));
        QCOMPARE(w.Rep_OK(1)->text(), QStringLiteral("20"));
        QVERIFY(!w.Timer1()->isActive());
        QVERIFY(!w.Reponse()->isEnabled());
        QCOMPARE(p.t.messages.shown.size(), messages);
        QCOMPARE(nbParties(), 1);
    };

    // The rules read again, then "Jouer maintenant !" by Enter: the ended game is shown again.
    QTest::mouseClick(w.Bouton_Relire_Regle(), Qt::LeftButton);
    QVERIFY(w.regleDeployee());
    p.toucheAuFocus(Qt::Key_Return);
    QVERIFY(!w.regleDeployee());
    QVERIFY(montre(w.Bouton_Recommencer()));
    p.attendre(20);
    p.toucheAuFocus(Qt::Key_A);
    p.toucheAuFocus(Qt::Key_1, Qt::KeypadModifier);
    verifierFinie();

    // Left and entered again.
    p.t.messages.answer(Reponse::Oui);
    p.toucheAuFocus(Qt::Key_Escape);
    QVERIFY(w.isHidden());
    ++messages; // the quit question
    QVERIFY(afficher(&w));
    QVERIFY(!w.regleDeployee());
    QVERIFY(montre(w.Bouton_Recommencer()));
    p.toucheAuFocus(Qt::Key_Return);
    p.attendre(20);
    verifierFinie();

    // F4: a new game of 20 questions, and one more record at its end.
    p.tables(2, 2);
    p.toucheAuFocus(Qt::Key_F4);
    QCOMPARE(w.partie().etat(), PartieRapide::Etat::Question);
    QCOMPARE(w.Nb_Rep()->text(), QStringLiteral("1"));
    QCOMPARE(w.Rep_OK(1)->text(), QStringLiteral("0"));
    p.finir(3, 3);
    QCOMPARE(nbParties(), 2);
    QCOMPARE(w.Rep_OK(1)->text(), QStringLiteral("3"));
}

// The main-keyboard digits reach nothing in a duel; the keys of the players still judge.
void TestDeroulement::duelSansChiffresDuClavier()
{
    Partie p(11, QStringLiteral("2"), QStringLiteral("Tom"));
    Form_Rapide &w = *p.w;
    QVERIFY(afficher(&w));
    QVERIFY(!w.Reponse()->isEnabled());
    p.taperAuFocus(QStringLiteral("99999"));
    QVERIFY(w.Reponse()->text().isEmpty());
    p.tables(3, 4);
    p.toucheAuFocus(Qt::Key_A);
    QVERIFY(!w.Frame_Touches(1)->isEnabled());
    QVERIFY(w.Message()->text().startsWith(QStringLiteral("J'attends")));
    p.toucheAuFocus(Qt::Key_1, Qt::KeypadModifier);
    QCOMPARE(p.t.messages.shown.size(), 1);
    QCOMPARE(w.Nb_Rep()->text(), QStringLiteral("2"));
    QCOMPARE(w.Points(1)->text(), QStringLiteral("2"));
    QCOMPARE(w.Points(2)->text(), QStringLiteral("1"));
    QVERIFY(w.Frame_Touches(1)->isEnabled());
    QVERIFY(w.Frame_Touches(2)->isEnabled());
    QVERIFY(w.Timer1()->isActive());
    QVERIFY(!montre(w.Message()));
}

void TestDeroulement::nouveauModuleMontreSaRegle_data()
{
    QTest::addColumn<bool>("quitteEnJeu");
    QTest::newRow("quitté en jeu") << true;
    QTest::newRow("quitté sur la règle") << false;
}

void TestDeroulement::nouveauModuleMontreSaRegle()
{
    QFETCH(bool, quitteEnJeu);
    Partie p(12);
    Form_Rapide &w = *p.w;
    QVERIFY(afficher(&w));
    p.attendre(1.6);
    if (!quitteEnJeu)
        QTest::mouseClick(w.Bouton_Relire_Regle(), Qt::LeftButton);
    p.t.messages.answer(Reponse::Oui);
    p.toucheAuFocus(Qt::Key_Escape);
    QVERIFY(w.isHidden());

    lancerModule(w, p.t.etat, 11);
    QVERIFY(afficher(&w));
    QCOMPARE(w.Label_Titre()->text(), QStringLiteral("Tables de Multiplication"));
    verifierPause(p);
    QCOMPARE(w.Nb_Rep()->text(), QStringLiteral("1"));
    QCOMPARE(w.Temps()->text(), QStringLiteral("0"));
    p.attendre(5);
    QCOMPARE(w.Temps()->text(), QStringLiteral("0"));
    QCOMPARE(p.t.messages.shown.size(), 1); // the quit question only
}

// A window manager activates the window again when "Fin de partie" closes: the ended game stays
// as it is, rules closed, and the pupil's choice of validation stays.
void TestDeroulement::activationApresFinDePartie()
{
    Partie p;
    Form_Rapide &w = *p.w;
    QVERIFY(afficher(&w));
    p.toucheAuFocus(Qt::Key_F8);
    QVERIFY(!w.Case_Validation_Auto()->isChecked());
    p.finir(0);
    QCOMPARE(p.t.messages.shown.last().title, QStringLiteral("Fin de partie"));
    QVERIFY(afficher(&w));
    QVERIFY(!w.regleDeployee());
    QVERIFY(!w.Case_Validation_Auto()->isChecked());
    QVERIFY(montre(w.Bouton_Recommencer()));
    QCOMPARE(QApplication::focusWidget(), w.Bouton_Recommencer());
    const qsizetype messages = p.t.messages.shown.size();
    p.toucheAuFocus(Qt::Key_Return);
    p.attendre(20);
    QCOMPARE(p.t.messages.shown.size(), messages);
    QCOMPARE(nbParties(), 1);
    QCOMPARE(w.Nb_Rep()->text(), QStringLiteral("20"));
    // The end-of-game colour covers the two check boxes too (red: no right answer).
    for (QWidget *c : std::initializer_list<QWidget *>{&w, w.Case_Chrono(), w.Case_Validation_Auto()}) {
        // What fills the control: the colour of its background role.
        QCOMPARE(c->palette().color(c->backgroundRole()), QColor(255, 0, 0));
        QVERIFY(c->autoFillBackground() || c == &w);
    }
}

// Tom plays alone and a question runs out of time. Zoe joins through the Score frame; the pupils
// leave, ask the main window for two players and come back: the duel is a new game of its own,
// from question 1 on its rules, with its header in the new answers file and its 20 questions each.
void TestDeroulement::autresJoueursNouvellePartie()
{
    Partie p(11, QStringLiteral("1"), QStringLiteral("Tom"));
    Form_Rapide &w = *p.w;
    p.t.windows.add(WindowId::Noms_Joueurs, figurant(QStringLiteral("Form_Noms_Joueurs")));
    p.t.onModal = [&p](QWidget *dialogue) {
        if (dialogue->objectName() != QLatin1String("Form_Noms_Joueurs"))
            return;
        p.t.etat.Nom_Joueur[2] = QStringLiteral("Zoe");
        p.t.etat.Fichier_Reponses = QStringLiteral("Rep-Tom-Zoe-05-03-06.MAT");
    };
    QVERIFY(afficher(&w));
    p.attendre(10);
    QCOMPARE(w.Nb_Rep()->text(), QStringLiteral("2"));

    QTest::mouseClick(w.Frame_Score(1), Qt::LeftButton);
    QCOMPARE(p.t.modalNames, QStringList{QStringLiteral("Form_Noms_Joueurs")});
    // A new game for Tom and Zoe, still one player at a time: question 1, on its rules.
    verifierPause(p);
    QCOMPARE(w.Nb_Rep()->text(), QStringLiteral("1"));
    p.t.messages.answer(Reponse::Oui);
    p.toucheAuFocus(Qt::Key_Escape);
    QVERIFY(w.isHidden());

    p.t.etat.tags.Form_Rapide = Tags::kDeuxJoueurs;
    lancerModule(w, p.t.etat, 11);
    QVERIFY(afficher(&w));
    QVERIFY(w.duel());
    verifierPause(p);
    QCOMPARE(w.Nb_Rep()->text(), QStringLiteral("1"));
    QCOMPARE(w.partie().score(1).tempsMoyen, 0.0);
    QCOMPARE(w.Temps_Moyen(1)->text(), w.Temps_Moyen(2)->text());

    p.tables(1, 1);
    p.toucheAuFocus(Qt::Key_Return);
    p.finir(20, 0);
    QCOMPARE(w.partie().etat(), PartieRapide::Etat::Finie);
    QVERIFY(p.t.messages.shown.last().text.contains(QStringLiteral("Tom : 20")));
    QVERIFY(p.t.messages.shown.last().text.contains(QStringLiteral("Zoe : 0")));

    const QStringList reponses = QString::fromLatin1(fileBytes(QStringLiteral("Rep-Tom-Zoe-05-03-06.MAT")))
                                     .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    const QStringList entete = debutPartie(QStringLiteral("Tables de Multiplication"), QStringLiteral("Tom"),
                                           QStringLiteral("Zoe"));
    QCOMPARE(reponses.mid(0, 5), entete.mid(0, 5));
    QCOMPARE(reponses.size(), 5 + 20);
    QVERIFY(
        fileBytes(QStringLiteral("RESULTAT.MAT"))
            .contains(
                QStringLiteral("Joueur 1:\r\n  Réponses Justes :    20\r\n  Mauvaises Réponses : 0\r\n").toLatin1()));
}

QTEST_MAIN(TestDeroulement)
#include "test_deroulement.moc"
