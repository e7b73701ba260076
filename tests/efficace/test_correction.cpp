/*
 * Checks the correction rules without any window. juger turns a module, its Calcul and the two
 * typed boxes into a Jugement: the step reached, whether the answer is right, the verdict text and
 * which boxes to clear. solution writes the full correct line. Essai::regler and the praise
 * functions then decide the text, the sign of the points and the next step once a try is judged.
 * Every row takes its Calcul from calcul() and uses a comma as the decimal separator, so rows
 * differ only in what was typed.
 */
#include "efficace/correction.h"
#include "efficace/essai.h"
#include "support/scripted.h"

#include <QtTest>

using namespace CorrectionEfficace;

// Lets Etape be used as a QTest data column and read back with QFETCH; addColumn<Etape> needs the
// type registered.
Q_DECLARE_METATYPE(CorrectionEfficace::Etape)

namespace {

// The Calcul of each module the rows use, read as first term, second term, first expected answer
// and second expected answer. The solution rows bear out this order: 12 / 18 expects 2 / 3, and
// radicand 75 expects 5 V¯ 3 since 75 = 25 x 3. Any other module gets an empty Calcul.
Calcul calcul(int module)
{
    switch (module) {
    case 1:
        return {QStringLiteral("4,57"), QStringLiteral("3,8"), 4.57 + 3.8, 0};
    case 2:
        return {QStringLiteral("345"), QStringLiteral("12"), 333, 0};
    case 4:
        return {QStringLiteral("245"), QStringLiteral("7"), 35, 0};
    case 5:
        return {QStringLiteral("12"), QStringLiteral("18"), 2, 3};
    case 6:
        return {QString(), QStringLiteral("75"), 5, 3};
    default:
        return {};
    }
}

// The reminder added to a module 4 verdict. The rows show it when the typed remainder 7 equals the
// divisor 7, and not when the remainder is 3.
const QString kRappel = QStringLiteral("\nRAPPEL : le reste doit être plus petit que le diviseur...");

} // namespace

class TestCorrection : public QObject {
    Q_OBJECT
private slots:
    void jugement_data();
    void jugement();
    void grandsNombres();
    void solution_data();
    void solution();
    void reglement_data();
    void reglement();
    void felicitations();
};

// The etape column is the step juger stops at: Jugee once both boxes read as numbers, otherwise a
// Vide or Illisible step with an empty verdict and nothing cleared. vider1 and vider2 say which
// boxes the window must empty.
void TestCorrection::jugement_data()
{
    QTest::addColumn<int>("module");
    QTest::addColumn<QString>("case1");
    QTest::addColumn<QString>("case2");
    QTest::addColumn<Etape>("etape");
    QTest::addColumn<bool>("juste");
    QTest::addColumn<QString>("verdict");
    QTest::addColumn<bool>("vider1");
    QTest::addColumn<bool>("vider2");

    const Etape jugee = Etape::Jugee;
    QTest::newRow("1: 8,37 is right on 4,57 + 3,8") << 1 << "8,37"
                                                    << "" << jugee << true << "" << true << false;
    // 8,3700001 is 0.0000001 away from 4,57 + 3,8, within the millionth the row allows, so it is
    // judged right.
    QTest::newRow("1: within a millionth") << 1 << "8,3700001"
                                           << "" << jugee << true << "" << true << false;
    QTest::newRow("1: wrong") << 1 << "8,4"
                              << "" << jugee << false << "Tu as répondu : 8,4. C'est faux !" << true << false;
    QTest::newRow("1: empty box") << 1 << ""
                                  << "" << Etape::PremiereCaseVide << false << "" << false << false;
    // The separator passed to juger is a comma, so "8.37" does not read as a number.
    QTest::newRow("1: a full stop is not a number under a comma locale")
        << 1 << "8.37"
        << "" << Etape::PremiereCaseIllisible << false << "" << false << false;
    QTest::newRow("1: letters") << 1 << "8a"
                                << "" << Etape::PremiereCaseIllisible << false << "" << false << false;
    QTest::newRow("2: right") << 2 << "333"
                              << "" << jugee << true << "" << false << false;
    // 245 : 7 expects 35 reste 0. Here both typed values differ from it, and a remainder of 7, not
    // smaller than the divisor 7, adds kRappel.
    QTest::newRow("4: quotient and remainder wrong, remainder too big")
        << 4 << "34"
        << "7" << jugee << false << "Le quotient (34) et le reste (7) sont Faux !" + kRappel << true << true;
    QTest::newRow("4: quotient and remainder wrong, small remainder")
        << 4 << "34"
        << "3" << jugee << false << "Le quotient (34) et le reste (3) sont Faux !" << true << true;
    QTest::newRow("4: remainder wrong") << 4 << "35"
                                        << "7" << jugee << false
                                        << "Le QUOTIENT (35) est JUSTE, mais le reste (7) est faux !" + kRappel << false
                                        << true;
    QTest::newRow("4: quotient wrong") << 4 << "34"
                                       << "0" << jugee << false
                                       << "Le quotient (34) est faux, mais le RESTE (0) est JUSTE !" << true << false;
    QTest::newRow("4: right") << 4 << "35"
                              << "0" << jugee << true << "" << false << false;
    QTest::newRow("4: empty second box") << 4 << "35"
                                         << "" << Etape::DeuxiemeCaseVide << false << "" << false << false;
    // 1E20 lies past the numbers the game handles, so the second box stops at
    // DeuxiemeCaseIllisible.
    QTest::newRow("4: second box beyond the numbers of the game")
        << 4 << "35"
        << "1E20" << Etape::DeuxiemeCaseIllisible << false << "" << false << false;
    // "x" in the second box counts as 0, the right remainder, so the try is right yet the box is
    // still marked for clearing.
    QTest::newRow("4: a letter reads 0 but is cleared") << 4 << "35"
                                                        << "x" << jugee << true << "" << false << true;
    // 4 / 6 equals 12 / 18 but is not reduced to 2 / 3, so it gets the hint verdict and both boxes
    // are cleared.
    QTest::newRow("5: not reduced") << 5 << "4"
                                    << "6" << jugee << false
                                    << "Ta fraction (4 / 6 ) est juste, mais on peut encore simplifier..." << true
                                    << true;
    QTest::newRow("5: right") << 5 << "2"
                              << "3" << jugee << true << "" << false << false;
    QTest::newRow("5: upside down") << 5 << "3"
                                    << "2" << jugee << false << "Ta fraction (3 / 2 ) est fausse..." << true << true;
    // 0 / 0 gets the false verdict, not the not-reduced hint.
    QTest::newRow("5: zero denominator") << 5 << "0"
                                         << "0" << jugee << false << "Ta fraction (0 / 0 ) est fausse..." << true
                                         << true;
    // -4 / -6 has the value of 2 / 3, so it gets the not-reduced hint rather than the false
    // verdict.
    QTest::newRow("5: negative terms of the same value")
        << 5 << "-4"
        << "-6" << jugee << false << "Ta fraction (-4 / -6 ) est juste, mais on peut encore simplifier..." << true
        << true;
    QTest::newRow("5: empty second box") << 5 << "2"
                                         << "" << Etape::DeuxiemeCaseVide << false << "" << false << false;
    QTest::newRow("6: not simplified") << 6 << "1"
                                       << "75" << jugee << false
                                       << "Ta réponse (1 V\u00AF 75 ) est juste, mais on peut encore simplifier..."
                                       << true << true;
    QTest::newRow("6: right") << 6 << "5"
                              << "3" << jugee << true << "" << false << false;
    QTest::newRow("6: wrong") << 6 << "3"
                              << "5" << jugee << false << "Ta réponse (3 V\u00AF 5 ) est fausse..." << true << true;
    // Squaring 9000000000000000 goes far past the 64-bit range; the row expects a plain false
    // verdict.
    QTest::newRow("6: coefficient too large for 64 bits squared")
        << 6 << "9000000000000000"
        << "1" << jugee << false << "Ta réponse (9000000000000000 V\u00AF 1 ) est fausse..." << true << true;
    // 2,5 V¯ 12 is the root of 6,25 x 12 = 75, so even a decimal coefficient counts as equal but
    // not simplified.
    QTest::newRow("6: a decimal coefficient")
        << 6 << "2,5"
        << "12" << jugee << false << "Ta réponse (2,5 V\u00AF 12 ) est juste, mais on peut encore simplifier..." << true
        << true;
}

void TestCorrection::jugement()
{
    QFETCH(int, module);
    QFETCH(QString, case1);
    QFETCH(QString, case2);
    QFETCH(Etape, etape);
    QFETCH(bool, juste);
    QFETCH(QString, verdict);
    QFETCH(bool, vider1);
    QFETCH(bool, vider2);

    const Jugement j = juger(module, calcul(module), case1, case2, QLatin1Char(','));
    QCOMPARE(j.etape, etape);
    QCOMPARE(j.juste, juste);
    QCOMPARE(j.verdict, verdict);
    QCOMPARE(j.viderCase1, vider1);
    QCOMPARE(j.viderCase2, vider2);
}

void TestCorrection::grandsNombres()
{
    // 125250501000501 / 62750251000251 reduces to 501 / 251.
    const Calcul fraction{QStringLiteral("125250501000501"), QStringLiteral("62750251000251"), 501, 251};
    QVERIFY(juger(5, fraction, QStringLiteral("501"), QStringLiteral("251"), QLatin1Char(',')).juste);
    // 250500501 / 125500251 is 501 x 500001 over 251 x 500001: equal to the answer but not
    // reduced. Only the verdict's ending is checked, since the start echoes the terms.
    const Jugement pasReduite = juger(5, fraction, QStringLiteral("250500501"), QStringLiteral("125500251"),
                                      QLatin1Char(','));
    QVERIFY(pasReduite.verdict.endsWith(QStringLiteral(" ) est juste, mais on peut encore simplifier...")));

    // 198165668053392 = 2148² x 42949673, so 2148 V¯ 42949673 is right and 1 V¯ 198165668053392 is
    // equal but not simplified. The first term is empty, as in calcul(6).
    const Calcul racine{QString(), QStringLiteral("198165668053392"), 2148, 42949673};
    QVERIFY(juger(6, racine, QStringLiteral("2148"), QStringLiteral("42949673"), QLatin1Char(',')).juste);
    const Jugement racineNonSimplifiee = juger(6, racine, QStringLiteral("1"), QStringLiteral("198165668053392"),
                                               QLatin1Char(','));
    QVERIFY(racineNonSimplifiee.verdict.endsWith(QStringLiteral(" ) est juste, mais on peut encore simplifier...")));
}

// Each module's full line joins its terms and expected answers with the module's signs. Module 6,
// whose first term is empty, starts with a space.
void TestCorrection::solution_data()
{
    QTest::addColumn<int>("module");
    QTest::addColumn<QString>("texte");
    QTest::newRow("1") << 1 << "4,57 + 3,8 = 8,37";
    QTest::newRow("2") << 2 << "345 - 12 = 333";
    QTest::newRow("4") << 4 << "245 : 7 = 35 reste 0";
    QTest::newRow("5") << 5 << "12 / 18 = 2 / 3";
    QTest::newRow("6") << 6 << " V 75 = 5 V\u00AF 3";
}

void TestCorrection::solution()
{
    QFETCH(int, module);
    QFETCH(QString, texte);
    QCOMPARE(CorrectionEfficace::solution(module, calcul(module), QLatin1Char(',')), texte);
}

// The four outcomes of a try: the verdict V always leads the text, the solution S appears only
// after a double loss, and "7" is the stake written into it. signePoints is +1, 0 or -1 for the
// total, suivant moves to a new calculation, and figerMise locks the stake only after a wrong
// first try.
void TestCorrection::reglement_data()
{
    QTest::addColumn<bool>("premier");
    QTest::addColumn<bool>("juste");
    QTest::addColumn<QString>("texte");
    QTest::addColumn<int>("signe");
    QTest::addColumn<bool>("suivant");
    QTest::addColumn<bool>("figer");
    QTest::newRow("first try, right") << true << true
                                      << "V\nTu as gagné du 1er coup, tu ajoutes donc 7 points à ton total !" << 1
                                      << true << false;
    QTest::newRow("first try, wrong") << true << false << "V\nRetente une seconde fois..." << 0 << false << true;
    QTest::newRow("second try, right") << false << true
                                       << "V\nTu as gagné en deux coups, tu ne perds donc pas de points." << 0 << true
                                       << false;
    QTest::newRow("second try, wrong")
        << false << false << "V\nTu as perdu deux fois. La bonne réponse était : \nS\nTu viens de perdre 7 points..."
        << -1 << true << false;
}

void TestCorrection::reglement()
{
    QFETCH(bool, premier);
    QFETCH(bool, juste);
    QFETCH(QString, texte);
    QFETCH(int, signe);
    QFETCH(bool, suivant);
    QFETCH(bool, figer);
    const Essai::Reglement r = Essai::regler(premier, juste, QStringLiteral("V"), QStringLiteral("S"),
                                             QStringLiteral("7"));
    QCOMPARE(r.texte, texte);
    QCOMPARE(r.signePoints, signe);
    QCOMPARE(r.suivant, suivant);
    QCOMPARE(r.figerMise, figer);
}

// felicitation picks a praise from an index and from whether the win came on the first try.
// Liste_Felicitations draws that index from the random source: the scripted draws 0.0, 3.5 / 11
// and 0.9999 give the same praises as indices 0, 3 and 10 checked above.
void TestCorrection::felicitations()
{
    QCOMPARE(Essai::felicitation(0, true), QStringLiteral("Bravo !"));
    QCOMPARE(Essai::felicitation(3, true), QStringLiteral("Tu m'impressionnes !"));
    QCOMPARE(Essai::felicitation(3, false), QStringLiteral("Bien rattrapé !"));
    QCOMPARE(Essai::felicitation(5, true), QStringLiteral("Bien joué !"));
    QCOMPARE(Essai::felicitation(5, false), QStringLiteral("C'est mieux..."));
    QCOMPARE(Essai::felicitation(10, false), QStringLiteral("Je suis fier de toi !"));

    ScriptedRandom hasard;
    hasard.feed({0.0, 3.5 / 11, 0.9999});
    QCOMPARE(Essai::Liste_Felicitations(hasard, true), QStringLiteral("Bravo !"));
    QCOMPARE(Essai::Liste_Felicitations(hasard, false), QStringLiteral("Bien rattrapé !"));
    QCOMPARE(Essai::Liste_Felicitations(hasard, true), QStringLiteral("Je suis fier de toi !"));
}

// No widget is built, so the tests run without a GUI application.
QTEST_GUILESS_MAIN(TestCorrection)
#include "test_correction.moc"
