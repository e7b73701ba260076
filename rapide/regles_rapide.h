#pragma once

#include <QChar>
#include <QColor>
#include <QString>

// The rules of the Rapide game that need no window: reading an answer, judging it, praising
// its speed, scoring a duel and giving the verdict of a game.
namespace Rapide {

inline constexpr int kNbQuestions = 20;

// The expected answer as it is judged: a number whose general form is longer than 10 characters
// is kept to 4 decimals.
double attenduJuge(double attendu, QChar separateur);

// The answer typed, read with "." as separator: blanks ignored, reading stops at the first other
// character, nothing readable gives 0.
double lireReponse(const QString &texte);
bool estJuste(double reponse, double attendu);

// Mean time after one more answer of `temps` seconds for question number `nbRep`.
double nouvelleMoyenne(double moyenne, int nbRep, double temps);

// Praise of a right answer found in `temps` seconds with `delai` seconds allowed.
QString felicitation(double temps, int delai);

// "Non, la réponse était" and the question with its answer.
QString messageFaux(const QString &nb1, const QString &operation, const QString &nb2, double attendu,
                    const QString &texteUnite, QChar separateur);
// What a screen reader says of a new question: "Question 3 : 7 x 8".
QString annonceQuestion(int numero, const QString &nb1, const QString &operation, const QString &nb2,
                        const QString &unite);
QString messageTropTard(double attendu);

// A duel question: options are numbered 10 x player + choice (choice 1..4).
struct Duel {
    int joueurPremier = 0;
    int joueurSecond = 0;
    bool premierJuste = false;
    bool secondJuste = false;
    int pointsPremier = 0;
    int pointsSecond = 0;
    QString finPremier; // " : Juste + 2 points" ...
    QString finSecond;
};
Duel noterDuel(int premierChoix, int secondChoix, int bonneProposition);
QString messageDuel(const Duel &duel, const QString &nomPremier, const QString &nomSecond);

// Verdict bands of a game of twenty questions.
QColor couleurVerdict(int justes);
// One player: the message that addresses the pupil (n as written in its label).
QString verdictUnJoueur(int justes, const QString &texteJustes, const QString &professeur);
// Duel: what follows the score of player 1 or 2.
QString verdictDuel(int joueur, int justes);

} // namespace Rapide
