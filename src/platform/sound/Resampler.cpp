#include "platform/sound/Resampler.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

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

namespace {

// Dot product with four running sums, which the compiler can keep in vector registers.
float dot(const float* a, const float* b, std::size_t n) {
    float s0 = 0, s1 = 0, s2 = 0, s3 = 0;
    std::size_t i = 0;
    for (; i + 4 <= n; i += 4) {
        s0 += a[i] * b[i];
        s1 += a[i + 1] * b[i + 1];
        s2 += a[i + 2] * b[i + 2];
        s3 += a[i + 3] * b[i + 3];
    }
    for (; i < n; ++i)
        s0 += a[i] * b[i];
    return (s0 + s1) + (s2 + s3);
}

} // namespace

std::vector<float> Resampler::convert(const std::vector<float>& input, int channels, long inRate,
                                      long outRate) {
    if (channels <= 0 || inRate <= 0 || outRate <= 0) return {};
    if (inRate == outRate) return input;
    const auto ch = static_cast<std::size_t>(channels);
    const std::size_t inFrames = input.size() / ch;
    const std::size_t outFrames = outputFrames(inFrames, inRate, outRate);
    const Kernel kernel(inRate, outRate);

    // Output frame j sits at j * in / out input frames: with the ratio in lowest terms, its fraction takes
    // only `phases` values, so each gets its row of weights once.
    const long g = std::gcd(inRate, outRate);
    const long step = inRate / g, phases = outRate / g;
    const auto reach = static_cast<long long>(std::floor(kernel.halfWidth)) + 1;
    const auto taps = static_cast<std::size_t>(2 * reach + 1);
    std::vector<float> rows(static_cast<std::size_t>(phases) * taps);
    for (long p = 0; p < phases; ++p)
        for (std::size_t t = 0; t < taps; ++t)
            rows[static_cast<std::size_t>(p) * taps + t] =
                kernel.at(double(p) / double(phases) - (static_cast<long long>(t) - reach));

    // Each channel on its own, with room of `reach` zeros at both ends so no tap needs a bounds check.
    std::vector<float> out(outFrames * ch, 0.0f);
    std::vector<float> padded(inFrames + 2 * static_cast<std::size_t>(reach), 0.0f);
    for (std::size_t c = 0; c < ch; ++c) {
        for (std::size_t f = 0; f < inFrames; ++f)
            padded[f + static_cast<std::size_t>(reach)] = input[f * ch + c];
        long long base = 0;
        long phase = 0;
        for (std::size_t j = 0; j < outFrames; ++j) {
            // Taps run from base - reach to base + reach, which is padded[base] onwards.
            out[j * ch + c] = dot(&rows[static_cast<std::size_t>(phase) * taps],
                                  &padded[static_cast<std::size_t>(base)], taps);
            phase += step;
            base += phase / phases;
            phase %= phases;
        }
    }
    return out;
}

} // namespace gw
