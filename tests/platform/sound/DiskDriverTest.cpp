#include "DiskOutput.h"
#include "MixedAudio.h"
#include "ToneMp3.h"

#include "platform/runtime/Timers.h"
#include "platform/sound/MixerSoundBackend.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

std::shared_ptr<gw::Sound> decode(gw::SoundBackend& backend, const std::vector<uint8_t>& bytes) {
    std::string error;
    auto sound = backend.decode(bytes.data(), bytes.size(), error);
    EXPECT_TRUE(sound) << error;
    return sound;
}

// The mixer on SDL's disk driver writes what it plays to a file, so the test can listen to it.
TEST(DiskDriverTest, OffsetStartPlaysTheRestOfTheToneLouderOnThePannedSide) {
    DiskOutput disk;
    {
        auto backend = gw::MixerSoundBackend::open();
        ASSERT_TRUE(backend);
        auto sound = decode(*backend, toneMp3(600, 0.5));
        ASSERT_TRUE(sound);
        MixedAudio mixed;
        mixed.waitFor(50); // some silence first
        auto ch = sound->play(200, 0, 1, 0.6);
        ASSERT_TRUE(ch);
        bool ended = false;
        auto c = ch->complete().add([&] { ended = true; });
        EXPECT_TRUE(drainUntil([&] { return ended; }));
        mixed.waitFor(50); // and some after it
    }
    const std::vector<int16_t> pcm = disk.samples();
    ASSERT_GT(pcm.size(), 44100u / 2);

    // Frames where either side is audible.
    std::size_t first = pcm.size(), last = 0;
    for (std::size_t f = 0; f + 1 < pcm.size(); f += 2)
        if (std::abs(pcm[f]) > 300 || std::abs(pcm[f + 1]) > 300) {
            first = std::min(first, f / 2);
            last = f / 2;
        }
    ASSERT_LT(first, last) << "the output is silent";
    const double heardMs = (last - first + 1) * 1000.0 / 44100;
    EXPECT_NEAR(heardMs, 400, 15) << "600 ms tone started 200 ms in";

    double left = 0, right = 0;
    for (std::size_t f = first; f <= last; ++f) {
        left += double(pcm[2 * f]) * pcm[2 * f];
        right += double(pcm[2 * f + 1]) * pcm[2 * f + 1];
    }
    const std::size_t n = last - first + 1;
    const double rmsLeft = std::sqrt(left / n), rmsRight = std::sqrt(right / n);
    EXPECT_NEAR(rmsRight, 0.5 * 32767 / std::sqrt(2.0), 800) << "the panned side at full level";
    EXPECT_NEAR(rmsLeft / rmsRight, 0.4, 0.03) << "pan 0.6 leaves the far side at 0.4";
}

// The loudest the game asks for, many times over: tones near full scale, each at a level of 1.5 (the highest
// list volume), all at once. The mix reaches full scale nowhere, and it stays loud.
TEST(DiskDriverTest, TheLoudestSoundsTogetherNeverReachFullScale) {
    DiskOutput disk;
    {
        auto backend = gw::MixerSoundBackend::open();
        ASSERT_TRUE(backend);
        std::vector<std::shared_ptr<gw::Sound>> sounds;
        for (double hz : {110, 220, 330, 440, 550, 660}) {
            sounds.push_back(decode(*backend, toneMp3(400, 0.95, hz)));
            ASSERT_TRUE(sounds.back());
        }
        MixedAudio mixed;
        mixed.waitFor(20);
        int ended = 0;
        std::vector<gw::ScopedConnection> ends;
        std::vector<std::shared_ptr<gw::SoundChannel>> playing;
        for (auto& sound : sounds) {
            playing.push_back(sound->play(0, 0, 1.5, 0));
            ASSERT_TRUE(playing.back());
            ends.push_back(playing.back()->complete().add([&] { ++ended; }));
        }
        EXPECT_TRUE(drainUntil([&] { return ended == static_cast<int>(sounds.size()); }));
        mixed.waitFor(50);
    }
    const std::vector<int16_t> pcm = disk.samples();
    ASSERT_GT(pcm.size(), 2u * 44100 * 400 / 1000);
    std::size_t fullScale = 0;
    int peak = 0;
    for (int16_t v : pcm) {
        if (v == 32767 || v == -32768) ++fullScale;
        peak = std::max(peak, std::abs(int(v)));
    }
    EXPECT_EQ(fullScale, 0u);
    EXPECT_GT(peak, 0.8 * 32767) << "held below full scale, not silenced";
}

} // namespace
