#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

struct AppContext;

// One question drawn by a module window's own generator, as the class will read it.
struct QuestionProjetee {
    QString enonce;
    QString solution;
};
// Draws one question; nothing when the generator cannot give one (its window has told why).
using TirageQuestion = std::function<std::optional<QuestionProjetee>()>;

inline const QString kFichierInterro = QStringLiteral("interro.txt");
// Draws allowed for the whole file, repeats included.
inline constexpr int kTiragesMaxi = 50;

// The lines of a one-test file: the title, then up to ten different questions each followed by
// its answer, every field in double quotes. A question already contained in the questions kept
// so far is drawn again; once the draws run out, or the generator gives nothing, the test stays
// short.
QStringList lignesInterro(const QString &titre, const TirageQuestion &tirer);

// Writes the test to interro.txt (Windows-1252, CR LF); false when the file could not be written.
bool ecrireInterro(const QString &titre, const TirageQuestion &tirer);

// What a module window does to project a test drawn from its generator: writes interro.txt and
// shows the projection on it, modally. When the file cannot be written the teacher is told and
// the projection is not opened.
void projeterInterro(AppContext &contexte, const QString &titre, const TirageQuestion &tirer);

// Texts of a Rapide question: its four parts joined by single blanks, and the expected result
// followed by a blank and the unit text.
QString enonceRapide(const QString &nb1, const QString &operation, const QString &nb2, const QString &signe);
QString solutionRapide(const QString &resultat, const QString &unite);
