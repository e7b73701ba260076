#include "shell/interligne.h"
#include "shell/ui.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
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
    // Resetting after each row keeps one row's spacing from leaking into the next one's drawing.
    void cleanup() { definirApparenceTexte({}); }
    void lignesEcartees_data();
    void lignesEcartees();
    void lettreSoulignee_data();
    void lettreSoulignee();
};

namespace {

// From the top of the first line's ink to the top of the last one's, in pixels.
int ecartDesLignes(QLabel &label)
{
    // The label is rendered into an image to measure where each line's ink starts.
    const QImage image = label.grab().toImage();
    QList<int> debuts; // rows where a line's ink starts
    bool dansUneLigne = false;
    for (int y = 0; y < image.height(); ++y) {
        bool encre = false;
        for (int x = 0; x < image.width() && !encre; ++x)
            encre = qGray(image.pixel(x, y)) < 100;
        // Only the row where ink begins after a blank row counts, so a line many pixels tall
        // counts once.
        if (encre && !dansUneLigne)
            debuts << y;
        dansUneLigne = encre;
    }
    // Any count other than three returns -1, which is far from any expected gap and fails the
    // comparison.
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
    // The width of "HHHH" plus 20 px forces a wrap after each word, giving three lines; 400 px
    // holds each broken line whole.
    const int largeur = QFontMetrics(label.font()).horizontalAdvance(QStringLiteral("HHHH")) + 20;
    label.resize(retour ? largeur : 400, 200);
    // Three lines have two gaps. A spaced font 16 px tall expects 2 × 1.5 × 16 = 48 px, with 2 px
    // of tolerance.
    const double attendu = 2 * (espace ? 1.5 * QFontInfo(label.font()).pixelSize()
                                       : QFontMetricsF(label.font()).lineSpacing());
    QVERIFY2(std::abs(ecartDesLignes(label) - attendu) <= 2,
             qPrintable(QStringLiteral("%1 px, %2 expected").arg(ecartDesLignes(label)).arg(attendu)));
}

void TestInterligne::lettreSoulignee_data()
{
    QTest::addColumn<bool>("espace");
    QTest::addColumn<QString>("texte"); // with its letter after "&"
    QTest::addColumn<QString>("lettre");
    QTest::newRow("spaced, first line") << true << QStringLiteral("&Jouer\nmaintenant") << QStringLiteral("J");
    QTest::newRow("spaced, second line") << true << QStringLiteral("Jouer\n&maintenant") << QStringLiteral("m");
    QTest::newRow("spaced, after an ampersand")
        << true << QStringLiteral("Toi && &moi\nensemble") << QStringLiteral("m");
    QTest::newRow("plain") << false << QStringLiteral("&Jouer\nmaintenant") << QStringLiteral("J");
}

// A text of several lines with a key letter: the letter is underlined, spaced or not, and nothing
// else changes.
void TestInterligne::lettreSoulignee()
{
    QFETCH(bool, espace);
    QFETCH(QString, texte);
    QFETCH(QString, lettre);
    definirApparenceTexte({100, espace});
    const auto dessin = [](const QString &texteBouton) {
        QPushButton bouton(texteBouton);
        bouton.setFont(police(QStringLiteral("Arial"), 12));
        bouton.resize(300, 120);
        return bouton.grab().toImage();
    };
    const QImage avec = dessin(texte);
    // This is the reference drawing without an underline. "&(.)" drops every marker, and remaining
    // '&' are doubled to show literally; for example, "Toi && &moi" becomes "Toi & moi", then "Toi
    // && moi".
    const QImage sans = dessin(QString(texte)
                                   .replace(QRegularExpression(QStringLiteral("&(.)")), QStringLiteral("\\1"))
                                   .replace(QLatin1Char('&'), QStringLiteral("&&")));
    QRect change;
    // The differing pixels are gathered into one bounding rectangle.
    for (int y = 0; y < avec.height(); ++y)
        for (int x = 0; x < avec.width(); ++x)
            if (avec.pixel(x, y) != sans.pixel(x, y))
                change |= QRect(x, y, 1, 1);
    const int largeurLettre = QFontMetrics(police(QStringLiteral("Arial"), 12)).horizontalAdvance(lettre);
    QVERIFY2(!change.isEmpty(), "no underline");
    // A change at most 3 px tall and no wider than the letter plus 2 px can only be the underline.
    QVERIFY2(change.height() <= 3 && change.width() <= largeurLettre + 2,
             qPrintable(QStringLiteral("changed: %1 x %2 px, the letter %3 px wide")
                            .arg(change.width())
                            .arg(change.height())
                            .arg(largeurLettre)));
}

QTEST_MAIN(TestInterligne)
#include "test_interligne.moc"
