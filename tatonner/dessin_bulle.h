#pragma once

#include <QPixmap>
#include <QSize>

// The speech bubble behind the computer's answers, its tail pointing down to the left.
QPixmap dessinBulle(QSize taille);
