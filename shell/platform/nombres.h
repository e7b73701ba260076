#pragma once

#include <QChar>
#include <QString>
#include <QtGlobal>
#include <optional>

// Number texts shown to pupils and numbers read back from what they type.
// Every function takes the decimal separator, so both a comma and a point locale behave.
namespace Nombres {

QChar separateurSysteme();

// Shortest decimal text, at most 15 significant digits, "0" before the separator below 1, no grouping,
// never an exponent (0,000012, not 1,2E-05).
QString general(double valeur, QChar separateur);
// Exactly one decimal ("0.0").
QString unDecimal(double valeur, QChar separateur);
// At least one integer digit and up to `maxDecimales` decimals, trailing zeros dropped ("0.#############").
QString dieses(double valeur, QChar separateur, int maxDecimales = 13);
// General form, wrapped as "(-7)" when negative.
QString entreParentheses(double valeur, QChar separateur);
// Bare form of messages: "." separator, a leading blank for zero and positives, no "0" before the point.
QString nu(double valeur);

// Lenient reading: the value of the longest leading part that reads as a number; 0 when none.
double valeurSouple(const QString &texte, QChar separateur);
// Strict reading: the whole text (blanks around allowed) must be a number.
std::optional<double> valeurStricte(const QString &texte, QChar separateur);

// Conversions to whole numbers round halves to the even neighbour. A text that is not a number,
// or a value too large for the type, reads 0: the programs never go further with it.
qint32 souple32(const QString &texte, QChar separateur);
qint16 souple16(const QString &texte, QChar separateur);
qint32 strict32(const QString &texte, QChar separateur);
qint16 strict16(const QString &texte, QChar separateur);
double strictReel(const QString &texte, QChar separateur);

std::optional<qint64> arrondiPair(double valeur, qint64 minimum, qint64 maximum);

} // namespace Nombres
