/*
 * Checks Filigrane, the watermark widget, against a word-wrapped, top-left aligned QLabel that has
 * the same text, font, palette and geometry. The parent widget is grabbed three times: with both
 * hidden, with only the watermark shown and with only the label shown. The watermark's picture
 * must equal the label's pixel for pixel. The rows cover a usual window size, a width narrower
 * than one pattern, a size larger than the whole text and zero repetitions.
 */
#include "app/filigrane.h"
#include "shell/ui.h"

#include <QLabel>
#include <QTest>

// The watermark lays out only the text that fits: its picture must still be the one a
// word-wrapped label holding the whole text gives.
class TestFiligrane : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { installerSubstitutionsPolices(); }
    void memeImageQuUnLabel_data();
    void memeImageQuUnLabel();
};

void TestFiligrane::memeImageQuUnLabel_data()
{
    QTest::addColumn<QSize>("taille");
    QTest::addColumn<int>("repetitions");
    QTest::newRow("main window") << QSize(641, 409) << 1000;
    QTest::newRow("narrower than one pattern") << QSize(40, 120) << 1000;
    QTest::newRow("larger than the whole text") << QSize(1200, 900) << 60;
    QTest::newRow("empty text") << QSize(300, 200) << 0;
}

void TestFiligrane::memeImageQuUnLabel()
{
    QFETCH(QSize, taille);
    QFETCH(int, repetitions);
    const QString motif = QStringLiteral("Maths à ZoUm ");
    // Both widgets get this one font object, so any difference in the pictures comes from the
    // layout and not from the font.
    const QFont f = police(QStringLiteral("Times New Roman"), 9.75, true, true);

    QWidget fond;
    fond.resize(taille);
    QPalette palette = fond.palette();
    // The same grey text colour is set on both widgets through one palette.
    palette.setColor(QPalette::WindowText, QColor(180, 180, 180));

    Filigrane filigrane(&fond);
    filigrane.setFont(f);
    filigrane.setPalette(palette);
    filigrane.setGeometry(QRect(QPoint(), taille));
    filigrane.setTexte(motif, repetitions);
    // texte() gives back the whole repeated text even though only the part that fits is laid out.
    QCOMPARE(filigrane.texte(), motif.repeated(repetitions));

    QLabel label(&fond);
    label.setWordWrap(true);
    label.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label.setFont(f);
    label.setPalette(palette);
    label.setGeometry(QRect(QPoint(), taille));
    label.setText(motif.repeated(repetitions));

    // The first grab, with both hidden, shows the bare background used in the last check.
    label.hide();
    filigrane.hide();
    const QImage vide = fond.grab().toImage();
    filigrane.show();
    const QImage obtenu = fond.grab().toImage();
    filigrane.hide();
    label.show();
    const QImage attendu = fond.grab().toImage();
    QCOMPARE(obtenu, attendu);
    // With text, the label's picture must differ from the bare background; with zero repetitions
    // it must be the same, so an empty watermark draws nothing.
    QCOMPARE(attendu == vide, repetitions == 0);
}

QTEST_MAIN(TestFiligrane)
#include "test_filigrane.moc"
