#pragma once

#include <QPointF>
#include <QWidget>

// A straight line drawn on a window between two points given in twips (fraction bars, the strokes
// of a radical sign). It covers only its own bounding box and lets the mouse through.
class Trait : public QWidget {
public:
    Trait(QWidget *parent, const QString &nom, QPointF debut, QPointF fin, int epaisseur);

protected:
    void paintEvent(QPaintEvent *evenement) override;

private:
    QPointF debut_; // in pixels, inside the widget
    QPointF fin_;
    int epaisseur_;
};
