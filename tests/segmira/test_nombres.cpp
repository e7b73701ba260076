// Reading and writing the lesson's numbers.
#include "segmira/nombres.h"

#include <QTest>
#include <cmath>
#include <limits>

using namespace segmira;

class TestNombres : public QObject {
    Q_OBJECT
private slots:
    void valeurTexte_data();
    void valeurTexte();
    void lireNombre_data();
    void lireNombre();
    void texteNombre_data();
    void texteNombre();
};

void TestNombres::valeurTexte_data()
{
    // Valeur_Texte reads leniently. It allows blanks before the number, a sign and leading zeros,
    // then takes the number at the start and ignores the rest. So "3abc" is 3, and "2,5" is 2
    // because a comma is no decimal mark.
    QTest::addColumn<QString>("texte");
    QTest::addColumn<double>("attendu");
    const double inf = std::numeric_limits<double>::infinity();
    QTest::newRow("entier") << "1" << 1.0;
    QTest::newRow("decimal") << "2.5" << 2.5;
    QTest::newRow("negatif") << "-3" << -3.0;
    QTest::newRow("plus") << "+4" << 4.0;
    QTest::newRow("blancs devant") << "  3" << 3.0;
    QTest::newRow("zero devant") << "03" << 3.0;
    QTest::newRow("point devant") << ".5" << 0.5;
    QTest::newRow("point derriere") << "5." << 5.0;
    QTest::newRow("suivi de lettres") << "3abc" << 3.0;
    QTest::newRow("virgule non lue") << "2,5" << 2.0;
    QTest::newRow("exposant") << "1e3" << 1000.0;
    QTest::newRow("exposant negatif") << "25E-1" << 2.5;
    // An exponent mark without digits is dropped rather than refused.
    QTest::newRow("e sans chiffres") << "1e" << 1.0;
    // Text with no number at its start gives 0; this includes a lone sign or a lone point.
    QTest::newRow("vide") << "" << 0.0;
    QTest::newRow("blancs") << "   " << 0.0;
    QTest::newRow("lettres") << "abc" << 0.0;
    QTest::newRow("signe seul") << "-" << 0.0;
    QTest::newRow("point seul") << "." << 0.0;
    // Values past the double range become infinities of the matching sign, and so do 400 nines.
    // 1e-999 flushes to 0.
    QTest::newRow("trop grand") << "1e999" << inf;
    QTest::newRow("trop grand negatif") << "-1e999" << -inf;
    QTest::newRow("trop petit") << "1e-999" << 0.0;
    QTest::newRow("beaucoup de chiffres") << QString(400, u'9') << inf;
    // Arabic-Indic and Eastern Arabic-Indic digits count as their values, in the mantissa and the
    // exponent alike.
    QTest::newRow("arabe-indien") << QStringLiteral("٣٠٫") << 30.0;
    QTest::newRow("arabe-indien décimal") << QStringLiteral("-١٢.٥") << -12.5;
    QTest::newRow("arabe-indien oriental") << QStringLiteral("۰.۰۶۹") << 0.069;
    QTest::newRow("exposant oriental") << QStringLiteral("۱e۳") << 1000.0;
}

void TestNombres::valeurTexte()
{
    QFETCH(QString, texte);
    QFETCH(double, attendu);
    QCOMPARE(Valeur_Texte(texte), attendu);
}

void TestNombres::lireNombre_data()
{
    // Lire_Nombre is strict: surrounding blanks are trimmed, but the whole rest must be a number,
    // or the result is empty. Under a comma separator, both a comma and a point act as the decimal
    // mark; under a point, only the point does.
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QString>("separateur");
    QTest::addColumn<bool>("nombre");
    QTest::addColumn<double>("attendu");
    QTest::newRow("entier") << "7"
                            << "," << true << 7.0;
    QTest::newRow("blancs autour") << " 7 "
                                   << "." << true << 7.0;
    QTest::newRow("negatif") << "-7"
                             << "," << true << -7.0;
    QTest::newRow("virgule francaise") << "5,5"
                                       << "," << true << 5.5;
    QTest::newRow("point sous virgule") << "5.5"
                                        << "," << true << 5.5;
    QTest::newRow("point") << "5.5"
                           << "." << true << 5.5;
    QTest::newRow("virgule sous point") << "5,5"
                                        << "." << false << 0.0;
    QTest::newRow("exposant") << "1e2"
                              << "." << true << 100.0;
    QTest::newRow("vide") << ""
                          << "," << false << 0.0;
    QTest::newRow("lettres") << "abc"
                             << "," << false << 0.0;
    // Unlike Valeur_Texte, trailing letters make the text refused instead of being ignored.
    QTest::newRow("chiffre et lettre") << "3a"
                                       << "." << false << 0.0;
    QTest::newRow("signe seul") << "-"
                                << "." << false << 0.0;
}

void TestNombres::lireNombre()
{
    QFETCH(QString, texte);
    QFETCH(QString, separateur);
    QFETCH(bool, nombre);
    QFETCH(double, attendu);
    const auto lu = Lire_Nombre(texte, separateur);
    // Presence is compared first, so the value is read only when a number is expected.
    QCOMPARE(lu.has_value(), nombre);
    if (nombre)
        QCOMPARE(*lu, attendu);
}

void TestNombres::texteNombre_data()
{
    // Texte_Nombre keeps 15 significant digits, enough to hide binary noise such as 0.1 + 0.2. It
    // writes whole values without decimals and uses the given separator as the decimal mark.
    QTest::addColumn<double>("valeur");
    QTest::addColumn<QString>("separateur");
    QTest::addColumn<QString>("attendu");
    QTest::newRow("entier sans decimales") << 3.0 << ","
                                           << "3";
    QTest::newRow("virgule") << 2.5 << ","
                             << "2,5";
    QTest::newRow("point") << 2.5 << "."
                           << "2.5";
    QTest::newRow("negatif") << -2.5 << ","
                             << "-2,5";
    // Minus zero loses its sign.
    QTest::newRow("zero negatif") << -0.0 << "."
                                  << "0";
    QTest::newRow("bruit binaire") << (0.1 + 0.2) << "."
                                   << "0.3";
    QTest::newRow("tiers") << 1.0 / 3 << ","
                           << "0,333333333333333";
    QTest::newRow("quinze chiffres") << 123456789012345.0 << "."
                                     << "123456789012345";
    // 123456789012345 fits in 15 digits and stays fixed, but 1e15 needs 16, so it switches to
    // exponent form with a signed, two-digit exponent. Likewise 0.00001 becomes 1E-05.
    QTest::newRow("grand") << 1e15 << "."
                           << "1E+15";
    QTest::newRow("petit fixe") << 0.0001 << ","
                                << "0,0001";
    QTest::newRow("petit exposant") << 0.00001 << ","
                                    << "1E-05";
    // Infinities and NaN come out in lower case.
    QTest::newRow("infini") << std::numeric_limits<double>::infinity() << ","
                            << "inf";
    QTest::newRow("moins infini") << -std::numeric_limits<double>::infinity() << ","
                                  << "-inf";
    QTest::newRow("pas un nombre") << std::numeric_limits<double>::quiet_NaN() << ","
                                   << "nan";
}

void TestNombres::texteNombre()
{
    QFETCH(double, valeur);
    QFETCH(QString, separateur);
    QFETCH(QString, attendu);
    QCOMPARE(Texte_Nombre(valeur, separateur), attendu);
}

QTEST_APPLESS_MAIN(TestNombres)
#include "test_nombres.moc"
