#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

struct EtatPartage;

// Judging a quiz answer and recording it for the teacher.
namespace CorrectionQuizz {

inline const QString kCliqueLoupe = QStringLiteral(
    "Clique sur ma loupe, quand ta réponse te semble juste, \npour que je corrige...");
inline const QString kCaseVide = QStringLiteral(
    "Comment veux-tu que je corrige,\ntu n'as pas rempli la première case...");
inline const QString kInvite = QStringLiteral("Utilise ton brouillon si tu veux,\net donne moi le résultat.");

// Right only when the typed text is the expected text character for character: capitals, accents
// and blanks count, nothing is trimmed or converted.
bool juste(const QString &tape, const QString &attendue);

// The explanation of a wrong answer: the question, then what the pupil typed.
QString verdictFaux(const QString &question, const QString &tape);

// The lines a try adds to the answers file: the game's header first when the try belongs to the
// first question of the game, then the question, the answer typed and the verdict.
struct Tentative {
    QString question;
    QString tape;
    QString attendue;
    bool juste = false;
};
QStringList lignesReponses(bool premiereQuestion, const QString &legendeFenetre, const QDateTime &quand,
                           const EtatPartage &etat, const Tentative &tentative);

} // namespace CorrectionQuizz
