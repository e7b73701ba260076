#include "shell/platform/random.h"

#include <QDateTime>

SystemRandom::SystemRandom() { seedFromClock(); }

double SystemRandom::draw()
{
    double value = uniform_(engine_);
    return value < 1.0 ? value : 0.0;
}

void SystemRandom::seedFromClock() { engine_.seed(static_cast<std::uint64_t>(QDateTime::currentMSecsSinceEpoch())); }

// The top 53 bits of one engine output: uniform in [0, 1) and identical everywhere, unlike
// std::uniform_real_distribution whose algorithm each library chooses.
double SeededRandom::draw() { return static_cast<double>(engine_() >> 11) * 0x1.0p-53; }
