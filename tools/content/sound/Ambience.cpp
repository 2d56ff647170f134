#include "content/sound/Ambience.h"

#include "content/sound/Random.h"
#include "content/sound/Synth.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace content::sound {

namespace {

// A state-variable filter whose cutoff may change on every sample without blowing up, as a gust drags the
// wind's pitch about.
class SweptFilter {
public:
    // The band is normalised: a tone at the cutoff passes at its own level, however narrow the band.
    struct Out {
        double low, band, high;
    };
    Out run(double x, double cutoff, double q, int rate) {
        const double g = std::tan(M_PI * std::clamp(cutoff, 20.0, rate * 0.45) / rate);
        const double k = 1 / q;
        const double high = (x - (g + k) * _s1 - _s2) / (1 + g * (g + k));
        const double band = g * high + _s1;
        const double low = g * band + _s2;
        _s1 = g * high + band;
        _s2 = g * band + low;
        return {low, band * k, high};
    }

private:
    double _s1 = 0, _s2 = 0;
};

// How hard the wind blows, 0 to 1, over a loop `seconds` long: slow swells and quicker gusts, each a whole
// number of cycles of the loop, so the storm's shape comes round again exactly where the loop starts.
class Gusts {
public:
    Gusts(double seconds, uint64_t seed) : _seconds(seconds) {
        Random rng(seed);
        for (int cycles : {2, 3, 5, 8, 11, 13, 17, 23}) {
            const double weight = 1.0 / std::sqrt(double(cycles));
            _waves.push_back({double(cycles), rng.unit() * 2 * M_PI, weight});
            _total += weight;
        }
    }
    double at(double t) const {
        double sum = 0;
        for (const Wave& w : _waves)
            sum += w.weight * std::sin(2 * M_PI * w.cycles * t / _seconds + w.phase);
        // Calm most of the time, sudden when it blows: the upper swings are sharpened.
        const double x = std::clamp(0.5 + 0.9 * sum / _total, 0.0, 1.0);
        return x * x * (3 - 2 * x);
    }

private:
    struct Wave {
        double cycles, phase, weight;
    };
    double _seconds;
    double _total = 0;
    std::vector<Wave> _waves;
};

constexpr double LOOP_SECONDS = 32;
// The extra wind made past the loop's end and faded into its start, so the noise runs on across the seam.
constexpr double CROSSFADE_SECONDS = 1.5;

// The loop's start takes the sound that ran on past its first `loop` frames, faded across with equal power
// (the two are unrelated noise) over `fade` frames, so the last sample leads into the first as any two
// neighbours do; then the sound is cut to the loop.
void closeLoop(Pcm& pcm, size_t loop, size_t fade) {
    for (size_t i = 0; i < fade; ++i) {
        const double along = double(i) / double(fade);
        const double in = std::sin(along * M_PI / 2), out = std::cos(along * M_PI / 2);
        for (int c = 0; c < pcm.channels(); ++c)
            pcm.at(i, c) = float(pcm.at(i, c) * in + pcm.at(loop + i, c) * out);
    }
    pcm.resizeFrames(loop);
}

// The train's run: twelve rail lengths of 1.25 s, each joint struck by the two bogies of a car in turn.
constexpr double RAIL_SECONDS = 1.25;
constexpr int RAILS = 12;

} // namespace

Pcm blizzardWind() {
    const int rate = Pcm::RATE;
    const size_t loop = static_cast<size_t>(LOOP_SECONDS * rate);
    const size_t fade = static_cast<size_t>(CROSSFADE_SECONDS * rate);
    const size_t made = loop + fade;
    const Gusts gusts(LOOP_SECONDS, 211);
    Pcm wind = Pcm::silence(double(made) / rate, 2, rate);

    // One storm per side, from its own noise over a roar that both share, with the right side's gusts a
    // moment behind the left's: the wind sweeps across.
    for (int c = 0; c < 2; ++c) {
        const Pcm white = noise(wind.seconds(), 1, 300 + c);
        const Pcm pink = noise(wind.seconds(), 1, 310 + c, NoiseColour::Pink);
        const Pcm brown = noise(wind.seconds(), 1, 320, NoiseColour::Brown);
        SweptFilter rumble, body, howl, whistle, hiss;
        const double lag = c * 0.45;
        const double howlPitch = c ? 1.12 : 1;
        for (size_t i = 0; i < made; ++i) {
            const double t = double(i) / rate;
            const double g = gusts.at(std::fmod(t + LOOP_SECONDS - lag, LOOP_SECONDS));
            const double w = white.at(i), p = pink.at(i);
            double v = 0;
            // The storm's weight: a low roar that never stops.
            v += 1.1 * (0.6 + 0.4 * g) * rumble.run(brown.at(i), 110 + 160 * g, 0.8, rate).low;
            // Air rushing past: a broad band that rises in pitch as the gust builds.
            v += 1.4 * (0.45 + 0.55 * g) * body.run(p, 320 + 900 * g, 1.1, rate).band;
            // The howl through the gaps: narrow, and only heard as the gust peaks.
            v += 4 * g * g * howl.run(p, howlPitch * (420 + 780 * g), 9, rate).band;
            v += 2.5 * g * g * g * whistle.run(w, howlPitch * (1300 + 900 * g), 14, rate).band;
            // Snow driven against the glass.
            v += 0.12 * (0.2 + 0.8 * g) * hiss.run(w, 4200, 0.7, rate).high;
            wind.at(i, c) = float(v);
        }
    }

    closeLoop(wind, loop, fade);
    return wind.normalise(0.85);
}

Pcm trainTrack() {
    const int rate = Pcm::RATE;
    const double seconds = RAIL_SECONDS * RAILS;
    const size_t loop = static_cast<size_t>(seconds * rate);
    const size_t fade = static_cast<size_t>(CROSSFADE_SECONDS * rate);
    Pcm track = Pcm::silence(double(loop + fade) / rate, 2, rate);
    // The rumble of the wheels on the rails, swaying a little from side to side with the cars.
    for (int c = 0; c < 2; ++c) {
        const Pcm brown = noise(track.seconds(), 1, 400 + c, NoiseColour::Brown);
        const Pcm pink = noise(track.seconds(), 1, 410 + c, NoiseColour::Pink);
        SweptFilter roll, hum;
        for (size_t i = 0; i < loop + fade; ++i) {
            const double t = double(i) / rate;
            const double sway = 0.85 + 0.15 * std::sin(2 * M_PI * t / seconds * 3 + c * M_PI);
            double v = 1.3 * sway * roll.run(brown.at(i), 140, 0.9, rate).low;
            v += 0.35 * sway * hum.run(pink.at(i), 600, 2.5, rate).band;
            track.at(i, c) = float(v);
        }
    }
    closeLoop(track, loop, fade);
    // Each joint: the car's front bogie, its second axle, then the rear bogie's two a moment later —
    // clickety-clack, clickety-clack. What rings on past the loop's end comes back in at its start.
    Random rng(421);
    Pcm joints = Pcm::silence(seconds + 0.5, 2, rate);
    for (int rail = 0; rail < RAILS; ++rail)
        for (double offset : {0.0, 0.11, 0.52, 0.63}) {
            Tone knock;
            knock.wave = Wave::Triangle;
            knock.frequency = 260 + 30 * (rail % 3);
            knock.endFrequency = knock.frequency * 0.7;
            knock.seconds = 0.12;
            knock.amplitude = offset == 0 || offset == 0.52 ? 0.7 : 0.5;
            Pcm hit = tone(knock);
            hit.mix(noise(0.05, 0.35, 430 + rail * 4 + static_cast<int>(offset * 10)));
            hit.fadeOut(0.1);
            joints.mix(hit, rail * RAIL_SECONDS + offset, 1, (rng.unit() - 0.5) * 0.4);
        }
    for (size_t i = 0; i < joints.frames(); ++i)
        for (int c = 0; c < 2; ++c)
            track.at(i % loop, c) += joints.at(i, c);
    return track.normalise(0.85);
}

Pcm steamPuff(int k) {
    // Bigger puffs for faster flight: longer, lower and breathier.
    const double seconds = 0.28 + 0.1 * k;
    Pcm hiss = noise(seconds, 0.8, 440 + k, NoiseColour::Pink);
    Pcm white = noise(seconds, 0.4, 450 + k);
    hiss.mix(white);
    SweptFilter band;
    for (size_t i = 0; i < hiss.frames(); ++i) {
        const double u = double(i) / double(hiss.frames());
        hiss.at(i) =
            float(band.run(hiss.at(i), (3200 - 500 * k) * (1 - 0.4 * u), 1.4, hiss.sampleRate()).band);
    }
    hiss.fadeIn(0.015).fadeOut(seconds * 0.7);
    return hiss.normalise(0.85);
}

} // namespace content::sound
