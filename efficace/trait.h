#pragma once

#include <QPointF>
#include <QWidget>

// A straight line drawn on a window between two points given in twips (fraction bars, the strokes
// of a radical sign). It covers only its own bounding box and lets the mouse through.
class Trait : public QWidget {
public:
    Trait(QWidget *parent, const QString &nom, QPointF debut, QPointF fin, int epaisseur);

protected:
    bool event(QEvent *evenement) override;
    void paintEvent(QPaintEvent *evenement) override;

private:
    // Its box around the two points at the present scale.
    void placerTrait();

    QPointF debutTwips_;
    QPointF finTwips_;
    QPointF debut_; // in pixels, inside the widget
    QPointF fin_;
    int epaisseur_;
};
