/*
 * Checks MP3 decoding without playing anything: exact length at several sample rates, tolerance of
 * leading junk, and refusal of bytes with no audio. Lengths are taken through the backend, which
 * decodes and converts to its own rate. The rate test also calls Mp3Decoder and Resampler
 * directly, so a wrong length can be traced to one of the two stages.
 */
#include "ToneMp3.h"

#include "platform/sound/MixerSoundBackend.h"
#include "platform/sound/Mp3Decoder.h"
#include "platform/sound/Resampler.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

namespace {

// RMS of a stretch of mono samples.
double rms(const std::vector<float>& s, std::size_t from, std::size_t to) {
    // The range is half open and must not be empty, since its size is the divisor. A sine of
    // amplitude 0.5 gives 0.5 / √2, about 0.354.
    double sum = 0;
    for (std::size_t i = from; i < to; ++i)
        sum += double(s[i]) * s[i];
    return std::sqrt(sum / double(to - from));
}

class Mp3Decode : public ::testing::Test {
protected:
    std::unique_ptr<gw::MixerSoundBackend> backend;

    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        backend = gw::MixerSoundBackend::open(2);
        ASSERT_TRUE(backend);
    }
    void TearDown() override { backend.reset(); }

    double lengthOf(const std::vector<uint8_t>& bytes) {
        std::string error;
        auto sound = backend->decode(bytes.data(), bytes.size(), error);
        EXPECT_TRUE(sound) << error;
        // A failed decode yields −1, which no expected length equals, so the caller's comparison
        // fails too instead of a null sound being dereferenced.
        return sound ? sound->length() : -1;
    }
};

// Tones at every rate MP3 uses keep their exact length at the mixer's rate, their last milliseconds included.
class Mp3RateTest : public Mp3Decode, public ::testing::WithParamInterface<int> {};

TEST_P(Mp3RateTest, DecodesToTheExactLengthWithItsTail) {
    const int rate = GetParam();
    const auto bytes = toneMp3(1000, 0.5, 440, rate);
    EXPECT_DOUBLE_EQ(lengthOf(bytes), 1000) << "44100 frames at the mixer's rate";

    std::string error;
    auto pcm = gw::Mp3Decoder::decode(bytes.data(), bytes.size(), error);
    ASSERT_TRUE(pcm) << error;
    EXPECT_EQ(pcm->rate, rate);
    ASSERT_EQ(pcm->channels, 1);
    // Checked before resampling: a 16000 Hz file must give exactly 16000 samples, with the
    // encoder's delay and padding already trimmed.
    EXPECT_EQ(pcm->samples.size(), static_cast<std::size_t>(rate)) << "one second at the file's rate";
    const auto out = gw::Resampler::convert(pcm->samples, 1, rate, 44100);
    ASSERT_EQ(out.size(), 44100u);
    // The tone runs to the very end: its last 10 ms are as loud as the middle.
    EXPECT_NEAR(rms(out, 44100 - 441, 44100 - 40), 0.5 / std::sqrt(2.0), 0.03);
}

INSTANTIATE_TEST_SUITE_P(Rates, Mp3RateTest, ::testing::Values(16000, 22050, 24000, 32000, 44100, 48000));

TEST_F(Mp3Decode, BytesBeforeTheFirstFrameAreSkipped) {
    const auto tone = toneMp3(600, 0.5, 440, 48000);
    // An ID3v2 tag with 300 bytes of body, then 3000 bytes of text junk.
    std::vector<uint8_t> id3{'I', 'D', '3', 3, 0, 0, 0, 0, 2, 44};
    // The tag's size bytes hold seven bits each, so 2, 44 means 2 × 128 + 44 = 300. The ten header
    // bytes are not part of that size.
    id3.resize(10 + 300, 0);
    const std::string junk(3000, 'j');

    for (const auto& prefix : {id3, std::vector<uint8_t>(junk.begin(), junk.end())}) {
        std::vector<uint8_t> bytes = prefix;
        bytes.insert(bytes.end(), tone.begin(), tone.end());
        EXPECT_DOUBLE_EQ(lengthOf(bytes), 600);
    }
}

TEST(Mp3Decoder, BytesWithoutAudioAreRefused) {
    std::string error;
    const std::string text = "this is no sound at all";
    EXPECT_FALSE(gw::Mp3Decoder::decode(reinterpret_cast<const uint8_t*>(text.data()), text.size(), error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(gw::Mp3Decoder::decode(nullptr, 0, error));
    auto cut = toneMp3(500, 0.5);
    // Cut inside the first frame header, so even a genuine MP3 start is refused.
    cut.resize(3);
    EXPECT_FALSE(gw::Mp3Decoder::decode(cut.data(), cut.size(), error));
}

} // namespace
