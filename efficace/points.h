#pragma once

#include <QChar>
#include <QString>
#include <QtGlobal>
#include <optional>

// The stakes and the points counter shared by the Efficace and quiz windows: what a total says to
// the pupil, how the window looks at that total, and how a stake written as text reaches the bar.
namespace Points {

inline const QString kTotalDepart = QStringLiteral("50");

// The comment of the counter's speech bubble for a total.
QString commentaire(double total, const QString &nomProfesseur);

enum class Fond { Jaune, Rouge, Gris };
Fond fond(double total);
// The background picture of a look, beside the program; empty for none.
QString imageFond(Fond fond);

// The bar value that a stake text asks for: its lenient reading when strictly between the bar's
// bounds (halves to the even neighbour); nothing at a bound, outside or for a text with no number,
// and the label then falls back to the bar's value.
std::optional<int> valeurPourBarre(const QString &mise, int minimum, int maximum, QChar separateur);

// A total typed by the teacher is taken only when the whole text is a number.
std::optional<double> totalSaisi(const QString &texte, QChar separateur);

} // namespace Points
