#include "shell/interligne.h"
#include "shell/ui.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QtTest>

// Spaced text: a label of several lines drawn with its lines 1.5 times the font size apart.
class TestInterligne : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        installerSubstitutionsPolices();
        QApplication::setStyle(new StyleInterligne);
    }
    void cleanup() { definirApparenceTexte({}); }
    void lignesEcartees_data();
    void lignesEcartees();
};

namespace {

// From the top of the first line's ink to the top of the last one's, in pixels.
int ecartDesLignes(QLabel &label)
{
    const QImage image = label.grab().toImage();
    QList<int> debuts; // rows where a line's ink starts
    bool dansUneLigne = false;
    for (int y = 0; y < image.height(); ++y) {
        bool encre = false;
        for (int x = 0; x < image.width() && !encre; ++x)
            encre = qGray(image.pixel(x, y)) < 100;
        if (encre && !dansUneLigne)
            debuts << y;
        dansUneLigne = encre;
    }
    return debuts.size() == 3 ? debuts.last() - debuts.first() : -1;
}

} // namespace

void TestInterligne::lignesEcartees_data()
{
    QTest::addColumn<bool>("espace");
    QTest::addColumn<bool>("retour"); // lines made by wrapping, not by line breaks
    QTest::newRow("spaced, line breaks") << true << false;
    QTest::newRow("spaced, wrapped") << true << true;
    QTest::newRow("plain, line breaks") << false << false;
}

void TestInterligne::lignesEcartees()
{
    QFETCH(bool, espace);
    QFETCH(bool, retour);
    definirApparenceTexte({100, espace});
    QLabel label;
    label.setFont(police(QStringLiteral("Arial"), 12));
    label.setAutoFillBackground(true);
    QPalette p = label.palette();
    p.setColor(QPalette::Window, Qt::white);
    p.setColor(QPalette::WindowText, Qt::black);
    label.setPalette(p);
    label.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label.setWordWrap(retour);
    label.setText(retour ? QStringLiteral("HHHH HHHH HHHH") : QStringLiteral("HHHH\nHHHH\nHHHH"));
    const int largeur = QFontMetrics(label.font()).horizontalAdvance(QStringLiteral("HHHH")) + 20;
    label.resize(retour ? largeur : 400, 200);
    const double attendu = 2 * (espace ? 1.5 * QFontInfo(label.font()).pixelSize()
                                       : QFontMetricsF(label.font()).lineSpacing());
    QVERIFY2(std::abs(ecartDesLignes(label) - attendu) <= 2,
             qPrintable(QStringLiteral("%1 px, %2 expected").arg(ecartDesLignes(label)).arg(attendu)));
}

QTEST_MAIN(TestInterligne)
#include "test_interligne.moc"
