/*
 * Edits a sound held as one flat vector of floats. Lengths in seconds become frame counts through
 * one rounding helper, and the calls that change a sound return it, so they chain. The central
 * step is mix: append, stereo and mono are calls to it, and it calls resampled when the rates
 * differ. Sums are not limited while sounds are added, so samples may pass 1 until normalise
 * scales them or toInt16 clips them.
 */
#include "content/sound/Pcm.h"

#include <algorithm>
#include <cmath>

namespace content::sound {

namespace {

// Rounds to the nearest frame; zero and negative times give 0, so they never wrap round to a huge
// unsigned count.
size_t framesFor(double seconds, int rate) {
    return seconds > 0 ? static_cast<size_t>(std::llround(seconds * rate)) : 0;
}

// Constant-power pan of a mono signal.
void panGains(double pan, double& left, double& right) {
    // Pan −1..1 becomes an angle of 0..π/2. The factor √2 makes both gains 1 at the centre, so a
    // centred sound keeps its level; hard left gives about 1.41 and 0.
    double p = (std::clamp(pan, -1.0, 1.0) + 1) * 0.25 * M_PI;
    left = std::cos(p) * M_SQRT2;
    right = std::sin(p) * M_SQRT2;
}

} // namespace

// The limits keep both members at least 1, as frames() and seconds() divide by them.
Pcm::Pcm(int channels, int sampleRate)
    : _channels(std::clamp(channels, 1, 2)), _rate(std::max(1, sampleRate)) {}

Pcm Pcm::silence(double seconds, int channels, int sampleRate) {
    Pcm p(channels, sampleRate);
    p.resize(seconds);
    return p;
}

Pcm& Pcm::resize(double seconds) {
    return resizeFrames(framesFor(seconds, _rate));
}

Pcm& Pcm::resizeFrames(size_t frames) {
    _samples.resize(frames * _channels, 0.0f);
    return *this;
}

Pcm& Pcm::gain(double g) {
    for (float& s : _samples)
        s = float(s * g);
    return *this;
}

Pcm& Pcm::fadeIn(double seconds) {
    size_t n = std::min(frames(), framesFor(seconds, _rate));
    // With n = 4 the factors are 0, 0.25, 0.5 and 0.75; the frame after the ramp keeps its full
    // level.
    for (size_t i = 0; i < n; ++i)
        for (int c = 0; c < _channels; ++c)
            at(i, c) = float(at(i, c) * double(i) / n);
    return *this;
}

Pcm& Pcm::fadeOut(double seconds) {
    size_t total = frames(), n = std::min(total, framesFor(seconds, _rate));
    for (size_t i = 0; i < n; ++i)
        for (int c = 0; c < _channels; ++c) {
            // Counts from the end: with n = 4 the factors are 0.75, 0.5, 0.25 and 0, so the last
            // frame is silent.
            size_t f = total - n + i;
            at(f, c) = float(at(f, c) * double(n - i - 1) / n);
        }
    return *this;
}

Pcm& Pcm::normalise(double target) {
    double p = peak();
    if (p > 0) gain(target / p);
    return *this;
}

Pcm& Pcm::mix(const Pcm& other, double atSeconds, double g, double pan) {
    if (other.empty()) return *this;
    // The converted copy already has this rate, so the call repeats just once.
    if (other._rate != _rate) return mix(other.resampled(_rate), atSeconds, g, pan);
    size_t start = framesFor(atSeconds, _rate);
    if (start + other.frames() > frames()) resizeFrames(start + other.frames());
    double left = 1, right = 1;
    if (_channels == 2 && other._channels == 1) panGains(pan, left, right);
    for (size_t i = 0; i < other.frames(); ++i) {
        size_t f = start + i;
        if (_channels == 1) {
            // Averaging instead of adding lets a centred mono sound go to stereo and back at the
            // same level.
            double v = other._channels == 1 ? other.at(i) : 0.5 * (other.at(i, 0) + other.at(i, 1));
            at(f) += float(v * g);
        } else if (other._channels == 1) {
            at(f, 0) += float(other.at(i) * g * left);
            at(f, 1) += float(other.at(i) * g * right);
        } else {
            at(f, 0) += float(other.at(i, 0) * g);
            at(f, 1) += float(other.at(i, 1) * g);
        }
    }
    return *this;
}

Pcm& Pcm::append(const Pcm& other, double gap) {
    return mix(other, seconds() + std::max(0.0, gap));
}

double Pcm::peak() const {
    double p = 0;
    for (float s : _samples)
        p = std::max(p, double(std::fabs(s)));
    return p;
}

double Pcm::rms() const {
    if (_samples.empty()) return 0;
    double sum = 0;
    for (float s : _samples)
        sum += double(s) * s;
    return std::sqrt(sum / _samples.size());
}

Pcm Pcm::stereo(double pan) const {
    if (_channels == 2) return *this;
    Pcm out(2, _rate);
    return out.mix(*this, 0, 1, pan);
}

Pcm Pcm::mono() const {
    if (_channels == 1) return *this;
    Pcm out(1, _rate);
    return out.mix(*this);
}

Pcm Pcm::resampled(int sampleRate) const {
    if (sampleRate == _rate || empty()) {
        Pcm same = *this;
        same._rate = sampleRate;
        return same;
    }
    Pcm out(_channels, sampleRate);
    size_t n = static_cast<size_t>(std::llround(double(frames()) * sampleRate / _rate));
    out.resizeFrames(n);
    double step = double(_rate) / sampleRate;
    long last = long(frames()) - 1;
    // Neighbours outside the sound repeat its first or last sample, so the curve can be read at
    // both ends.
    auto sample = [&](long i, int c) { return double(at(size_t(std::clamp(i, 0L, last)), c)); };
    for (size_t i = 0; i < n; ++i) {
        // The position in source frames: from 22050 to 44100 the step is 0.5, so output frame 3
        // lies at 1.5, halfway between source frames 1 and 2.
        double pos = i * step;
        long k = long(pos);
        double t = pos - k;
        for (int c = 0; c < _channels; ++c) {
            double p0 = sample(k - 1, c), p1 = sample(k, c), p2 = sample(k + 1, c), p3 = sample(k + 2, c);
            // Catmull-Rom through the four nearest samples.
            double v =
                p1 +
                0.5 * t * (p2 - p0 + t * (2 * p0 - 5 * p1 + 4 * p2 - p3 + t * (3 * (p1 - p2) + p3 - p0)));
            out.at(i, c) = float(v);
        }
    }
    return out;
}

// Full scale is 32767 both ways: −1 becomes −32767, and −32768 does not occur.
std::vector<int16_t> Pcm::toInt16() const {
    std::vector<int16_t> out(_samples.size());
    for (size_t i = 0; i < _samples.size(); ++i)
        out[i] = static_cast<int16_t>(std::lround(std::clamp(double(_samples[i]), -1.0, 1.0) * 32767));
    return out;
}

} // namespace content::sound
