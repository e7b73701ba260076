#include "shell/dessins.h"

#include <QIcon>
#include <QImage>
#include <QTest>

#include <cmath>

// Every window carries the program's icon: the one of its menu entry, drawn from the same shapes.
class TestIcone : public QObject {
    Q_OBJECT
private slots:
    void memeDessinQueLIconeDuMenu_data();
    void memeDessinQueLIconeDuMenu();
};

void TestIcone::memeDessinQueLIconeDuMenu_data()
{
    QTest::addColumn<int>("cote");
    QTest::newRow("title bar") << 16;
    QTest::newRow("task bar") << 64;
}

void TestIcone::memeDessinQueLIconeDuMenu()
{
    QFETCH(int, cote);
    const QString fichier = QFINDTESTDATA(QString("../../assets/desktop/icons/%1/chiffrix.png").arg(cote));
    const QImage menu = QImage(fichier).convertToFormat(QImage::Format_ARGB32);
    QVERIFY2(!menu.isNull(), qPrintable(fichier));
    const QImage dessinee = iconeChiffrix().pixmap(cote, cote).toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(dessinee.size(), menu.size());
    // Mean difference per channel, alpha included, from 0 to 255: antialiasing may differ a little.
    double ecart = 0;
    for (int y = 0; y < cote; ++y) {
        for (int x = 0; x < cote; ++x) {
            const QColor a = dessinee.pixelColor(x, y);
            const QColor b = menu.pixelColor(x, y);
            ecart += std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) +
                     std::abs(a.alpha() - b.alpha());
        }
    }
    ecart /= 4.0 * cote * cote;
    QVERIFY2(ecart < 8, qPrintable(QString::number(ecart)));
}

QTEST_MAIN(TestIcone)
#include "test_icone.moc"
