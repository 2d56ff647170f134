/*
 * Filters a sound in place and adds echoes to it. The three public filters share run, which gets
 * its coefficients from design and carries each channel's last two inputs and outputs from frame
 * to frame. echo builds its repeats in a separate buffer and mixes them in afterwards. Each
 * function returns the sound it was given, so calls can be chained.
 */
#include "content/sound/Filters.h"

#include <algorithm>
#include <cmath>

namespace content::sound {

namespace {

enum class Kind { Low, High, Band };

struct Coefficients {
    double b0, b1, b2, a1, a2;
};

// The usual audio-cookbook biquads.
Coefficients design(Kind kind, double f, double q, int rate) {
    // The cutoff stays below half the sample rate, where the formulas hold, and the floor under q
    // avoids a division by zero.
    double w = 2 * M_PI * std::clamp(f, 10.0, rate * 0.49) / rate;
    double cs = std::cos(w), alpha = std::sin(w) / (2 * std::max(q, 0.05));
    double b0, b1, b2;
    switch (kind) {
    case Kind::Low:
        b0 = (1 - cs) / 2, b1 = 1 - cs, b2 = (1 - cs) / 2;
        break;
    case Kind::High:
        b0 = (1 + cs) / 2, b1 = -(1 + cs), b2 = (1 + cs) / 2;
        break;
    default:
        b0 = alpha, b1 = 0, b2 = -alpha;
        break;
    }
    double a0 = 1 + alpha;
    // Dividing by a0 here spares run a division per sample.
    return {b0 / a0, b1 / a0, b2 / a0, -2 * cs / a0, (1 - alpha) / a0};
}

Pcm& run(Pcm& pcm, Kind kind, double f0, double f1, double q) {
    if (f1 <= 0) f1 = f0;
    size_t n = pcm.frames();
    constexpr size_t BLOCK = 32; // a gliding cutoff is redesigned this often
    for (int c = 0; c < pcm.channels(); ++c) {
        // History starts from silence for each channel, so none leaks into the next.
        double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
        Coefficients k = design(kind, f0, q, pcm.sampleRate());
        for (size_t i = 0; i < n; ++i) {
            if (f1 != f0 && i % BLOCK == 0) {
                double along = n > 1 ? double(i) / (n - 1) : 0;
                // Equal times give equal ratios: a glide from 400 to 1600 is at 800 halfway. f0
                // must be above zero for this. The history is kept across a redesign, so the
                // output carries on without a restart.
                k = design(kind, f0 * std::pow(f1 / f0, along), q, pcm.sampleRate());
            }
            double x = pcm.at(i, c);
            double y = k.b0 * x + k.b1 * x1 + k.b2 * x2 - k.a1 * y1 - k.a2 * y2;
            x2 = x1, x1 = x, y2 = y1, y1 = y;
            pcm.at(i, c) = float(y);
        }
    }
    return pcm;
}

} // namespace

Pcm& lowPass(Pcm& pcm, double cutoff, double endCutoff, double q) {
    return run(pcm, Kind::Low, cutoff, endCutoff, q);
}
Pcm& highPass(Pcm& pcm, double cutoff, double endCutoff, double q) {
    return run(pcm, Kind::High, cutoff, endCutoff, q);
}
Pcm& bandPass(Pcm& pcm, double centre, double endCentre, double q) {
    return run(pcm, Kind::Band, centre, endCentre, q);
}

Pcm& echo(Pcm& pcm, double delay, double feedback, double wet, double tail) {
    size_t d = static_cast<size_t>(std::llround(delay * pcm.sampleRate()));
    if (d == 0) return pcm;
    pcm.resize(pcm.seconds() + std::max(0.0, tail));
    // The repeats feed back through this line while pcm stays dry until the last loop. With
    // feedback 0.4 and wet 0.5 they come in at 0.5, 0.2 and 0.08.
    std::vector<float> line(pcm.frames() * pcm.channels(), 0.0f);
    int ch = pcm.channels();
    for (size_t i = d; i < pcm.frames(); ++i)
        for (int c = 0; c < ch; ++c) {
            size_t j = (i - d) * ch + c;
            line[i * ch + c] = float(pcm.samples()[j] + feedback * line[j]);
        }
    for (size_t i = 0; i < line.size(); ++i)
        pcm.samples()[i] += float(wet * line[i]);
    return pcm;
}

} // namespace content::sound
