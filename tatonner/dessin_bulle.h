#pragma once

#include <QPixmap>
#include <QSize>

namespace Tatonner {

// The speech bubble behind the computer's answers, its tail pointing down to the left.
QPixmap dessinBulle(QSize taille);

} // namespace Tatonner
