#pragma once

#include <cstddef>
#include <vector>

namespace gw {

// Band-limited sample-rate conversion: a Kaiser-windowed sinc whose cutoff sits below the lower of the two
// Nyquist rates, so nothing above it folds back as aliases and no images of the input are left above it.
// The output keeps the input's duration to the nearest output frame.
class Resampler {
public:
    // Interleaved frames of `channels` samples each.
    static std::vector<float> convert(const std::vector<float>& input, int channels, long inRate,
                                      long outRate);
    // The frame count convert() gives for `frames` input frames.
    static std::size_t outputFrames(std::size_t frames, long inRate, long outRate);
};

} // namespace gw
