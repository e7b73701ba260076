// Positions and sizes of the lesson are given in twips (1440 per inch); the one conversion to
// pixels at the screen's logical DPI (15 twips per pixel at 96 DPI), times the pupil's text size.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace segmira {

class Twips {
public:
    explicit Twips(double dpiX = 96.0, double dpiY = 96.0, double echelle = 1.0);
    // The logical DPI of the screen the widget is on; `echelle`: 1.5 for a text of 150 %.
    static Twips of(const QWidget *widget, double echelle = 1.0);

    int x(int twips) const; // a horizontal length or position, in pixels
    int y(int twips) const; // a vertical one
    QPoint point(QPoint twips) const;
    QSize size(QSize twips) const;
    QRect rect(const QRect &twips) const; // left, top, width and height each converted
    QRect rect(int left, int top, int width, int height) const;
    double pointsToPixels(double points) const;

    double dpiX() const { return dpiX_; }
    double dpiY() const { return dpiY_; }
    double echelle() const { return echelle_; }

private:
    double dpiX_;
    double dpiY_;
    double echelle_;
};

} // namespace segmira
