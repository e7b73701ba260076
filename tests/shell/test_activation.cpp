/*
 * Checks how a module window reacts to launches and activations. reprise compares the launch in
 * progress with a requested one. It tells whether the game goes on, restarts for a new module or
 * restarts for new players. Activation_Module applies that choice to a PartieLancee and to the
 * shared state of a TestContext, which may relaunch the game, set Recommencer, restore No_Module
 * and retitle the label and window. Each scenario calls lancer before the first activation.
 */
#include "shell/activation.h"
#include "shell/catalogue.h"
#include "shell/lancement.h"
#include "support/test_context.h"

#include <QLabel>
#include <QTest>

// Lets a Lancement travel through QTest data columns.
Q_DECLARE_METATYPE(Lancement)

class TestActivation : public QObject {
    Q_OBJECT
private slots:
    void reprise_data();
    void reprise();
    void nouveauModule();
    void memeModuleAutresJoueurs();
    void retourDepuisUneAutreFamille();
};

void TestActivation::reprise_data()
{
    QTest::addColumn<Lancement>("enCours");
    QTest::addColumn<Lancement>("demande");
    QTest::addColumn<int>("attendue");
    const Joueurs tom{QStringLiteral("Tom"), {}, false};
    const Joueurs tomEtZoe{QStringLiteral("Tom"), QStringLiteral("Zoe"), false};
    const Joueurs duel{QStringLiteral("Tom"), QStringLiteral("Zoe"), true};
    const auto r = [](Reprise x) { return int(x); };
    // These two launches differ only in their second field, and the game still goes on.
    QTest::newRow("same game") << Lancement{11, 3, tom, {}} << Lancement{11, 1, tom, {}} << r(Reprise::Continuer);
    QTest::newRow("another module") << Lancement{11, 3, tom, {}} << Lancement{12, 1, tom, {}}
                                    << r(Reprise::NouveauModule);
    // Adding a second player, or turning the same two into a duel, counts as new players.
    QTest::newRow("a second player") << Lancement{11, 3, tom, {}} << Lancement{11, 1, tomEtZoe, {}}
                                     << r(Reprise::NouveauxJoueurs);
    QTest::newRow("the same two, now a duel")
        << Lancement{11, 3, tomEtZoe, {}} << Lancement{11, 1, duel, {}} << r(Reprise::NouveauxJoueurs);
    // Only the quiz file differs, yet this counts as a new module; so does a default,
    // never-launched Lancement.
    QTest::newRow("another quiz file") << Lancement{24, 2, tom, "a.qiz"} << Lancement{24, 1, tom, "b.qiz"}
                                       << r(Reprise::NouveauModule);
    QTest::newRow("never launched") << Lancement{} << Lancement{4, 1, tom, {}} << r(Reprise::NouveauModule);
}

void TestActivation::reprise()
{
    QFETCH(Lancement, enCours);
    QFETCH(Lancement, demande);
    QFETCH(int, attendue);
    QCOMPARE(int(::reprise(enCours, demande)), attendue);
}

void TestActivation::nouveauModule()
{
    TestContext t;
    QWidget fenetre;
    auto *titre = new QLabel(QStringLiteral("Efficace"), &fenetre);
    PartieLancee partie;
    t.etat.Nom_Joueur[1] = QStringLiteral("Tom");
    partie.lancer(Lancement{4, 1, joueursInscrits(t.etat), {}});
    t.parametres.Recommencer = false;
    // The first activation after a launch counts as a new module. It renames the label and the
    // window, sets Recommencer and records 4 in No_Module.
    QCOMPARE(Activation_Module(t.ctx, partie, titre, &fenetre), Reprise::NouveauModule);
    QCOMPARE(titre->text(), QStringLiteral("Divisions euclidiennes"));
    QCOMPARE(fenetre.windowTitle(), QStringLiteral("Maths à Zoum... [Divisions euclidiennes]"));
    QVERIFY(t.parametres.Recommencer);
    QCOMPARE(int(t.etat.No_Module), 4);
    // The window applies the level itself: no chooser is shown.
    QVERIFY(t.modalNames.isEmpty());

    // Activated again (a dialog closed): the same game goes on.
    t.parametres.Recommencer = false;
    QCOMPARE(Activation_Module(t.ctx, partie, titre, &fenetre), Reprise::Continuer);
    // Recommencer was cleared beforehand and stays false when the game simply goes on.
    QVERIFY(!t.parametres.Recommencer);
}

// The names dialog, opened from the window, named a second player: a new game, same level.
void TestActivation::memeModuleAutresJoueurs()
{
    TestContext t;
    QWidget fenetre;
    auto *titre = new QLabel(&fenetre);
    PartieLancee partie;
    t.etat.Nom_Joueur[1] = QStringLiteral("Tom");
    partie.lancer(Lancement{11, 1, joueursInscrits(t.etat), {}});
    Activation_Module(t.ctx, partie, titre, &fenetre);
    partie.changerNiveau(3);
    t.parametres.Recommencer = false;

    // Naming a second player in the shared state is what the next activation reads as new players.
    // The new launch keeps level 3 from changerNiveau and carries Zoe.
    t.etat.Nom_Joueur[2] = QStringLiteral("Zoe");
    QCOMPARE(Activation_Module(t.ctx, partie, titre, &fenetre), Reprise::NouveauxJoueurs);
    QVERIFY(t.parametres.Recommencer);
    QCOMPARE(partie.lancement().niveau, qint16(3));
    QCOMPARE(partie.lancement().joueurs.second, QStringLiteral("Zoe"));
    QCOMPARE(titre->text(), QStringLiteral("Tables de Multiplication"));
}

// "Racines carrées" is a module of two families: each window goes on with its own, and the shared
// module number follows the window that comes to the front.
void TestActivation::retourDepuisUneAutreFamille()
{
    TestContext t;
    QWidget fenetre;
    auto *titre = new QLabel(&fenetre);
    PartieLancee efficace;
    efficace.lancer(Lancement{6, 1, joueursInscrits(t.etat), {}});
    Activation_Module(t.ctx, efficace, titre, &fenetre);
    t.etat.No_Module = 22; // the Tâtonner window was launched since
    // Activating this window again puts back its own module 6 without restarting the game.
    QCOMPARE(Activation_Module(t.ctx, efficace, titre, &fenetre), Reprise::Continuer);
    QCOMPARE(int(t.etat.No_Module), 6);
    QCOMPARE(titre->text(), QStringLiteral("Racines carrées"));
}

QTEST_MAIN(TestActivation)
#include "test_activation.moc"
