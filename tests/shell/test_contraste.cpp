/*
 * Checks the contrast functions against fixed cases. Ratios are compared to two decimals. An
 * adjusted colour must reach the required ratio and stays unchanged when it already does. The
 * required ratio drops from 4.5 to 3.0 for large or bold text.
 */
#include "shell/contraste.h"

#include <QFont>
#include <QTest>

class TestContraste : public QObject {
    Q_OBJECT
private slots:
    void rapports_data()
    {
        QTest::addColumn<QColor>("texte");
        QTest::addColumn<QColor>("fond");
        QTest::addColumn<double>("rapport");
        QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
        QTest::newRow("same colour") << QColor(192, 64, 0) << QColor(192, 64, 0) << 1.0;
        QTest::newRow("black on the red of a lost game") << QColor(Qt::black) << QColor(255, 0, 0) << 5.25;
        QTest::newRow("pure blue on white") << QColor(0, 0, 255) << QColor(Qt::white) << 8.59;
        // This is the pure-blue case with text and background swapped, so the ratio does not
        // depend on which colour is the text.
        QTest::newRow("order does not matter") << QColor(Qt::white) << QColor(0, 0, 255) << 8.59;
    }
    void rapports()
    {
        QFETCH(QColor, texte);
        QFETCH(QColor, fond);
        QFETCH(double, rapport);
        // Both sides are scaled by 100 and rounded, so any ratio that rounds to 8.59 passes; for
        // black on white, 21.0 becomes 2100.
        QCOMPARE(qRound(rapportDeContraste(texte, fond) * 100), qRound(rapport * 100));
    }

    // A colour that reads is kept; one that does not becomes the nearest shade that does, on the
    // end-of-game backgrounds and for large text.
    void couleursLisibles_data()
    {
        QTest::addColumn<QColor>("texte");
        QTest::addColumn<QColor>("fond");
        QTest::addColumn<double>("requis");
        QTest::newRow("orange-brown on red") << QColor(192, 64, 0) << QColor(255, 0, 0) << 4.5;
        QTest::newRow("dark yellow on yellow") << QColor(128, 128, 0) << QColor(255, 255, 0) << 4.5;
        QTest::newRow("blue on blue") << QColor(0, 0, 255) << QColor(0, 0, 255) << 4.5;
        QTest::newRow("orange on grey, large text") << QColor(255, 128, 0) << QColor(240, 240, 240) << 3.0;
        QTest::newRow("already readable") << QColor(0, 0, 255) << QColor(Qt::white) << 4.5;
    }
    void couleursLisibles()
    {
        QFETCH(QColor, texte);
        QFETCH(QColor, fond);
        QFETCH(double, requis);
        const QColor lisible = couleurLisible(texte, fond, requis);
        // Only the lower bound is checked, so any shade reaching the required ratio passes.
        QVERIFY(rapportDeContraste(lisible, fond) >= requis);
        // A colour that already reads must come back unchanged, not merely as another readable
        // shade.
        if (rapportDeContraste(texte, fond) >= requis)
            QCOMPARE(lisible, texte);
    }

    void grandTexte()
    {
        // Regular 12 pt needs 4.5, while 14 pt bold and 18 pt regular count as large text and need
        // only 3.0.
        QCOMPARE(contrasteRequis(QFont(QStringLiteral("Times New Roman"), 12)), 4.5);
        QFont gras(QStringLiteral("Times New Roman"), 14);
        gras.setBold(true);
        QCOMPARE(contrasteRequis(gras), 3.0);
        QCOMPARE(contrasteRequis(QFont(QStringLiteral("Times New Roman"), 18)), 3.0);
    }
};

QTEST_MAIN(TestContraste)
#include "test_contraste.moc"
