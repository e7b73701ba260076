#pragma once

#include <QPixmap>
#include <QSize>

// The verdict pictures of the Rapide window, drawn by the program itself.
QPixmap dessinGagne(QSize taille);    // a green tick in a round badge
QPixmap dessinPerdu(QSize taille);    // a red cross
QPixmap dessinTropTard(QSize taille); // an hourglass with its sand run out
