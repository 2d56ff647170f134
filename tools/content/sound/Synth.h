#pragma once

#include "content/sound/Pcm.h"

#include <cstdint>

namespace content::sound {

enum class Wave { Sine, Square, Saw, Triangle, Noise };
enum class NoiseColour { White, Pink, Brown };

// One oscillator voice. The pitch glides from `frequency` to `endFrequency` (0: no glide) evenly in octaves;
// vibrato wobbles it by `vibratoDepth` semitones `vibratoRate` times a second. Noise picks a new random level
// `frequency` times a second.
struct Tone {
    Wave wave = Wave::Sine;
    double frequency = 440;
    double endFrequency = 0;
    double seconds = 0.5;
    double amplitude = 0.5;
    double duty = 0.5; // square only: the share of each cycle spent high
    double vibratoRate = 0;
    double vibratoDepth = 0;
    uint64_t seed = 1;
};

// Mono; square and saw are band-limited at their edges, so high notes do not alias.
Pcm tone(const Tone& t, int sampleRate = Pcm::RATE);
Pcm noise(double seconds, double amplitude, uint64_t seed, NoiseColour colour = NoiseColour::White,
          int sampleRate = Pcm::RATE);

} // namespace content::sound
