/*
 * Draws every number from one shared Mersenne Twister with a fixed starting seed, so a run that
 * never calls seed repeats as well.
 */
#include "framework/utils/Random.h"

#include <random>

namespace {
std::mt19937& engine() {
    static std::mt19937 e(20261231u);
    return e;
}
} // namespace

void Random::seed(uint32_t seed) {
    engine().seed(seed);
}

double Random::next() {
    // 53 random bits, so the result never rounds up to 1.
    uint64_t hi = engine()() >> 5, lo = engine()() >> 6;
    return (static_cast<double>(hi) * 67108864.0 + static_cast<double>(lo)) / 9007199254740992.0;
}

int Random::below(int n) {
    if (n <= 0) return 0;
    // With n = 6, a draw of 0.5 gives 3.
    int r = static_cast<int>(next() * n);
    return r < n ? r : n - 1;
}
