#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

#include <memory>

class Launcher;
class QIODevice;
class Messages;

// A printer used as a flow of text: set a font, print a text and stay on the line, move to the
// next print zone (every 14 columns of the font's average character width) or end the line;
// a new page starts by itself when the page is full; the job ends with terminer().
class PrintFlow {
public:
    enum class Suite { Reste, ZoneSuivante, FinDeLigne };
    struct Police {
        QString nom = QStringLiteral("Arial");
        double taille = 12;
        bool gras = false;
        bool italique = false;
        bool souligne = false;
        bool operator==(const Police &) const = default;
    };

    virtual ~PrintFlow() = default;
    virtual void imprimer(const QString &texte, Suite suite) = 0;
    // A picture (a chart) on lines of its own, below what was printed: as wide as the current
    // column, its proportions kept, smaller when the page is not tall enough; on a new page when it
    // does not fit below.
    virtual void image(const QImage &image) = 0;
    // What follows starts at the top of a new page (the line in progress ends first).
    virtual void sautDePage() = 0;
    // A table's header: its cells, one per equal column across the page, in the current font,
    // printed now as one line and again at the top of every new page until an empty header.
    virtual void enTeteRepete(const QStringList &cellules) = 0;
    // Ends the job; false when it failed (nothing was printed, or not all of it).
    virtual bool terminer() = 0;

    void ligne(const QString &texte = {}) { imprimer(texte, Suite::FinDeLigne); }
    void reste(const QString &texte) { imprimer(texte, Suite::Reste); }
    void zone(const QString &texte) { imprimer(texte, Suite::ZoneSuivante); }

    void nom(const QString &n) { police_.nom = n; }
    void taille(double t) { police_.taille = t; }
    void gras(bool oui) { police_.gras = oui; }
    void italique(bool oui) { police_.italique = oui; }
    void souligne(bool oui) { police_.souligne = oui; }
    const Police &police() const { return police_; }
    void setPolice(const Police &p) { police_ = p; }

    // Columns across the printable width: what follows stands in column `rang` (from 0) of `nombre`
    // equal columns, from the top of the current line, until another column is chosen. A painted
    // text wraps inside its column, and a line end goes below the tallest column.
    struct Colonne {
        int rang = 0;
        int nombre = 1;
        bool operator==(const Colonne &) const = default;
    };
    void colonne(int rang, int nombre) { colonne_ = {rang, nombre}; }
    const Colonne &colonneCourante() const { return colonne_; }
    void setColonne(const Colonne &c) { colonne_ = c; }

    // Every page of the job (what comes before a page break, and after it) holds on one sheet of
    // paper: painted smaller, down to a legible size, when it would run onto the next.
    void tenirSurUnePage(bool oui = true) { surUnePage_ = oui; }
    bool surUnePage() const { return surUnePage_; }

protected:
    Police police_;
    Colonne colonne_;
    bool surUnePage_ = false;
};

// Where print jobs go: the system's default printer, or a PDF file when there is none.
class Imprimante {
public:
    virtual ~Imprimante() = default;
    // `nomDocument` names the job, and the PDF file when there is no printer.
    virtual std::unique_ptr<PrintFlow> nouveauTravail(const QString &nomDocument) = 0;
    // Shows what the finished jobs produced when that opens a window (the PDF files that stand in
    // for the printer); called once every question of the printing has been answered.
    virtual void montrerDocuments() {}
};

class ImprimanteSysteme final : public Imprimante {
public:
    ImprimanteSysteme(Messages &messages, Launcher &lanceur) : messages_(messages), lanceur_(lanceur) {}
    std::unique_ptr<PrintFlow> nouveauTravail(const QString &nomDocument) override;
    void montrerDocuments() override;

private:
    Messages &messages_;
    Launcher &lanceur_;
    QStringList aMontrer_; // PDF files written since the last montrerDocuments()
};

// The margins of every sheet, on paper and in the PDF file alike (millimetres).
constexpr double kMargeFeuilleMm = 15;

// Paints the flow with QPainter into a PDF file; the real back end's fallback, and the one the
// tests read back.
std::unique_ptr<PrintFlow> fluxPdf(const QString &fichier);
// The same into an open device (the caller writes the bytes where they go, whole or not at all).
std::unique_ptr<PrintFlow> fluxPdf(QIODevice &sortie);

// Keeps the exact sequence of steps, each text with the font it was printed in.
class FluxEnregistre final : public PrintFlow {
public:
    struct Pas {
        Police police;
        QString texte;
        Suite suite;
        Colonne colonne;
        QImage image;        // the picture, for the step that prints one
        bool saut = false;   // the step that starts a new page
        bool enTete = false; // the step that sets a repeated header: `entete`, empty when it ends
        QStringList entete{};
    };
    FluxEnregistre() : journal_(std::make_shared<QList<Pas>>()) {}
    explicit FluxEnregistre(std::shared_ptr<QList<Pas>> journal) : journal_(std::move(journal)) {}
    void imprimer(const QString &texte, Suite suite) override
    {
        journal_->push_back({police_, texte, suite, colonne_, {}});
    }
    void image(const QImage &image) override;
    void sautDePage() override { journal_->push_back({police_, {}, Suite::FinDeLigne, colonne_, {}, true}); }
    void enTeteRepete(const QStringList &cellules) override
    {
        journal_->push_back({police_, {}, Suite::FinDeLigne, colonne_, {}, false, true, cellules});
    }
    bool terminer() override
    {
        ++travauxTermines;
        return reussite;
    }
    const QList<Pas> &pas() const { return *journal_; }
    // One line per step: "Arial 12 G-- «texte» ligne" (G: bold, I: italic, S: underlined),
    // "image 600x300" for a picture, "saut de page" for a new page, "en-tête «a|b|c»" for a header.
    static QStringList resume(const QList<Pas> &pas);
    // The printed texts only, as they would stand on paper (a zone move as a tab, a line end as "\n").
    static QString texteImprime(const QList<Pas> &pas);

    int travauxTermines = 0;
    bool reussite = true;

private:
    std::shared_ptr<QList<Pas>> journal_;
};

// Hands out recording flows and keeps what each job printed, for tests.
class ImprimanteEnregistreuse final : public Imprimante {
public:
    std::unique_ptr<PrintFlow> nouveauTravail(const QString &nomDocument) override;
    void montrerDocuments() override { ++montres; }
    QStringList documents;                                      // one name per job, in order
    int montres = 0;                                            // calls of montrerDocuments()
    QList<std::shared_ptr<QList<FluxEnregistre::Pas>>> travaux; // the steps of each job
    bool reussite = true;                                       // what terminer() answers
};
