#pragma once

#include <QPixmap>
#include <QSize>

// Pictures of the Efficace and quiz windows, drawn by the program itself.
namespace Efficace {

QPixmap dessinLoupe(QSize taille);     // the corrector's magnifier
QPixmap dessinCompteur(QSize taille);  // the points counter behind `Total`
// A speech bubble filling the upper part of the box, its tail towards the lower left corner
// (the counter) or the upper right corner (the magnifier).
enum class Pointe { BasGauche, HautDroite };
QPixmap dessinBulle(QSize taille, Pointe pointe);

} // namespace Efficace
