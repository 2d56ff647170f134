/*
 * Builds loudness curves and multiplies sounds by them. The two factories only lay out points in
 * time order; levelAt joins them with straight lines, and apply asks it for one level per frame,
 * which every channel shares.
 */
#include "content/sound/Envelope.h"

#include <algorithm>

namespace content::sound {

Envelope Envelope::adsr(double attack, double decay, double sustain, double release, double seconds) {
    double a = std::max(0.0, attack), d = std::max(0.0, decay), r = std::max(0.0, release);
    // A sound shorter than its phases is cut short in its sustain, then in its release.
    double releaseStart = std::max(a + d, seconds - r);
    // For adsr(0.1, 0.2, 0.5, 0.3, 0.4) the release starts at 0.3, not 0.1, so the sound ends at
    // level 0.33.
    return Envelope({{0, 0}, {a, 1}, {a + d, sustain}, {releaseStart, sustain}, {releaseStart + r, 0}});
}

Envelope Envelope::pluck(double attack, double decay) {
    double a = std::max(0.0, attack);
    return Envelope({{0, 0}, {a, 1}, {a + decay * 0.25, 0.45}, {a + decay, 0}});
}

double Envelope::levelAt(double t) const {
    // A curve without points is full level throughout, so apply changes nothing.
    if (_points.empty()) return 1;
    if (t <= _points.front().seconds) return _points.front().level;
    for (size_t i = 1; i < _points.size(); ++i) {
        const Point &p = _points[i - 1], &q = _points[i];
        // Points must be sorted by time for this search to work.
        if (t < q.seconds) {
            double span = q.seconds - p.seconds;
            return span > 0 ? p.level + (q.level - p.level) * (t - p.seconds) / span : q.level;
        }
    }
    return _points.back().level;
}

Pcm& Envelope::apply(Pcm& pcm) const {
    for (size_t i = 0; i < pcm.frames(); ++i) {
        double k = levelAt(double(i) / pcm.sampleRate());
        for (int c = 0; c < pcm.channels(); ++c)
            pcm.at(i, c) = float(pcm.at(i, c) * k);
    }
    return pcm;
}

} // namespace content::sound
