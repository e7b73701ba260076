#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>

// A transparent picture to paint on, at least 1 x 1 pixel (or `minimum`).
QPixmap toileTransparente(QSize taille, QSize minimum = QSize(1, 1));

// The main window's decorations and the program icon, drawn by the program itself.
QPixmap dessinArdoise(QSize taille); // a small slate with a sum on it
QPixmap dessinEquerre(QSize taille); // a set square and a pencil
QIcon iconeChiffrix();
