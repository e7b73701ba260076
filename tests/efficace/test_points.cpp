/*
 * Checks the pure helpers of Points against table-driven cases: the comment and background chosen
 * for a total, the image named by each background, the bar value a typed bet maps to, and whether
 * a typed total is accepted. Each `_data` slot fills rows that the slot of the same name reads
 * through QFETCH, so column names, types and order must match. The comma passed as decimal
 * separator is what makes "6,5" and "80,5" read as decimals.
 */
#include "efficace/points.h"

#include <QtTest>

// Registration is needed before Points::Fond can be a QTest data column and a QFETCH target.
Q_DECLARE_METATYPE(Points::Fond)

namespace {
// Passed as the second argument of Points::commentaire in every row.
const QString kProf = QStringLiteral("ton professeur");
const QString kDebrouilles = QStringLiteral("On dirait que tu te débrouilles...");
const QString kBonScore = QStringLiteral("Voilà déjà un bon score... Bientôt 100 ?");
const QString kBravo = QStringLiteral("Bravo !!! \n(Tu peux appeler ton professeur...)");
const QString kMise = QStringLiteral(
    "N'hésite pas à changer ta mise à chaque fois, suivant si tu es sûr de toi ou non...");
const QString kBaisse = QStringLiteral("Attention, tu baisses dangereusement...");
const QString kDuMal = QStringLiteral("Tu sembles avoir du mal. Appelle ton professeur...");
} // namespace

class TestPoints : public QObject {
    Q_OBJECT
private slots:
    void commentaireEtFond_data();
    void commentaireEtFond();
    void imagesDeFond();
    void lienMise_data();
    void lienMise();
    void totalSaisi_data();
    void totalSaisi();
};

void TestPoints::commentaireEtFond_data()
{
    QTest::addColumn<double>("total");
    QTest::addColumn<QString>("commentaire");
    QTest::addColumn<Points::Fond>("fond");
    // The rows pin each band edge. 29.5 still gets kDuMal and 30 starts kBaisse. 40 through 60
    // give kMise and 61 starts kDebrouilles. 99.5 already gets kBravo, yet the background turns
    // Jaune only at 100, so the comment and the background use different thresholds.
    QTest::newRow("-5") << -5.0 << kDuMal << Points::Fond::Rouge;
    QTest::newRow("29") << 29.0 << kDuMal << Points::Fond::Rouge;
    QTest::newRow("29.5") << 29.5 << kDuMal << Points::Fond::Rouge;
    QTest::newRow("30") << 30.0 << kBaisse << Points::Fond::Gris;
    QTest::newRow("39") << 39.0 << kBaisse << Points::Fond::Gris;
    QTest::newRow("40") << 40.0 << kMise << Points::Fond::Gris;
    QTest::newRow("50") << 50.0 << kMise << Points::Fond::Gris;
    QTest::newRow("60") << 60.0 << kMise << Points::Fond::Gris;
    QTest::newRow("61") << 61.0 << kDebrouilles << Points::Fond::Gris;
    QTest::newRow("75") << 75.0 << kDebrouilles << Points::Fond::Gris;
    QTest::newRow("76") << 76.0 << kBonScore << Points::Fond::Gris;
    QTest::newRow("99") << 99.0 << kBonScore << Points::Fond::Gris;
    QTest::newRow("99.5") << 99.5 << kBravo << Points::Fond::Gris;
    QTest::newRow("100") << 100.0 << kBravo << Points::Fond::Jaune;
    QTest::newRow("250") << 250.0 << kBravo << Points::Fond::Jaune;
}

void TestPoints::commentaireEtFond()
{
    QFETCH(double, total);
    QFETCH(QString, commentaire);
    QFETCH(Points::Fond, fond);
    QCOMPARE(Points::commentaire(total, kProf), commentaire);
    QCOMPARE(Points::fond(total), fond);
}

void TestPoints::imagesDeFond()
{
    QCOMPARE(Points::imageFond(Points::Fond::Jaune), QStringLiteral("degradé jaune.jpg"));
    QCOMPARE(Points::imageFond(Points::Fond::Gris), QStringLiteral("degradé gris.jpg"));
    // Rouge has no image: the result is an empty QString, not a file name.
    QCOMPARE(Points::imageFond(Points::Fond::Rouge), QString());
}

void TestPoints::lienMise_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("barre"); // 0: the label falls back to the bar's value
    // With minimum 1 and maximum 10, only 2 to 9 map to the bar. Both bounds, values outside them
    // and unreadable text give no value.
    QTest::newRow("inside") << "7" << 10 << 7;
    QTest::newRow("just above the minimum") << "2" << 10 << 2;
    QTest::newRow("at the minimum") << "1" << 10 << 0;
    QTest::newRow("at the maximum") << "10" << 10 << 0;
    QTest::newRow("above") << "11" << 10 << 0;
    QTest::newRow("zero") << "0" << 10 << 0;
    QTest::newRow("negative") << "-3" << 10 << 0;
    QTest::newRow("not a number") << "abc" << 10 << 0;
    QTest::newRow("empty") << "" << 10 << 0;
    // A leading number followed by text is accepted here, unlike totalSaisi, which refuses "80
    // points".
    QTest::newRow("leading number read leniently") << "6 points" << 10 << 6;
    // "6,5" reads as 6.5 with ',' as separator and rounds half to even, so the result is 6 and not
    // 7.
    QTest::newRow("half to even") << "6,5" << 10 << 6;
    // The bound follows the maximum passed: with 5 as maximum, 5 is refused just as 10 is with 10.
    QTest::newRow("quiz bar: 5 is its maximum") << "5" << 5 << 0;
    QTest::newRow("quiz bar: 3") << "3" << 5 << 3;
}

void TestPoints::lienMise()
{
    QFETCH(QString, texte);
    QFETCH(int, maximum);
    QFETCH(int, barre);
    const auto valeur = Points::valeurPourBarre(texte, 1, maximum, QLatin1Char(','));
    // value_or(0) turns "no value" into 0. No accepted row expects 0, because 0 is outside every
    // range tested.
    QCOMPARE(valeur.value_or(0), barre);
}

void TestPoints::totalSaisi_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<bool>("accepte");
    QTest::newRow("number") << "80" << true;
    QTest::newRow("negative") << "-12" << true;
    QTest::newRow("decimal") << "80,5" << true;
    // Empty text, as returned by a cancelled input box, is refused and not read as zero.
    QTest::newRow("empty (box cancelled)") << "" << false;
    QTest::newRow("blank") << "  " << false;
    QTest::newRow("letters") << "beaucoup" << false;
    // Any trailing text makes the whole entry refused.
    QTest::newRow("number then letters") << "80 points" << false;
}

void TestPoints::totalSaisi()
{
    QFETCH(QString, texte);
    QFETCH(bool, accepte);
    // Only whether a value comes back is checked, not which value.
    QCOMPARE(Points::totalSaisi(texte, QLatin1Char(',')).has_value(), accepte);
}

QTEST_GUILESS_MAIN(TestPoints)
#include "test_points.moc"
