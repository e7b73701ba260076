/*
 * Draws the cross itself instead of leaving it to QLabel. It moves the text so that the centre of
 * the glyph's tight ink box lands on croix_ plus half a pixel, which is the centre of that pixel
 * rather than its corner.
 */
#include "segmira/marqueur.h"

#include "segmira/textes.h"

#include <QFontMetricsF>
#include <QPainter>

namespace segmira {

Marqueur::Marqueur(int x, int y, QPoint croix, QWidget *parent)
    : QLabel(textes::Croix, parent), x_(x), y_(y), croix_(croix)
{
    setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setObjectName(QStringLiteral("Marqueur_%1_%2").arg(x).arg(y));
}

void Marqueur::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(font());
    painter.setPen(palette().color(foregroundRole()));
    const QRectF ink = QFontMetricsF(font()).tightBoundingRect(text());
    painter.drawText(QPointF(croix_) + QPointF(0.5, 0.5) - ink.center(), text());
}

} // namespace segmira
