#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace content::sound {

// Float samples in −1..1, interleaved when stereo.
class Pcm {
public:
    static constexpr int RATE = 44100;

    explicit Pcm(int channels = 1, int sampleRate = RATE);
    static Pcm silence(double seconds, int channels = 1, int sampleRate = RATE);

    int channels() const { return _channels; }
    int sampleRate() const { return _rate; }
    size_t frames() const { return _samples.size() / _channels; }
    double seconds() const { return double(frames()) / _rate; }
    std::vector<float>& samples() { return _samples; }
    const std::vector<float>& samples() const { return _samples; }
    float at(size_t frame, int channel = 0) const { return _samples[frame * _channels + channel]; }
    float& at(size_t frame, int channel = 0) { return _samples[frame * _channels + channel]; }
    bool empty() const { return _samples.empty(); }

    // Sets the length, cutting or adding silence at the end.
    Pcm& resize(double seconds);
    Pcm& resizeFrames(size_t frames);
    Pcm& gain(double g);
    // Linear ramps over the first or last seconds.
    Pcm& fadeIn(double seconds);
    Pcm& fadeOut(double seconds);
    // Scales so the loudest sample reaches `peak`; silence stays silent.
    Pcm& normalise(double peak = 0.9);
    // Adds `other` from `atSeconds` on, growing as needed; a mono sound goes into a stereo one at `pan`
    // (−1 left, 1 right), and a different rate is converted first.
    Pcm& mix(const Pcm& other, double atSeconds = 0, double gain = 1, double pan = 0);
    // Plays `other` after this one, `gap` seconds later.
    Pcm& append(const Pcm& other, double gap = 0);

    double peak() const;
    double rms() const;
    Pcm stereo(double pan = 0) const;
    Pcm mono() const;
    // Cubic interpolation; enough for speech and effects.
    Pcm resampled(int sampleRate) const;
    // Clipped to 16 bits, interleaved.
    std::vector<int16_t> toInt16() const;

private:
    int _channels;
    int _rate;
    std::vector<float> _samples;
};

} // namespace content::sound
