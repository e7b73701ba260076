#include "shell/platform/prechauffage.h"
#include "shell/ui.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QTest>

// The windows ask for their fonts by the names they were drawn with; `police` asks for the
// installed family straight away. The font on screen must be the one the name gives.
class TestPolices : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { installerSubstitutionsPolices(); }
    void memePoliceQueLeNomDemande_data();
    void memePoliceQueLeNomDemande();
    void policeSystemeNommeeSansRecherche();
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

// The family found for Qt's generic system font name, on the start's helper thread, is the one Qt
// itself ends up with; it replaces the generic name only, never a font a desktop theme named.
void TestPolices::policeSystemeNommeeSansRecherche()
{
    const QString famille = Warmup::lireConfigurationPolices();
    QVERIFY(!famille.isEmpty());
    const QFont generique(QString::fromLatin1(Warmup::kFamilleGenerique), 9);
    QCOMPARE(QFontInfo(generique).family(), famille);

    const QFont avant = QGuiApplication::font();
    QGuiApplication::setFont(generique);
    Warmup::preciserPoliceApplication(famille);
    QCOMPARE(QGuiApplication::font().families(), QStringList{famille});
    QCOMPARE(QGuiApplication::font().pointSizeF(), 9.0);
    const QString texte = QStringLiteral("Nom du joueur 1 : Zoé");
    QCOMPARE(QFontMetrics(QGuiApplication::font()).horizontalAdvance(texte),
             QFontMetrics(generique).horizontalAdvance(texte));

    QGuiApplication::setFont(QFont(QStringLiteral("Liberation Serif"), 11));
    Warmup::preciserPoliceApplication(famille);
    QCOMPARE(QGuiApplication::font().families(), QStringList{"Liberation Serif"});
    QGuiApplication::setFont(avant);
}

QTEST_MAIN(TestPolices)
#include "test_polices.moc"
