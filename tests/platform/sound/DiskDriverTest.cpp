#include "MixedAudio.h"
#include "ToneMp3.h"

#include "platform/runtime/Timers.h"
#include "platform/sound/MixerSoundBackend.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

// The mixer on SDL's disk driver writes what it plays to a file, so the test can listen to it.
TEST(DiskDriverTest, OffsetStartPlaysTheRestOfTheToneLouderOnThePannedSide) {
    const auto file =
        std::filesystem::temp_directory_path() / ("gloomwick-disk-" + std::to_string(getpid()) + ".raw");
    const char* before = std::getenv("SDL_AUDIODRIVER");
    const std::string previousDriver = before ? before : "";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);

    {
        auto backend = gw::MixerSoundBackend::open();
        ASSERT_TRUE(backend);
        const auto bytes = toneMp3(600, 0.5);
        std::string error;
        auto sound = backend->decode(bytes.data(), bytes.size(), error);
        ASSERT_TRUE(sound) << error;
        MixedAudio mixed;
        mixed.waitFor(50); // some silence first
        auto ch = sound->play(200, 0, 1, 0.6);
        ASSERT_TRUE(ch);
        bool ended = false;
        auto c = ch->complete().add([&] { ended = true; });
        EXPECT_TRUE(drainUntil([&] { return ended; }));
        mixed.waitFor(50); // and some after it
    }
    setenv("SDL_AUDIODRIVER", previousDriver.empty() ? "dummy" : previousDriver.c_str(), 1);

    std::vector<int16_t> pcm;
    {
        std::ifstream in(file, std::ios::binary);
        in.seekg(0, std::ios::end);
        pcm.resize(static_cast<std::size_t>(in.tellg()) / 2);
        in.seekg(0);
        in.read(reinterpret_cast<char*>(pcm.data()), static_cast<std::streamsize>(pcm.size() * 2));
    }
    std::filesystem::remove(file);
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

} // namespace
