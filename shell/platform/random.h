#pragma once

#include <cstdint>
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

// A generator whose draws depend on its seed alone: the same seed gives the same sequence on every
// PC (std::mt19937_64 and the conversion below are exactly specified), so a worksheet drawn from
// its number can be drawn again.
class SeededRandom final : public Random {
public:
    explicit SeededRandom(std::uint64_t seed) : engine_(seed) {}
    double draw() override;
    void seedFromClock() override {} // the seed is the point: the windows' re-seeding leaves it

private:
    std::mt19937_64 engine_;
};
