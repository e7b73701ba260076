#include "shell/platform/random.h"

#include <QDateTime>

SystemRandom::SystemRandom() { seedFromClock(); }

double SystemRandom::draw()
{
    double value = uniform_(engine_);
    return value < 1.0 ? value : 0.0;
}

void SystemRandom::seedFromClock() { engine_.seed(static_cast<std::uint64_t>(QDateTime::currentMSecsSinceEpoch())); }
