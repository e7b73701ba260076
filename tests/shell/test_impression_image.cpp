#include "shell/platform/impression.h"
#include "support/test_context.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QTest>

// A picture printed through the PDF flow, the pages read back as pixels with pdftoppm: the picture
// is there, and nothing is painted outside the page's margins, whatever its shape.

namespace {

constexpr int kDpi = 30;

// The pages of a PDF file as grey images, or nothing when it cannot be read back.
QList<QImage> pages(const QString &fichier)
{
    QProcess p;
    p.start(QStringLiteral("pdftoppm"), {"-r", QString::number(kDpi), "-gray", fichier, "page"});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return {};
    QList<QImage> images;
    const QStringList noms = QDir().entryList({"page-*.pgm"}, QDir::Files, QDir::Name);
    for (const QString &nom : noms)
        images << QImage(nom);
    return images;
}

// The dark pixels of a page: their count, and how many lie outside the margins (one pixel of
// tolerance for the edges' antialiasing).
std::pair<int, int> pixelsSombres(const QImage &page)
{
    const double marge = kMargeFeuilleMm / 25.4 * kDpi;
    const QRectF dedans(marge - 1, marge - 1, page.width() - 2 * marge + 2, page.height() - 2 * marge + 2);
    int sombres = 0;
    int dehors = 0;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            if (qGray(page.pixel(x, y)) > 128)
                continue;
            ++sombres;
            if (!dedans.contains(QPointF(x + 0.5, y + 0.5)))
                ++dehors;
        }
    }
    return {sombres, dehors};
}

} // namespace

class TestImpressionImage : public QObject {
    Q_OBJECT
private slots:
    void dansLesMarges_data();
    void dansLesMarges();
};

void TestImpressionImage::dansLesMarges_data()
{
    QTest::addColumn<QSize>("taille");
    QTest::addColumn<int>("lignesAvant"); // lines of text printed before the picture
    QTest::addColumn<int>("pagesAttendues");
    QTest::newRow("large, sous un titre") << QSize(3000, 600) << 1 << 1;
    QTest::newRow("plus haute que la page") << QSize(400, 8000) << 1 << 3;
    QTest::newRow("petite, agrandie à la largeur") << QSize(60, 30) << 0 << 1;
    QTest::newRow("après une page presque pleine") << QSize(1800, 900) << 50 << 2;
}

void TestImpressionImage::dansLesMarges()
{
    QFETCH(QSize, taille);
    QFETCH(int, lignesAvant);
    QFETCH(int, pagesAttendues);
    TestContext t;
    QImage noire(taille, QImage::Format_RGB32);
    noire.fill(Qt::black);
    auto flux = fluxPdf("image.pdf");
    for (int i = 0; i < lignesAvant; ++i)
        flux->ligne(QStringLiteral("Ligne %1").arg(i + 1));
    flux->reste(QStringLiteral("Le graphique :"));
    flux->image(noire);
    flux->ligne(QStringLiteral("Après le graphique"));
    QVERIFY(flux->terminer());

    const QList<QImage> lues = pages("image.pdf");
    QCOMPARE(lues.size(), pagesAttendues);
    int sombres = 0;
    for (const QImage &page : lues) {
        const auto [n, dehors] = pixelsSombres(page);
        QCOMPARE(dehors, 0);
        sombres += n;
    }
    // A black picture as wide as the text, or as tall as the page: far more than the texts' dark pixels.
    const double largeurTexte = (210 - 2 * kMargeFeuilleMm) / 25.4 * kDpi;
    const double hauteurTexte = (297 - 2 * kMargeFeuilleMm) / 25.4 * kDpi;
    const QSizeF attendue = QSizeF(taille).scaled(largeurTexte, hauteurTexte, Qt::KeepAspectRatio);
    QVERIFY2(sombres >= 0.9 * attendue.width() * attendue.height(), qPrintable(QString::number(sombres)));
}

QTEST_MAIN(TestImpressionImage)
#include "test_impression_image.moc"
