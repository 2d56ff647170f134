#pragma once

#include <cstdint>

namespace gw {

// The millisecond clock, counting from the application's start. In manual mode time starts at 0 and moves
// only when a test advances it, which makes timers, frames and fades deterministic.
class Clock {
public:
    static int64_t now();
    static double nowPrecise();

    static void useManual(bool manual);
    static bool isManual();
    static void advance(double ms);
    // Returns once the clock reads at least ms. The thread sleeps meanwhile and does not spin; under the
    // manual clock time jumps there at once.
    static void sleepUntil(double ms);
    static void reset();
};

} // namespace gw
