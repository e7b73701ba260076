#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>

// The main window's decorations and the program icon, drawn by the program itself.
QPixmap dessinArdoise(QSize taille);  // a small slate with a sum on it
QPixmap dessinEquerre(QSize taille);  // a set square and a pencil
QIcon iconeChiffrix();
