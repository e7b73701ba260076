#pragma once

#include "shell/platform/textfiles.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

// What the teachers' checks of a quiz file and of interros.txt have in common: how the report
// shows a text, and the problems of the file as a whole.
namespace VerificationFichiers {

// One problem of the file, at the line where it starts. A blocking problem means the program
// cannot use the file as the teacher meant it.
struct Probleme {
    int ligne = 0;
    QString texte;
    bool bloquant = false;
};

// "Fichier lu en UTF-8." and the like.
QString phraseEncodage(TextFiles::TeacherEncoding encodage);

// A text as the report shows it, never raw to the teacher's terminal: line ends become " ↵ ",
// every other control or invisible character becomes its code, as "[U+001B]".
QString visible(const QString &texte);

// "Attention, ligne 12 : " + texte (no line when `ligne` is 0).
QString attention(int ligne, const QString &texte);

// « texte », as the reports quote what they read.
QString guillemets(const QString &texte);
// "1 paire", "3 paires": the count with its word.
QString pluriel(int n, const QString &singulier, const QString &pluriel);

// The characters of `texte` that a pupil cannot type on a French keyboard (typographic quotes and
// apostrophes, special blanks, control characters...), each named once, as "« ’ » [U+2019]".
QStringList intapables(const QString &texte);
// The control and invisible characters of `texte`, each named once.
QStringList invisibles(const QString &texte);

// A text that reads as a number alone: "9", "-3", "2.5" or "2,5".
bool estNombreSeul(const QString &texte);
// A text that ends like a question (by "?", ":", "=", "..." or "…").
std::optional<QString> finDeQuestion(const QString &texte);

// A file that is no text at all (it holds zero bytes: an image, a word processor's document, or
// UTF-16): nothing in it is worth showing.
std::optional<Probleme> pasUnFichierTexte(const QByteArray &octets);

// The problems of a text file as a whole, from its bytes and its decoded text: lines in two
// encodings, a spreadsheet export separated by semicolons.
QList<Probleme> problemesDuFichier(const QByteArray &octets, const QString &texte);

} // namespace VerificationFichiers
