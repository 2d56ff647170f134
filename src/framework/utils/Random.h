#pragma once

#include <cstdint>

// The one seedable source of random numbers of the game: tests and the scripted player fix the seed so that a
// run is the same every time.
class Random {
public:
    static void seed(uint32_t seed);
    // Uniform in [0, 1).
    static double next();
    // A whole number from 0 to n - 1; 0 when n is not above 0.
    static int below(int n);
};
