#include "DiskOutput.h"
#include "ToneMp3.h"

#include "platform/runtime/Timers.h"
#include "platform/sound/MixerSoundBackend.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

// The disk driver with no delay mixes as fast as it can and writes what it plays to a file; the test waits
// for the end report on the main-thread queue, then listens to the file.
class SeamlessLoopTest : public ::testing::Test {
protected:
    void SetUp() override { gw::MainQueue::reset(); }
    std::vector<int16_t> output() const { return disk.samples(); }

    DiskOutput disk{true};
};

TEST_F(SeamlessLoopTest, TheIntroRunsStraightIntoItsLoopPoint) {
    {
        auto backend = gw::MixerSoundBackend::open(2);
        ASSERT_TRUE(backend);
        const auto bytes = toneMp3(300, 0.5);
        std::string error;
        auto sound = backend->decode(bytes.data(), bytes.size(), error);
        ASSERT_TRUE(sound) << error;
        // The whole tone once, then twice more from 100 ms: 300 + 200 + 200 ms.
        auto ch = sound->playWithLoop(0, 100, 2, 1, 0);
        ASSERT_TRUE(ch);
        EXPECT_EQ(ch->loopsLeft(), 2);
        bool ended = false;
        auto c = ch->complete().add([&] { ended = true; });
        while (!ended) {
            gw::MainQueue::drain();
            std::this_thread::yield();
        }
        EXPECT_DOUBLE_EQ(ch->position(), 300);
        EXPECT_EQ(ch->loopsLeft(), 0);
    }
    const auto pcm = output();
    std::size_t first = pcm.size(), last = 0;
    for (std::size_t i = 0; i < pcm.size(); ++i)
        if (std::abs(pcm[i]) > 300) {
            first = std::min(first, i / 2);
            last = i / 2;
        }
    ASSERT_LT(first, last) << "the output is silent";
    EXPECT_NEAR((last - first + 1) * 1000.0 / 44100, 700, 1.5);

    // No quiet stretch longer than a tenth of the tone's period anywhere in between.
    std::size_t quiet = 0, longestQuiet = 0;
    for (std::size_t f = first; f <= last; ++f) {
        quiet = std::abs(pcm[2 * f]) < 300 ? quiet + 1 : 0;
        longestQuiet = std::max(longestQuiet, quiet);
    }
    EXPECT_LT(longestQuiet, 44100u / 440 / 10);
}

} // namespace
