/*
 * Turns two random draws into a picture's jump, each mapped to a whole step by the window's chosen
 * rounding.
 */
#include "shell/secousse.h"

#include "shell/platform/random.h"

#include <cmath>

namespace {

double pas(double tirage, Arrondi arrondi)
{
    const double brut = 21 * tirage - 10;
    // A draw of 0.3 gives -3.7, which floor makes -4 and truncation makes -3.
    return arrondi == Arrondi::Plancher ? std::floor(brut) : static_cast<double>(static_cast<int>(brut));
}

} // namespace

QPointF secousse(Random &hasard, Arrondi arrondi)
{
    const double dx = pas(hasard.draw(), arrondi);
    const double dy = pas(hasard.draw(), arrondi);
    return {dx, dy};
}
