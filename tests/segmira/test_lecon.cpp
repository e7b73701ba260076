// The lesson's logic apart from the windows: twips, the grid, the markers, the plotting and
// the midpoint.
#include "segmira/lecon.h"
#include "segmira/nombres.h"
#include "segmira/twips.h"

#include <QHash>
#include <QSet>
#include <QTest>
#include <cmath>

using namespace segmira;

// Lets QTest data columns and QFETCH carry std::optional<QPoint>, where an empty optional means
// that nothing gets plotted.
Q_DECLARE_METATYPE(std::optional<QPoint>)

class TestLecon : public QObject {
    Q_OBJECT
private slots:
    void twips();
    void pointsEtMarqueurs();
    void textesDesCoordonnees();
    void pointAPlacerRefuse_data();
    void pointAPlacerRefuse();
    void tracer_data();
    void tracer();
    void grille();
    void cadreMilieu();
    void graduations();
    void milieu_data();
    void milieu();
    void milieuTropGrand();
};

void TestLecon::twips()
{
    // At 96 dots per inch a pixel is 15 twips, since an inch is 1440 twips. So 3480 twips give 232
    // pixels, and a 495 by 375 box becomes 33 by 25.
    const Twips t96(96, 96);
    QCOMPARE(t96.x(1440), 96);
    QCOMPARE(t96.x(3480), 232);
    QCOMPARE(t96.y(3240), 216);
    QCOMPARE(t96.rect(3240, 3000, 495, 375), QRect(216, 200, 33, 25));
    QCOMPARE(t96.size(QSize(11880, 7575)), QSize(792, 505));
    const Twips t120(120, 120);
    QCOMPARE(t120.x(1440), 120);
    QCOMPARE(t120.x(3480), 290);
    // At 120 dots per inch, 4455 twips are 371.25 pixels and 1455 are 121.25. The expected 371 and
    // 121 pin how the fraction is dropped for these values.
    QCOMPARE(t120.rect(6360, 120, 4455, 1455), QRect(530, 10, 371, 121));
}

void TestLecon::pointsEtMarqueurs()
{
    QCOMPARE(Point_Twips(0, 0), QPoint(3480, 3240));
    // A grid unit is 360 twips around an origin at (3480, 3240), with y growing upward: (3, -2)
    // lands at 3480 + 3*360 = 4560 and 3240 + 2*360 = 3960.
    QCOMPARE(Point_Twips(3, -2), QPoint(4560, 3960));
    QCOMPARE(Point_Twips(-5, 5), QPoint(1680, 1440));
    // A marker is a 495 by 375 box whose corner sits 240 twips left of its point and 120 above it,
    // so (0, 0) gives (3240, 3120).
    QCOMPARE(Rect_Marqueur(0, 0), QRect(3240, 3120, 495, 375));
    QCOMPARE(Rect_Marqueur(3, -2), QRect(4320, 3840, 495, 375));
    QSet<int> index;
    // For every point of the 11 by 11 grid, the index must be in range and must map back to the
    // same coordinates. The marker's cross must also fall exactly on the point.
    for (int x = -5; x <= 5; ++x) {
        for (int y = -5; y <= 5; ++y) {
            const int i = Index_Marqueur(x, y);
            QVERIFY(i >= 0 && i < Nombre_Marqueurs);
            QCOMPARE(Coordonnees_Marqueur(i), QPoint(x, y));
            QCOMPARE(Rect_Marqueur(x, y).topLeft() + Croix_Dans_Marqueur, Point_Twips(x, y));
            index.insert(i);
        }
    }
    // 121 distinct indices show that no two grid points share a marker.
    QCOMPARE(index.size(), 121);
}

void TestLecon::textesDesCoordonnees()
{
    // Each of the 121 pairs of texts designates its own grid point.
    for (int x = -5; x <= 5; ++x)
        for (int y = -5; y <= 5; ++y)
            QCOMPARE(Point_A_Placer(QString::number(x), QString::number(y)), std::optional<QPoint>(QPoint(x, y)));
}

// Each row is a text that a looser parser could read as a number, yet Point_A_Placer refuses it.
// The rows cover a leading zero or blank, a plus sign, a decimal, minus zero, a value past 5 or
// -5, an empty field and a trailing sign.
void TestLecon::pointAPlacerRefuse_data()
{
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("y");
    QTest::newRow("zero devant") << "03"
                                 << "1";
    QTest::newRow("blanc devant") << " 3"
                                  << "1";
    QTest::newRow("blanc derriere") << "3"
                                    << "1 ";
    QTest::newRow("plus") << "+3"
                          << "1";
    QTest::newRow("decimal") << "3.0"
                             << "1";
    QTest::newRow("moins zero") << "-0"
                                << "1";
    QTest::newRow("six") << "6"
                         << "1";
    QTest::newRow("moins six") << "1"
                               << "-6";
    QTest::newRow("vide") << ""
                          << "1";
    QTest::newRow("les deux vides") << ""
                                    << "";
    QTest::newRow("signe apres") << "2-"
                                 << "1";
}

void TestLecon::pointAPlacerRefuse()
{
    QFETCH(QString, x);
    QFETCH(QString, y);
    QVERIFY(!Point_A_Placer(x, y).has_value());
}

// Tracer gives the point to plot, if any, and whether to show a message. In this table a message
// comes exactly where one coordinate reads as a number above 5 (7, ' 6', 5,5, or 9 beside
// letters). -7, 03, ' 3', letters beside 1 and empty fields are refused silently.
void TestLecon::tracer_data()
{
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("y");
    QTest::addColumn<QString>("separateur");
    QTest::addColumn<std::optional<QPoint>>("point");
    QTest::addColumn<bool>("message");
    const std::optional<QPoint> aucun;
    QTest::newRow("3 et -2") << "3"
                             << "-2"
                             << "," << std::optional<QPoint>(QPoint(3, -2)) << false;
    QTest::newRow("0 et 0") << "0"
                            << "0"
                            << "," << std::optional<QPoint>(QPoint(0, 0)) << false;
    QTest::newRow("7 et 1") << "7"
                            << "1"
                            << "," << aucun << true;
    QTest::newRow("-7 et 1") << "-7"
                             << "1"
                             << "," << aucun << false;
    QTest::newRow("03 et 1") << "03"
                             << "1"
                             << "," << aucun << false;
    QTest::newRow("' 3' et 1") << " 3"
                               << "1"
                               << "," << aucun << false;
    QTest::newRow("1 et 7") << "1"
                            << "7"
                            << "." << aucun << true;
    QTest::newRow("5 et 5") << "5"
                            << "5"
                            << "." << std::optional<QPoint>(QPoint(5, 5)) << false;
    QTest::newRow("-5 et -5") << "-5"
                              << "-5"
                              << "." << std::optional<QPoint>(QPoint(-5, -5)) << false;
    QTest::newRow("5,5 sous virgule") << "5,5"
                                      << "0"
                                      << "," << aucun << true;
    // Under a comma separator, 5,5 reads as 5.5 and earns a message. Under a point it is no number
    // at all, so it is refused silently.
    QTest::newRow("5,5 sous point") << "5,5"
                                    << "0"
                                    << "." << aucun << false;
    QTest::newRow("5.5 sous point") << "5.5"
                                    << "0"
                                    << "." << aucun << true;
    QTest::newRow("vides") << ""
                           << ""
                           << "," << aucun << false;
    QTest::newRow("lettres et 9") << "abc"
                                  << "9"
                                  << "," << aucun << true;
    QTest::newRow("9 et lettres") << "9"
                                  << "abc"
                                  << "," << aucun << true;
    QTest::newRow("lettres et 1") << "abc"
                                  << "1"
                                  << "," << aucun << false;
    QTest::newRow("' 6' et 1") << " 6"
                               << "1"
                               << "," << aucun << true;
    // Arabic-Indic and Eastern Arabic-Indic digits are read as their values, so these texts plot
    // (3, -4).
    QTest::newRow("chiffres arabes") << QStringLiteral("٣") << QStringLiteral("-۴") << ","
                                     << std::optional<QPoint>(QPoint(3, -4)) << false;
    QTest::newRow("۷ arabe hors grille") << QStringLiteral("۷") << "1"
                                         << "," << aucun << true;
    QTest::newRow("٥٫٥ sous point") << QStringLiteral("٥.٥") << "0"
                                    << "." << aucun << true;
}

void TestLecon::tracer()
{
    QFETCH(QString, x);
    QFETCH(QString, y);
    QFETCH(QString, separateur);
    QFETCH(std::optional<QPoint>, point);
    QFETCH(bool, message);
    const Resultat_Trace r = Tracer(x, y, separateur);
    QCOMPARE(r.point, point);
    QCOMPARE(r.message, message);
}

void TestLecon::grille()
{
    // Grid lines step by 360 twips over x from 1680 to 5280 and y from 1440 to 5400. They leave
    // out the axis positions 3480 and 3240.
    const QList<Trait> traits = Traits_Grille();
    int verticales = 0;
    int horizontales = 0;
    for (const Trait &t : traits) {
        if (t.nom.startsWith(QLatin1String("Grille_V"))) {
            ++verticales;
            QCOMPARE(t.ligne.y1(), 1440);
            QCOMPARE(t.ligne.y2(), 5400);
            QCOMPARE(t.ligne.x1(), t.ligne.x2());
            QVERIFY(t.ligne.x1() != 3480);
            QVERIFY(t.ligne.x1() >= 1680 && t.ligne.x1() <= 5280 && (t.ligne.x1() - 1680) % 360 == 0);
            QCOMPARE(t.couleur, Couleur_Grille);
            QCOMPARE(t.epaisseur, 1);
        } else if (t.nom.startsWith(QLatin1String("Grille_H"))) {
            ++horizontales;
            QCOMPARE(t.ligne.x1(), 1680);
            QCOMPARE(t.ligne.x2(), 5280);
            QCOMPARE(t.ligne.y1(), t.ligne.y2());
            QVERIFY(t.ligne.y1() != 3240);
            QVERIFY(t.ligne.y1() >= 1440 && t.ligne.y1() <= 5400 && (t.ligne.y1() - 1440) % 360 == 0);
        }
    }
    // Eleven x positions minus the axis leave 10. The y range holds twelve multiples of 360, which
    // leaves 11 once the axis is removed.
    QCOMPARE(verticales, 10);
    QCOMPARE(horizontales, 11);
    // The axes come last, so that they lie over the grid.
    QCOMPARE(traits.at(traits.size() - 2).nom, QStringLiteral("Line2"));
    QCOMPARE(traits.at(traits.size() - 2).ligne, QLine(1200, 3240, 5640, 3240));
    QCOMPARE(traits.last().nom, QStringLiteral("Line1"));
    QCOMPARE(traits.last().ligne, QLine(3480, 960, 3480, 5760));
    QCOMPARE(traits.last().couleur, QColor(0, 0, 192));
    QCOMPARE(traits.last().epaisseur, 5);
}

void TestLecon::cadreMilieu()
{
    const QList<Trait> cadre = Traits_Cadre_Milieu();
    QCOMPARE(cadre.size(), 4);
    QRect englobant;
    for (const Trait &t : cadre) {
        QCOMPARE(t.couleur, QColor(192, 192, 0));
        QCOMPARE(t.epaisseur, 4);
        // normalized() turns a line drawn right to left or bottom to top into a positive box.
        // englobant starts as a null QRect, which the first union simply replaces.
        englobant |= QRect(t.ligne.p1(), t.ligne.p2()).normalized();
    }
    QCOMPARE(englobant.topLeft(), QPoint(6600, 2400));
    QCOMPARE(englobant.bottomRight(), QPoint(10560, 5520));
}

void TestLecon::graduations()
{
    QCOMPARE(Texte_Graduation(3), QStringLiteral("3"));
    // A negative value is written as its digits followed by the minus sign, and zero gets no
    // label.
    QCOMPARE(Texte_Graduation(-3), QStringLiteral("3-"));
    QCOMPARE(Texte_Graduation(0), QString());
    const QList<Graduation> g = Graduations();
    QCOMPARE(g.size(), 20);
    QHash<QString, QPoint> coins;
    for (const Graduation &k : g)
        coins.insert(k.nom + u'=' + k.texte, k.coin);
    QCOMPARE(coins.value(QStringLiteral("Graduation_Y_5=5")), QPoint(3240, 1320));
    QCOMPARE(coins.value(QStringLiteral("Graduation_Y_1=1")), QPoint(3240, 2760));
    QCOMPARE(coins.value(QStringLiteral("Graduation_Y_-1=1-")), QPoint(3240, 3600));
    QCOMPARE(coins.value(QStringLiteral("Graduation_Y_-5=5-")), QPoint(3240, 5040));
    QCOMPARE(coins.value(QStringLiteral("Graduation_X_-5=5-")), QPoint(1560, 3360));
    QCOMPARE(coins.value(QStringLiteral("Graduation_X_-1=1-")), QPoint(3000, 3360));
    // X labels have their corner 120 twips below the horizontal axis, at 3360, and 120 left of
    // their tick. For example, X_1's tick is at 3840 and its corner at 3720.
    QCOMPARE(coins.value(QStringLiteral("Graduation_X_1=1")), QPoint(3720, 3360));
    QCOMPARE(coins.value(QStringLiteral("Graduation_X_5=5")), QPoint(5160, 3360));
    QCOMPARE(coins.size(), 20);
}

// Arguments run x1, y1, x2, y2: 1, 2, 4, 7 give ((1+4)/2, (2+7)/2) = (2.5, 4.5). Empty fields and
// letters count as 0, so "" and "4" give 2.
void TestLecon::milieu_data()
{
    QTest::addColumn<QStringList>("extremites");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::newRow("1 2 4 7") << QStringList{"1", "2", "4", "7"} << 2.5 << 4.5;
    QTest::newRow("vides") << QStringList{"", "", "", ""} << 0.0 << 0.0;
    QTest::newRow("un vide") << QStringList{"", "2", "4", ""} << 2.0 << 1.0;
    QTest::newRow("negatifs") << QStringList{"-3", "-1", "1", "-4"} << -1.0 << -2.5;
    QTest::newRow("decimaux") << QStringList{"1.5", "0.25", "2", "x"} << 1.75 << 0.125;
    QTest::newRow("lettres") << QStringList{"a", "b", "6", "8"} << 3.0 << 4.0;
    QTest::newRow("arabe-indien") << QStringList{"٣", "١", "5", "3"} << 4.0 << 2.0;
    QTest::newRow("arabe-indien oriental") << QStringList{"۲.۵", "۰", "۷", "-۱۴"} << 4.75 << -7.0;
    // Both sums here exceed the largest double; 1.7e308 + 1e308 is an example. A plain (a + b) / 2
    // would give infinity, so the expected finite midpoints require a computation that never
    // overflows on the way.
    QTest::newRow("1e308") << QStringList{"1e308", "-1e308", "1e308", "-1e308"} << 1e308 << -1e308;
    QTest::newRow("1.7e308 et 1e308") << QStringList{"1.7e308", "0", "1e308", "0"} << 1.35e308 << 0.0;
}

void TestLecon::milieu()
{
    QFETCH(QStringList, extremites);
    QFETCH(double, x);
    QFETCH(double, y);
    const Milieu m = Calculer_Milieu(extremites[0], extremites[1], extremites[2], extremites[3]);
    QCOMPARE(m.x, x);
    QCOMPARE(m.y, y);
}

void TestLecon::milieuTropGrand()
{
    // Beyond what a double holds, the coordinate itself is infinite: so is its midpoint.
    const Milieu m = Calculer_Milieu(u"1e999", u"-1e999", u"1e308", u"0");
    // 1e999 reads as infinity, and halving infinity plus 1e308 stays infinite.
    QVERIFY(std::isinf(m.x) && m.x > 0);
    QVERIFY(std::isinf(m.y) && m.y < 0);
    // Infinity and minus infinity cancel into NaN, which Texte_Nombre writes as "nan".
    const Milieu n = Calculer_Milieu(u"1e999", u"0", u"-1e999", u"0");
    QCOMPARE(Texte_Nombre(n.x, u"."), QStringLiteral("nan"));
}

// QTEST_APPLESS_MAIN creates no QApplication, so nothing tested here may create widgets.
QTEST_APPLESS_MAIN(TestLecon)
#include "test_lecon.moc"
