// How a pupil wants the lesson shown, chosen on the command line: larger text (windows, drawings
// and fonts alike), spaced words, and strong contrast (white on black).
#pragma once

namespace segmira {

struct Apparence {
    int pourcent = 100; // 100, 125, 150 or 200
    bool espace = false;
    bool contraste = false;

    double echelle() const { return pourcent / 100.0; }
    bool operator==(const Apparence &) const = default;
};

} // namespace segmira
