/*
 * Paints the two decorations into transparent pixmaps of the requested size. The turtle is drawn
 * on a fixed grid scaled to the box. The bubble is a shape measured in the box's own pixels and
 * handed to the shared bubble painter.
 */
#include "projection/dessins_affichage.h"

#include "shell/dessins.h"

#include <QPainter>
#include <QPainterPath>

QPixmap dessinTortue(QSize taille)
{
    QPixmap toile = toileTransparente(taille);
    QPainter p(&toile);
    p.setRenderHint(QPainter::Antialiasing);
    // Drawn on a 100 x 60 grid, scaled to the box.
    p.scale(toile.width() / 100.0, toile.height() / 60.0);

    const QColor peau(120, 190, 80);
    p.setPen(QPen(QColor(40, 90, 30), 1.5));
    p.setBrush(peau);
    for (double x : {22.0, 38.0, 58.0, 72.0})
        p.drawRoundedRect(QRectF(x, 40, 9, 14), 4, 4);                            // legs
    p.drawEllipse(QRectF(74, 22, 20, 16));                                        // head
    p.drawPolygon(QPolygonF({QPointF(14, 40), QPointF(4, 46), QPointF(16, 44)})); // tail

    p.setBrush(QColor(150, 100, 40));
    // Qt counts angles in sixteenths of a degree, so this chord from 0 to 180 degrees keeps only
    // the upper half of the ellipse. Its centre is at y = 6 + 64/2 = 38, so the shell's flat side
    // lies on the line drawn just below.
    p.drawChord(QRectF(12, 6, 70, 64), 0, 180 * 16); // shell
    p.setPen(QPen(QColor(90, 55, 20), 1.5));
    p.drawLine(QPointF(12, 38), QPointF(82, 38));
    for (double x : {30.0, 47.0, 64.0})
        p.drawLine(QPointF(x, 12), QPointF(x, 38));
    p.drawLine(QPointF(16, 24), QPointF(78, 24));

    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(87, 28), 2, 2); // eye
    return toile;
}

QPixmap dessinBulle(QSize taille)
{
    const double w = taille.width();
    const double h = taille.height();
    const double marge = 3;
    FormeBulle forme;
    forme.corps = QRectF(w * 0.08, marge, w * 0.92 - marge, h * 0.8);
    forme.arrondi = h * 0.25;
    // The tail's base points lie inside the lower left of the body, and its tip sits in the
    // bottom-left corner, inset by the margin.
    forme.pointe << QPointF(w * 0.10, h * 0.45) << QPointF(marge, h - marge) << QPointF(w * 0.18, h * 0.72);
    forme.trait = QPen(QColor(0, 128, 255), 3);
    forme.fond = QColor(0, 0, 80);
    return ::dessinBulle(taille, forme);
}
