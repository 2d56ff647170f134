#include "platform/sound/Resampler.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

std::vector<float> sine(double frequency, long rate, std::size_t frames, double amplitude = 0.5) {
    std::vector<float> s(frames);
    for (std::size_t i = 0; i < frames; ++i)
        s[i] = static_cast<float>(amplitude * std::sin(2 * std::numbers::pi * frequency * double(i) / rate));
    return s;
}

// What is left of `s` (away from its edges) once the best fit of a sine at `frequency` is taken out, over
// the RMS of that sine: the aliases, images and noise the conversion added.
double residualRatio(const std::vector<float>& s, double frequency, long rate) {
    const std::size_t from = s.size() / 10, to = s.size() - s.size() / 10;
    double ss = 0, sc = 0, cc = 0, ys = 0, yc = 0;
    for (std::size_t i = from; i < to; ++i) {
        const double w = 2 * std::numbers::pi * frequency * double(i) / rate;
        const double si = std::sin(w), co = std::cos(w);
        ss += si * si, sc += si * co, cc += co * co, ys += s[i] * si, yc += s[i] * co;
    }
    const double det = ss * cc - sc * sc;
    const double a = (ys * cc - yc * sc) / det, b = (yc * ss - ys * sc) / det;
    double fit = 0, rest = 0;
    for (std::size_t i = from; i < to; ++i) {
        const double w = 2 * std::numbers::pi * frequency * double(i) / rate;
        const double f = a * std::sin(w) + b * std::cos(w);
        fit += f * f;
        rest += (s[i] - f) * (s[i] - f);
    }
    return std::sqrt(rest / fit);
}

double rms(const std::vector<float>& s) {
    double sum = 0;
    for (std::size_t i = s.size() / 10; i < s.size() - s.size() / 10; ++i)
        sum += double(s[i]) * s[i];
    return std::sqrt(sum / double(s.size() - 2 * (s.size() / 10)));
}

struct Conversion {
    long from, to;
    double tone; // Hz, below both Nyquist rates
};

// High tones are where nearest-sample and linear conversions fail: their images and aliases stay within 60
// dB.
class ResamplerTest : public ::testing::TestWithParam<Conversion> {};

TEST_P(ResamplerTest, AHighToneComesThroughClean) {
    const auto& c = GetParam();
    const auto out = gw::Resampler::convert(sine(c.tone, c.from, c.from / 2), 1, c.from, c.to);
    ASSERT_EQ(out.size(), static_cast<std::size_t>(c.to / 2));
    EXPECT_LT(residualRatio(out, c.tone, c.to), 1e-3);
    EXPECT_NEAR(rms(out), 0.5 / std::sqrt(2.0), 0.01) << "the passband keeps its level";
}

INSTANTIATE_TEST_SUITE_P(Rates, ResamplerTest,
                         ::testing::Values(Conversion{48000, 44100, 15000}, Conversion{22050, 44100, 9000},
                                           Conversion{32000, 44100, 12000}, Conversion{16000, 44100, 6500}));

TEST(ResamplerRejects, ToneAboveTheNewNyquistRateDoesNotFoldBack) {
    // 23 kHz fits at 48 kHz but not at 44.1 kHz, where it would come back as 21.1 kHz.
    const auto out = gw::Resampler::convert(sine(23000, 48000, 24000), 1, 48000, 44100);
    EXPECT_LT(rms(out), 0.5 / std::sqrt(2.0) * 0.01);
}

TEST(ResamplerRejects, ChannelsStayApartAndTheSameRateIsACopy) {
    std::vector<float> stereo;
    for (std::size_t i = 0; i < 4800; ++i) {
        stereo.push_back(0.25f);
        stereo.push_back(-0.5f);
    }
    const auto out = gw::Resampler::convert(stereo, 2, 48000, 44100);
    ASSERT_EQ(out.size(), 2u * 4410);
    EXPECT_NEAR(out[2 * 2000], 0.25f, 1e-3);
    EXPECT_NEAR(out[2 * 2000 + 1], -0.5f, 1e-3);
    EXPECT_EQ(gw::Resampler::convert(stereo, 2, 44100, 44100), stereo);
}

} // namespace
