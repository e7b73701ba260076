#include "shell/platform/impression.h"

#include "shell/modules.h"
#include "shell/platform/launcher.h"
#include "shell/platform/messages.h"
#include "shell/platform/module_imprimante.h"

#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPicture>
#include <QRegularExpression>

#include <utility>

#include <cmath>
#include <limits>

namespace {

// Paints the flow on any paint device that has pages (a printer or a PDF writer). Nothing is ever
// drawn outside the page's printable area: a text wraps at the edge of its column, and an underlined
// run of blanks (the rule a pupil writes on) is shortened to the room left, never below a minimum.
//
// `echelle` below 1 paints everything smaller. A flow that measures paints nothing and never
// breaks a page: it tells the scale at which each page would hold on one sheet.
class FluxPeint : public PrintFlow {
public:
    enum class Usage { Peindre, Mesurer };

    explicit FluxPeint(QPagedPaintDevice *appareil, double echelle = 1, Usage usage = Usage::Peindre)
        : appareil_(appareil), mesure_(usage == Usage::Mesurer)
    {
        ouvert_ = mesure_ ? painter_.begin(&rien_) : painter_.begin(appareil_);
        if (!ouvert_)
            return;
        const QRectF page = appareil_->pageLayout().paintRectPixels(appareil_->logicalDpiY());
        if (!mesure_)
            painter_.scale(echelle, echelle);
        largeur_ = page.width() / echelle;
        hauteurPage_ = page.height() / echelle;
        hauteur_ = mesure_ ? std::numeric_limits<double>::infinity() : hauteurPage_;
    }

    // The scale at which the tallest page measured holds on its sheet (1 when all of them do).
    double echellePourUnePage() const
    {
        const double plusHaute = std::max(plusHaute_, hauteurAtteinte());
        if (plusHaute <= hauteurPage_)
            return 1;
        return std::max(kEchelleMinimum, 0.999 * hauteurPage_ / plusHaute);
    }

    void imprimer(const QString &texte, Suite suite) override
    {
        if (!ouvert_)
            return;
        if (!(colonne_ == colonneActive_))
            changerDeColonne();
        const QFont f = fontQt();
        const QFontMetricsF mesures(f, appareil_);
        mesures_ = &mesures;
        if (y_ + mesures.height() > hauteur_ && y_ > 0)
            nouvellePage();
        if (!texte.isEmpty()) {
            painter_.setFont(f);
            painter_.setPen(Qt::black);
            hauteurLigne_ = std::max(hauteurLigne_, mesures.height());
            if (police_.souligne)
                placerSouligne(texte);
            else
                placerMots(texte, false);
        }
        hauteurLigne_ = std::max(hauteurLigne_, mesures.height());
        if (suite == Suite::ZoneSuivante) {
            const double largeurZone = 14 * mesures.averageCharWidth();
            if (largeurZone > 0)
                x_ = std::min(droite(), (std::floor(x_ / largeurZone) + 1) * largeurZone);
        } else if (suite == Suite::FinDeLigne) {
            finirLigne();
        }
        mesures_ = nullptr;
    }

    void image(const QImage &image) override
    {
        if (!ouvert_ || image.isNull())
            return;
        if (!(colonne_ == colonneActive_))
            changerDeColonne();
        if (x_ > gauche() || hauteurLigne_ > 0)
            finirLigne();
        const QSizeF taille = QSizeF(image.size())
                                  .scaled(QSizeF(droite() - gauche(), hauteurPage_), Qt::KeepAspectRatio);
        if (y_ + taille.height() > hauteur_ && y_ > 0)
            nouvellePage();
        painter_.drawImage(QRectF(QPointF(gauche(), y_), taille), image);
        hauteurLigne_ = taille.height();
        finirLigne();
    }

    void enTeteRepete(const QStringList &cellules) override
    {
        entete_ = cellules;
        policeEntete_ = police_;
        if (!ouvert_ || entete_.isEmpty())
            return;
        if (x_ > gauche() || hauteurLigne_ > 0 || bas_ > haut_)
            finirLigne();
        imprimerEnTete();
    }

    void sautDePage() override
    {
        if (!ouvert_)
            return;
        colonneActive_ = colonne_;
        nouvellePage();
        x_ = gauche();
        hauteurLigne_ = 0;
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

    double gouttiere() const { return 4 * appareil_->logicalDpiX() / 25.4; } // 4 mm between columns
    double gauche() const
    {
        const double bord = largeur_ * colonneActive_.rang / std::max(1, colonneActive_.nombre);
        return colonneActive_.rang > 0 ? bord + gouttiere() / 2 : bord;
    }
    double droite() const
    {
        const int n = std::max(1, colonneActive_.nombre);
        const double bord = largeur_ * (colonneActive_.rang + 1) / n;
        return colonneActive_.rang + 1 < n ? bord - gouttiere() / 2 : bord;
    }

    void changerDeColonne()
    {
        bas_ = std::max(bas_, y_ + hauteurLigne_);
        colonneActive_ = colonne_;
        x_ = gauche();
        y_ = haut_;
        hauteurLigne_ = 0;
    }

    // The next line starts below the tallest column of this one.
    void finirLigne()
    {
        y_ = std::max(bas_, y_ + hauteurLigne_);
        haut_ = bas_ = y_;
        x_ = gauche();
        hauteurLigne_ = 0;
    }

    void nouvellePage()
    {
        if (mesure_)
            plusHaute_ = std::max(plusHaute_, hauteurAtteinte());
        else
            appareil_->newPage();
        y_ = haut_ = bas_ = 0;
        if (!entete_.isEmpty() && !dansEnTete_)
            imprimerEnTete();
    }

    // The header's cells in their columns, then the line below it; what was being printed goes on
    // below, in its own column, font and metrics.
    void imprimerEnTete()
    {
        const Police police = police_;
        const Colonne colonne = colonne_;
        const Colonne active = colonneActive_;
        const QFontMetricsF *mesures = mesures_;
        dansEnTete_ = true;
        hauteurLigne_ = 0;
        police_ = policeEntete_;
        const int n = int(entete_.size());
        for (int i = 0; i < n; ++i) {
            colonne_ = {i, n};
            imprimer(entete_[i], i + 1 < n ? Suite::Reste : Suite::FinDeLigne);
        }
        dansEnTete_ = false;
        police_ = police;
        colonne_ = colonne;
        colonneActive_ = active;
        mesures_ = mesures;
        if (mesures_)
            painter_.setFont(fontQt());
        x_ = gauche();
        haut_ = bas_ = y_;
        hauteurLigne_ = 0;
    }

    double hauteurAtteinte() const { return std::max(bas_, y_ + hauteurLigne_); }

    // Goes on inside the column, one line lower.
    void allerALaLigne()
    {
        y_ += std::max(hauteurLigne_, mesures_->height());
        hauteurLigne_ = mesures_->height();
        x_ = gauche();
        if (y_ + mesures_->height() > hauteur_)
            nouvellePage();
        bas_ = std::max(bas_, y_ + hauteurLigne_);
    }

    void dessiner(const QString &morceau, double largeur, bool souligne)
    {
        const double base = y_ + mesures_->ascent();
        painter_.drawText(QPointF(x_, base), morceau);
        if (souligne)
            tracerRegle(x_, x_ + largeur);
        x_ += largeur;
    }

    // Drawn by hand so that underlined blanks show as a rule to write on.
    void tracerRegle(double de, double a)
    {
        const double trait = y_ + mesures_->ascent() + mesures_->underlinePos();
        const QPen avant = painter_.pen();
        painter_.setPen(QPen(Qt::black, std::max(1.0, mesures_->lineWidth())));
        painter_.drawLine(QPointF(de, trait), QPointF(a, trait));
        painter_.setPen(avant);
    }

    // Words go to the next line of the column when they do not fit; a word wider than the whole
    // column is cut. Blanks that do not fit end at the column's edge.
    void placerMots(const QString &texte, bool souligne)
    {
        static const QRegularExpression morceaux(QStringLiteral(" +|[^ ]+"));
        for (const auto &m : morceaux.globalMatch(texte)) {
            const QString morceau = m.captured();
            const double largeur = mesures_->horizontalAdvance(morceau);
            if (morceau.front() == QLatin1Char(' ')) {
                const double fin = std::min(droite(), x_ + largeur);
                if (souligne)
                    tracerRegle(x_, fin);
                x_ = fin;
                continue;
            }
            if (x_ + largeur > droite() && x_ > gauche())
                allerALaLigne();
            if (x_ + largeur <= droite()) {
                dessiner(morceau, largeur, souligne);
                continue;
            }
            for (const QChar c : morceau) {
                const double l = mesures_->horizontalAdvance(c);
                if (x_ + l > droite() && x_ > gauche())
                    allerALaLigne();
                dessiner(QString(c), l, souligne);
            }
        }
    }

    // An underlined text: blanks around a core (a unit, a sign, an answer). When it does not fit,
    // its blanks shrink down to a minimum rule; then it starts a new line of the column.
    void placerSouligne(const QString &texte)
    {
        qsizetype debut = 0;
        while (debut < texte.size() && texte[debut] == QLatin1Char(' '))
            ++debut;
        qsizetype finCoeur = texte.size();
        while (finCoeur > debut && texte[finCoeur - 1] == QLatin1Char(' '))
            --finCoeur;
        const QString coeur = texte.mid(debut, finCoeur - debut);
        const double espace = mesures_->horizontalAdvance(QLatin1Char(' '));
        const double avant = debut * espace;
        const double apres = (texte.size() - finCoeur) * espace;
        const double largeurCoeur = mesures_->horizontalAdvance(coeur);
        const double minimum = std::min(avant + apres, kBlancsMinimum * espace);

        if (x_ + avant + largeurCoeur + apres > droite() && x_ + largeurCoeur + minimum > droite() && x_ > gauche())
            allerALaLigne();
        const double place = droite() - x_;
        if (largeurCoeur + minimum > place) {
            placerMots(coeur, true); // a core wider than the column: its words wrap
            return;
        }
        const double facteur = avant + apres > 0 ? std::min(1.0, (place - largeurCoeur) / (avant + apres)) : 1.0;
        const double de = x_;
        x_ += avant * facteur;
        if (!coeur.isEmpty())
            painter_.drawText(QPointF(x_, y_ + mesures_->ascent()), coeur);
        x_ += largeurCoeur + apres * facteur;
        tracerRegle(de, x_);
    }

    static constexpr int kBlancsMinimum = 12;
    static constexpr double kEchelleMinimum = 0.7; // smaller would be hard to read: the page runs on

    QPagedPaintDevice *appareil_;
    bool mesure_ = false;
    QPicture rien_; // what a measuring flow paints on
    QPainter painter_;
    double hauteurPage_ = 0;
    double plusHaute_ = 0; // measuring: the tallest page ended so far
    QStringList entete_;   // a table's header, printed again at the top of each page
    Police policeEntete_;
    bool dansEnTete_ = false;
    const QFontMetricsF *mesures_ = nullptr; // those of the text being printed
    bool ouvert_ = false;
    double largeur_ = 0;
    double hauteur_ = 0;
    Colonne colonneActive_;
    double x_ = 0;
    double y_ = 0;            // top of the line being printed
    double haut_ = 0;         // top of the current line across its columns
    double bas_ = 0;          // lowest point reached by a column of the current line
    double hauteurLigne_ = 0; // tallest font of the line being printed
};

// Hands each step, with the font and the column chosen on it, to the flow that does the work.
class FluxRelais : public PrintFlow {
public:
    void imprimer(const QString &texte, Suite suite) override
    {
        preparerCible();
        cible().imprimer(texte, suite);
    }
    void image(const QImage &image) override
    {
        preparerCible();
        cible().image(image);
    }
    void sautDePage() override
    {
        preparerCible();
        cible().sautDePage();
    }
    void enTeteRepete(const QStringList &cellules) override
    {
        preparerCible();
        cible().enTeteRepete(cellules);
    }

protected:
    virtual PrintFlow &cible() = 0;

private:
    void preparerCible()
    {
        cible().setPolice(police_);
        cible().setColonne(colonne_);
        cible().tenirSurUnePage(surUnePage_);
    }
};

void rejouer(const QList<FluxEnregistre::Pas> &pas, PrintFlow &flux)
{
    for (const FluxEnregistre::Pas &p : pas) {
        flux.setPolice(p.police);
        flux.setColonne(p.colonne);
        if (p.saut)
            flux.sautDePage();
        else if (p.enTete)
            flux.enTeteRepete(p.entete);
        else if (!p.image.isNull())
            flux.image(p.image);
        else
            flux.imprimer(p.texte, p.suite);
    }
}

// Keeps the steps of the job and paints them on the device at its end, once measured when the
// job's pages must each hold on one sheet.
class FluxDiffere final : public FluxRelais {
public:
    explicit FluxDiffere(QPagedPaintDevice *appareil) : appareil_(appareil) {}
    bool terminer() override
    {
        double echelle = 1;
        if (surUnePage_) {
            FluxPeint mesure(appareil_, 1, FluxPeint::Usage::Mesurer);
            rejouer(journal_.pas(), mesure);
            echelle = mesure.echellePourUnePage();
            mesure.terminer();
        }
        FluxPeint peint(appareil_, echelle);
        rejouer(journal_.pas(), peint);
        return peint.terminer();
    }

private:
    PrintFlow &cible() override { return journal_; }
    QPagedPaintDevice *appareil_;
    FluxEnregistre journal_;
};

class FluxPdf final : public FluxRelais {
public:
    explicit FluxPdf(const QString &fichier) : ecrivain_(fichier), flux_(preparer(ecrivain_)) {}
    explicit FluxPdf(QIODevice &sortie) : ecrivain_(&sortie), flux_(preparer(ecrivain_)) {}
    bool terminer() override { return flux_.terminer(); }

private:
    PrintFlow &cible() override { return flux_; }
    static QPdfWriter *preparer(QPdfWriter &ecrivain)
    {
        ecrivain.setPageLayout(QPageLayout(
            QPageSize(QPageSize::A4), QPageLayout::Portrait,
            QMarginsF(kMargeFeuilleMm, kMargeFeuilleMm, kMargeFeuilleMm, kMargeFeuilleMm), QPageLayout::Millimeter));
        ecrivain.setResolution(300);
        ecrivain.setCreator(QStringLiteral("Chiffrix"));
        return &ecrivain;
    }
    QPdfWriter ecrivain_;
    FluxDiffere flux_;
};

class FluxImprimante final : public FluxRelais {
public:
    FluxImprimante(std::unique_ptr<QPagedPaintDevice> imprimante, ModuleImprimante &module)
        : imprimante_(std::move(imprimante)), module_(module), flux_(imprimante_.get())
    {
    }
    bool terminer() override { return flux_.terminer() && !module_.enErreur(*imprimante_); }

private:
    PrintFlow &cible() override { return flux_; }
    std::unique_ptr<QPagedPaintDevice> imprimante_;
    ModuleImprimante &module_;
    FluxDiffere flux_;
};

// The PDF file stands in for the printer: once written, it is named to the teacher, and kept to be
// opened when the printing asks nothing more (a viewer would cover the questions still to come).
class FluxPdfAnnonce final : public FluxRelais {
public:
    FluxPdfAnnonce(const QString &fichier, const QString &raison, Messages &messages, QStringList &aMontrer)
        : fichier_(fichier), raison_(raison), pdf_(fichier), messages_(messages), aMontrer_(aMontrer)
    {
    }
    bool terminer() override
    {
        if (!pdf_.terminer())
            return false;
        const QString chemin = QFileInfo(fichier_).absoluteFilePath();
        aMontrer_ << chemin;
        messages_.message(raison_ + QStringLiteral(" : le document a été enregistré dans le fichier\n") +
                              QDir::toNativeSeparators(chemin),
                          Icone::Information);
        return true;
    }

private:
    PrintFlow &cible() override { return pdf_; }
    QString fichier_;
    QString raison_; // why there is no printing: "Aucune imprimante n'est installée"
    FluxPdf pdf_;
    Messages &messages_;
    QStringList &aMontrer_;
};

QString position(PrintFlow::Suite suite)
{
    switch (suite) {
    case PrintFlow::Suite::Reste:
        return QStringLiteral("reste");
    case PrintFlow::Suite::ZoneSuivante:
        return QStringLiteral("zone");
    case PrintFlow::Suite::FinDeLigne:
        return QStringLiteral("ligne");
    }
    return {};
}

} // namespace

std::unique_ptr<PrintFlow> fluxPdf(const QString &fichier) { return std::make_unique<FluxPdf>(fichier); }

std::unique_ptr<PrintFlow> fluxPdf(QIODevice &sortie) { return std::make_unique<FluxPdf>(sortie); }

std::unique_ptr<PrintFlow> ImprimanteSysteme::nouveauTravail(const QString &nomDocument)
{
    const QString pdf = nomDocument + QStringLiteral(".pdf");
    auto *module = Modules::charger<ModuleImprimante>(nomModuleImprimante());
    if (!module)
        return std::make_unique<FluxPdfAnnonce>(
            pdf, QStringLiteral("L'impression n'est pas disponible sur cet ordinateur"), messages_, aMontrer_);
    if (auto imprimante = module->imprimanteParDefaut(nomDocument, kMargeFeuilleMm))
        return std::make_unique<FluxImprimante>(std::move(imprimante), *module);
    return std::make_unique<FluxPdfAnnonce>(pdf, QStringLiteral("Aucune imprimante n'est installée"), messages_,
                                            aMontrer_);
}

void ImprimanteSysteme::montrerDocuments()
{
    for (const QString &chemin : std::exchange(aMontrer_, {}))
        lanceur_.openDocument(chemin);
}

void FluxEnregistre::image(const QImage &image)
{
    journal_->push_back({police_, {}, Suite::FinDeLigne, colonne_, image});
}

QStringList FluxEnregistre::resume(const QList<Pas> &pas)
{
    QStringList lignes;
    for (const Pas &p : pas) {
        if (p.saut) {
            lignes << QStringLiteral("saut de page");
            continue;
        }
        if (p.enTete) {
            lignes << QStringLiteral("en-tête «%1»").arg(p.entete.join(QLatin1Char('|')));
            continue;
        }
        if (!p.image.isNull()) {
            lignes << QStringLiteral("image %1x%2").arg(p.image.width()).arg(p.image.height());
            continue;
        }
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
        if (p.enTete) {
            if (!p.entete.isEmpty())
                texte += p.entete.join(QLatin1Char('\t')) + QLatin1Char('\n');
        } else if (p.saut)
            texte += QLatin1Char('\f');
        else if (p.suite == Suite::ZoneSuivante)
            texte += QLatin1Char('\t');
        else if (p.suite == Suite::FinDeLigne)
            texte += QLatin1Char('\n');
    }
    return texte;
}

std::unique_ptr<PrintFlow> ImprimanteEnregistreuse::nouveauTravail(const QString &nomDocument)
{
    documents << nomDocument;
    travaux << std::make_shared<QList<FluxEnregistre::Pas>>();
    auto flux = std::make_unique<FluxEnregistre>(travaux.last());
    flux->reussite = reussite;
    return flux;
}
