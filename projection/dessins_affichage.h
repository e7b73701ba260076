#pragma once

#include <QPixmap>
#include <QSize>

// The projection's two decorations, drawn by the program for a black background.
QPixmap dessinTortue(QSize taille); // a turtle looking to the right
QPixmap dessinBulle(QSize taille);  // a speech bubble whose tail points down to the left
