#pragma once

#include "support/test_context.h"

#include <QMetaType>

#include <functional>

class QWidget;

// How a table of window tests makes each window, in the test's context.
using Fabrique = std::function<QWidget *(TestContext &)>;
Q_DECLARE_METATYPE(Fabrique)

// The window of module `numero`'s family, launched into that module (the quiz on "essai.qiz").
Fabrique fenetreDuModule(int numero);
// The Rapide window for a duel of Léa and Tom, launched into module 11.
Fabrique rapideEnDuel();
