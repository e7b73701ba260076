#pragma once

#include "shell/en_attente.h"
#include "shell/platform/random.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class PrintFlow;
class QDateTime;
struct AppContext;

// Worksheets for the class: a sheet of numbered questions drawn from a module window's own
// generator, with a blank after each, and its correction sheet; printed or written to fiche.txt.

enum class TypeFiche { Rapide, Progressive, Efficace, Quizz };

// What one call of the window's generator put on show.
struct QuestionFiche {
    QString question;
    QString reponse;
    QString unite;     // Rapide only: the unit printed at the end of the blank
    bool tiree = true; // false: the generator could not draw at all, the sheet stops as at the budget
};

// The window a sheet is drawn from.
struct SourceFiche {
    TypeFiche type = TypeFiche::Rapide;
    std::function<QuestionFiche(Random &)> tirer; // draws a question with the sheet's generator
    std::function<QString()> titre;               // the window's title label
    std::function<QString()> niveau;              // its level label, read at each header
    QString secondSigne;                          // Efficace: "", "reste", "/" or "V¯", settled before the sheet
    std::function<void(int rang)> etapeNiveau;    // progressive sheet: run before each row (1..20)
};

// The questions of one sheet, slot by slot (index 0 is slot 1).
struct TirageFiche {
    // The sheet's number, printed in its header, seeds its draws: the same number, module, level
    // and parameters give the same sheet again.
    explicit TirageFiche(int numeroFiche = 0) : numero(numeroFiche), hasard(static_cast<std::uint64_t>(numeroFiche)) {}

    int numero = 0;
    SeededRandom hasard;
    QStringList questions;
    QStringList reponses;
    QStringList unites;
    int tentatives = 0;
    QString accumule;
};

int tirerNumeroFiche(Random &hasard); // 0 to 29998
inline constexpr int kNumeroFicheMaxi = 29998;

// Draws the question of `slot` (1-based): the generator is called again while its question already
// stands in the text of the sheet, within the attempt budget. False when the budget ran out (the
// slot keeps the last text drawn and no answer) or when the generator could not draw.
bool tirerQuestion(const SourceFiche &source, TirageFiche &tirage, int slot, int budget);

// Paper sheets. Each returns when its job has been handed to the flow (terminer() not called).
void imprimerQuestions(PrintFlow &flux, const SourceFiche &source, TirageFiche &tirage);
void imprimerCorrection(PrintFlow &flux, const SourceFiche &source, const TirageFiche &tirage);

// fiche.txt: the question part (drawing its 20 questions), then the correction part.
QStringList lignesQuestionsTexte(const SourceFiche &source, TirageFiche &tirage);
QStringList lignesCorrectionTexte(const SourceFiche &source, const TirageFiche &tirage);

// The whole of fiche.txt: the question part; then, when `avecCorrection` says yes once the
// questions are drawn, the correction part; the foot.
QStringList lignesFichierTexte(const SourceFiche &source, TirageFiche &tirage,
                               const std::function<bool()> &avecCorrection);

QString lignePied(); // the credit line at the foot of every sheet
// The list of the sheets printed or written (date, module, level, number), in the class folder.
inline const QString kFichesImprimees = QStringLiteral("Fiches imprimées.txt");
QString blancs(int nombre); // no blank for a negative number
// Adds the sheet to that list, as one record; false when it could not be written.
EnAttente::Resultat listerFiche(const QDateTime &quand, const SourceFiche &source, int numero);
// What the teacher is told when that line could not be written now: why, and whether it was kept.
QString messageFicheNonNotee(int numero, const EnAttente::Resultat &note);

// Asks the teacher for the number of an earlier sheet, printed in its header; nothing when the box
// is cancelled or the text is not such a number (the teacher has then been told).
std::optional<int> demanderNumeroFiche(AppContext &contexte);

// The whole procedures behind the teacher's buttons: draw, print or write, offer the correction,
// report any failure in one message. False when the sheet was abandoned. `numero`: the number of
// an earlier sheet to draw again; a new number otherwise.
bool imprimerFiche(AppContext &contexte, const SourceFiche &source, std::optional<int> numero = {});
bool genererFichierTexte(AppContext &contexte, const SourceFiche &source, std::optional<int> numero = {});

// Without a window or a question: the sheet numbered `numero`, with its correction when asked,
// into the file `fichier`, replaced whole or left as it was (false). A PDF file holds the paper
// sheet, its correction on the next page; a text file is laid out as fiche.txt.
bool ecrireFichePdf(const SourceFiche &source, int numero, bool correction, const QString &fichier);
bool ecrireFicheTexte(const SourceFiche &source, int numero, bool correction, const QString &fichier);
