#pragma once

#include <QChar>
#include <QFont>
#include <QStringList>

#include <optional>

struct Quizz;

// The quiz window's question box: a question is shown in Times New Roman bold 18, shrunk to fit
// the box down to a size that a pupil still reads well.
namespace BoiteQuestion {

constexpr double kGauche = 1200, kHaut = 2400, kLargeur = 6255, kHauteur = 855; // twips
constexpr double kTaille = 18;
constexpr double kTailleMinimum = 10;

QFont police();

// The size `question` is shown in, or nothing when it does not fit the box even at the minimum.
std::optional<double> taille(const QString &question);

// For the teachers' check: a warning for each question that does not fit the box even at the
// minimum size, with the question's number (from 1). Fonts are measured only where a GUI
// application runs; elsewhere nothing is said.
struct AvertissementAffichage {
    int question = 0;
    QString texte;
};
QList<AvertissementAffichage> avertissementsAffichage(const Quizz &quizz, QChar separateur);

} // namespace BoiteQuestion
