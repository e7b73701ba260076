/*
 * Drives PartieEfficace through a table of events and checks, after each, its state, calculation
 * number, total, stake, error count and whether a record is due. amener builds each starting state
 * from the same game, constructed with 10 and 5, by a fixed call sequence. appliquer turns an
 * event name into one call and its result into text. transitions then compares every field for 44
 * rows: four starting states by eleven events. Two smaller tests cover the stake kept across a
 * restart and a stake typed as text.
 */
#include "efficace/partie_efficace.h"

#include <QTest>

using Etat = PartieEfficace::Etat;

namespace {

// Calculation 1 of a new game under the rules, stake raised to 6, the game just recorded.
PartieEfficace sousLaRegle()
{
    PartieEfficace p(10, 5);
    p.nouvellePartie();
    p.nouvelleQuestion();
    p.monterMise();
    // Recording last clears the pending record, so a row's aEnregistrer reflects only the event
    // under test.
    p.enregistrer();
    return p;
}

// Any name other than "Regle" or "Question" leaves the game in Jugee. "RegleSurJugee" additionally
// shows the rules over that second try.
PartieEfficace amener(const QString &nom)
{
    PartieEfficace p = sousLaRegle();
    if (nom == QLatin1String("Regle"))
        return p;
    p.jouer();
    if (nom == QLatin1String("Question"))
        return p;
    p.regler(false, QStringLiteral("faux"), QStringLiteral("solution")); // a first mistake
    // Clears the record made due by the mistake, as sousLaRegle does for the setup.
    p.enregistrer();
    if (nom == QLatin1String("RegleSurJugee"))
        p.montrerRegle();
    return p;
}

// Boolean results become "oui"/"non" so that they compare against the string column retour.
QString oui(bool b) { return b ? QStringLiteral("oui") : QStringLiteral("non"); }

// What a settled try did: the points' sign, then "suivant" (next calculation) or "figer".
QString reglement(const std::optional<Essai::Reglement> &r)
{
    // No try was settled, as when an answer comes while the rules are shown.
    if (!r)
        return QStringLiteral("rien");
    return QString::number(r->signePoints) + (r->suivant ? QStringLiteral(" suivant") : QString()) +
           (r->figerMise ? QStringLiteral(" figer") : QString());
}

// Void calls use the comma operator to return an empty string. An unexpected name yields a text no
// row expects, so a typo in the table fails the comparison instead of passing silently.
QString appliquer(PartieEfficace &p, const QString &evenement)
{
    if (evenement == QLatin1String("nouvellePartie"))
        return p.nouvellePartie(), QString();
    if (evenement == QLatin1String("nouvelleQuestion"))
        return p.nouvelleQuestion(), QString();
    if (evenement == QLatin1String("montrerRegle"))
        return p.montrerRegle(), QString();
    if (evenement == QLatin1String("jouer"))
        return oui(p.jouer());
    if (evenement == QLatin1String("baisserMise"))
        return oui(p.baisserMise());
    if (evenement == QLatin1String("monterMise"))
        return oui(p.monterMise());
    if (evenement == QLatin1String("choisirMise3"))
        return oui(p.choisirMise(3));
    if (evenement == QLatin1String("juste"))
        return reglement(p.regler(true, QStringLiteral("Bravo !"), QStringLiteral("solution")));
    if (evenement == QLatin1String("faux"))
        return reglement(p.regler(false, QStringLiteral("faux"), QStringLiteral("solution")));
    if (evenement == QLatin1String("changerTotal"))
        return p.changerTotal(70), QString();
    if (evenement == QLatin1String("enregistrer"))
        return oui(p.enregistrer());
    return QStringLiteral("<unknown event>");
}

} // namespace

class TestPartieEfficace : public QObject {
    Q_OBJECT

private slots:
    void transitions_data();
    void transitions();
    void miseDuQuizzGardeeAuRedemarrage();
    void miseEcrite_data();
    void miseEcrite();
};

void TestPartieEfficace::transitions_data()
{
    QTest::addColumn<QString>("depart");
    QTest::addColumn<QString>("evenement");
    QTest::addColumn<QString>("retour");
    QTest::addColumn<int>("etat");
    QTest::addColumn<int>("numero");
    QTest::addColumn<double>("total");
    QTest::addColumn<int>("mise");
    QTest::addColumn<int>("erreurs");
    QTest::addColumn<bool>("aEnregistrer"); // a record is due after the event

    // Rows are named "depart evenement"; etat is stored as int because the column is declared int.
    const auto ligne = [](const char *depart, const char *evenement, const char *retour, Etat etat, int numero,
                          double total, int mise, int erreurs, bool aEnregistrer) {
        QTest::addRow("%s %s", depart, evenement)
            << QString::fromLatin1(depart) << QString::fromLatin1(evenement) << QString::fromLatin1(retour)
            << static_cast<int>(etat) << numero << total << mise << erreurs << aEnregistrer;
    };
    // Rules shown over calculation 1: nothing answers it; the stake may be chosen for it.
    ligne("Regle", "nouvellePartie", "", Etat::Regle, 0, 50, 5, 0, true);
    // A new calculation keeps the rules shown and the stake chosen, advancing 1 to 2 without
    // making a record due.
    ligne("Regle", "nouvelleQuestion", "", Etat::Regle, 2, 50, 6, 0, false);
    ligne("Regle", "montrerRegle", "", Etat::Regle, 1, 50, 6, 0, false);
    ligne("Regle", "jouer", "oui", Etat::Question, 1, 50, 6, 0, false);
    ligne("Regle", "baisserMise", "oui", Etat::Regle, 1, 50, 5, 0, false);
    ligne("Regle", "monterMise", "oui", Etat::Regle, 1, 50, 7, 0, false);
    ligne("Regle", "choisirMise3", "oui", Etat::Regle, 1, 50, 3, 0, false);
    // No answer is settled while the rules cover the calculation, so regler returns nothing and
    // nothing changes.
    ligne("Regle", "juste", "rien", Etat::Regle, 1, 50, 6, 0, false);
    ligne("Regle", "faux", "rien", Etat::Regle, 1, 50, 6, 0, false);
    // Setting the total makes a record due in every starting state.
    ligne("Regle", "changerTotal", "", Etat::Regle, 1, 70, 6, 0, true);
    ligne("Regle", "enregistrer", "non", Etat::Regle, 1, 50, 6, 0, false);
    // Calculation 1 asked, first try.
    ligne("Question", "nouvellePartie", "", Etat::Question, 0, 50, 5, 0, true);
    ligne("Question", "nouvelleQuestion", "", Etat::Question, 2, 50, 6, 0, false);
    ligne("Question", "montrerRegle", "", Etat::Regle, 1, 50, 6, 0, false);
    // jouer succeeds only from the rules; here the question is already being played.
    ligne("Question", "jouer", "non", Etat::Question, 1, 50, 6, 0, false);
    ligne("Question", "baisserMise", "oui", Etat::Question, 1, 50, 5, 0, false);
    ligne("Question", "monterMise", "oui", Etat::Question, 1, 50, 7, 0, false);
    ligne("Question", "choisirMise3", "oui", Etat::Question, 1, 50, 3, 0, false);
    // A right first try adds the stake: 50 + 1 × 6 = 56. The game stays at calculation 1;
    // "suivant" is only reported.
    ligne("Question", "juste", "1 suivant", Etat::Question, 1, 56, 6, 0, true);
    // A wrong first try costs nothing yet (sign 0), freezes the stake, counts one error and moves
    // to Jugee.
    ligne("Question", "faux", "0 figer", Etat::Jugee, 1, 50, 6, 1, true);
    ligne("Question", "changerTotal", "", Etat::Question, 1, 70, 6, 0, true);
    ligne("Question", "enregistrer", "non", Etat::Question, 1, 50, 6, 0, false);
    // First try wrong: the calculation waits for its second try, the stake frozen.
    ligne("Jugee", "nouvellePartie", "", Etat::Question, 0, 50, 5, 0, true);
    // Errors survive a new calculation, reset only by nouvellePartie.
    ligne("Jugee", "nouvelleQuestion", "", Etat::Question, 2, 50, 6, 1, false);
    ligne("Jugee", "montrerRegle", "", Etat::Regle, 1, 50, 6, 1, false);
    ligne("Jugee", "jouer", "non", Etat::Jugee, 1, 50, 6, 1, false);
    // The frozen stake refuses every change while the second try is pending.
    ligne("Jugee", "baisserMise", "non", Etat::Jugee, 1, 50, 6, 1, false);
    ligne("Jugee", "monterMise", "non", Etat::Jugee, 1, 50, 6, 1, false);
    ligne("Jugee", "choisirMise3", "non", Etat::Jugee, 1, 50, 6, 1, false);
    // A right second try neither gains nor loses: sign 0.
    ligne("Jugee", "juste", "0 suivant", Etat::Jugee, 1, 50, 6, 1, true);
    // A wrong second try subtracts the stake: 50 − 6 = 44, and errors reach 2.
    ligne("Jugee", "faux", "-1 suivant", Etat::Jugee, 1, 44, 6, 2, true);
    ligne("Jugee", "changerTotal", "", Etat::Jugee, 1, 70, 6, 1, true);
    ligne("Jugee", "enregistrer", "non", Etat::Jugee, 1, 50, 6, 1, false);
    // The rules read again during a second try: "Jouer" goes back to that try.
    ligne("RegleSurJugee", "nouvellePartie", "", Etat::Regle, 0, 50, 5, 0, true);
    ligne("RegleSurJugee", "nouvelleQuestion", "", Etat::Regle, 2, 50, 6, 1, false);
    ligne("RegleSurJugee", "montrerRegle", "", Etat::Regle, 1, 50, 6, 1, false);
    // Leaving the rules returns to the pending second try, not to a fresh question.
    ligne("RegleSurJugee", "jouer", "oui", Etat::Jugee, 1, 50, 6, 1, false);
    // Reading the rules does not unfreeze the stake.
    ligne("RegleSurJugee", "baisserMise", "non", Etat::Regle, 1, 50, 6, 1, false);
    ligne("RegleSurJugee", "monterMise", "non", Etat::Regle, 1, 50, 6, 1, false);
    ligne("RegleSurJugee", "choisirMise3", "non", Etat::Regle, 1, 50, 6, 1, false);
    ligne("RegleSurJugee", "juste", "rien", Etat::Regle, 1, 50, 6, 1, false);
    ligne("RegleSurJugee", "faux", "rien", Etat::Regle, 1, 50, 6, 1, false);
    ligne("RegleSurJugee", "changerTotal", "", Etat::Regle, 1, 70, 6, 1, true);
    ligne("RegleSurJugee", "enregistrer", "non", Etat::Regle, 1, 50, 6, 1, false);
}

void TestPartieEfficace::transitions()
{
    QFETCH(QString, depart);
    QFETCH(QString, evenement);
    QFETCH(QString, retour);
    QFETCH(int, etat);
    QFETCH(int, numero);
    QFETCH(double, total);
    QFETCH(int, mise);
    QFETCH(int, erreurs);
    QFETCH(bool, aEnregistrer);
    PartieEfficace p = amener(depart);
    QCOMPARE(appliquer(p, evenement), retour);
    QCOMPARE(static_cast<int>(p.etat()), etat);
    // regleAffichee must agree with the state being Regle in every row.
    QCOMPARE(p.regleAffichee(), etat == static_cast<int>(Etat::Regle));
    QCOMPARE(p.numero(), numero);
    QCOMPARE(p.total(), total);
    QCOMPARE(p.mise(), mise);
    QCOMPARE(p.erreurs(), erreurs);
    // The first record after the event is due exactly when the row says so.
    QCOMPARE(p.enregistrer(), aEnregistrer);
    // Whatever was due is now recorded: a second record of the same game is never due.
    QVERIFY(!p.enregistrer());
}

// The quiz's stake runs from 1 to 5: a restart asks for 5, which is not strictly inside, so the
// stake last chosen stays.
void TestPartieEfficace::miseDuQuizzGardeeAuRedemarrage()
{
    // Stake 2 lies within 1..5, so the constructor keeps it.
    PartieEfficace p(5, 2);
    QCOMPARE(p.mise(), 2);
    p.nouvellePartie();
    QCOMPARE(p.mise(), 2);
    // Raising to 3 and restarting shows that the chosen stake, not the initial 2, is kept.
    QVERIFY(p.monterMise());
    p.nouvellePartie();
    QCOMPARE(p.mise(), 3);
    QVERIFY(p.monterMise() && p.monterMise());
    // monterMise may reach 5 but is refused beyond it, unlike a written stake, which must stay
    // strictly inside.
    QVERIFY(!p.monterMise());
    QCOMPARE(p.mise(), 5);
}

void TestPartieEfficace::miseEcrite_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<int>("mise");
    QTest::newRow("inside") << "7" << 7;
    // With ',' as the decimal separator this reads 6.5, which rounds half to even down to 6.
    QTest::newRow("half to even") << "6,5" << 6;
    // Each refused text leaves the constructor's stake of 4 untouched.
    QTest::newRow("at the maximum") << "10" << 4;
    QTest::newRow("at the minimum") << "1" << 4;
    QTest::newRow("beyond") << "12" << 4;
    QTest::newRow("not a number") << "abc" << 4;
}

// A stake written as text reaches the game only strictly inside its bounds.
void TestPartieEfficace::miseEcrite()
{
    QFETCH(QString, texte);
    QFETCH(int, mise);
    PartieEfficace p(10, 4);
    // The separator is passed explicitly, so the result does not depend on the machine's locale.
    p.ecrireMise(texte, QLatin1Char(','));
    QCOMPARE(p.mise(), mise);
}

// QTEST_MAIN supplies main; the .moc include is needed because the Q_OBJECT class is declared in
// this .cpp.
QTEST_MAIN(TestPartieEfficace)
#include "test_partie_efficace.moc"
