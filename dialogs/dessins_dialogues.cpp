/*
 * Paints the dialogs' small pictures with QPainter on canvases from toileTransparente. Each shape
 * is placed by fractions of the requested size, so any size gives the same drawing. fontEnfant
 * gives the font for the three drawings that write text.
 */
#include "dialogs/dessins_dialogues.h"

#include "shell/dessins.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

namespace {

QFont fontEnfant(double pixels, bool gras)
{
    QFont f(QStringLiteral("Comic Neue"));
    // The pixel size never goes below 6, so a tiny picture still gets a usable font.
    f.setPixelSize(qMax(6, static_cast<int>(pixels)));
    f.setBold(gras);
    return f;
}

} // namespace

QPixmap dessinEtiquetteNom(QSize taille)
{
    QPixmap pixmap = toileTransparente(taille);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = pixmap.width();
    const double h = pixmap.height();
    // Margins of 6 % left and right and 18 % top and bottom: a 100 × 50 picture gives a badge at
    // (6, 9) of 88 × 32.
    const QRectF badge(w * 0.06, h * 0.18, w * 0.88, h * 0.64);
    p.setPen(QPen(QColor(180, 30, 30), 2));
    p.setBrush(Qt::white);
    p.drawRoundedRect(badge, 6, 6);
    // The top 38 % of the badge, rounded on all four corners, painted over the white body.
    const QRectF bandeau(badge.left(), badge.top(), badge.width(), badge.height() * 0.38);
    QPainterPath haut;
    haut.addRoundedRect(bandeau, 6, 6);
    p.fillPath(haut, QColor(200, 40, 40));
    // The greeting's text is 42 % of the band's height.
    p.setFont(fontEnfant(bandeau.height() * 0.42, true));
    p.setPen(Qt::white);
    p.drawText(bandeau, Qt::AlignCenter, QStringLiteral("Bonjour !"));
    p.setPen(QPen(QColor(40, 60, 160), 2));
    // The signature runs 22 % of the badge's height above its bottom.
    const double y = badge.bottom() - badge.height() * 0.22;
    QPainterPath signature;
    // Two cubic curves, from 10 % of the width inside the left edge, through the badge's centre,
    // to 10 % inside the right edge; control points above and below the line make the wave.
    signature.moveTo(badge.left() + w * 0.1, y);
    signature.cubicTo(badge.left() + w * 0.25, y - h * 0.12, badge.left() + w * 0.35, y + h * 0.08, badge.center().x(),
                      y);
    signature.cubicTo(badge.center().x() + w * 0.1, y - h * 0.08, badge.right() - w * 0.2, y + h * 0.06,
                      badge.right() - w * 0.1, y - h * 0.04);
    // No brush, or the area enclosed by the curve would be filled.
    p.setBrush(Qt::NoBrush);
    p.drawPath(signature);
    return pixmap;
}

QPixmap dessinPostIt(QSize taille)
{
    QPixmap pixmap = toileTransparente(taille);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = pixmap.width();
    const double h = pixmap.height();
    QPainterPath feuille;
    // Coordinates 1 and w - 1 keep the one-pixel outline inside the picture.
    feuille.moveTo(1, 1);
    feuille.lineTo(w - 1, 1);
    // The outline cuts the bottom-right corner along a diagonal, from 72 % of the height on the
    // right edge to 72 % of the width on the bottom edge.
    feuille.lineTo(w - 1, h * 0.72);
    feuille.lineTo(w * 0.72, h - 1);
    feuille.lineTo(1, h - 1);
    feuille.closeSubpath();
    p.setPen(QPen(QColor(190, 160, 20), 1));
    p.setBrush(QColor(255, 236, 110));
    p.drawPath(feuille);
    // The triangle filling the cut, in a darker yellow, draws the folded corner.
    QPainterPath coin;
    coin.moveTo(w - 1, h * 0.72);
    coin.lineTo(w * 0.72, h * 0.72);
    coin.lineTo(w * 0.72, h - 1);
    coin.closeSubpath();
    p.setBrush(QColor(230, 200, 60));
    p.drawPath(coin);
    p.setPen(QPen(QColor(120, 120, 200), 1));
    // Three lines at 25 %, 45 % and 65 % of the height (0.2 × i + 0.05), from 15 % to 70 % of the
    // width.
    for (int i = 1; i <= 3; ++i)
        p.drawLine(QPointF(w * 0.15, h * 0.2 * i + h * 0.05), QPointF(w * 0.7, h * 0.2 * i + h * 0.05));
    return pixmap;
}

QPixmap dessinLogoEquipe(QSize taille)
{
    QPixmap pixmap = toileTransparente(taille);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = pixmap.width();
    const double h = pixmap.height();
    // The badge keeps to the left of its box, whose right part lies under the window's title.
    const QRectF cadre(1, h * 0.1, w * 0.72, h * 0.8);
    p.setPen(QPen(QColor(30, 80, 160), 2));
    p.setBrush(QColor(225, 238, 255));
    p.drawRoundedRect(cadre, cadre.height() * 0.3, cadre.height() * 0.3);
    // The smaller of half the frame's height and its width divided by 4.6, so the word stays
    // inside a narrow frame.
    p.setFont(fontEnfant(qMin(cadre.height() * 0.5, cadre.width() / 4.6), true));
    p.setPen(QColor(230, 90, 40));
    p.drawText(cadre, Qt::AlignCenter, QStringLiteral("Chiffrix"));
    return pixmap;
}

QPixmap dessinAmpoule(QSize taille)
{
    QPixmap pixmap = toileTransparente(taille);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = pixmap.width();
    const double h = pixmap.height();
    // The globe's diameter is 62 % of the height and it is placed from the height alone, so it
    // stays round whatever the width.
    const double d = h * 0.62;
    const QRectF globe(h * 0.1, h * 0.06, d, d);
    p.setPen(QPen(QColor(170, 130, 0), 1));
    p.setBrush(QColor(255, 230, 80));
    p.drawEllipse(globe);
    p.setBrush(QColor(150, 150, 150));
    // The base is 44 % of the globe's width, centred below it, overlapping it by one pixel, and 26
    // % of the height tall.
    p.drawRect(QRectF(globe.center().x() - d * 0.22, globe.bottom() - 1, d * 0.44, h * 0.26));
    p.setFont(fontEnfant(h * 0.5, true));
    p.setPen(QColor(40, 60, 160));
    // The formula takes the space right of the globe, after a gap of 15 % of the height.
    p.drawText(QRectF(globe.right() + h * 0.15, 0, w - globe.right() - h * 0.15, h), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("2 x 3 = 6"));
    return pixmap;
}
