#include "../platform/sound/DiskOutput.h"
#include "game/screens/train/TrainGameScreen.h"
#include "platform/runtime/Timers.h"
#include "platform/sound/MixerSoundBackend.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

namespace fs = std::filesystem;

// The train's music through SDL's disk driver: the end of the first pass runs straight on from the loop
// point, with no stretch of silence at the join.
TEST(TrainMusicTest, TheFirstPassRunsIntoTheLoopPointWithoutAGap) {
    gw::MainQueue::reset();
    const fs::path file = fs::path(std::getenv("GLOOMWICK_BUILD_DIR")) / "app/assets/mp3/music/train.mp3";
    std::ifstream in(file, std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
    ASSERT_FALSE(bytes.empty()) << file;
    DiskOutput disk(true);
    double length = 0, played = 0;
    {
        auto backend = gw::MixerSoundBackend::open(2);
        ASSERT_TRUE(backend);
        std::string error;
        auto sound = backend->decode(bytes.data(), bytes.size(), error);
        ASSERT_TRUE(sound) << error;
        length = sound->length();
        ASSERT_GT(length, TrainGameScreen::MUSIC_LOOP_MS + 1000);
        // The last second of the first pass, then the loop once from its point.
        const double from = length - 1000;
        played = (length - from) + (length - TrainGameScreen::MUSIC_LOOP_MS);
        auto ch = sound->playWithLoop(from, TrainGameScreen::MUSIC_LOOP_MS, 1, 1, 0);
        ASSERT_TRUE(ch);
        bool ended = false;
        auto c = ch->complete().add([&] { ended = true; });
        while (!ended) {
            gw::MainQueue::drain();
            std::this_thread::yield();
        }
    }
    const auto pcm = disk.samples();
    const std::size_t frames = pcm.size() / 2;
    ASSERT_GT(frames, std::size_t(played / 1000 * 44100 * 0.9));
    // The output begins where the device first played: the join lies a second after it.
    std::size_t first = 0;
    while (first < frames && pcm[2 * first] == 0 && pcm[2 * first + 1] == 0)
        ++first;
    const std::size_t join = first + 44100;
    ASSERT_LT(join + 44100 / 4, frames);
    // A quarter of a second on each side of the join, where the sound goes on at the loop point.
    std::size_t quiet = 0, longest = 0;
    for (std::size_t f = join - 44100 / 4; f < join + 44100 / 4 && f < frames; ++f) {
        const int level = std::max(std::abs(pcm[2 * f]), std::abs(pcm[2 * f + 1]));
        quiet = level < 40 ? quiet + 1 : 0;
        longest = std::max(longest, quiet);
    }
    // Less than 5 ms of silence anywhere around the join.
    EXPECT_LT(longest, 44100u / 200) << "a gap of " << longest * 1000.0 / 44100 << " ms";
}
