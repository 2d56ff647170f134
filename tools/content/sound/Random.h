#pragma once

#include <cstdint>

namespace content::sound {

// A small seeded generator (splitmix64): the same seed gives the same sound on every machine, which the
// standard distributions do not promise.
class Random {
public:
    explicit Random(uint64_t seed) : _state(seed) {}

    uint64_t next() {
        uint64_t z = (_state += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }
    // Uniform in [0, 1).
    double unit() { return (next() >> 11) * (1.0 / 9007199254740992.0); }
    // Uniform in [−1, 1).
    double signedUnit() { return unit() * 2 - 1; }

private:
    uint64_t _state;
};

} // namespace content::sound
