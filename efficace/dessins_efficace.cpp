/*
 * Draws the magnifier, the points counter and the speech bubbles of the Efficace windows at the
 * size their labels are given. `cadreCompteur` and `ecranCompteur` are shared with the window,
 * which places `Total` in the same display the drawing paints.
 */
#include "efficace/dessins_efficace.h"

#include "shell/dessins.h"

#include <QPainter>
#include <QPainterPath>

namespace Efficace {

QPixmap dessinLoupe(QSize taille)
{
    QPixmap pixmap = toileTransparente(taille);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = pixmap.width();
    // Only the top 85% is drawn on. The window lays the "Correcteur..." caption over the rest.
    const double h = pixmap.height() * 0.85; // the caption sits under the drawing
    const double rayon = qMin(w, h) * 0.3;
    const QPointF centre(w * 0.42, h * 0.4);
    p.save();
    p.translate(centre);
    // After the 45-degree turn about the centre, the handle lies along the x axis toward the lower
    // right. It starts just past the rim at 1.05 r, and `restore` keeps the glass unturned.
    p.rotate(45);
    p.setPen(QPen(QColor(90, 50, 20), 2));
    p.setBrush(QColor(150, 90, 40));
    p.drawRoundedRect(QRectF(rayon * 1.05, -rayon * 0.16, rayon * 1.3, rayon * 0.32), 4, 4);
    p.restore();
    p.setPen(QPen(QColor(60, 60, 70), qMax(2.0, rayon * 0.14)));
    QRadialGradient verre(centre - QPointF(rayon * 0.3, rayon * 0.3), rayon * 1.2);
    verre.setColorAt(0, QColor(255, 255, 255, 230));
    verre.setColorAt(1, QColor(170, 210, 240, 160));
    p.setBrush(verre);
    p.drawEllipse(centre, rayon, rayon);
    return pixmap;
}

QRect cadreCompteur(QSize taille) { return QRect(QPoint(0, 0), taille).adjusted(3, 3, -3, -3); }

QRect ecranCompteur(QSize taille)
{
    const QRectF cadre = cadreCompteur(taille);
    // Example at 100 x 100 pixels: the frame is (3, 3, 94, 94), and the display is about 14 to 86
    // across and 22 to 61 down. The display loses 12% on each side, 20% at the top and 38% at the
    // bottom.
    return cadre.adjusted(cadre.width() * 0.12, cadre.height() * 0.2, -cadre.width() * 0.12, -cadre.height() * 0.38)
        .toRect();
}

QPixmap dessinCompteur(QSize taille)
{
    QPixmap pixmap = toileTransparente(taille);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF cadre = cadreCompteur(taille);
    QLinearGradient metal(cadre.topLeft(), cadre.bottomLeft());
    metal.setColorAt(0, QColor(230, 230, 240));
    metal.setColorAt(1, QColor(150, 150, 170));
    p.setPen(QPen(QColor(70, 70, 90), 2));
    p.setBrush(metal);
    p.drawRoundedRect(cadre, 10, 10);
    const QRectF ecran = ecranCompteur(taille);
    p.setPen(QPen(QColor(40, 40, 40), 1));
    p.setBrush(QColor(250, 250, 215));
    p.drawRoundedRect(ecran, 4, 4);
    return pixmap;
}

QPixmap dessinBulle(QSize taille, Pointe pointe)
{
    const double w = taille.width();
    const double h = taille.height();
    FormeBulle forme;
    // The lower-left bubble keeps its body in the top 78% and runs its tail down to the bottom
    // edge. The other bubble starts its body 6% down so the tail can reach the top-right corner.
    if (pointe == Pointe::BasGauche) {
        forme.corps = QRectF(2, 2, w - 4, h * 0.78);
        forme.pointe << QPointF(w * 0.18, h * 0.7) << QPointF(w * 0.1, h - 2) << QPointF(w * 0.34, h * 0.7);
    } else {
        forme.corps = QRectF(2, h * 0.06, w - 4, h * 0.94 - 2);
        forme.pointe << QPointF(w * 0.8, h * 0.12) << QPointF(w - 4, 1) << QPointF(w * 0.9, h * 0.14);
    }
    forme.arrondi = 18;
    forme.trait = QPen(QColor(60, 60, 60), 1.5);
    forme.fond = QColor(255, 255, 255, 235);
    return ::dessinBulle(taille, forme);
}

} // namespace Efficace
