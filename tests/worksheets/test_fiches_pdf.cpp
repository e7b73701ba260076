#include "efficace/fiches_efficace.h"
#include "efficace/form_efficace.h"
#include "levels/form_niveau.h"
#include "quizz/fiches_quizz.h"
#include "quizz/form_quizz.h"
#include "rapide/fiches_rapide.h"
#include "rapide/form_rapide.h"
#include "shell/platform/impression.h"
#include "support/test_context.h"

#include "support/feuilles.h"

#include <QFile>
#include <QLabel>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

#include <algorithm>

// Every sheet of every module, level and sample quiz, painted into a PDF file and read back
// with pdftotext: nothing stands outside the page's margins, every question has its blank, and
// no number is written with an exponent.

namespace {

constexpr double kPointsParMm = 72 / 25.4;
constexpr double kMarge = kMargeFeuilleMm * kPointsParMm;
constexpr double kTolerance = 1.0;           // pdftotext's boxes are the glyphs' outlines, not their advance
constexpr double kBlancMinimum = 35.0;       // a rule of 12 blanks of Arial 12 is 40 pt long
constexpr double kInterligneDesRangs = 14.0; // the empty line of Arial 16 between rows is 18 pt high

// Each job goes to its own PDF file, as when the classroom has no printer.
class ImprimantePdf final : public Imprimante {
public:
    std::unique_ptr<PrintFlow> nouveauTravail(const QString &nomDocument) override
    {
        fichiers << QStringLiteral("%1-%2.pdf").arg(fichiers.size()).arg(nomDocument);
        return fluxPdf(fichiers.last());
    }
    QStringList fichiers;
};

struct Mot {
    int page = 0;
    QRectF boite;
    QString texte;
};

struct Pdf {
    QSizeF page;
    int pages = 0;
    QList<Mot> mots;
};

Pdf lirePdf(const QString &fichier)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), fichier, QStringLiteral("-")});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return {};
    static const QRegularExpression page(QStringLiteral("<page width=\"([\\d.]+)\" height=\"([\\d.]+)\""));
    static const QRegularExpression mot(QStringLiteral(
        "<word xMin=\"([\\d.-]+)\" yMin=\"([\\d.-]+)\" xMax=\"([\\d.-]+)\" yMax=\"([\\d.-]+)\">([^<]*)</word>"));
    Pdf pdf;
    int numero = 0;
    for (const QString &ligne : QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        if (const auto m = page.match(ligne); m.hasMatch()) {
            ++numero;
            pdf.page = QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble());
        } else if (const auto w = mot.match(ligne); w.hasMatch()) {
            const QPointF haut(w.captured(1).toDouble(), w.captured(2).toDouble());
            const QPointF bas(w.captured(3).toDouble(), w.captured(4).toDouble());
            pdf.mots << Mot{numero, QRectF(haut, bas), w.captured(5)};
        }
    }
    pdf.pages = numero;
    return pdf;
}

QString decrire(const Mot &m)
{
    return QStringLiteral("«%1» page %2 at (%3, %4)-(%5, %6)")
        .arg(m.texte)
        .arg(m.page)
        .arg(m.boite.left())
        .arg(m.boite.top())
        .arg(m.boite.right())
        .arg(m.boite.bottom());
}

// An empty text when the sheet holds on one page, every word of it lies inside the margins and, on
// a question sheet, every question is followed on its line by a blank of at least the minimum length.
QString defautsDeLaFeuille(const QString &fichier, int colonnes, bool questions)
{
    const Pdf pdf = lirePdf(fichier);
    if (pdf.mots.isEmpty())
        return fichier + QStringLiteral(": nothing read back");
    if (pdf.pages != 1)
        return fichier + QStringLiteral(": %1 pages").arg(pdf.pages);
    const QRectF zone(kMarge - kTolerance, kMarge - kTolerance, pdf.page.width() - 2 * kMarge + 2 * kTolerance,
                      pdf.page.height() - 2 * kMarge + 2 * kTolerance);
    static const QRegularExpression exposant(QStringLiteral("\\d[eE][-+]?\\d"));
    for (const Mot &m : pdf.mots) {
        if (!zone.contains(m.boite))
            return fichier + QStringLiteral(": outside the margins: ") + decrire(m);
        if (exposant.match(m.texte).hasMatch())
            return fichier + QStringLiteral(": a number with an exponent: ") + decrire(m);
    }
    if (!questions)
        return {};

    static const QRegularExpression numero(QStringLiteral("^Q\\d\\d$"));
    const double largeurColonne = (pdf.page.width() - 2 * kMarge) / colonnes;
    int marques = 0;
    for (const Mot &marque : pdf.mots) {
        if (!numero.match(marque.texte).hasMatch())
            continue;
        ++marques;
        const int colonne = int((marque.boite.left() - kMarge) / largeurColonne);
        const double gauche = kMarge + colonne * largeurColonne;
        const double droite = gauche + largeurColonne;
        // The lines of this question: from its number down to the next number of its column.
        double fin = pdf.page.height();
        for (const Mot &m : pdf.mots)
            if (m.page == marque.page && numero.match(m.texte).hasMatch() && m.boite.left() >= gauche &&
                m.boite.left() < droite && m.boite.top() > marque.boite.top() + 1)
                fin = std::min(fin, m.boite.top());
        QMap<int, QList<QRectF>> lignes; // by top, in whole points
        for (const Mot &m : pdf.mots)
            if (m.page == marque.page && m.boite.left() >= gauche && m.boite.left() < droite &&
                m.boite.top() >= marque.boite.top() - 1 && m.boite.top() < fin - 1)
                lignes[qRound(m.boite.center().y())] << m.boite;
        bool blanc = false;
        for (QList<QRectF> &boites : lignes) {
            std::sort(boites.begin(), boites.end(),
                      [](const QRectF &a, const QRectF &b) { return a.left() < b.left(); });
            // On the number's own line the blank comes after "Qnn", ":" and the question's first word.
            const qsizetype premier = boites.first() == marque.boite ? 3 : 1;
            for (qsizetype i = premier; i <= boites.size() && !blanc; ++i) {
                const double suivant = i < boites.size() ? boites[i].left() : droite;
                blanc = suivant - boites[i - 1].right() >= kBlancMinimum;
            }
        }
        // A blank with no room left on the question's last line starts the next line of the column:
        // there must then be room for that line above whatever comes next.
        if (!blanc && !lignes.isEmpty()) {
            const double hauteurLigne = marque.boite.height();
            const double derniere = lignes.lastKey() - hauteurLigne / 2;
            blanc = fin - derniere >= 2 * hauteurLigne + kInterligneDesRangs;
        }
        if (!blanc)
            return fichier + QStringLiteral(": no blank after ") + decrire(marque);
    }
    if (marques == 0)
        return fichier + QStringLiteral(": no question");
    return {};
}

// Checks the sheet and its correction that a printing just wrote.
void verifierFiches(const ImprimantePdf &imprimante, int colonnes)
{
    QCOMPARE(imprimante.fichiers.size(), 2);
    const QString feuille = defautsDeLaFeuille(imprimante.fichiers[0], colonnes, true);
    QVERIFY2(feuille.isEmpty(), qPrintable(feuille));
    const QString correction = defautsDeLaFeuille(imprimante.fichiers[1], colonnes, false);
    QVERIFY2(correction.isEmpty(), qPrintable(correction));
}

struct Banc {
    TestContext t;
    ImprimantePdf imprimante;

    explicit Banc(int module)
    {
        t.etat.Nom_Joueur[1] = QStringLiteral("Léa");
        t.windows.add(WindowId::Niveau, [](AppContext &c) { return new Form_Niveau(c); });
        t.windows.add(WindowId::Rapide, [](AppContext &c) { return new Form_Rapide(c); });
        t.windows.add(WindowId::Efficace, [](AppContext &c) { return new Form_Efficace(c); });
        t.windows.add(WindowId::Quizz, [](AppContext &c) { return new Form_Quizz(c); });
        t.onModal = [](QWidget *f) { f->show(); }; // the level chooser applies its tag at once
        t.random.feed(tirages(20000));
        t.ctx.printer = &imprimante;
    }
    void niveau(int n)
    {
        t.etat.tags.Form_Niveau = QString::number(n);
        t.windows.show(WindowId::Niveau, true);
    }
};

} // namespace

class TestFichesPdf : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void rapide_data();
    void rapide();
    void efficace_data();
    void efficace();
    void quizz_data();
    void quizz();
};

void TestFichesPdf::initTestCase()
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");
}

void TestFichesPdf::rapide_data()
{
    QTest::addColumn<int>("module");
    QTest::addColumn<int>("niveau"); // 0: the progressive sheet
    for (int module = 11; module <= 16; ++module)
        for (int niveau = 0; niveau <= 4; ++niveau)
            QTest::addRow("module %d %s", module,
                          niveau ? qPrintable(QStringLiteral("niveau %1").arg(niveau)) : "progressive")
                << module << niveau;
}

void TestFichesPdf::rapide()
{
    QFETCH(int, module);
    QFETCH(int, niveau);
    Banc b(module);
    auto *w = b.t.windows.get<Form_Rapide>(WindowId::Rapide);
    lancerModule(*w, b.t.etat, module);
    w->Activation();
    w->Activation();
    if (niveau)
        b.niveau(niveau);
    b.t.messages.answer(Reponse::Oui);
    QVERIFY(imprimerFicheRapide(b.t.ctx, *w, niveau ? TypeFiche::Rapide : TypeFiche::Progressive));
    verifierFiches(b.imprimante, 2);
}

void TestFichesPdf::efficace_data()
{
    QTest::addColumn<int>("module");
    QTest::addColumn<int>("niveau");
    for (int module = 1; module <= 6; ++module)
        for (int niveau = 1; niveau <= 4; ++niveau)
            QTest::addRow("module %d niveau %d", module, niveau) << module << niveau;
}

void TestFichesPdf::efficace()
{
    QFETCH(int, module);
    QFETCH(int, niveau);
    Banc b(module);
    auto *w = b.t.windows.get<Form_Efficace>(WindowId::Efficace);
    lancerModule(*w, b.t.etat, module);
    w->activer();
    w->activer();
    b.niveau(niveau);
    b.t.messages.answer(Reponse::Oui);
    QVERIFY(imprimerFicheEfficace(b.t.ctx, *w));
    verifierFiches(b.imprimante, 1);
}

void TestFichesPdf::quizz_data()
{
    QTest::addColumn<QString>("fichier");
    QTest::addColumn<int>("niveau");
    for (const char *nom : {"Géométrie.qiz", "Mesures.qiz", "Tables.qiz"})
        for (int niveau = 1; niveau <= 4; ++niveau)
            QTest::addRow("%s niveau %d", nom, niveau) << QString::fromUtf8(nom) << niveau;
}

void TestFichesPdf::quizz()
{
    QFETCH(QString, fichier);
    QFETCH(int, niveau);
    const QString exemple = QFINDTESTDATA("../../assets/samples/" + fichier);
    Banc b(24);
    QVERIFY(QFile::copy(exemple, fichier));
    auto *w = b.t.windows.get<Form_Quizz>(WindowId::Quizz);
    w->choisirFichierQuizz(fichier);
    w->activer();
    b.niveau(niveau);
    b.t.messages.answer(Reponse::Oui);
    QVERIFY(imprimerFicheQuizz(b.t.ctx, w->quizz(), *w));
    verifierFiches(b.imprimante, 2);
}

QTEST_MAIN(TestFichesPdf)
#include "test_fiches_pdf.moc"
