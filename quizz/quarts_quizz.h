#pragma once

#include <QList>

// A quiz is played in four consecutive quarters, level 1 on the first, level 4 on the last.
// When the number of pairs is not a multiple of 4, neighbouring quarters share their border.
namespace QuartsQuizz {

// The question drawn for a draw r in [0, 1): floor(r * n / 4 + (n / 4) * (niveau - 1)) + 1,
// divisions exact. A level outside 1..4 plays as the nearest of them; with fewer than one
// pair, question 1.
int indexQuestion(double r, int nbQuestions, int niveau);

struct Quart {
    int premiere;
    int derniere;
};
// The questions a level can draw.
Quart quart(int nbQuestions, int niveau);
// The levels that can draw question i.
QList<int> niveauxDeLaQuestion(int i, int nbQuestions);

} // namespace QuartsQuizz
