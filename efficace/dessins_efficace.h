#pragma once

#include <QRect>

#include <QPixmap>
#include <QSize>

// Pictures of the Efficace and quiz windows, drawn by the program itself.
namespace Efficace {

QPixmap dessinLoupe(QSize taille);    // the corrector's magnifier
QPixmap dessinCompteur(QSize taille); // the points counter behind `Total`
QRect ecranCompteur(QSize taille);    // the counter's display, where `Total` stands
QRect cadreCompteur(QSize taille);    // the counter's metal frame
// A speech bubble filling the upper part of the box, its tail towards the lower left corner
// (the counter) or the upper right corner (the magnifier).
enum class Pointe { BasGauche, HautDroite };
QPixmap dessinBulle(QSize taille, Pointe pointe);

} // namespace Efficace
