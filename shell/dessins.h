#pragma once

#include <QBrush>
#include <QIcon>
#include <QPen>
#include <QPixmap>
#include <QPolygonF>
#include <QRectF>
#include <QSize>

// A transparent picture to paint on, at least 1 x 1 pixel (or `minimum`).
QPixmap toileTransparente(QSize taille, QSize minimum = QSize(1, 1));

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
