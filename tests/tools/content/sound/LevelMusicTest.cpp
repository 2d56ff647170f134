#include "content/sound/LevelMusic.h"
#include "content/sound/Ambience.h"
#include "content/sound/Filters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace snd = content::sound;

namespace {

// Loudness of `frames` frames from `start`, both channels.
double rms(const snd::Pcm& pcm, size_t start, size_t frames) {
    double sum = 0;
    for (size_t i = start; i < start + frames; ++i)
        for (int c = 0; c < pcm.channels(); ++c)
            sum += double(pcm.at(i, c)) * pcm.at(i, c);
    return std::sqrt(sum / double(frames * pcm.channels()));
}

// Loudness of each window of `seconds` from the start.
std::vector<double> loudness(const snd::Pcm& pcm, double seconds = 0.5) {
    const size_t window = static_cast<size_t>(pcm.sampleRate() * seconds);
    std::vector<double> out;
    for (size_t start = 0; start + window <= pcm.frames(); start += window)
        out.push_back(rms(pcm, start, window));
    return out;
}

// The largest step between neighbouring samples inside the piece, and the step across the loop's seam, from
// the last sample back to the one at `loopStart`.
std::pair<double, double> steps(const snd::Pcm& pcm, size_t loopStart = 0) {
    double inside = 0, seam = 0;
    for (int c = 0; c < pcm.channels(); ++c) {
        for (size_t i = 1; i < pcm.frames(); ++i)
            inside = std::max(inside, double(std::fabs(pcm.at(i, c) - pcm.at(i - 1, c))));
        seam = std::max(seam, double(std::fabs(pcm.at(loopStart, c) - pcm.at(pcm.frames() - 1, c))));
    }
    return {inside, seam};
}

} // namespace

TEST(LevelMusic, EveryPieceRunsAMinuteLoopsWithoutASeamAndSoundsThroughout) {
    const auto names = snd::levelMusicNames();
    for (const char* wanted :
         {"menu", "clock", "museum", "hospital", "theatre", "ship", "ending", "holidays", "train"})
        EXPECT_NE(std::find(names.begin(), names.end(), wanted), names.end()) << wanted;

    std::map<std::string, std::vector<double>> profiles;
    std::map<std::string, double> bright; // the share of a piece above 4 kHz
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        snd::Pcm pcm = snd::levelMusic(name);
        ASSERT_EQ(pcm.channels(), 2);
        EXPECT_GE(pcm.seconds(), 60.0);
        EXPECT_LE(pcm.peak(), 0.9);
        // Wrapping round from the last sample to the loop's first is no bigger a step than the music makes
        // itself; the train's loop starts where its intro ends.
        const size_t loopStart =
            static_cast<size_t>(std::lround(snd::levelMusicLoopMs(name) / 1000 * pcm.sampleRate()));
        EXPECT_LT(loopStart + pcm.sampleRate() * 60, pcm.frames());
        auto [inside, seam] = steps(pcm, loopStart);
        EXPECT_LE(seam, inside);
        // Never a silent stretch: every half second carries sound.
        std::vector<double> l = loudness(pcm);
        EXPECT_GT(*std::min_element(l.begin(), l.end()), 0.01);
        profiles[name] = l;
        snd::Pcm high = pcm;
        bright[name] = snd::highPass(high, 4000).rms() / pcm.rms();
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
    // The holiday store's waltz rings with sleigh bells, brighter than any other piece.
    for (const auto& [name, share] : bright)
        if (name != "holidays") {
            EXPECT_GT(bright["holidays"], 2 * share) << name;
        }
    EXPECT_TRUE(snd::levelMusic("nothing").empty());
}

// The train's piece plays its intro once and then loops its journey from 21289 ms, where the screen's
// player jumps back to: only there does the seam not show, and the intro is not the journey's start again.
TEST(LevelMusic, TheTrainsJourneyLoopsFromTheEndOfItsIntro) {
    EXPECT_EQ(snd::levelMusicLoopMs("train"), 21289);
    for (const char* name : {"menu", "holidays", "ending"})
        EXPECT_EQ(snd::levelMusicLoopMs(name), 0) << name;
    const snd::Pcm pcm = snd::levelMusic("train");
    const size_t loop = static_cast<size_t>(std::lround(21.289 * pcm.sampleRate()));
    const size_t tenth = static_cast<size_t>(pcm.sampleRate() * 0.1);
    // The last tenth of a second leads on into the journey's first as smoothly as it leads on within itself,
    // so its level near the loop point matches the end's.
    const double end = rms(pcm, pcm.frames() - tenth, tenth), atLoop = rms(pcm, loop, tenth);
    EXPECT_LT(std::fabs(std::log(atLoop / end)), 1.0);
    // The intro starts quietly, its engine only beginning to chuff: its first two seconds are quieter than
    // the journey's.
    EXPECT_LT(rms(pcm, 0, tenth * 20), rms(pcm, loop, tenth * 20));
}

// The storm outside the holiday store: a loop the player hears for minutes, so its seam must not show, its
// gusts must come and go, and it must roar rather than hiss.
TEST(LevelMusic, TheBlizzardWindLoopsWithoutASeamAndBlowsInGusts) {
    const snd::Pcm wind = snd::blizzardWind();
    ASSERT_EQ(wind.channels(), 2);
    EXPECT_GE(wind.seconds(), 30.0);
    EXPECT_LE(wind.peak(), 0.9);

    // Round the seam the storm neither clicks nor dips nor swells: across it the level of a tenth of a second
    // moves no more than between 99 in 100 neighbouring tenths inside.
    auto [inside, seam] = steps(wind);
    EXPECT_LE(seam, inside);
    const std::vector<double> tenths = loudness(wind, 0.1);
    std::vector<double> changes;
    for (size_t i = 1; i < tenths.size(); ++i)
        changes.push_back(std::fabs(std::log(tenths[i] / tenths[i - 1])));
    std::sort(changes.begin(), changes.end());
    const size_t tenth = static_cast<size_t>(wind.sampleRate() * 0.1);
    EXPECT_LE(std::fabs(std::log(tenths.front() / rms(wind, wind.frames() - tenth, tenth))),
              changes[changes.size() * 99 / 100]);

    // Gusts: the loudest half second is twice the calmest or more, and even the calmest carries wind.
    const std::vector<double> l = loudness(wind);
    const auto [calm, gust] = std::minmax_element(l.begin(), l.end());
    EXPECT_GT(*calm, 0.01);
    EXPECT_GE(*gust / *calm, 2.0);

    // A roar: most of the storm lies below 1.5 kHz, with the hiss of snow above it.
    snd::Pcm low = wind;
    snd::lowPass(low, 1500);
    EXPECT_GT(low.rms() / wind.rms(), 0.7);
    EXPECT_LT(low.rms() / wind.rms(), 0.99);

    // Both sides blow their own gusts, so the storm is wide.
    double lr = 0, ll = 0, rr = 0;
    for (size_t i = 0; i < wind.frames(); ++i) {
        lr += double(wind.at(i, 0)) * wind.at(i, 1);
        ll += double(wind.at(i, 0)) * wind.at(i, 0);
        rr += double(wind.at(i, 1)) * wind.at(i, 1);
    }
    EXPECT_LT(std::fabs(lr) / std::sqrt(ll * rr), 0.5);
}

// The rails under the train: the player hears them loop the whole game, so the seam must not show, and the
// wheels must knock over the joints at an even beat: the loudest moment of every rail length (1.25 s) is a
// knock at its joint.
TEST(LevelMusic, TheTrainsTrackLoopsWithoutASeamAndKnocksAtAnEvenBeat) {
    const snd::Pcm track = snd::trainTrack();
    ASSERT_EQ(track.channels(), 2);
    EXPECT_NEAR(track.seconds(), 15.0, 0.001);
    EXPECT_LE(track.peak(), 0.9);
    auto [inside, seam] = steps(track);
    EXPECT_LE(seam, inside);
    // The knocks: each rail length's loudest twentieth of a second falls at the same place within it.
    const size_t rail = static_cast<size_t>(1.25 * track.sampleRate());
    const size_t slice = rail / 25;
    std::vector<size_t> loudestAt;
    for (size_t start = 0; start + rail <= track.frames(); start += rail) {
        size_t best = 0;
        double loudest = 0;
        for (size_t k = 0; k < 25; ++k)
            if (double l = rms(track, start + k * slice, slice); l > loudest) loudest = l, best = k;
        loudestAt.push_back(best);
    }
    ASSERT_EQ(loudestAt.size(), 12u);
    // The front bogie's knock at the joint, or the rear bogie's 0.52 s on.
    for (size_t at : loudestAt)
        EXPECT_TRUE(at <= 1 || at == 10 || at == 11) << at;
}

// The puff ghost's four hisses: short, each longer and lower than the one before.
TEST(LevelMusic, TheSteamPuffsGrowLongerAndLower) {
    double lastSeconds = 0, lastBright = 1e9;
    for (int k = 0; k < snd::STEAM_PUFF_SOUNDS; ++k) {
        SCOPED_TRACE(k);
        snd::Pcm puff = snd::steamPuff(k);
        EXPECT_LT(puff.seconds(), 1.0);
        EXPECT_GT(puff.seconds(), lastSeconds);
        snd::Pcm high = puff;
        const double bright = snd::highPass(high, 3000).rms() / puff.rms();
        EXPECT_LT(bright, lastBright);
        lastSeconds = puff.seconds();
        lastBright = bright;
    }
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
