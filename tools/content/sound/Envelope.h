#pragma once

#include "content/sound/Pcm.h"

#include <initializer_list>
#include <vector>

namespace content::sound {

// A loudness curve over a sound: straight lines between (seconds, level) points, the last level held.
class Envelope {
public:
    struct Point {
        double seconds;
        double level;
    };

    Envelope(std::initializer_list<Point> points) : _points(points) {}
    explicit Envelope(std::vector<Point> points) : _points(std::move(points)) {}

    // Rise over `attack`, fall to `sustain` over `decay`, hold, and fall to 0 over the last `release` of a
    // sound `seconds` long.
    static Envelope adsr(double attack, double decay, double sustain, double release, double seconds);
    // A struck sound: rise over `attack`, then fall away to 0 over `decay`.
    static Envelope pluck(double attack, double decay);

    double levelAt(double seconds) const;
    // Multiplies every channel by the curve.
    Pcm& apply(Pcm& pcm) const;

private:
    std::vector<Point> _points;
};

} // namespace content::sound
