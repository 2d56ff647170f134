#include "platform/sound/Resampler.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace gw {

namespace {

// Zero crossings of the sinc on each side, and the window's shape: about 80 dB of stopband with a
// transition of a few percent of the lower rate.
constexpr int ZERO_CROSSINGS = 32;
constexpr double KAISER_BETA = 8.0;
// The cutoff as a share of the lower Nyquist rate: the transition band ends just below it.
constexpr double ROLLOFF = 0.92;
// Table entries per input sample; the kernel between entries is interpolated linearly.
constexpr int TABLE_STEPS = 256;

double besselI0(double x) {
    double sum = 1, term = 1;
    const double q = x * x / 4;
    for (int k = 1; k < 64; ++k) {
        term *= q / (double(k) * k);
        sum += term;
        if (term < sum * 1e-17) break;
    }
    return sum;
}

// The kernel over distances 0 .. halfWidth input samples.
struct Kernel {
    double halfWidth = 0;
    std::vector<float> table;

    Kernel(long inRate, long outRate) {
        const double fc = 0.5 * std::min(1.0, double(outRate) / double(inRate)) * ROLLOFF; // cycles/sample
        halfWidth = ZERO_CROSSINGS / (2 * fc);
        const auto n = static_cast<std::size_t>(std::ceil(halfWidth * TABLE_STEPS)) + 2;
        table.resize(n);
        const double norm = besselI0(KAISER_BETA);
        for (std::size_t i = 0; i < n; ++i) {
            const double t = double(i) / TABLE_STEPS;
            const double x = t / halfWidth;
            if (x >= 1) {
                table[i] = 0;
                continue;
            }
            const double arg = 2 * fc * t * std::numbers::pi;
            const double sinc = t == 0 ? 1 : std::sin(arg) / arg;
            table[i] =
                static_cast<float>(2 * fc * sinc * besselI0(KAISER_BETA * std::sqrt(1 - x * x)) / norm);
        }
    }

    float at(double distance) const {
        const double p = std::fabs(distance) * TABLE_STEPS;
        const auto i = static_cast<std::size_t>(p);
        if (i + 1 >= table.size()) return 0;
        const float f = static_cast<float>(p - double(i));
        return table[i] + (table[i + 1] - table[i]) * f;
    }
};

} // namespace

std::size_t Resampler::outputFrames(std::size_t frames, long inRate, long outRate) {
    if (inRate <= 0 || outRate <= 0) return 0;
    return static_cast<std::size_t>(std::llround(double(frames) * double(outRate) / double(inRate)));
}

std::vector<float> Resampler::convert(const std::vector<float>& input, int channels, long inRate,
                                      long outRate) {
    if (channels <= 0 || inRate <= 0 || outRate <= 0) return {};
    if (inRate == outRate) return input;
    const std::size_t inFrames = input.size() / static_cast<std::size_t>(channels);
    const std::size_t outFrames = outputFrames(inFrames, inRate, outRate);
    std::vector<float> out(outFrames * static_cast<std::size_t>(channels), 0.0f);
    const Kernel kernel(inRate, outRate);
    const auto last = static_cast<long long>(inFrames) - 1;
    std::vector<float> weights;
    for (std::size_t j = 0; j < outFrames; ++j) {
        // The output frame's time in input frames, kept exact as a fraction of outRate.
        const long long num = static_cast<long long>(j) * inRate;
        const double centre = double(num / outRate) + double(num % outRate) / double(outRate);
        const long long first = std::max(0LL, static_cast<long long>(std::ceil(centre - kernel.halfWidth)));
        const long long end = std::min(last, static_cast<long long>(std::floor(centre + kernel.halfWidth)));
        if (first > end) continue;
        weights.resize(static_cast<std::size_t>(end - first + 1));
        for (long long k = first; k <= end; ++k)
            weights[static_cast<std::size_t>(k - first)] = kernel.at(centre - double(k));
        float* o = &out[j * static_cast<std::size_t>(channels)];
        for (int c = 0; c < channels; ++c) {
            const float* in = &input[static_cast<std::size_t>(first) * channels + c];
            float sum = 0;
            for (std::size_t w = 0; w < weights.size(); ++w)
                sum += weights[w] * in[w * static_cast<std::size_t>(channels)];
            o[c] = sum;
        }
    }
    return out;
}

} // namespace gw
