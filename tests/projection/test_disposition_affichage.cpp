/*
 * Checks the rectangles disposerAffichage computes for each control from a window size. One test
 * pins every rectangle for a 1024 x 768 window. A data-driven test varies the width to show which
 * labels stretch with it and how the turtle label is clipped.
 */
#include "projection/disposition_affichage.h"

#include <QTest>

class TestDispositionAffichage : public QObject {
    Q_OBJECT
private slots:
    void ecran1024x768();
    void largeurs_data();
    void largeurs();
};

void TestDispositionAffichage::ecran1024x768()
{
    // 1024 x 768 pixels at 96 dots per inch.
    const DispositionAffichage d = disposerAffichage(15360, 11520);
    QCOMPARE(d.labelTitre, QRectF(0, 120, 15360, 1095));
    QCOMPARE(d.labelQuestion, QRectF(0, 1560, 15360, 2175));
    QCOMPARE(d.labelReponse, QRectF(120, 3480, 15360, 1935));

    QCOMPARE(d.boutonCorrection, QRectF(3960, 10720, 1095, 375));
    for (const QRectF &r :
         {d.boutonInterro, d.boutonRAZ, d.boutonPetit, d.boutonGrand, d.boutonQuitter, d.comboModules})
        QCOMPARE(r.top(), 10720.0);
    QCOMPARE(d.comboModules, QRectF(120, 10720, 2295, 315));
    QCOMPARE(d.boutonQuitter.left(), 8040.0);
    QCOMPARE(d.labelAide, QRectF(360, 11035, 1815, 255));

    QCOMPARE(d.image1, QRectF(360, 8740, 2865, 1680));
    QCOMPARE(d.labelNoQuestion, QRectF(120, 8040, 3735, 975));
    QCOMPARE(d.image2, QRectF(3240, 7740, 9525, 2730));
    QCOMPARE(d.labelTortue, QRectF(3960, 8440, 8535, 1815));
}

void TestDispositionAffichage::largeurs_data()
{
    QTest::addColumn<double>("largeur");
    QTest::addColumn<double>("largeurTortue");
    // Past the design width, the turtle label keeps its full width of 8535.
    QTest::newRow("wide screen: the design width") << 28800.0 << 8535.0;
    // Here 12060 - 3960 = 8100, so the turtle label ends exactly at the right edge.
    QTest::newRow("design window") << 12060.0 << 8100.0;
    // 3000 is left of the label's left of 3960, so the width floors at zero rather than going
    // negative.
    QTest::newRow("narrower than the label's left") << 3000.0 << 0.0;
}

void TestDispositionAffichage::largeurs()
{
    QFETCH(double, largeur);
    QFETCH(double, largeurTortue);
    const DispositionAffichage d = disposerAffichage(largeur, 8745);
    QCOMPARE(d.labelTortue.width(), largeurTortue);
    QCOMPARE(d.labelTortue.left(), 3960.0);
    QCOMPARE(d.labelQuestion.width(), largeur);
    QCOMPARE(d.labelTitre.width(), largeur);
    QCOMPARE(d.labelReponse.width(), largeur);
    // The same 800 margin as the 1024 x 768 case, measured from this height of 8745.
    QCOMPARE(d.boutonGrand.top(), 8745.0 - 800);
}

QTEST_APPLESS_MAIN(TestDispositionAffichage)
#include "test_disposition_affichage.moc"
