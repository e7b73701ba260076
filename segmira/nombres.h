// Reading and writing the numbers of the lesson. No widget here; the decimal separator is
// always passed in (the system locale's in the program).
#pragma once

#include <QString>
#include <QStringView>
#include <optional>

namespace segmira {

// Digits are read in every form an Arabic keyboard types them: 0-9, U+0660..U+0669 and U+06F0..U+06F9.

// The text with every digit written as 0-9.
QString Chiffres_Occidentaux(QStringView texte);

// The value of a text: the number the text begins with, written with a decimal point
// ("2.5", "-3", ".5", "1e3"), after leading blanks; 0 when it does not begin with a number.
// A number too large for a double gives an infinity, one too small gives 0.
double Valeur_Texte(QStringView texte);

// The whole text read as a number, blanks around allowed, the decimal separator being
// `separateur` or a point; nothing when the text is not a number (empty, letters, "3a").
std::optional<double> Lire_Nombre(QStringView texte, QStringView separateur);

// A double in the shortest general form: at most 15 significant digits, no trailing zeros
// ("3", "2.5", "0.0001", "1E-05", "1E+15"), with `separateur` as decimal separator.
// An infinity or a not-a-number is written as the platform writes it ("inf", "-inf", "nan").
QString Texte_Nombre(double valeur, QStringView separateur);

} // namespace segmira
