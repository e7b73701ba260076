/*
 * Sets the bubble's proportions from the requested size, then hands the drawing to the
 * global-namespace dessinBulle.
 */
#include "tatonner/dessin_bulle.h"

#include "shell/dessins.h"

#include <QPainter>
#include <QPainterPath>

namespace Tatonner {

QPixmap dessinBulle(QSize taille)
{
    const double w = taille.width();
    const double h = taille.height();
    FormeBulle forme;
    // For 200×100 the body is 190×86 at (8, 1), with rounding 30, and the tail runs from (20, 83)
    // down to (1, 99) and back to (44, 83).
    forme.corps = QRectF(w * 0.04, 1, w * 0.96 - 2, h * 0.86);
    forme.arrondi = h * 0.3;
    forme.pointe << QPointF(w * 0.10, forme.corps.bottom() - 4) << QPointF(1, h - 1)
                 << QPointF(w * 0.22, forme.corps.bottom() - 4);
    forme.trait = QPen(QColor(90, 90, 90), 1.5);
    forme.fond = Qt::white;
    return ::dessinBulle(taille, forme);
}

} // namespace Tatonner
