/*
 * Tests PartieRapide, the state machine of one quick game. It holds a state among Regle, Question,
 * Jugee and Finie, a flag for the rules on show, the question number, each player's score and a
 * clock moved by tic calls of 100 ms. amener() brings a fresh game to a named starting point
 * through public calls only, and appliquer() sends one named event and turns its return into text,
 * so transitions can cross five starting points with eleven events in one table. The other tests
 * follow whole games: one end per game, means rounded as shown, lateness by settings and granted
 * time, and the two-player duel with its virtual player.
 */
#include "rapide/partie_rapide.h"

#include <QTest>

using Etat = PartieRapide::Etat;

namespace {

// Question 3 asked after one right and one wrong answer.
PartieRapide enCours()
{
    PartieRapide p;
    p.jouer();
    p.repondre(true);
    p.suivante();
    p.repondre(false);
    // suivante after a judged answer moves to the next question, so after two of them numero is 3.
    p.suivante();
    return p;
}

PartieRapide finie()
{
    PartieRapide p;
    p.jouer();
    // Twenty right answers; the suivante after the twentieth ends the game, leaving numero at 20
    // with 20 right answers.
    for (int i = 0; i < 20; ++i) {
        p.repondre(true);
        p.suivante();
    }
    return p;
}

PartieRapide amener(const QString &nom)
{
    // Every name starting with Finie begins from an ended game, any other from question 3. Regle
    // and FinieRegle then open the rules, Jugee answers question 3 right (justes becomes 2), and
    // Question adds nothing.
    PartieRapide p = nom.startsWith(QLatin1String("Finie")) ? finie() : enCours();
    if (nom == QLatin1String("Regle") || nom == QLatin1String("FinieRegle"))
        p.montrerRegle();
    else if (nom == QLatin1String("Jugee"))
        p.repondre(true);
    return p;
}

QString nomTic(PartieRapide::Tic t)
{
    // Names the Tic for the data table; the empty return after the switch is reached only by a
    // value outside the three enumerators.
    switch (t) {
    case PartieRapide::Tic::Rien:
        return QStringLiteral("Rien");
    case PartieRapide::Tic::TropTard:
        return QStringLiteral("TropTard");
    case PartieRapide::Tic::JoueurVirtuel:
        return QStringLiteral("JoueurVirtuel");
    }
    return {};
}

// Applies one event and says what it returned.
QString appliquer(PartieRapide &p, const QString &evenement)
{
    // Events whose call returns nothing use the comma operator to make the call and still give an
    // empty QString, so every row compares its return as text.
    const auto oui = [](bool b) { return b ? QStringLiteral("oui") : QStringLiteral("non"); };
    if (evenement == QLatin1String("nouvellePartiePause"))
        return p.nouvellePartie(true), QString();
    if (evenement == QLatin1String("nouvellePartie"))
        return p.nouvellePartie(false), QString();
    if (evenement == QLatin1String("montrerRegle"))
        return p.montrerRegle(), QString();
    if (evenement == QLatin1String("jouer"))
        return oui(p.jouer());
    if (evenement == QLatin1String("questionImpossible"))
        return p.questionImpossible(), QString();
    // One tick of a one-player timed game with a 10 s limit and 0 as the last argument; in
    // Question it adds 0.1 s to the clock.
    if (evenement == QLatin1String("tic"))
        return nomTic(p.tic(false, true, 10, 0));
    // 100 ticks of 100 ms end exactly at the 10 s limit, so from Question the last tick is the
    // late one and TropTard is returned; from the other states every tick gives Rien.
    if (evenement == QLatin1String("ticsJusquAuDelai")) {
        PartieRapide::Tic dernier = PartieRapide::Tic::Rien;
        for (int i = 0; i < 100; ++i)
            dernier = p.tic(false, true, 10, 0);
        return nomTic(dernier);
    }
    if (evenement == QLatin1String("repondre"))
        return oui(p.repondre(true));
    if (evenement == QLatin1String("choisir")) {
        // Key 11: in duel the tens digit names the player who gains the points, so this is player
        // 1.
        const auto c = p.choisir(11, 1);
        return c == PartieRapide::Choix::Ignore    ? QStringLiteral("Ignore")
               : c == PartieRapide::Choix::Premier ? QStringLiteral("Premier")
                                                   : QStringLiteral("Second");
    }
    if (evenement == QLatin1String("suivante")) {
        const auto s = p.suivante();
        return s == PartieRapide::Suite::Rien       ? QStringLiteral("Rien")
               : s == PartieRapide::Suite::Question ? QStringLiteral("Question")
                                                    : QStringLiteral("Fin");
    }
    if (evenement == QLatin1String("ajouterSecondes"))
        return p.ajouterSecondes(5), QString();
    return QStringLiteral("<unknown event>");
}

} // namespace

class TestPartieRapide : public QObject {
    Q_OBJECT

private slots:
    void transitions_data();
    void transitions();
    void uneSeuleFinParPartie();
    void moyenneArrondieCommeAffichee();
    void tropTardSelonLesReglages_data();
    void tropTardSelonLesReglages();
    void delaiNegatif();
    void duel();
    void joueurVirtuel();
    void tempsAccorde_data();
    void tempsAccorde();
    void joueurVirtuelGardeSonTemps();
};

void TestPartieRapide::transitions_data()
{
    // Expected values after the event: the returned text, the state stored as an int, the rules
    // flag, numero, player 1's right answers and the clock in seconds, which ligne defaults to 0.
    QTest::addColumn<QString>("depart");
    QTest::addColumn<QString>("evenement");
    QTest::addColumn<QString>("retour");
    QTest::addColumn<int>("etat");
    QTest::addColumn<bool>("regle");
    QTest::addColumn<int>("numero");
    QTest::addColumn<int>("justes");
    QTest::addColumn<double>("temps");

    const auto ligne = [](const char *depart, const char *evenement, const char *retour, Etat etat, bool regle,
                          int numero, int justes, double temps = 0) {
        QTest::addRow("%s %s", depart, evenement)
            << QString::fromLatin1(depart) << QString::fromLatin1(evenement) << QString::fromLatin1(retour)
            << static_cast<int>(etat) << regle << numero << justes << temps;
    };
    // Rules shown, game paused at question 3 (1 right answer): no question, no clock, no answer.
    ligne("Regle", "nouvellePartiePause", "", Etat::Regle, true, 1, 0);
    ligne("Regle", "nouvellePartie", "", Etat::Regle, true, 1, 0);
    ligne("Regle", "montrerRegle", "", Etat::Regle, true, 3, 1);
    // Only jouer leaves the rules, resuming question 3 with its number and score; apart from a new
    // game, every other event here leaves the game as it was.
    ligne("Regle", "jouer", "oui", Etat::Question, false, 3, 1);
    ligne("Regle", "questionImpossible", "", Etat::Regle, true, 3, 1);
    ligne("Regle", "tic", "Rien", Etat::Regle, true, 3, 1);
    ligne("Regle", "ticsJusquAuDelai", "Rien", Etat::Regle, true, 3, 1);
    ligne("Regle", "repondre", "non", Etat::Regle, true, 3, 1);
    ligne("Regle", "choisir", "Ignore", Etat::Regle, true, 3, 1);
    ligne("Regle", "suivante", "Rien", Etat::Regle, true, 3, 1);
    ligne("Regle", "ajouterSecondes", "", Etat::Regle, true, 3, 1);
    // Question 3 asked.
    ligne("Question", "nouvellePartiePause", "", Etat::Regle, true, 1, 0);
    // Without a pause a new game asks question 1 at once; from the rules it stays on the rules
    // instead.
    ligne("Question", "nouvellePartie", "", Etat::Question, false, 1, 0);
    ligne("Question", "montrerRegle", "", Etat::Regle, true, 3, 1);
    ligne("Question", "jouer", "non", Etat::Question, false, 3, 1);
    // A question that cannot be drawn sends the game back to the rules, keeping number and score.
    ligne("Question", "questionImpossible", "", Etat::Regle, true, 3, 1);
    ligne("Question", "tic", "Rien", Etat::Question, false, 3, 1, 0.1);
    // Reaching the limit judges the answer late: state Jugee, the clock at 10 s, and justes
    // unchanged.
    ligne("Question", "ticsJusquAuDelai", "TropTard", Etat::Jugee, false, 3, 1, 10);
    ligne("Question", "repondre", "oui", Etat::Jugee, false, 3, 2);
    // choisir returns Premier here but judges nothing: the state stays Question and justes stays
    // 1.
    ligne("Question", "choisir", "Premier", Etat::Question, false, 3, 1);
    ligne("Question", "suivante", "Rien", Etat::Question, false, 3, 1);
    // Extra seconds go on the clock only while a question is asked; in every other state the clock
    // stays where it was.
    ligne("Question", "ajouterSecondes", "", Etat::Question, false, 3, 1, 5);
    // Answer judged, its message on show.
    ligne("Jugee", "nouvellePartiePause", "", Etat::Regle, true, 1, 0);
    ligne("Jugee", "nouvellePartie", "", Etat::Question, false, 1, 0);
    ligne("Jugee", "montrerRegle", "", Etat::Regle, true, 3, 2);
    ligne("Jugee", "jouer", "non", Etat::Jugee, false, 3, 2);
    // Once an answer is judged, an impossible question no longer sends the game back to the rules.
    ligne("Jugee", "questionImpossible", "", Etat::Jugee, false, 3, 2);
    ligne("Jugee", "tic", "Rien", Etat::Jugee, false, 3, 2);
    ligne("Jugee", "ticsJusquAuDelai", "Rien", Etat::Jugee, false, 3, 2);
    ligne("Jugee", "repondre", "non", Etat::Jugee, false, 3, 2);
    ligne("Jugee", "choisir", "Ignore", Etat::Jugee, false, 3, 2);
    // Apart from a new game or the rules, suivante is the one way out of Jugee: it asks question
    // 4.
    ligne("Jugee", "suivante", "Question", Etat::Question, false, 4, 2);
    ligne("Jugee", "ajouterSecondes", "", Etat::Jugee, false, 3, 2);
    // Game ended with 20 right answers: it stays ended until a new game.
    ligne("Finie", "nouvellePartiePause", "", Etat::Regle, true, 1, 0);
    ligne("Finie", "nouvellePartie", "", Etat::Question, false, 1, 0);
    // Over an ended game the rules only raise the flag; the state stays Finie.
    ligne("Finie", "montrerRegle", "", Etat::Finie, true, 20, 20);
    ligne("Finie", "jouer", "non", Etat::Finie, false, 20, 20);
    ligne("Finie", "questionImpossible", "", Etat::Finie, false, 20, 20);
    ligne("Finie", "tic", "Rien", Etat::Finie, false, 20, 20);
    ligne("Finie", "ticsJusquAuDelai", "Rien", Etat::Finie, false, 20, 20);
    ligne("Finie", "repondre", "non", Etat::Finie, false, 20, 20);
    ligne("Finie", "choisir", "Ignore", Etat::Finie, false, 20, 20);
    ligne("Finie", "suivante", "Rien", Etat::Finie, false, 20, 20);
    ligne("Finie", "ajouterSecondes", "", Etat::Finie, false, 20, 20);
    // The rules read again over an ended game: "Jouer" only closes them.
    ligne("FinieRegle", "nouvellePartiePause", "", Etat::Regle, true, 1, 0);
    // With the rules over an ended game, even a new game without pause stays on the rules.
    ligne("FinieRegle", "nouvellePartie", "", Etat::Regle, true, 1, 0);
    ligne("FinieRegle", "montrerRegle", "", Etat::Finie, true, 20, 20);
    // jouer returns non here, yet it closes the rules, as the flag turns false.
    ligne("FinieRegle", "jouer", "non", Etat::Finie, false, 20, 20);
    ligne("FinieRegle", "questionImpossible", "", Etat::Finie, true, 20, 20);
    ligne("FinieRegle", "tic", "Rien", Etat::Finie, true, 20, 20);
    ligne("FinieRegle", "ticsJusquAuDelai", "Rien", Etat::Finie, true, 20, 20);
    ligne("FinieRegle", "repondre", "non", Etat::Finie, true, 20, 20);
    ligne("FinieRegle", "choisir", "Ignore", Etat::Finie, true, 20, 20);
    ligne("FinieRegle", "suivante", "Rien", Etat::Finie, true, 20, 20);
    ligne("FinieRegle", "ajouterSecondes", "", Etat::Finie, true, 20, 20);
}

void TestPartieRapide::transitions()
{
    QFETCH(QString, depart);
    QFETCH(QString, evenement);
    QFETCH(QString, retour);
    QFETCH(int, etat);
    QFETCH(bool, regle);
    QFETCH(int, numero);
    QFETCH(int, justes);
    QFETCH(double, temps);
    // The starting point is built anew for each row, so no two rows share a game.
    PartieRapide p = amener(depart);
    QCOMPARE(appliquer(p, evenement), retour);
    // The state is compared as an int, the form the data column stores.
    QCOMPARE(static_cast<int>(p.etat()), etat);
    QCOMPARE(p.regleAffichee(), regle);
    QCOMPARE(p.numero(), numero);
    QCOMPARE(p.score(1).justes, justes);
    QCOMPARE(p.temps(), temps);
    if (numero == 1) {
        // A new game starts from nothing.
        QCOMPARE(p.score(1).faux, 0);
        QCOMPARE(p.score(1).tempsMoyen, 0.0);
        QCOMPARE(p.temps(), 0.0);
    }
}

// Two whole games: each ends once, and nothing ends an ended game again.
void TestPartieRapide::uneSeuleFinParPartie()
{
    PartieRapide p;
    int fins = 0;
    for (int partie = 0; partie < 2; ++partie) {
        // The first game starts with jouer from the rules. The second follows
        // nouvellePartie(false), which already asks question 1, so there jouer returns false and
        // the state check passes instead.
        QVERIFY(p.jouer() || p.etat() == Etat::Question);
        for (int q = 1; q <= 20; ++q) {
            QCOMPARE(p.numero(), q);
            // Odd questions are answered, right when q % 4 == 1 (1, 5, 9, 13, 17) and wrong
            // otherwise; even ones tick until late at 3 s. That gives 5 right, 5 wrong and 10
            // late.
            if (q % 2)
                QVERIFY(p.repondre(q % 4 == 1));
            else
                while (p.tic(false, true, 3, 0) != PartieRapide::Tic::TropTard) {
                }
            // Counts every Fin over both games; the count must grow by exactly one per game.
            if (p.suivante() == PartieRapide::Suite::Fin)
                ++fins;
        }
        QCOMPARE(fins, partie + 1);
        QCOMPARE(p.etat(), Etat::Finie);
        QCOMPARE(p.numero(), 20);
        QCOMPARE(p.score(1).justes, 5);
        QCOMPARE(p.score(1).faux, 5);
        // Late answers count the time allowed: (10 x 0 + 10 x 3) / 20.
        QCOMPARE(p.score(1).tempsMoyen, 1.5);
        // After the end, reopening the rules must neither restart the game through jouer nor end
        // it again through suivante.
        p.montrerRegle();
        QVERIFY(!p.jouer());
        QCOMPARE(p.suivante(), PartieRapide::Suite::Rien);
        QCOMPARE(p.etat(), Etat::Finie);
        // Starts the second game without pause; the fins counter carries over.
        p.nouvellePartie(false);
    }
}

// The mean goes on from the value shown with one decimal, not from the exact one.
void TestPartieRapide::moyenneArrondieCommeAffichee()
{
    PartieRapide p;
    p.jouer();
    // Answers come after 1.0 s, 2.3 s and 1.0 s, and each mean is (shown mean × answers before +
    // new time) / answers. That gives 1.0, then (1.0 + 2.3) / 2 = 1.65 shown as 1.7, then (1.7 × 2
    // + 1.0) / 3 ≈ 1.47 shown as 1.5, where the exact (1.0 + 2.3 + 1.0) / 3 ≈ 1.43 would give 1.4.
    const int dixiemes[] = {10, 23, 10};
    const double moyennes[] = {1.0, 1.7, 1.5}; // unrounded, the third would be 1.4
    for (int i = 0; i < 3; ++i) {
        // Each tick is 0.1 s of answer time; the 60 s limit is never reached.
        for (int t = 0; t < dixiemes[i]; ++t)
            p.tic(false, true, 60, 0);
        p.repondre(true);
        QCOMPARE(p.score(1).tempsMoyen, moyennes[i]);
        p.suivante();
    }
}

void TestPartieRapide::tropTardSelonLesReglages_data()
{
    QTest::addColumn<bool>("duel");
    QTest::addColumn<bool>("chrono");
    QTest::addColumn<bool>("enRetard");
    QTest::newRow("un joueur") << false << true << true;
    QTest::newRow("sans chronomètre") << false << false << false;
    QTest::newRow("duel") << true << true << false;
}

void TestPartieRapide::tropTardSelonLesReglages()
{
    QFETCH(bool, duel);
    QFETCH(bool, chrono);
    QFETCH(bool, enRetard);
    PartieRapide p;
    p.jouer();
    // 49 ticks are 4.9 s and the 50th reaches the 5 s limit. Only a timed one-player game calls it
    // late, counting 5 s in the mean and the answer neither right nor wrong.
    for (int i = 0; i < 49; ++i)
        QCOMPARE(p.tic(duel, chrono, 5, 0), PartieRapide::Tic::Rien);
    QCOMPARE(p.tic(duel, chrono, 5, 0), enRetard ? PartieRapide::Tic::TropTard : PartieRapide::Tic::Rien);
    QCOMPARE(p.etat(), enRetard ? Etat::Jugee : Etat::Question);
    QCOMPARE(p.score(1).tempsMoyen, enRetard ? 5.0 : 0.0);
    QCOMPARE(p.score(1).justes + p.score(1).faux, 0);
}

// A teacher's Délai of -5: every question is too late at once, and the mean time stays 0, not -5.
void TestPartieRapide::delaiNegatif()
{
    PartieRapide p;
    QVERIFY(p.jouer() || p.etat() == Etat::Question);
    QCOMPARE(p.tic(false, true, -5, 0), PartieRapide::Tic::TropTard);
    QCOMPARE(p.score(1).tempsMoyen, 0.0);
}

void TestPartieRapide::duel()
{
    PartieRapide p;
    p.jouer();
    // After 12 ticks player 2 answers at 1.2 s, its mean time.
    for (int t = 0; t < 12; ++t)
        p.tic(true, true, 10, 0);
    // Player 2 right first (2 points), player 1 a second time ignored, then right second (1 point).
    QCOMPARE(p.choisir(21, 1), PartieRapide::Choix::Premier);
    QCOMPARE(p.choisir(23, 1), PartieRapide::Choix::Ignore);
    QCOMPARE(p.choisir(10, 1), PartieRapide::Choix::Ignore);
    QCOMPARE(p.etat(), Etat::Question);
    // After 10 more ticks player 1 answers at 2.2 s.
    for (int t = 0; t < 10; ++t)
        p.tic(true, true, 10, 0);
    QCOMPARE(p.choisir(11, 1), PartieRapide::Choix::Second);
    QCOMPARE(p.etat(), Etat::Jugee);
    QCOMPARE(p.dernierDuel().finPremier, QStringLiteral(" : Juste + 2 points"));
    QCOMPARE(p.score(2).points, 2);
    QCOMPARE(p.score(1).points, 1);
    QCOMPARE(p.score(2).tempsMoyen, 1.2);
    QCOMPARE(p.score(1).tempsMoyen, 2.2);
    // Once the question is judged, further keys are ignored.
    QCOMPARE(p.choisir(12, 1), PartieRapide::Choix::Ignore);
    QCOMPARE(p.suivante(), PartieRapide::Suite::Question);
    // suivante clears both players' choices for the new question.
    QCOMPARE(p.premierChoix(), 0);
    QCOMPARE(p.secondChoix(), 0);
    // Both wrong.
    p.choisir(14, 1);
    p.choisir(24, 1);
    QCOMPARE(p.score(1).faux, 1);
    QCOMPARE(p.score(2).faux, 1);
    // Wrong answers add no points, so the total stays at the 3 won on the first question.
    QCOMPARE(p.score(1).points + p.score(2).points, 3);
}

void TestPartieRapide::joueurVirtuel()
{
    PartieRapide p;
    p.jouer();
    // With 3 as the last argument the virtual player answers on the 30th tick, at 3 s, before the
    // 10 s limit.
    for (int t = 0; t < 29; ++t)
        QCOMPARE(p.tic(true, true, 10, 3), PartieRapide::Tic::Rien);
    QCOMPARE(p.tic(true, true, 10, 3), PartieRapide::Tic::JoueurVirtuel);
    QCOMPARE(p.choisir(21, 2), PartieRapide::Choix::Premier);
    // Player 2 has answered: the virtual player waits with player 1.
    QCOMPARE(p.tic(true, true, 10, 3), PartieRapide::Tic::Rien);
}

using Temps = ReglagesAccessibilite::Temps;

void TestPartieRapide::tempsAccorde_data()
{
    QTest::addColumn<int>("delai");
    QTest::addColumn<Temps>("temps");
    QTest::addColumn<int>("tics"); // ticks of 100 ms until too late; 0: never
    QTest::addColumn<double>("moyenne");
    // Ticks are limit × factor in tenths of a second: 7 s × 1.5 = 10.5 s = 105 ticks, and 32767 s
    // × 10 = 327670 s = 3276700 ticks, far beyond 32767. A late answer counts the whole granted
    // time in the mean.
    QTest::newRow("x 1") << 5 << Temps::X1 << 50 << 5.0;
    QTest::newRow("x 1.5, half seconds") << 7 << Temps::X1_5 << 105 << 10.5;
    QTest::newRow("x 2") << 5 << Temps::X2 << 100 << 10.0;
    QTest::newRow("x 3") << 5 << Temps::X3 << 150 << 15.0;
    QTest::newRow("x 5") << 5 << Temps::X5 << 250 << 25.0;
    QTest::newRow("x 10") << 10 << Temps::X10 << 1000 << 100.0;
    QTest::newRow("x 10 of the largest limit") << 32767 << Temps::X10 << 3276700 << 327670.0;
    QTest::newRow("no limit") << 5 << Temps::SansLimite << 0 << 0.0;
    QTest::newRow("no limit, negative limit") << -5 << Temps::SansLimite << 0 << 0.0;
    // A negative limit is late at the first tick whatever the factor, and the mean stays 0.
    QTest::newRow("negative limit, x 10") << -5 << Temps::X10 << 1 << 0.0;
}

// The pupil's granted time lengthens the one limit of a game alone; its lateness counts that time.
void TestPartieRapide::tempsAccorde()
{
    QFETCH(int, delai);
    QFETCH(Temps, temps);
    QFETCH(int, tics);
    QFETCH(double, moyenne);
    PartieRapide p;
    p.accorderTemps(temps);
    p.jouer();
    // With no limit the loop stops at 4,000,000 ticks, above the 3,276,700 of the largest limited
    // row, to show that no lateness ever comes.
    const int maxi = tics > 0 ? tics : 4'000'000;
    int n = 0;
    PartieRapide::Tic dernier = PartieRapide::Tic::Rien;
    while (n < maxi && dernier == PartieRapide::Tic::Rien) {
        dernier = p.tic(false, true, delai, 0);
        ++n;
    }
    QCOMPARE(dernier, tics > 0 ? PartieRapide::Tic::TropTard : PartieRapide::Tic::Rien);
    // n equal to maxi shows that the late tick came exactly when expected, not before.
    QCOMPARE(n, maxi);
    QCOMPARE(p.etat(), tics > 0 ? Etat::Jugee : Etat::Question);
    QCOMPARE(p.score(1).tempsMoyen, moyenne);
}

void TestPartieRapide::joueurVirtuelGardeSonTemps()
{
    PartieRapide p;
    p.accorderTemps(Temps::X10);
    p.jouer();
    for (int t = 0; t < 29; ++t)
        QCOMPARE(p.tic(true, true, 10, 3), PartieRapide::Tic::Rien);
    // Granted time lengthens only the pupil's limit: the virtual player still answers on the 30th
    // tick.
    QCOMPARE(p.tic(true, true, 10, 3), PartieRapide::Tic::JoueurVirtuel);
}

QTEST_APPLESS_MAIN(TestPartieRapide)
#include "test_partie_rapide.moc"
