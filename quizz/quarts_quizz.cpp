#include "quizz/quarts_quizz.h"

#include <algorithm>
#include <cmath>

namespace QuartsQuizz {

namespace {
int niveauJouable(int niveau) { return std::clamp(niveau, 1, 4); }
} // namespace

int indexQuestion(double r, int nbQuestions, int niveau)
{
    // floor((r n + n (k - 1)) / 4) = floor((floor(r n) + n (k - 1)) / 4), with floor(r n) exact:
    // a product rounded up to a whole number would otherwise push a draw just below 1 into the
    // next quarter.
    const double produit = r * nbQuestions;
    double entier = std::floor(produit);
    if (std::fma(r, nbQuestions, -entier) < 0)
        entier -= 1;
    const int i = (static_cast<int>(entier) + nbQuestions * (niveauJouable(niveau) - 1)) / 4 + 1;
    return std::clamp(i, 1, std::max(1, nbQuestions));
}

Quart quart(int nbQuestions, int niveau)
{
    const int k = niveauJouable(niveau);
    const int premiere = nbQuestions * (k - 1) / 4 + 1;
    const int derniere = (nbQuestions * k + 3) / 4; // the largest index a draw below 1 reaches
    return {premiere, std::max(premiere, derniere)};
}

QList<int> niveauxDeLaQuestion(int i, int nbQuestions)
{
    QList<int> niveaux;
    for (int k = 1; k <= 4; ++k) {
        const Quart q = quart(nbQuestions, k);
        if (i >= q.premiere && i <= q.derniere)
            niveaux << k;
    }
    return niveaux;
}

} // namespace QuartsQuizz
