#include "shell/ui.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QTest>

// The windows ask for their fonts by the names they were drawn with; `police` asks for the
// installed family straight away. The font on screen must be the one the name gives.
class TestPolices : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { installerSubstitutionsPolices(); }
    void memePoliceQueLeNomDemande_data();
    void memePoliceQueLeNomDemande();
};

void TestPolices::memePoliceQueLeNomDemande_data()
{
    QTest::addColumn<QString>("famille");
    QTest::addColumn<bool>("gras");
    QTest::addColumn<bool>("italique");
    QTest::newRow("Times New Roman") << "Times New Roman" << false << false;
    QTest::newRow("Times New Roman bold italic") << "Times New Roman" << true << true;
    QTest::newRow("MS Sans Serif bold") << "MS Sans Serif" << true << false;
    QTest::newRow("Arial italic") << "Arial" << false << true;
    QTest::newRow("Courier New") << "Courier New" << false << false;
    QTest::newRow("Kidprint bold") << "Kidprint" << true << false;
    QTest::newRow("installed family") << "Liberation Serif" << false << false;
    QTest::newRow("family found nowhere") << "Police Inconnue" << false << false;
}

void TestPolices::memePoliceQueLeNomDemande()
{
    QFETCH(QString, famille);
    QFETCH(bool, gras);
    QFETCH(bool, italique);
    QFont parLeNom(famille);
    parLeNom.setPointSizeF(12);
    parLeNom.setBold(gras);
    parLeNom.setItalic(italique);
    const QFont f = police(famille, 12, gras, italique);
    QCOMPARE(QFontInfo(f).family(), QFontInfo(parLeNom).family());
    QCOMPARE(QFontInfo(f).styleName(), QFontInfo(parLeNom).styleName());
    const QString texte = QStringLiteral("Maths à ZoUm : 7 × 8 = 56");
    QCOMPARE(QFontMetrics(f).horizontalAdvance(texte), QFontMetrics(parLeNom).horizontalAdvance(texte));
}

QTEST_MAIN(TestPolices)
#include "test_polices.moc"
