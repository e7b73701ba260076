// The lesson shown larger, with spaced words or in strong contrast, as the command line asks:
// every text still fits its box, every control stays inside its window, right to left.
#include "segmira/form1.h"
#include "segmira/form2.h"
#include "segmira/form3.h"
#include "segmira/ligne_de_commande.h"
#include "segmira/messenger.h"
#include "segmira/segmira_windows.h"
#include "segmira/text_widgets.h"
#include "segmira/twips.h"

#include <QHash>
#include <QImage>
#include <QTest>

#include <cmath>
#include <memory>

using namespace segmira;

// Registering Apparence as a metatype lets it be a QTest data column read with QFETCH.
Q_DECLARE_METATYPE(segmira::Apparence)

namespace {

// Objects removed with deleteLater are destroyed only when their DeferredDelete events are
// delivered; this delivers them at once.
void flushDeletions() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

double luminance(const QColor &c)
{
    // Relative luminance: each sRGB channel in 0..1 is made linear (a division by 12.92 up to
    // 0.04045, a 2.4 power curve above), then the channels are weighted 0.2126, 0.7152 and 0.0722.
    const auto canal = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * canal(c.redF()) + 0.7152 * canal(c.greenF()) + 0.0722 * canal(c.blueF());
}

double contraste(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    // The lighter luminance over the darker, each plus 0.05, gives a ratio from 1 for equal
    // colours to 21 for black on white.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The colour a label's text is drawn on: the one most of the label's box shows on screen.
QColor fondSous(const QImage &fenetre, const QWidget *label)
{
    QHash<QRgb, int> comptes;
    // The label's box is clipped to the image first, so no pixel outside the grab is read.
    const QRect zone = label->geometry().intersected(fenetre.rect());
    // Only every second pixel in each direction is counted, a quarter of the box.
    for (int y = zone.top(); y <= zone.bottom(); y += 2)
        for (int x = zone.left(); x <= zone.right(); x += 2)
            ++comptes[fenetre.pixel(x, y)];
    QRgb fond = 0;
    int plus = -1;
    // The colour counted most wins; on a tie, the first one the hash visits is kept.
    for (auto it = comptes.cbegin(); it != comptes.cend(); ++it)
        if (it.value() > plus)
            std::tie(fond, plus) = std::pair{it.key(), it.value()};
    return QColor::fromRgb(fond);
}

std::optional<int> lire(const QStringList &arguments, Apparence &apparence)
{
    // The first entry takes the place of the program name. The QByteArrays must stay alive while
    // argv is used, because argv holds pointers into their data.
    QList<QByteArray> octets{"segmira"};
    for (const QString &a : arguments)
        octets << a.toUtf8();
    std::vector<char *> argv;
    for (QByteArray &o : octets)
        argv.push_back(o.data());
    // The result is read as a status to exit with, or as empty when the window is to open, as the
    // data rows expect.
    return executerLigneDeCommande(static_cast<int>(argv.size()), argv.data(), "1.0", apparence);
}

} // namespace

class TestApparence : public QObject {
    Q_OBJECT
private slots:
    void ligneDeCommande_data();
    void ligneDeCommande();
    void fenetres_data();
    void fenetres();
};

void TestApparence::ligneDeCommande_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("statut"); // -1: the window opens
    QTest::addColumn<Apparence>("apparence");
    // The brace order is size percentage, spaced words, contrast: the "all" row reads --taille
    // 150, --espace and --contraste as {150, true, true}.
    QTest::newRow("none") << QStringList() << -1 << Apparence{};
    QTest::newRow("all") << QStringList{"--contraste", "--taille", "150", "--espace"} << -1
                         << Apparence{150, true, true};
    QTest::newRow("200 %") << QStringList{"--taille", "200"} << -1 << Apparence{200, false, false};
    // A size of 175 is refused with status 2, while 150 and 200 are read; a missing value, or an
    // option in its place, is refused the same way.
    QTest::newRow("size not offered") << QStringList{"--taille", "175"} << 2 << Apparence{};
    QTest::newRow("size missing") << QStringList{"--taille"} << 2 << Apparence{};
    QTest::newRow("size given an option") << QStringList{"--taille", "--espace"} << 2 << Apparence{};
    // An option given twice is refused, and so is an unknown option, even after a valid one.
    QTest::newRow("twice") << QStringList{"--espace", "--espace"} << 2 << Apparence{};
    QTest::newRow("unknown") << QStringList{"--contraste", "--gros"} << 2 << Apparence{};
    // --version ends the line with status 0, and the size read before it is not kept.
    QTest::newRow("version") << QStringList{"--taille", "150", "--version"} << 0 << Apparence{};
}

// A refused line leaves the lesson as it was chosen before: nothing half read.
void TestApparence::ligneDeCommande()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, statut);
    QFETCH(Apparence, apparence);
    Apparence lue;
    // value_or(-1) turns the empty result, meaning the window opens, into the -1 of the data
    // column.
    QCOMPARE(lire(arguments, lue).value_or(-1), statut);
    QVERIFY(lue == apparence);
}

void TestApparence::fenetres_data()
{
    QTest::addColumn<Apparence>("apparence");
    QTest::newRow("125 %") << Apparence{125, false, false};
    QTest::newRow("150 %, spaced") << Apparence{150, true, false};
    QTest::newRow("200 %") << Apparence{200, false, false};
    QTest::newRow("200 %, spaced, contrast") << Apparence{200, true, true};
    QTest::newRow("contrast") << Apparence{100, false, true};
}

void TestApparence::fenetres()
{
    QFETCH(Apparence, apparence);
    ScriptedMessenger messages;
    // The three windows are built with a comma as decimal separator and the look under test, and
    // are all shown so that each can be checked.
    auto fenetres = std::make_unique<SegmiraWindows>(messages, QStringLiteral(","), apparence);
    Form1 *accueil = fenetres->showForm1();
    Form3 *apropos = fenetres->showForm3();
    Form2 *lecon = fenetres->showForm2();
    // Twips maps twip measures to this window's pixels. The lesson's 11880 × 7575 twips are first
    // scaled by echelle() and rounded, so a factor of 1.5 gives 17820 × 11363.
    const Twips naturel = Twips::of(lecon);
    QCOMPARE(lecon->size(),
             naturel.size(QSize(std::lround(11880 * apparence.echelle()), std::lround(7575 * apparence.echelle()))));
    for (QWidget *fenetre :
         {static_cast<QWidget *>(accueil), static_cast<QWidget *>(lecon), static_cast<QWidget *>(apropos)}) {
        QCOMPARE(fenetre->layoutDirection(), Qt::RightToLeft);
        // The window is grabbed once as an image, so the colour under each label can be measured.
        const QImage image = fenetre->grab().toImage();
        for (TextLabel *label : fenetre->findChildren<TextLabel *>()) {
            QVERIFY2(label->displayedFit().fits, qPrintable(label->text()));
            QVERIFY2(fenetre->rect().contains(label->geometry()), qPrintable(label->text()));
            // Under contrast, each non-empty label's text colour must reach a ratio of 4.5 against
            // the colour most of its box shows.
            if (apparence.contraste && !label->text().isEmpty()) {
                const QColor texte = label->palette().color(QPalette::WindowText);
                QVERIFY2(contraste(texte, fondSous(image, label)) >= 4.5, qPrintable(label->text()));
            }
        }
        for (TextButton *bouton : fenetre->findChildren<TextButton *>()) {
            QVERIFY2(bouton->displayedFit().fits, qPrintable(bouton->text()));
            QVERIFY2(fenetre->rect().contains(bouton->geometry()), qPrintable(bouton->text()));
        }
    }
    // The fonts follow the size: the title's 24 points.
    QCOMPARE(accueil->Label1->font().pointSizeF(), 24 * apparence.echelle());
    // Word spacing is positive exactly when the spaced look is on.
    QCOMPARE(accueil->Label1->font().wordSpacing() > 0, apparence.espace);
    QCOMPARE(accueil->Label1->font().letterSpacing(), 0.0); // Arabic letters stay joined
    // The windows are destroyed and deferred deletions run before the local messenger goes out of
    // scope at the end of the case.
    fenetres.reset();
    flushDeletions();
}

QTEST_MAIN(TestApparence)
#include "test_apparence.moc"
