#pragma once

#include <random>

// The one uniform generator of the program: every draw is a real in [0, 1).
class Random {
public:
    virtual ~Random() = default;
    virtual double draw() = 0;
    virtual void seedFromClock() = 0;

    // Whole number in [0, n): floor(n * draw).
    int below(int n) { return static_cast<int>(n * draw()); }
};

class SystemRandom final : public Random {
public:
    SystemRandom();
    double draw() override;
    void seedFromClock() override;

private:
    std::mt19937_64 engine_;
    std::uniform_real_distribution<double> uniform_{0.0, 1.0};
};
