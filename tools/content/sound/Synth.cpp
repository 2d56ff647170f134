/*
 * Generates mono sounds one sample at a time. tone moves a phase from 0 to 1 through the chosen
 * wave, while noise draws a random value per sample and may filter it. Each call seeds its own
 * generator, so calls share no state and equal arguments give equal samples.
 */
#include "content/sound/Synth.h"

#include "content/sound/Random.h"

#include <algorithm>
#include <cmath>

namespace content::sound {

namespace {

// The correction that smooths a unit step at phase 0 of a wave with phase step dt.
double polyBlep(double t, double dt) {
    // Runs from −1 to 0 just after the edge and from 0 to 1 just before it, so a jump from −1 to 1
    // meets at 0 from both sides.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1;
    }
    if (t > 1 - dt) {
        t = (t - 1) / dt;
        return t * t + t + t + 1;
    }
    return 0;
}

} // namespace

Pcm tone(const Tone& t, int rate) {
    Pcm out(1, rate);
    out.resize(t.seconds);
    size_t n = out.frames();
    // Returns silence of the requested length; past this point f0 is above 0 and can be divided
    // by.
    if (n == 0 || t.frequency <= 0) return out;
    Random rnd(t.seed);
    double f0 = t.frequency, f1 = t.endFrequency > 0 ? t.endFrequency : t.frequency;
    double phase = 0, held = rnd.signedUnit();
    double duty = std::clamp(t.duty, 0.01, 0.99);
    for (size_t i = 0; i < n; ++i) {
        double time = double(i) / rate, along = n > 1 ? double(i) / (n - 1) : 0;
        // Equal times give equal ratios: from 440 to 880 the midpoint is about 622, not 660.
        double f = f0 * std::pow(f1 / f0, along);
        if (t.vibratoRate > 0 && t.vibratoDepth != 0)
            f *= std::pow(2.0, t.vibratoDepth / 12 * std::sin(2 * M_PI * t.vibratoRate * time));
        // At most half a cycle per sample, so subtracting 1 once always brings the phase back
        // below 1.
        double dt = std::min(f / rate, 0.5);
        double v = 0;
        switch (t.wave) {
        case Wave::Sine:
            v = std::sin(2 * M_PI * phase);
            break;
        case Wave::Square: {
            v = phase < duty ? 1 : -1;
            v += polyBlep(phase, dt);
            // Shifts the phase so the falling edge at `duty` lands on 0, where the correction
            // applies; it is subtracted because this edge goes down.
            v -= polyBlep(std::fmod(phase + 1 - duty, 1.0), dt);
            break;
        }
        case Wave::Saw:
            v = 2 * phase - 1 - polyBlep(phase, dt);
            break;
        case Wave::Triangle:
            v = 1 - 4 * std::fabs(phase - 0.5);
            break;
        case Wave::Noise:
            v = held;
            break;
        }
        out.at(i) = float(v * t.amplitude);
        phase += dt;
        if (phase >= 1) {
            phase -= 1;
            held = rnd.signedUnit();
        }
    }
    return out;
}

Pcm noise(double seconds, double amplitude, uint64_t seed, NoiseColour colour, int rate) {
    Pcm out(1, rate);
    out.resize(seconds);
    Random rnd(seed);
    // Pink: Paul Kellet's economy filter; brown: leaky integration. Both scaled to about the white level.
    double b0 = 0, b1 = 0, b2 = 0, brown = 0;
    for (size_t i = 0; i < out.frames(); ++i) {
        double w = rnd.signedUnit(), v = w;
        if (colour == NoiseColour::Pink) {
            b0 = 0.99765 * b0 + w * 0.0990460;
            b1 = 0.96300 * b1 + w * 0.2965164;
            b2 = 0.57000 * b2 + w * 1.0526913;
            v = (b0 + b1 + b2 + w * 0.1848) * 0.25;
        } else if (colour == NoiseColour::Brown) {
            brown = (brown + 0.02 * w) / 1.02;
            v = brown * 3.5;
        }
        // The filtered colours can exceed 1, so the limit comes before the amplitude, which then
        // bounds the output.
        out.at(i) = float(std::clamp(v, -1.0, 1.0) * amplitude);
    }
    return out;
}

} // namespace content::sound
