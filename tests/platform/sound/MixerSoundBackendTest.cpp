/*
 * Plays generated tones through the mixer backend on SDL's dummy driver and checks lengths,
 * repeats, stops, channel limits and levels. A test decodes a tone, starts a handle on it, then
 * waits on MixedAudio, whose hook counts mixed bytes and posts to the main queue, where the tests
 * receive end reports. Waiting therefore means draining that queue, and elapsed time is read as
 * sound mixed, not as wall-clock time. The hook lives inside the backend's lifetime: the fixture
 * creates it after opening and removes it before closing.
 */
#include "MixedAudio.h"
#include "ToneMp3.h"

#include "platform/runtime/Log.h"
#include "platform/runtime/Timers.h"
#include "platform/sound/MixerSoundBackend.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>

namespace {

std::shared_ptr<gw::Sound> decode(gw::SoundBackend& backend, const std::vector<uint8_t>& bytes) {
    std::string error;
    auto sound = backend.decode(bytes.data(), bytes.size(), error);
    EXPECT_TRUE(sound) << error;
    return sound;
}

class MixerSoundBackendTest : public ::testing::Test {
protected:
    std::unique_ptr<gw::MixerSoundBackend> backend;
    std::unique_ptr<MixedAudio> mixed;

    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        gw::MainQueue::reset();
        // Four channels, the number NoHandleWhenEveryChannelIsTaken has to fill before a play is
        // refused.
        backend = gw::MixerSoundBackend::open(4);
        ASSERT_TRUE(backend);
        mixed = std::make_unique<MixedAudio>();
    }
    void TearDown() override {
        // The hook holds a raw pointer to the counter, so it is removed while the mixer is still
        // open. The drain comes last, to run what the audio thread posted up to the close.
        mixed.reset();
        backend.reset();
        gw::MainQueue::drain();
    }

    // Drains the main-thread queue, buffer by mixed buffer, until the condition holds.
    static bool waitFor(const std::function<bool()>& done) { return drainUntil(done); }
};

TEST_F(MixerSoundBackendTest, DecodesMp3ToItsExactLengthAndRefusesOtherBytes) {
    auto sound = decode(*backend, toneMp3(1000, 0.5));
    ASSERT_TRUE(sound);
    // 0.05 ms is about two frames at 44.1 kHz, so encoder delay or padding left in the sound would
    // fail here.
    EXPECT_NEAR(sound->length(), 1000, 0.05);

    const std::vector<uint8_t> garbage{'n', 'o', 't', ' ', 's', 'o', 'u', 'n', 'd', 0, 1, 2};
    std::string error;
    EXPECT_FALSE(backend->decode(garbage.data(), garbage.size(), error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(backend->decode(nullptr, 0, error));
    auto truncated = toneMp3(500, 0.5);
    // Three bytes are fewer than the four of an MPEG frame header, so no frame can be recognised.
    truncated.resize(3);
    EXPECT_FALSE(backend->decode(truncated.data(), truncated.size(), error));
}

TEST_F(MixerSoundBackendTest, RepeatsFromTheStartPositionAndReportsTheEndOnce) {
    auto sound = decode(*backend, toneMp3(300, 0.5));
    ASSERT_TRUE(sound);
    int ends = 0;
    const double started = mixed->ms();
    // Two repeats make three passes, each from 150 ms to the end at 300 ms: 450 ms of sound in
    // all.
    auto ch = sound->play(150, 2, 1, 0);
    ASSERT_TRUE(ch);
    auto c = ch->complete().add([&] { ++ends; });
    EXPECT_EQ(ch->loopsLeft(), 2);

    bool inRange = true;
    ASSERT_TRUE(waitFor([&] {
        // The position is sampled only while the handle plays, on each wake-up of the wait. A
        // repeat that went back to 0 instead of 150 would show up as out of range.
        if (ch->playing()) inRange = inRange && ch->position() >= 150 && ch->position() <= 300;
        return ends > 0;
    }));
    EXPECT_TRUE(inRange) << "each pass runs from the start position to the end";
    EXPECT_GE(mixed->ms() - started, 3 * 150 - 60) << "three passes of 150 ms were mixed";
    EXPECT_FALSE(ch->playing());
    EXPECT_DOUBLE_EQ(ch->position(), 300);
    // Another 100 ms of mixing gives a wrongly repeated end report time to arrive before the count
    // is checked.
    mixed->waitFor(100);
    EXPECT_EQ(ends, 1);
}

TEST_F(MixerSoundBackendTest, StopIsNotAnEndAndKeepsThePosition) {
    // Long enough that the stop comes before the end even when the main thread is kept waiting.
    auto sound = decode(*backend, toneMp3(8000, 0.5));
    ASSERT_TRUE(sound);
    int ends = 0;
    auto ch = sound->play(500, 0, 1, 0);
    ASSERT_TRUE(ch);
    auto c = ch->complete().add([&] { ++ends; });
    // Waits until playback has moved past its start at 500 ms, so the position kept by stop
    // differs from the one given to play.
    waitFor([&] { return ch->position() > 550; });
    ch->stop();
    const double at = ch->position();
    EXPECT_GT(at, 500);
    EXPECT_LT(at, 8000);
    mixed->waitFor(150);
    EXPECT_EQ(ends, 0);
    EXPECT_FALSE(ch->playing());
    EXPECT_DOUBLE_EQ(ch->position(), at);
    EXPECT_DOUBLE_EQ(ch->leftPeak(), 0);
}

TEST_F(MixerSoundBackendTest, NoHandleWhenEveryChannelIsTaken) {
    auto sound = decode(*backend, toneMp3(1000, 0.1));
    ASSERT_TRUE(sound);
    std::vector<std::shared_ptr<gw::SoundChannel>> handles;
    // The handles loop forever, so no channel comes free by itself before the fifth play is tried.
    for (int i = 0; i < 4; ++i)
        handles.push_back(sound->play(0, gw::LOOP_FOREVER, 1, 0));
    for (auto& h : handles)
        ASSERT_TRUE(h);
    EXPECT_FALSE(sound->play(0, 0, 1, 0));
    handles[2]->stop();
    EXPECT_TRUE(sound->play(0, 0, 1, 0)) << "a stopped handle frees its channel";
}

TEST_F(MixerSoundBackendTest, StartAtTheEndIsOverAtOnce) {
    auto sound = decode(*backend, toneMp3(200, 0.1));
    ASSERT_TRUE(sound);
    int ends = 0;
    // The start lies far beyond the 200 ms of sound, so there is nothing to repeat and even
    // LOOP_FOREVER must end. The listener is connected after play returns, and the report must
    // still reach it.
    auto ch = sound->play(5000, gw::LOOP_FOREVER, 1, 0);
    ASSERT_TRUE(ch);
    auto c = ch->complete().add([&] { ++ends; });
    EXPECT_TRUE(waitFor([&] { return ends == 1; }));
}

// Peak levels after gain and pan: levels above 1 amplify, and clip instead of wrapping.
struct PeakCase {
    // Amplitude and the expected peaks are fractions of full scale. Pan lowers only the far side:
    // 0.5 at pan 0.6 gives 0.5 × (1 − 0.6) = 0.2 on the left and 0.5 on the right. 0.8 × 1.5 would
    // be 1.2 and is held at 1.0.
    double amplitude, volume, pan;
    double left, right;
};

class MixerPeakTest : public MixerSoundBackendTest, public ::testing::WithParamInterface<PeakCase> {};

TEST_P(MixerPeakTest, PeaksFollowVolumeAndPan) {
    const auto& c = GetParam();
    auto sound = decode(*backend, toneMp3(3000, c.amplitude));
    ASSERT_TRUE(sound);
    // Starts at neutral volume and pan, so the peaks below can come only from the setters. The
    // 3000 ms tone far outlasts the 150 ms wait and is still playing when they are read.
    auto ch = sound->play(0, 0, 1, 0);
    ASSERT_TRUE(ch);
    ch->setVolume(c.volume);
    ch->setPan(c.pan);
    // A buffer being mixed during the change may still have the old levels; the ones after it have the new.
    ASSERT_TRUE(mixed->waitFor(150));
    EXPECT_NEAR(ch->leftPeak(), c.left, 0.06);
    EXPECT_NEAR(ch->rightPeak(), c.right, 0.06);
    EXPECT_DOUBLE_EQ(ch->volume(), c.volume);
    EXPECT_DOUBLE_EQ(ch->pan(), c.pan);
}

INSTANTIATE_TEST_SUITE_P(Levels, MixerPeakTest,
                         ::testing::Values(PeakCase{0.5, 1, 0, 0.5, 0.5}, PeakCase{0.5, 1.5, 0, 0.75, 0.75},
                                           PeakCase{0.8, 1.5, 0, 1.0, 1.0}, PeakCase{0.5, 1, 0.6, 0.2, 0.5},
                                           PeakCase{0.5, 0.5, -1, 0.25, 0}));

} // namespace
