#include "shell/platform/impression.h"

#include "shell/platform/launcher.h"
#include "shell/platform/messages.h"

#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>

#include <cmath>

namespace {

// Paints the flow on any paint device that has pages (a printer or a PDF writer).
class FluxPeint : public FluxImpression {
public:
    explicit FluxPeint(QPagedPaintDevice *appareil) : appareil_(appareil)
    {
        ouvert_ = painter_.begin(appareil_);
        if (!ouvert_)
            return;
        const QRectF page = appareil_->pageLayout().paintRectPixels(appareil_->logicalDpiY());
        largeur_ = page.width();
        hauteur_ = page.height();
    }

    void imprimer(const QString &texte, Suite suite) override
    {
        if (!ouvert_)
            return;
        const QFont f = fontQt();
        const QFontMetricsF mesures(f, appareil_);
        if (y_ + mesures.height() > hauteur_ && y_ > 0) {
            appareil_->newPage();
            y_ = 0;
        }
        if (!texte.isEmpty()) {
            painter_.setFont(f);
            painter_.setPen(Qt::black);
            const double avance = mesures.horizontalAdvance(texte);
            const double base = y_ + mesures.ascent();
            painter_.drawText(QPointF(x_, base), texte);
            if (police_.souligne) {
                // Drawn by hand so that underlined blanks show as a rule to write on.
                const double trait = base + mesures.underlinePos();
                painter_.setPen(QPen(Qt::black, std::max(1.0, mesures.lineWidth())));
                painter_.drawLine(QPointF(x_, trait), QPointF(x_ + avance, trait));
            }
            x_ += avance;
        }
        hauteurLigne_ = std::max(hauteurLigne_, mesures.height());
        if (suite == Suite::ZoneSuivante) {
            const double largeurZone = 14 * mesures.averageCharWidth();
            if (largeurZone > 0)
                x_ = (std::floor(x_ / largeurZone) + 1) * largeurZone;
        } else if (suite == Suite::FinDeLigne) {
            y_ += std::max(hauteurLigne_, mesures.height());
            x_ = 0;
            hauteurLigne_ = 0;
        }
    }

    bool terminer() override
    {
        if (!ouvert_)
            return false;
        ouvert_ = false;
        return painter_.end();
    }

private:
    QFont fontQt() const
    {
        QFont f(police_.nom);
        f.setPointSizeF(police_.taille);
        f.setBold(police_.gras);
        f.setItalic(police_.italique);
        return f;
    }

    QPagedPaintDevice *appareil_;
    QPainter painter_;
    bool ouvert_ = false;
    double largeur_ = 0;
    double hauteur_ = 0;
    double x_ = 0;
    double y_ = 0;
    double hauteurLigne_ = 0;
};

class FluxPdf final : public FluxImpression {
public:
    explicit FluxPdf(const QString &fichier) : ecrivain_(fichier), flux_(preparer(ecrivain_)) {}
    void imprimer(const QString &texte, Suite suite) override
    {
        flux_.setPolice(police_);
        flux_.imprimer(texte, suite);
    }
    bool terminer() override { return flux_.terminer(); }

private:
    static QPdfWriter *preparer(QPdfWriter &ecrivain)
    {
        ecrivain.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(15, 15, 15, 15)));
        ecrivain.setResolution(300);
        ecrivain.setCreator(QStringLiteral("Chiffrix"));
        return &ecrivain;
    }
    QPdfWriter ecrivain_;
    FluxPeint flux_;
};

class FluxImprimante final : public FluxImpression {
public:
    explicit FluxImprimante(const QPrinterInfo &info, const QString &document)
        : imprimante_(info, QPrinter::HighResolution), flux_(preparer(imprimante_, document))
    {
    }
    void imprimer(const QString &texte, Suite suite) override
    {
        flux_.setPolice(police_);
        flux_.imprimer(texte, suite);
    }
    bool terminer() override { return flux_.terminer() && imprimante_.printerState() != QPrinter::Error; }

private:
    static QPrinter *preparer(QPrinter &imprimante, const QString &document)
    {
        imprimante.setDocName(document);
        imprimante.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
        return &imprimante;
    }
    QPrinter imprimante_;
    FluxPeint flux_;
};

// The PDF file stands in for the printer: once written, it is opened and named to the teacher.
class FluxPdfAnnonce final : public FluxImpression {
public:
    FluxPdfAnnonce(const QString &fichier, Messages &messages, Launcher &lanceur)
        : fichier_(fichier), pdf_(fichier), messages_(messages), lanceur_(lanceur)
    {
    }
    void imprimer(const QString &texte, Suite suite) override
    {
        pdf_.setPolice(police_);
        pdf_.imprimer(texte, suite);
    }
    bool terminer() override
    {
        if (!pdf_.terminer())
            return false;
        const QString chemin = QFileInfo(fichier_).absoluteFilePath();
        lanceur_.openDocument(chemin);
        messages_.message(QStringLiteral("Aucune imprimante n'est installée : la fiche a été enregistrée dans le "
                                         "fichier\n%1")
                              .arg(QDir::toNativeSeparators(chemin)),
                          Icone::Information);
        return true;
    }

private:
    QString fichier_;
    FluxPdf pdf_;
    Messages &messages_;
    Launcher &lanceur_;
};

QString position(FluxImpression::Suite suite)
{
    switch (suite) {
    case FluxImpression::Suite::Reste: return QStringLiteral("reste");
    case FluxImpression::Suite::ZoneSuivante: return QStringLiteral("zone");
    case FluxImpression::Suite::FinDeLigne: return QStringLiteral("ligne");
    }
    return {};
}

} // namespace

std::unique_ptr<FluxImpression> fluxPdf(const QString &fichier) { return std::make_unique<FluxPdf>(fichier); }

std::unique_ptr<FluxImpression> ImprimanteSysteme::nouveauTravail(const QString &nomDocument)
{
    const QPrinterInfo defaut = QPrinterInfo::defaultPrinter();
    if (!defaut.isNull())
        return std::make_unique<FluxImprimante>(defaut, nomDocument);
    return std::make_unique<FluxPdfAnnonce>(nomDocument + QStringLiteral(".pdf"), messages_, lanceur_);
}

QStringList FluxEnregistre::resume(const QList<Pas> &pas)
{
    QStringList lignes;
    for (const Pas &p : pas) {
        const QString style = QString(p.police.gras ? 'G' : '-') + (p.police.italique ? 'I' : '-') +
                              (p.police.souligne ? 'S' : '-');
        lignes << QStringLiteral("%1 %2 %3 «%4» %5")
                      .arg(p.police.nom, QString::number(p.police.taille), style, p.texte, position(p.suite));
    }
    return lignes;
}

QString FluxEnregistre::texteImprime(const QList<Pas> &pas)
{
    QString texte;
    for (const Pas &p : pas) {
        texte += p.texte;
        if (p.suite == Suite::ZoneSuivante)
            texte += QLatin1Char('\t');
        else if (p.suite == Suite::FinDeLigne)
            texte += QLatin1Char('\n');
    }
    return texte;
}

std::unique_ptr<FluxImpression> ImprimanteEnregistreuse::nouveauTravail(const QString &nomDocument)
{
    documents << nomDocument;
    travaux << std::make_shared<QList<FluxEnregistre::Pas>>();
    auto flux = std::make_unique<FluxEnregistre>(travaux.last());
    flux->reussite = reussite;
    return flux;
}
