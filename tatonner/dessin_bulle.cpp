#include "tatonner/dessin_bulle.h"

#include "shell/dessins.h"

#include <QPainter>
#include <QPainterPath>

namespace Tatonner {

QPixmap dessinBulle(QSize taille)
{
    QPixmap pixmap = toileTransparente(taille);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = pixmap.width();
    const double h = pixmap.height();
    const QRectF corps(w * 0.04, 1, w * 0.96 - 2, h * 0.86);
    QPainterPath bulle;
    bulle.addRoundedRect(corps, h * 0.3, h * 0.3);
    QPainterPath queue;
    queue.moveTo(w * 0.10, corps.bottom() - 4);
    queue.lineTo(1, h - 1);
    queue.lineTo(w * 0.22, corps.bottom() - 4);
    queue.closeSubpath();
    p.setPen(QPen(QColor(90, 90, 90), 1.5));
    p.setBrush(Qt::white);
    p.drawPath(bulle.united(queue));
    return pixmap;
}

} // namespace Tatonner
