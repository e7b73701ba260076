/*
 * Converts twips to pixels as twips × scale × DPI / 1440, rounded, with a non-positive DPI or
 * scale replaced by 96 or 1. For example, 1440 twips at 96 DPI and a scale of 1.5 give 1440 × 1.5
 * × 96 / 1440 = 144 pixels.
 */
#include "segmira/twips.h"

#include <QWidget>
#include <QtMath>

namespace segmira {

namespace {
constexpr double Twips_Par_Pouce = 1440.0;
}

Twips::Twips(double dpiX, double dpiY, double echelle)
    : dpiX_(dpiX > 0 ? dpiX : 96.0), dpiY_(dpiY > 0 ? dpiY : 96.0), echelle_(echelle > 0 ? echelle : 1.0)
{
}

Twips Twips::of(const QWidget *widget, double echelle)
{
    return Twips(widget->logicalDpiX(), widget->logicalDpiY(), echelle);
}

int Twips::x(int twips) const { return qRound(twips * echelle_ * dpiX_ / Twips_Par_Pouce); }

int Twips::y(int twips) const { return qRound(twips * echelle_ * dpiY_ / Twips_Par_Pouce); }

QPoint Twips::point(QPoint twips) const { return {x(twips.x()), y(twips.y())}; }

QSize Twips::size(QSize twips) const { return {x(twips.width()), y(twips.height())}; }

QRect Twips::rect(const QRect &twips) const { return rect(twips.left(), twips.top(), twips.width(), twips.height()); }

// Width and height are converted on their own, so the right edge can differ by a pixel from
// converting left + width as a whole.
QRect Twips::rect(int left, int top, int width, int height) const { return {x(left), y(top), x(width), y(height)}; }

// A point is 1/72 inch and only the vertical DPI is used here, without the scale: 12 pt at 96 DPI
// gives 16 px.
double Twips::pointsToPixels(double points) const { return points * dpiY_ / 72.0; }

} // namespace segmira
