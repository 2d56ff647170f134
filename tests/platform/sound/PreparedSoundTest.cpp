/*
 * Runs the preparing of sounds with the real decoder behind it. A test calls prepare, waits for
 * the worker with finishPreparing, then drains the main queue, which delivers the result; only
 * then are the loaded state and the log checked. Sounds and MainQueue are shared static state, so
 * the fixture resets both after each test.
 */
#include "ToneMp3.h"

#include "platform/runtime/Log.h"
#include "platform/runtime/Timers.h"
#include "platform/sound/MixerSoundBackend.h"
#include "platform/sound/Sounds.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

class PreparedSoundTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        gw::MainQueue::reset();
        auto backend = gw::MixerSoundBackend::open(4);
        ASSERT_TRUE(backend);
        gw::Sounds::setBackend(std::move(backend));
    }
    void TearDown() override {
        gw::Sounds::reset();
        gw::MainQueue::reset();
    }
};

// The real decoder on a worker: the piece arrives whole, at its exact length, through the main-thread queue.
TEST_F(PreparedSoundTest, APieceDecodedOnAWorkerArrivesWhole) {
    const auto bytes = toneMp3(12000, 0.3, 440, 48000);
    int fetches = 0;
    auto fetch = [&]() -> std::optional<std::vector<uint8_t>> {
        ++fetches;
        return bytes;
    };
    gw::Sounds::prepare("music/long.mp3", fetch);
    // A second request for a path still being prepared must join the first; the fetch count of 1
    // below also covers the later load.
    gw::Sounds::prepare("music/long.mp3", fetch);
    EXPECT_TRUE(gw::Sounds::isPreparing("music/long.mp3"));
    gw::Sounds::finishPreparing();
    gw::MainQueue::drain();
    ASSERT_TRUE(gw::Sounds::isLoaded("music/long.mp3"));
    auto sound = gw::Sounds::load("music/long.mp3", fetch);
    ASSERT_TRUE(sound);
    EXPECT_EQ(fetches, 1);
    EXPECT_DOUBLE_EQ(sound->length(), 12000);
    // 44100 frames × 12 s × 4 bytes for 16-bit stereo = 2116800, although the file is 48 kHz mono:
    // the size is that of the converted sound.
    EXPECT_EQ(sound->sampleBytes(), 44100u * 12 * 4);
    EXPECT_GE(sound->sampleBytes(), gw::Sounds::LONG_SOUND_BYTES);
    EXPECT_EQ(gw::Sounds::longSoundBytes(), sound->sampleBytes());

    // A sound plays while a handle of it plays.
    EXPECT_FALSE(sound->isPlaying());
    auto first = sound->play(0, gw::LOOP_FOREVER);
    auto second = sound->play(0, 0);
    ASSERT_TRUE(first && second);
    // Stopping the looping handle leaves the other one playing, so the sound counts as playing
    // until that is stopped too.
    first->stop();
    EXPECT_TRUE(sound->isPlaying());
    second->stop();
    EXPECT_FALSE(sound->isPlaying());
}

TEST_F(PreparedSoundTest, BytesThatDoNotDecodeOnTheWorkerAreLoggedOnce) {
    const std::vector<uint8_t> junk(5000, 'x');
    gw::Sounds::prepare("music/bad.mp3", [&] { return std::optional(junk); });
    // Capturing starts before the result is collected, so a message written during delivery is
    // caught.
    gw::LogCapture log;
    gw::Sounds::finishPreparing();
    gw::MainQueue::drain();
    EXPECT_TRUE(log.contains("[Sounds.load] cannot decode music/bad.mp3"));
    EXPECT_FALSE(gw::Sounds::load("music/bad.mp3", [&] { return std::optional(junk); }));
    EXPECT_FALSE(gw::Sounds::isPreparing("music/bad.mp3"));
}

} // namespace
