/*
 * Draws the three verdict pictures of the Rapide window at any requested size, each on a fresh
 * transparent canvas from toileTransparente with antialiasing on. Each function asks carre for a
 * centred square inside the canvas, then places its shapes as fractions of that square and scales
 * its pen widths to it. This keeps a picture's proportions at every size, and minimum pen widths
 * keep small pictures readable. The functions share no state, and each returns its own pixmap.
 */
#include "rapide/dessins_rapide.h"

#include "shell/dessins.h"

#include <QPainter>
#include <QPainterPath>

namespace {

// Returns the largest square centred in the pixmap that leaves 2 px free on each side. For a 40 by
// 30 pixmap, the side is min(40, 30) - 4 = 26 and the corner is at ((40 - 26) / 2, (30 - 26) / 2)
// = (7, 2).
QRectF carre(const QPixmap &pixmap)
{
    const double cote = qMin(pixmap.width(), pixmap.height()) - 4;
    return QRectF((pixmap.width() - cote) / 2, (pixmap.height() - cote) / 2, cote, cote);
}

} // namespace

QPixmap dessinGagne(QSize taille)
{
    QPixmap pixmap = toileTransparente(taille, QSize(8, 8));
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF c = carre(pixmap);
    p.setPen(QPen(QColor(20, 110, 40), 2));
    p.setBrush(QColor(200, 240, 200));
    p.drawEllipse(c);
    QPainterPath coche;
    coche.moveTo(c.left() + c.width() * 0.22, c.top() + c.height() * 0.52);
    coche.lineTo(c.left() + c.width() * 0.43, c.top() + c.height() * 0.74);
    coche.lineTo(c.left() + c.width() * 0.80, c.top() + c.height() * 0.28);
    // The tick's pen grows with the badge: a 54-pixel square gives 54 / 9 = 6, but the width never
    // drops below 3. Round caps and joins soften the two strokes where they meet.
    p.setPen(QPen(QColor(20, 150, 40), qMax(3.0, c.width() / 9), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(coche);
    return pixmap;
}

QPixmap dessinPerdu(QSize taille)
{
    QPixmap pixmap = toileTransparente(taille, QSize(8, 8));
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // The cross uses a square shrunk by a further 4 px on each side, so the round caps of its
    // thick pen stay further from the pixmap's edge.
    const QRectF c = carre(pixmap).adjusted(4, 4, -4, -4);
    p.setPen(QPen(QColor(200, 20, 20), qMax(4.0, c.width() / 7), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c.topLeft(), c.bottomRight());
    p.drawLine(c.topRight(), c.bottomLeft());
    return pixmap;
}

QPixmap dessinTropTard(QSize taille)
{
    QPixmap pixmap = toileTransparente(taille, QSize(8, 8));
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF c = carre(pixmap);
    // g and d are the glass's sides, each 22% of the square in from an edge. haut and bas are 12%
    // from the top and the bottom, and col is the waist at mid-height.
    const double g = c.left() + c.width() * 0.22;
    const double d = c.right() - c.width() * 0.22;
    const double milieu = c.center().x();
    const double haut = c.top() + c.height() * 0.12;
    const double bas = c.bottom() - c.height() * 0.12;
    const double col = c.center().y();

    QPainterPath verre;
    verre.moveTo(g, haut);
    verre.lineTo(d, haut);
    // The waist narrows to 8% of the square's width around the centre, so the outline forms two
    // triangles touching near their tips.
    verre.lineTo(milieu + c.width() * 0.04, col);
    verre.lineTo(d, bas);
    verre.lineTo(g, bas);
    verre.lineTo(milieu - c.width() * 0.04, col);
    verre.closeSubpath();
    p.setPen(QPen(QColor(60, 60, 90), 1.5));
    p.setBrush(QColor(225, 235, 250));
    p.drawPath(verre);

    // All the sand lies at the bottom: the time is up.
    QPainterPath sable;
    // The sand heap's apex sits at the centre line, 22% of the square's height above the bottom.
    // Its base lies 1 px above the bottom and 2 px inside each side, so it stays within the
    // glass's outline.
    sable.moveTo(milieu, bas - c.height() * 0.22);
    sable.lineTo(d - 2, bas - 1);
    sable.lineTo(g + 2, bas - 1);
    sable.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(230, 180, 60));
    p.drawPath(sable);

    // The top and bottom bars run 3 px past the glass on each side. They are drawn last so they
    // cover the glass's flat ends.
    p.setPen(QPen(QColor(120, 70, 20), qMax(3.0, c.height() / 14), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(g - 3, haut), QPointF(d + 3, haut));
    p.drawLine(QPointF(g - 3, bas), QPointF(d + 3, bas));
    return pixmap;
}
