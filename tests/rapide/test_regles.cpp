/*
 * Data-driven Qt tests of the quick-calculation rules: each `_data` slot fills a table, and the
 * matching slot reads each row through QFETCH, so every row runs as its own case. The cases fix
 * several behaviours: the praise chosen from the answer time, how typed text becomes a number, and
 * the wording of the wrong-answer and too-late messages. They also fix the rounding of the
 * expected answer, and how a two-player question is scored and reported. The slots share no state,
 * and QTEST_GUILESS_MAIN runs them without a display.
 */
#include "rapide/regles_rapide.h"

#include <QTest>

class TestRegles : public QObject {
    Q_OBJECT

private slots:
    void felicitation_data();
    void felicitation();
    void lireReponse_data();
    void lireReponse();
    void messagesDeCorrection();
    void attenduJuge();
    void noterDuel_data();
    void noterDuel();
};

void TestRegles::felicitation_data()
{
    // Each row gives an answer time in seconds and the praise expected for it; the time limit is
    // fixed at 10 in the test slot.
    QTest::addColumn<double>("temps");
    QTest::addColumn<QString>("texte");
    // D = 10 seconds: the bands end at 2, 2.5, 5 and 6.67 seconds.
    QTest::newRow("1.9") << 1.9 << "Ouaouh ! Rapide !";
    // Rows come in pairs around each bound: exactly 2.0 already gets the second message, so a
    // bound belongs to the slower band; in the same way 6.6 sits below the 6.67 bound and 6.7
    // above it.
    QTest::newRow("2.0") << 2.0 << "Très bien !";
    QTest::newRow("2.4") << 2.4 << "Très bien !";
    QTest::newRow("2.5") << 2.5 << "Bien";
    QTest::newRow("4.9") << 4.9 << "Bien";
    QTest::newRow("5.0") << 5.0 << "Pas mal...";
    QTest::newRow("6.6") << 6.6 << "Pas mal...";
    QTest::newRow("6.7") << 6.7 << "Limite, mais juste..";
    QTest::newRow("9.9") << 9.9 << "Limite, mais juste..";
}

void TestRegles::felicitation()
{
    QFETCH(double, temps);
    QFETCH(QString, texte);
    // The second argument is the time limit D of the data comment, 10 in every row.
    QCOMPARE(Rapide::felicitation(temps, 10), texte);
}

void TestRegles::lireReponse_data()
{
    QTest::addColumn<QString>("tape");
    QTest::addColumn<double>("valeur");
    QTest::newRow("whole") << "42" << 42.0;
    QTest::newRow("point") << "3.5" << 3.5;
    // The reading stops at the first character that is not a digit, sign or point: a comma keeps
    // only the whole part, so "3,5" gives 3.
    QTest::newRow("comma stops the reading") << "3,5" << 3.0;
    // Blanks are skipped anywhere, even between digits, so " 4 2 " reads as 42.
    QTest::newRow("blanks ignored") << " 4 2 " << 42.0;
    QTest::newRow("negative") << "-5" << -5.0;
    QTest::newRow("no leading zero") << ".25" << 0.25;
    QTest::newRow("letters after") << "12abc" << 12.0;
    // Text with no leading number reads as 0, as does an empty string or a sign with no digit
    // after it.
    QTest::newRow("not a number") << "abc" << 0.0;
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("minus alone") << "-" << 0.0;
}

void TestRegles::lireReponse()
{
    QFETCH(QString, tape);
    QFETCH(double, valeur);
    QCOMPARE(Rapide::lireReponse(tape), valeur);
}

void TestRegles::messagesDeCorrection()
{
    // The locale's decimal separator is passed as a comma in every call here.
    const QChar virgule(QLatin1Char(','));
    // The arguments are the two operands as shown, the operation sign, the expected value and a
    // unit suffix; the value keeps a blank where a sign would go, so 42 prints as " 42" and -7 as
    // "-7".
    QCOMPARE(Rapide::messageFaux("7", "x", "6", 42, "", virgule),
             QStringLiteral("Non, la réponse était\n### 7 x 6 =  42   ###"));
    QCOMPARE(Rapide::messageFaux("(-4)", "+", "(-3)", -7, "", virgule),
             QStringLiteral("Non, la réponse était\n### (-4) + (-3) = -7   ###"));
    // Below 1 the answer keeps its leading zero and the locale's separator.
    QCOMPARE(Rapide::messageFaux("0,35", ":", "10", 0.035, "", virgule),
             QStringLiteral("Non, la réponse était\n### 0,35 : 10 = 0,035   ###"));
    // With an empty operation sign and a unit suffix, the line reads as a unit conversion, "200
    // m² =  2  dam²", with the suffix before the closing marks.
    QCOMPARE(Rapide::messageFaux("200", "", "m²", 2, " dam²", virgule),
             QStringLiteral("Non, la réponse était\n### 200  m² =  2  dam²  ###"));
    // The too-late message drops the leading zero below 1 (".5") and uses a point; a negative
    // value takes the place of the blank after the colon.
    QCOMPARE(Rapide::messageTropTard(42), QStringLiteral("Trop tard. Le résultat était : 42"));
    QCOMPARE(Rapide::messageTropTard(0.5), QStringLiteral("Trop tard. Le résultat était : .5"));
    QCOMPARE(Rapide::messageTropTard(-3.7), QStringLiteral("Trop tard. Le résultat était :-3.7"));
}

void TestRegles::attenduJuge()
{
    const QChar virgule(QLatin1Char(','));
    // Short values are judged as they are.
    QCOMPARE(Rapide::attenduJuge(3.5, virgule), 3.5);
    QCOMPARE(Rapide::attenduJuge(0.0005, virgule), 0.0005);
    // More than 10 characters: kept to 4 decimals.
    QCOMPARE(Rapide::attenduJuge(0.000123456, virgule), 0.0001);
    // An 11-digit whole number is also kept whole; the 4-decimal cut leaves it unchanged.
    QCOMPARE(Rapide::attenduJuge(12345678901.0, virgule), 12345678901.0);
    // Small exact answers of the units module are never rounded to zero.
    QCOMPARE(Rapide::attenduJuge(1.2e-8, virgule), 1.2e-8);
    QCOMPARE(Rapide::attenduJuge(-5e-12, virgule), -5e-12);
}

void TestRegles::noterDuel_data()
{
    // Each answer is a two-digit code whose tens are the player, as the joueurPremier check shows
    // (23 / 10 = player 2), and whose units are the answer given; bonne is the right answer.
    QTest::addColumn<int>("premier");
    QTest::addColumn<int>("second");
    QTest::addColumn<int>("bonne");
    QTest::addColumn<int>("pointsPremier");
    QTest::addColumn<int>("pointsSecond");
    QTest::addColumn<QString>("message");
    const QString fin = QStringLiteral("\n\n  ***** PRETS A CONTINUER ? ******");
    // The first to answer right scores 2, and the second scores 1 if the first was also right, or
    // 2 if the first was wrong; a wrong answer scores 0. Here 23 and 13 both end in the right
    // answer 3, so player 2 gets 2 and player 1 gets 1.
    QTest::newRow("player 2 right first, player 1 right second")
        << 23 << 13 << 3 << 2 << 1 << "1er     : Tom : Juste + 2 points\n2ème : Léa : Juste + 1 point" + fin;
    QTest::newRow("first wrong, second right")
        << 11 << 22 << 2 << 0 << 2 << "1er     : Léa : Faux  + 0 points\n2ème : Tom : Juste + 2 points" + fin;
    QTest::newRow("first right, second wrong")
        << 14 << 21 << 4 << 2 << 0 << "1er     : Léa : Juste + 2 points\n2ème : Tom : Faux  + 0 point" + fin;
    QTest::newRow("both wrong") << 21 << 12 << 3 << 0 << 0
                                << "1er     : Tom : Faux  + 0 points\n2ème : Léa : Faux  + 0 point" + fin;
}

void TestRegles::noterDuel()
{
    QFETCH(int, premier);
    QFETCH(int, second);
    QFETCH(int, bonne);
    QFETCH(int, pointsPremier);
    QFETCH(int, pointsSecond);
    QFETCH(QString, message);

    // noterDuel only scores; messageDuel then builds the text from the result and the names the
    // caller supplies.
    const Rapide::Duel duel = Rapide::noterDuel(premier, second, bonne);
    QCOMPARE(duel.joueurPremier, premier / 10);
    QCOMPARE(duel.joueurSecond, second / 10);
    QCOMPARE(duel.pointsPremier, pointsPremier);
    QCOMPARE(duel.pointsSecond, pointsSecond);
    // Player 1 gets one name and any other player the other, so the message check also covers
    // which player's name goes on which line.
    const auto nom = [](int joueur) { return joueur == 1 ? QStringLiteral("Léa") : QStringLiteral("Tom"); };
    QCOMPARE(Rapide::messageDuel(duel, nom(duel.joueurPremier), nom(duel.joueurSecond)), message);
}

QTEST_GUILESS_MAIN(TestRegles)
#include "test_regles.moc"
