#pragma once

#include <QPointF>

class Random;

// How a draw in [0, 1) becomes a step of -10 to 10 twips: the windows do not all round alike.
enum class Arrondi {
    PartieEntiere, // the integer part of 21 × draw − 10 (toward zero)
    Plancher,      // floor(21 × draw − 10)
};

// The jump of a picture that the mouse touches: two draws, across then down, in twips.
QPointF secousse(Random &hasard, Arrondi arrondi);
