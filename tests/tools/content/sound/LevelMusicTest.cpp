#include "content/sound/LevelMusic.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace snd = content::sound;

namespace {

// Loudness of each half-second window, both channels.
std::vector<double> loudness(const snd::Pcm& pcm) {
    const size_t window = pcm.sampleRate() / 2;
    std::vector<double> out;
    for (size_t start = 0; start + window <= pcm.frames(); start += window) {
        double sum = 0;
        for (size_t i = start; i < start + window; ++i)
            for (int c = 0; c < pcm.channels(); ++c)
                sum += double(pcm.at(i, c)) * pcm.at(i, c);
        out.push_back(std::sqrt(sum / (window * pcm.channels())));
    }
    return out;
}

// The largest step between neighbouring samples inside the piece, and the step across the loop's seam.
std::pair<double, double> steps(const snd::Pcm& pcm) {
    double inside = 0, seam = 0;
    for (int c = 0; c < pcm.channels(); ++c) {
        for (size_t i = 1; i < pcm.frames(); ++i)
            inside = std::max(inside, double(std::fabs(pcm.at(i, c) - pcm.at(i - 1, c))));
        seam = std::max(seam, double(std::fabs(pcm.at(0, c) - pcm.at(pcm.frames() - 1, c))));
    }
    return {inside, seam};
}

} // namespace

TEST(LevelMusic, EveryPieceRunsAMinuteLoopsWithoutASeamAndSoundsThroughout) {
    const auto names = snd::levelMusicNames();
    for (const char* wanted : {"menu", "clock", "museum", "hospital", "theatre", "ship", "ending"})
        EXPECT_NE(std::find(names.begin(), names.end(), wanted), names.end()) << wanted;

    std::map<std::string, std::vector<double>> profiles;
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        snd::Pcm pcm = snd::levelMusic(name);
        ASSERT_EQ(pcm.channels(), 2);
        EXPECT_GE(pcm.seconds(), 60.0);
        EXPECT_LE(pcm.peak(), 0.9);
        // Wrapping round from the last sample to the first is no bigger a step than the music makes itself.
        auto [inside, seam] = steps(pcm);
        EXPECT_LE(seam, inside);
        // Never a silent stretch: every half second carries sound.
        std::vector<double> l = loudness(pcm);
        EXPECT_GT(*std::min_element(l.begin(), l.end()), 0.01);
        profiles[name] = l;
    }
    // Each piece is its own: the loudness over time of no two pieces follows the same course.
    for (auto a = profiles.begin(); a != profiles.end(); ++a)
        for (auto b = std::next(a); b != profiles.end(); ++b) {
            const size_t n = std::min(a->second.size(), b->second.size());
            double same = 0;
            for (size_t i = 0; i < n; ++i)
                same += std::fabs(a->second[i] - b->second[i]);
            EXPECT_GT(same / n, 0.005) << a->first << " and " << b->first;
        }
    EXPECT_TRUE(snd::levelMusic("nothing").empty());
}

TEST(LevelMusic, TheNineStingsAreShortLoudAndDifferent) {
    std::vector<snd::Pcm> stings;
    for (int n = 1; n <= snd::SCARE_STINGS; ++n) {
        SCOPED_TRACE(n);
        stings.push_back(snd::scareSting(n));
        EXPECT_LE(stings.back().seconds(), 2.0);
        EXPECT_NEAR(stings.back().peak(), 0.9, 0.01);
    }
    for (size_t i = 1; i < stings.size(); ++i)
        EXPECT_NE(stings[i].samples(), stings[i - 1].samples());
}
