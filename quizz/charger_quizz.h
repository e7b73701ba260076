#pragma once

#include "shell/platform/textfiles.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <optional>
#include <vector>

// One item of a quiz file: a text, or a number when the file wrote it unquoted with a full stop.
// An empty item is the empty text.
class ValeurQuizz {
public:
    ValeurQuizz() = default;
    static ValeurQuizz texte(QString texte);
    static ValeurQuizz nombre(double valeur);

    bool estNombre() const { return nombre_.has_value(); }
    bool estVide() const { return !estNombre() && texte_.isEmpty(); }
    // As shown to the pupil and compared with the answer: a number in the general form with
    // the user's decimal separator (0.5 -> "0,5", 007 -> "7").
    QString enTexte(QChar separateur) const;

private:
    QString texte_;
    std::optional<double> nombre_;
};

// A loaded quiz. Entry i of each list holds question i and its answer, from 1 to Nb_Questions;
// entry 0 is never used and the entries after Nb_Questions are empty.
struct Quizz {
    static constexpr int kMaxPaires = 1000;

    std::vector<ValeurQuizz> Liste_Questions = std::vector<ValeurQuizz>(kMaxPaires + 1);
    std::vector<ValeurQuizz> Liste_Reponses = std::vector<ValeurQuizz>(kMaxPaires + 1);
    qint16 Nb_Questions = 0;

    // What the reading left aside, for the teachers' check.
    std::optional<ValeurQuizz> questionSansReponse; // a last question with no answer after it
    bool tronque = false;                           // more than kMaxPaires pairs: the rest is ignored
};

class Random;
// A question drawn from the quarter of `niveau` (one draw): its index in the quiz's lists.
std::size_t tirerQuestionQuizz(Random &hasard, const Quizz &quizz, int niveau);

// One item as the file wrote it, with what the teachers' check shows about it.
struct ElementQuizz {
    ValeurQuizz valeur;
    int ligne = 1;                  // the line where the item starts
    QString texteIgnore;            // what followed the closing quote and was dropped
    bool guillemetNonFerme = false; // the opening quote is never closed: the item runs to the end
};

struct PaireLue {
    ElementQuizz question;
    ElementQuizz reponse;
};

// The whole reading of a quiz file, item by item.
struct LectureQuizz {
    std::vector<PaireLue> paires;                    // at most Quizz::kMaxPaires
    std::optional<ElementQuizz> questionSansReponse; // a last question with no answer after it
    bool tronque = false;                            // more pairs than kMaxPaires...
    int ligneSuiteIgnoree = 0;                       // ...and the line where the ignored part starts
    TextFiles::TeacherEncoding encodage = TextFiles::TeacherEncoding::Ascii;
};

// Reads the comma-delimited sequential format, in UTF-8 or Windows-1252 as TextFiles decides
// for teachers' files:
// - an item ends at a comma or at the end of its line (CR LF, a lone CR or a lone LF); an empty
//   line, or nothing between two commas, is an empty item;
// - blanks before an item are skipped, and so are blanks at the end of an unquoted item;
// - an item that begins with a double quote runs to the next double quote (or to the end of the
//   file), commas and line ends included; what follows the closing quote up to the next comma
//   or line end is dropped;
// - an unquoted item that reads whole as a number with a full stop (sign, digits, fraction,
//   exponent) is held as that number;
// - an item is cut after TextFiles::kMaxFieldChars characters;
// - items are taken in pairs, question then answer, at most kMaxPaires pairs.
LectureQuizz lireElementsQuizz(const QByteArray &octets);
Quizz lireQuizz(const QByteArray &octets);

// The largest quiz file read: a thousand pairs of long questions fit easily; anything larger
// (a link to /dev/zero, a binary file) is not a quiz and is not read at all.
inline constexpr qint64 kOctetsMaxiQuizz = 4 * 1024 * 1024;

// The bytes of a quiz file of the working directory (name looked up without regard to case),
// read as the loader reads them.
bool lireOctetsQuizz(const QString &nomFichier, QByteArray &octets);

// The quiz file of the working directory (name looked up without regard to case).
// A file that cannot be read (missing, not a regular file, too large) is an empty quiz;
// `lisible` tells which.
Quizz lireFichierQuizz(const QString &nomFichier, bool *lisible = nullptr);
