/*
 * Checks the Nombres helpers that turn doubles into text and text back into numbers. Data rows
 * send one value through every text form with a comma separator and compare each result. Other
 * rows check that the general form never uses an exponent and reads back strictly to the same
 * double. Further rows check the lenient and strict readers on partial or bad input, and that
 * integer conversions round halves to even and give 0 when out of range.
 */
#include "shell/platform/nombres.h"

#include <QTest>

#include <limits>

class TestNombres : public QObject {
    Q_OBJECT
private slots:
    void formes_data();
    void formes();
    void generalSansExposant_data();
    void generalSansExposant();
    void lectureSouple_data();
    void lectureSouple();
    void lectureStricte_data();
    void lectureStricte();
    void entiersArrondisAuPair();
};

void TestNombres::formes_data()
{
    QTest::addColumn<double>("valeur");
    QTest::addColumn<QString>("general");
    QTest::addColumn<QString>("unDecimal");
    QTest::addColumn<QString>("dieses");
    QTest::addColumn<QString>("parentheses");
    QTest::addColumn<QString>("nu");
    // A whole value: unDecimal always keeps one decimal, while dieses drops zero decimals. The nu
    // form starts with a space where a minus sign would go.
    QTest::newRow("entier") << 42.0 << "42"
                            << "42,0"
                            << "42"
                            << "42"
                            << " 42";
    // nu takes no separator argument and always writes a point. It also drops the leading zero, so
    // 0.5 gives " .5".
    QTest::newRow("demi") << 0.5 << "0,5"
                          << "0,5"
                          << "0,5"
                          << "0,5"
                          << " .5";
    // For a negative value the parentheses form keeps the minus inside the brackets. nu loses its
    // leading space because the sign takes that place.
    QTest::newRow("négatif") << -7.0 << "-7"
                             << "-7,0"
                             << "-7"
                             << "(-7)"
                             << "-7";
    // -0.25 to one decimal gives -0,3, so the half is rounded away from zero in magnitude, not
    // towards zero.
    QTest::newRow("négatif sous un") << -0.25 << "-0,25"
                                     << "-0,3"
                                     << "-0,25"
                                     << "(-0,25)"
                                     << "-.25";
    QTest::newRow("zéro") << 0.0 << "0"
                          << "0,0"
                          << "0"
                          << "0"
                          << " 0";
    // 0.07 * 100 carries binary rounding error, yet every form must still print exactly 7. The
    // forms therefore round before writing.
    QTest::newRow("bruit binaire") << 0.07 * 100 << "7"
                                   << "7,0"
                                   << "7"
                                   << "7"
                                   << " 7";
    QTest::newRow("millièmes") << 12.345 << "12,345"
                               << "12,3"
                               << "12,345"
                               << "12,345"
                               << " 12.345";
    // 0.25 is exact in binary, so 0,3 shows that halves go away from zero here; rounding to even
    // would give 0,2.
    QTest::newRow("demi arrondi loin de zéro") << 0.25 << "0,25"
                                               << "0,3"
                                               << "0,25"
                                               << "0,25"
                                               << " .25";
    // For one third, general keeps 15 significant digits and dieses stops at 13 decimals.
    QTest::newRow("tiers") << 1.0 / 3 << "0,333333333333333"
                           << "0,3"
                           << "0,3333333333333"
                           << "0,333333333333333"
                           << " .333333333333333";
}

void TestNombres::formes()
{
    QFETCH(double, valeur);
    QFETCH(QString, general);
    QFETCH(QString, unDecimal);
    QFETCH(QString, dieses);
    QFETCH(QString, parentheses);
    QFETCH(QString, nu);
    const QChar virgule(',');
    QCOMPARE(Nombres::general(valeur, virgule), general);
    QCOMPARE(Nombres::unDecimal(valeur, virgule), unDecimal);
    QCOMPARE(Nombres::dieses(valeur, virgule), dieses);
    QCOMPARE(Nombres::entreParentheses(valeur, virgule), parentheses);
    QCOMPARE(Nombres::nu(valeur), nu);
    // A point locale writes the same texts with its own separator.
    QCOMPARE(Nombres::general(valeur, QChar('.')), Nombres::general(valeur, virgule).replace(',', '.'));
}

void TestNombres::generalSansExposant_data()
{
    QTest::addColumn<double>("valeur");
    QTest::addColumn<QString>("general");
    // Small magnitudes are written out in full with leading zeros where a plain %g would switch to
    // an exponent.
    QTest::newRow("1,2E-05 dam²") << 1.2e-5 << "0,000012";
    QTest::newRow("5E-06") << 5e-6 << "0,000005";
    QTest::newRow("6,9E-05 négatif") << -6.9e-5 << "-0,000069";
    QTest::newRow("1e-15") << 1e-15 << "0,000000000000001";
    // All 15 significant digits survive even below 1e-4: seven zeros, then 123456789012345.
    QTest::newRow("quinze chiffres sous 1e-4") << 1.23456789012345e-7 << "0,000000123456789012345";
    QTest::newRow("seuil 1e-4") << 1e-4 << "0,0001";
    QTest::newRow("123456789012345") << 123456789012345.0 << "123456789012345";
    QTest::newRow("-123456789012345") << -123456789012345.0 << "-123456789012345";
    QTest::newRow("1e15") << 1e15 << "1000000000000000";
    // Beyond 15 digits the value is rounded at the 15th digit (…345|6789 gives …346) and padded
    // with zeros to keep its magnitude.
    QTest::newRow("quinze chiffres au-delà") << 1234567890123456789.0 << "1234567890123460000";
    QTest::newRow("1e20 négatif") << -1e20 << "-100000000000000000000";
    QTest::newRow("décimales et grand") << 1234567.25 << "1234567,25";
    // Negative zero prints without a minus sign.
    QTest::newRow("moins zéro minuscule") << -0.0 << "0";
}

void TestNombres::generalSansExposant()
{
    QFETCH(double, valeur);
    QFETCH(QString, general);
    const QString texte = Nombres::general(valeur, QChar(','));
    QCOMPARE(texte, general);
    QVERIFY(!texte.contains('e', Qt::CaseInsensitive));
    QCOMPARE(Nombres::general(valeur, QChar('.')), QString(general).replace(',', '.'));
    // std::stod on the point form is the reference value. value_or(-1) makes a refused strict read
    // fail the comparison, since no row expects -1.
    QCOMPARE(Nombres::valeurStricte(texte, QChar(',')).value_or(-1),
             std::stod(general.replace(',', '.').toStdString()));
}

void TestNombres::lectureSouple_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QChar>("separateur");
    QTest::addColumn<double>("valeur");
    // The lenient reader never fails: it returns 0 for unreadable text and otherwise reads the
    // numeric head, stopping at the first character it cannot use.
    QTest::newRow("vide") << "" << QChar(',') << 0.0;
    QTest::newRow("lettres") << "abc" << QChar(',') << 0.0;
    QTest::newRow("tête numérique") << "12abc" << QChar(',') << 12.0;
    QTest::newRow("virgule française") << "3,5" << QChar(',') << 3.5;
    // With a comma separator a point ends the number, so "3.5" gives 3.
    QTest::newRow("point sous une virgule") << "3.5" << QChar(',') << 3.0;
    QTest::newRow("point anglais") << "3.5" << QChar('.') << 3.5;
    QTest::newRow("blancs devant") << "  -4" << QChar(',') << -4.0;
    QTest::newRow("exposant") << "2E3x" << QChar(',') << 2000.0;
    // An exponent letter with no digits after it is ignored, so "2E" gives 2.
    QTest::newRow("exposant incomplet") << "2E" << QChar(',') << 2.0;
    QTest::newRow("séparateur seul") << "," << QChar(',') << 0.0;
    // A value that overflows a double gives 0, like unreadable text.
    QTest::newRow("trop grand") << "1e999" << QChar(',') << 0.0;
}

void TestNombres::lectureSouple()
{
    QFETCH(QString, texte);
    QFETCH(QChar, separateur);
    QFETCH(double, valeur);
    QCOMPARE(Nombres::valeurSouple(texte, separateur), valeur);
}

void TestNombres::lectureStricte_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<bool>("lu");
    QTest::addColumn<double>("valeur");
    // The strict reader accepts blanks around the number but refuses any other leftover character,
    // an empty text, or the other locale's separator.
    QTest::newRow("nombre") << "12" << true << 12.0;
    QTest::newRow("blancs autour") << " 12 " << true << 12.0;
    QTest::newRow("décimal") << "-1,5" << true << -1.5;
    QTest::newRow("queue") << "12a" << false << 0.0;
    QTest::newRow("vide") << "" << false << 0.0;
    QTest::newRow("point") << "1.5" << false << 0.0;
}

void TestNombres::lectureStricte()
{
    QFETCH(QString, texte);
    QFETCH(bool, lu);
    QFETCH(double, valeur);
    const auto lecture = Nombres::valeurStricte(texte, QChar(','));
    QCOMPARE(lecture.has_value(), lu);
    if (lecture)
        QCOMPARE(*lecture, valeur);
}

void TestNombres::entiersArrondisAuPair()
{
    const QChar v(',');
    // Halves round to even: 2,5 gives 2, 3,5 gives 4 and -2,5 gives -2.
    QCOMPARE(Nombres::souple16("2,5", v), qint16(2));
    QCOMPARE(Nombres::souple16("3,5", v), qint16(4));
    QCOMPARE(Nombres::souple32("-2,5", v), -2);
    // Out of range or not a number: 0, never undefined behaviour.
    QCOMPARE(Nombres::strict16("40000", v), qint16(0));
    QCOMPARE(Nombres::strict32("99999999999", v), 0);
    QCOMPARE(Nombres::strict32("douze", v), 0);
    // The lenient 16-bit reader reads the head 70000, which is out of qint16 range, so it returns
    // 0.
    QCOMPARE(Nombres::souple16("70000 élèves", v), qint16(0));
    // 32767, the qint16 maximum itself, is still accepted.
    QCOMPARE(Nombres::strict16("32767", v), qint16(32767));
    QCOMPARE(Nombres::strictReel("x", v), 0.0);
    // 2^63 rounds to the 64-bit maximum's double: it must be refused, not converted.
    QVERIFY(!Nombres::arrondiPair(9223372036854775808.0, std::numeric_limits<qint64>::min(),
                                  std::numeric_limits<qint64>::max()));
    // -2^63 is exactly representable and equals the qint64 minimum, so it is accepted unchanged.
    QCOMPARE(Nombres::arrondiPair(-9223372036854775808.0, std::numeric_limits<qint64>::min(),
                                  std::numeric_limits<qint64>::max()),
             std::optional<qint64>(std::numeric_limits<qint64>::min()));
}

QTEST_APPLESS_MAIN(TestNombres)
#include "test_nombres.moc"
