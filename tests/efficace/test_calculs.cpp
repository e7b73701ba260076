/*
 * Checks Calculs::tirer, which fills a Calcul from exercise parameters and a ScriptedRandom, for
 * each module from addition to square roots. Each row feeds exact draws, then compares the two
 * statement texts, both expected answers and the number of draws consumed. Further tests cover an
 * unknown module, Calculs::texte for numbers, and the presentation and prompt of each module.
 * Draws come from pour, so a row states the number it wants rather than a raw fraction.
 */
#include "efficace/calculs.h"
#include "shell/parametres_exercice.h"
#include "support/scripted.h"

#include <QtTest>

// Lets QList<double> serve as a data column type.
Q_DECLARE_METATYPE(QList<double>)

// Draws of nearest(r x maxi) + 1 for a wanted value v.
static double pour(double v, double maxi) { return (v - 1) / maxi; }

class TestCalculs : public QObject {
    Q_OBJECT
private slots:
    void tirage_data();
    void tirage();
    void moduleInconnuNeTireRien();
    void texteDesNombres_data();
    void texteDesNombres();
    void presentationParModule();
};

void TestCalculs::tirage_data()
{
    QTest::addColumn<int>("module");
    QTest::addColumn<QString>("dividende");
    QTest::addColumn<QString>("diviseur");
    QTest::addColumn<bool>("virgule");
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("facteur");
    QTest::addColumn<QString>("nbFacteurs");
    QTest::addColumn<QList<double>>("tirages");
    QTest::addColumn<QString>("enonce1");
    QTest::addColumn<QString>("enonce2");
    QTest::addColumn<double>("juste1");
    QTest::addColumn<qint64>("juste2");
    // Counting draws catches a module that consumes more or fewer values than scripted.
    QTest::addColumn<int>("tiragesUtilises");

    const QString d999 = QStringLiteral("999"), d9 = QStringLiteral("9");
    const QString b15 = QStringLiteral("15"), f5 = QStringLiteral("5"), k1 = QStringLiteral("1");

    QTest::newRow("addition, whole numbers")
        << 1 << d999 << d9 << false << b15 << f5 << k1 << QList<double>{pour(457, 999), pour(38, 999)} << "457"
        << "38" << 495.0 << qint64(0) << 2;
    // Decimal draws of 0.5 turn 457 and 38 into 4,57 and 3,8. Draws of 0.0 keep them whole, and
    // 0.75 makes 5 into 0,005.
    QTest::newRow("addition with decimals 4,57 + 3,8")
        << 1 << d999 << d9 << true << b15 << f5 << k1 << QList<double>{pour(457, 999), pour(38, 999), 0.5, 0.5}
        << "4,57"
        << "3,8" << 8.37 << qint64(0) << 4;
    QTest::newRow("decimals drawn as zero keep whole numbers")
        << 1 << d999 << d9 << true << b15 << f5 << k1 << QList<double>{pour(457, 999), pour(38, 999), 0.0, 0.0} << "457"
        << "38" << 495.0 << qint64(0) << 4;
    QTest::newRow("thousandths on the first number") << 1 << d999 << d9 << true << b15 << f5 << k1
                                                     << QList<double>{pour(5, 999), pour(38, 999), 0.75, 0.0} << "0,005"
                                                     << "38" << 38.005 << qint64(0) << 4;
    // The larger number is put first: drawn as 12 then 345, the statement reads 345 and 12, answer
    // 333.
    QTest::newRow("subtraction 12 then 345 is turned round")
        << 2 << d999 << d9 << false << b15 << f5 << k1 << QList<double>{pour(12, 999), pour(345, 999)} << "345"
        << "12" << 333.0 << qint64(0) << 2;
    // 90 given one decimal is 9, and the text "9" would sort after "100". Comparing values keeps
    // 100 first, giving 100 − 9 = 91.
    QTest::newRow("subtraction compares values, not texts")
        << 2 << d999 << d9 << true << b15 << f5 << k1 << QList<double>{pour(100, 999), pour(90, 999), 0.0, 0.5} << "100"
        << "9" << 91.0 << qint64(0) << 4;
    // 0.5 × 999 = 499.5 rounds to the even 500, plus one is 501. 0.5 × 9 = 4.5 rounds to 4, plus
    // one is 5. So 501 × 5 = 2505.
    QTest::newRow("multiplication: second number from Diviseur_Maxi, halves to even")
        << 3 << d999 << d9 << false << b15 << f5 << k1 << QList<double>{0.5, 0.5} << "501"
        << "5" << 2505.0 << qint64(0) << 2;
    QTest::newRow("division 245 : 7") << 4 << d999 << d9 << false << b15 << f5 << k1
                                      << QList<double>{pour(245, 999), pour(7, 9)} << "245"
                                      << "7" << 35.0 << qint64(0) << 2;
    QTest::newRow("division at the lowest draws")
        << 4 << d999 << d9 << false << b15 << f5 << k1 << QList<double>{0.0, 0.0} << "1"
        << "1" << 1.0 << qint64(0) << 2;
    // 0.9999 × 999 rounds to 999, giving a dividend of 1000, and the divisor reaches 10. juste1 is
    // the whole quotient 100 and juste2 the remainder 0.
    QTest::newRow("division at the highest draws")
        << 4 << d999 << d9 << false << b15 << f5 << k1 << QList<double>{0.9999, 0.9999} << "1000"
        << "10" << 100.0 << qint64(0) << 2;
    // 0.9999999999 × 2147483647 rounds to 2147483647, so the dividend 2147483648 passes the 32-bit
    // range. Since 3 × 715827882 = 2147483646, the remainder is 2.
    QTest::newRow("division past 32 bits") << 4 << "2147483647" << d9 << false << b15 << f5 << k1
                                           << QList<double>{0.9999999999, pour(3, 9)} << "2147483648"
                                           << "3" << 715827882.0 << qint64(2) << 2;
    // With Diviseur_Maxi at −1, the draw 0.75 still yields a divisor of 1, not 0.
    QTest::newRow("negative divisor maximum never divides by zero")
        << 4 << d999 << "-1" << false << b15 << f5 << k1 << QList<double>{pour(245, 999), 0.75} << "245"
        << "1" << 245.0 << qint64(0) << 2;
    // Base draws give 4 and 6 and the factor draws give 3, so the statement is 12/18. The answers
    // are the reduced terms 2 and 3.
    QTest::newRow("fraction 4/6 with a factor 3")
        << 5 << d999 << d9 << false << b15 << f5 << k1 << QList<double>{pour(4, 15), pour(6, 15), 0.5, 0.5} << "12"
        << "18" << 2.0 << qint64(3) << 4;
    QTest::newRow("fraction: even factors drawn again when Facteur_Maxi is 5")
        << 5 << d999 << d9 << false << b15 << f5 << k1 << QList<double>{pour(4, 15), pour(6, 15), 0.5, 0.2, 0.7, 0.0}
        << "4"
        << "6" << 2.0 << qint64(3) << 6;
    QTest::newRow("fraction: factor 2 kept when Facteur_Maxi is 2")
        << 5 << d999 << d9 << false << b15 << "2" << k1 << QList<double>{pour(4, 15), pour(6, 15), 0.5, 0.5} << "8"
        << "12" << 2.0 << qint64(3) << 4;
    // A draw of 0.25 ends with no factor, after only three draws.
    QTest::newRow("fraction: one chance in four of no factor")
        << 5 << d999 << d9 << false << b15 << f5 << k1 << QList<double>{pour(4, 15), pour(6, 15), 0.25} << "4"
        << "6" << 2.0 << qint64(3) << 3;
    // Nb_Facteurs 0 draws no factor, and 7/7 reduces to 1/1.
    QTest::newRow("fraction greater than 1, equal terms allowed")
        << 5 << d999 << d9 << false << b15 << f5 << "0" << QList<double>{pour(7, 15), pour(7, 15)} << "7"
        << "7" << 1.0 << qint64(1) << 2;
    QTest::newRow("fraction: Facteur_Maxi -1 cannot draw forever")
        << 5 << d999 << d9 << false << b15 << "-1" << k1 << QList<double>{pour(4, 15), pour(6, 15), 0.5, 0.5} << "4"
        << "6" << 2.0 << qint64(3) << 4;
    QTest::newRow("fraction past 32 bits: factors that would pass 2^53 are left out")
        << 5 << d999 << d9 << false << "1000"
        << "1000001"
        << "4" << QList<double>{0.5, 0.25, 0.9, 0.5, 0.9, 0.5, 0.9, 0.5, 0.9, 0.5} << "125250501000501"
        << "62750251000251" << 501.0 << qint64(251) << 10;
    // √75 = 5√3: juste1 is the factor outside the root and juste2 what stays inside. enonce1 is
    // empty for roots.
    QTest::newRow("root: base 12 and a factor 5")
        << 6 << d999 << d9 << false << b15 << f5 << k1 << QList<double>{pour(12, 15), 0.5, 0.9} << ""
        << "75" << 5.0 << qint64(3) << 3;
    // 0.99 × 15 rounds to 15, so the base is 16, a perfect square that leaves 1 inside. A factor 3
    // then makes 9 = 3√1.
    QTest::newRow("root: base 16 becomes 1, factor 3")
        << 6 << d999 << d9 << false << b15 << f5 << k1 << QList<double>{0.99, 0.5, 0.5} << ""
        << "9" << 3.0 << qint64(1) << 3;
    QTest::newRow("root: no factor drawn")
        << 6 << d999 << d9 << false << b15 << f5 << "2" << QList<double>{pour(12, 15), 0.1, 0.25} << ""
        << "3" << 1.0 << qint64(3) << 3;
    // Base 5 with factor 2 gives 20 = 2√5.
    QTest::newRow("root: even factors are allowed")
        << 6 << d999 << d9 << false << b15 << f5 << k1 << QList<double>{pour(5, 15), 0.5, 0.3} << ""
        << "20" << 2.0 << qint64(5) << 3;
    QTest::newRow("root past 32 bits: factors that would pass 2^53 are left out")
        << 6 << d999 << d9 << false << "2147483647"
        << "2147483647"
        << "3" << QList<double>{0.5, 0.9, 0.5, 0.9, 0.000001, 0.9, 0.000001} << ""
        << "198165668053392" << 2148.0 << qint64(42949673) << 7;
}

void TestCalculs::tirage()
{
    QFETCH(int, module);
    QFETCH(QString, dividende);
    QFETCH(QString, diviseur);
    QFETCH(bool, virgule);
    QFETCH(QString, base);
    QFETCH(QString, facteur);
    QFETCH(QString, nbFacteurs);
    QFETCH(QList<double>, tirages);
    QFETCH(QString, enonce1);
    QFETCH(QString, enonce2);
    QFETCH(double, juste1);
    QFETCH(qint64, juste2);
    QFETCH(int, tiragesUtilises);

    Parametres_Exercice p;
    p.Dividende_Maxi = dividende;
    p.Diviseur_Maxi = diviseur;
    p.Virgule = virgule;
    p.Base_Maxi = base;
    p.Facteur_Maxi = facteur;
    p.Nb_Facteurs = nbFacteurs;
    ScriptedRandom hasard;
    hasard.feed(tirages);
    Calcul calcul;
    Calculs::tirer(module, p, hasard, QLatin1Char(','), calcul);

    QCOMPARE(calcul.enonce1, enonce1);
    QCOMPARE(calcul.enonce2, enonce2);
    // Compared within 1e-9 because values such as 8.37 and 38.005 have no exact binary form. On
    // failure the message prints 17 digits.
    QVERIFY2(qAbs(calcul.juste1 - juste1) < 1e-9, qPrintable(QString::number(calcul.juste1, 'g', 17)));
    QCOMPARE(calcul.juste2, juste2);
    QCOMPARE(hasard.draws, tiragesUtilises);
}

void TestCalculs::moduleInconnuNeTireRien()
{
    Parametres_Exercice p;
    ScriptedRandom hasard;
    hasard.feed({0.5, 0.5});
    Calcul calcul{QStringLiteral("12"), QStringLiteral("18"), 2, 3};
    // Module 0 leaves the Calcul as it was and takes no draw.
    Calculs::tirer(0, p, hasard, QLatin1Char(','), calcul);
    QCOMPARE(calcul.enonce1, QStringLiteral("12"));
    QCOMPARE(calcul.juste2, qint64(3));
    QCOMPARE(hasard.draws, 0);

    // Modules 1 to 3 leave the second expected answer as it was.
    hasard.feed({0.5, 0.5});
    Calculs::tirer(1, p, hasard, QLatin1Char(','), calcul);
    QCOMPARE(calcul.juste2, qint64(3));
}

void TestCalculs::texteDesNombres_data()
{
    QTest::addColumn<double>("valeur");
    QTest::addColumn<QChar>("separateur");
    QTest::addColumn<QString>("texte");
    QTest::newRow("decimal, comma") << 8.37 << QChar(',') << "8,37";
    QTest::newRow("decimal, point") << 8.37 << QChar('.') << "8.37";
    // 4.57 + 3.8 is not exactly 8.37 in binary, yet the text comes out as 8,37.
    QTest::newRow("sum with binary noise") << (4.57 + 3.8) << QChar(',') << "8,37";
    QTest::newRow("whole") << 35.0 << QChar(',') << "35";
    // Negative zero is written without a sign.
    QTest::newRow("negative zero") << -0.0 << QChar(',') << "0";
    // 2^53 − 1 is written in full rather than in exponent form.
    QTest::newRow("16 digits written in full") << 9007199254740991.0 << QChar(',') << "9007199254740991";
}

void TestCalculs::texteDesNombres()
{
    QFETCH(double, valeur);
    QFETCH(QChar, separateur);
    QFETCH(QString, texte);
    QCOMPARE(Calculs::texte(valeur, separateur), texte);
}

void TestCalculs::presentationParModule()
{
    // Modules 0 and 7, outside the six tested above, have no presentation.
    QVERIFY(!Calculs::presentation(0));
    QVERIFY(!Calculs::presentation(7));
    QCOMPARE(Calculs::invite(6), QString());
    // Roots get an empty prompt, while divisions ask the pupil to work the answer out on scratch
    // paper.
    QCOMPARE(Calculs::invite(4), QStringLiteral("Calcule la réponse de cette division au brouillon,"));
}

// No widgets are needed, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TestCalculs)
#include "test_calculs.moc"
