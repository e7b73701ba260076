#pragma once

#include <QBrush>
#include <QIcon>
#include <QPen>
#include <QPixmap>
#include <QPolygonF>
#include <QRectF>
#include <QSize>

#include <functional>

class QLabel;

// A transparent picture to paint on, at least 1 x 1 pixel (or `minimum`).
QPixmap toileTransparente(QSize taille, QSize minimum = QSize(1, 1));

// Gives `image` the picture `dessin` draws at its size, now and each time its size changes (a
// change of the pupil's text size), so that the picture is drawn sharp rather than stretched.
void dessinerALaTaille(QLabel *image, std::function<QPixmap(QSize)> dessin);

// The main window's decorations and the program icon, drawn by the program itself.
QPixmap dessinArdoise(QSize taille); // a small slate with a sum on it
QPixmap dessinEquerre(QSize taille); // a set square and a pencil
QIcon iconeChiffrix();

// A speech bubble: a rounded body and a three-point tail drawn as one outline.
struct FormeBulle {
    QRectF corps;
    double arrondi = 0; // corner radius
    QPolygonF pointe;   // the tail's three corners
    QPen trait;
    QBrush fond;
};
QPixmap dessinBulle(QSize taille, const FormeBulle &forme);
