/*
 * Tests the long audio of a track as a state machine. Each case is a list of steps, built as
 * closures before any track exists and run in order against a fresh track and the fake backend.
 * Afterwards only the present id and the text from playing() are compared, so what happens in
 * between shows only through its result. Tests below the table look at what that text can't tell,
 * such as handle identity, positions and the fading list.
 */
#include "AudioTestSupport.h"

#include <functional>
#include <vector>

namespace {

// Loop counts are repeats after the first pass, so 0 plays a piece once and this one never ends.
constexpr int INF = gw::LOOP_FOREVER;

struct Script {
    AudioTrack& track;
    FakeSoundBackend& fake;
};
using Step = std::function<void(Script&)>;

Step play(int id, double volume = 1, double blend = 0, int loops = INF, bool remember = false,
          double start = 0, double reset = 0) {
    // Captured by value, as the closure outlives the arguments; the track is passed in when the
    // step runs.
    return [=](Script& s) { s.track.playLongAudioID(id, volume, blend, loops, remember, start, reset); };
}
// The cases step by 0.5 s, which a double holds exactly, so four steps make up a two-second fade
// without rounding.
Step frames(int n, double seconds) {
    return [=](Script&) {
        for (int i = 0; i < n; ++i)
            Audio::update(seconds);
    };
}
Step at(const std::string& name, double ms) {
    // Needs an earlier step that started a sound of this name.
    return [=](Script& s) { s.fake.lastOf(name)->setPosition(ms); };
}
Step endPass(const std::string& name) {
    return [=](Script& s) { s.fake.lastOf(name)->endPass(); };
}
// A pause stops the handle but keeps the id and the position in whole milliseconds. A resume
// starts a new handle there: 4000.9 comes back as a@4000>0, so later passes begin at 0. An intro
// keeps its loop point, as in train@5000>21289.
Step pause() {
    return [](Script& s) { s.track.pauseLongAudio(); };
}
// Repeats left over are carried along. With 2 repeats, one pass done and the second paused at
// 3000, the new handle starts with 1 repeat. The text shows the count a handle was started with,
// so it still reads x1 after that handle's first pass ends.
Step resume() {
    return [](Script& s) { s.track.resumeLongAudio(); };
}
// The id becomes -1 at once, while the handle plays on until it is silent. Over 2 s in half-second
// steps it reaches 0 at the fourth step and is stopped at the fifth.
Step fadeOut(double t) {
    return [=](Script& s) { s.track.fadeOutAndStopLongAudio(t); };
}
// The target is multiplied by the list volume but not by the volume of the play call: id 3 started
// at 0.2 and faded to 0.5 ends at 0.5 × 1.5 = 0.75.
Step fadeTo(double volume, double t) {
    return [=](Script& s) { s.track.fadeLongAudio(volume, t); };
}
Step stop() {
    return [](Script& s) { s.track.stopLongAudio(); };
}
// Starts a piece where the present one has got to, as the building screens do.
Step playFromPresentPosition(int id, double blend) {
    // The position is read when the step runs, in whole milliseconds: 31000.7 gives a start at
    // 31000. No reset point is passed, so the repeats begin at 0.
    return
        [=](Script& s) { s.track.playLongAudioID(id, 1, blend, INF, false, s.track.getLongAudioPosition()); };
}

struct Case {
    // Also becomes the test's name, so it must stay unique once its punctuation is replaced.
    const char* name;
    std::vector<Step> steps;
    int id;               // the present id afterwards
    const char* expected; // the handles playing afterwards
};

// Found by GoogleTest through the type's namespace; without it a failing case would be printed as
// raw bytes.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

class LongAudioTest : public AudioFixture, public ::testing::WithParamInterface<Case> {};

TEST_P(LongAudioTest, StateMachine) {
    const Case& c = GetParam();
    auto track = musicTrack();
    Script s{*track, *fake};
    for (auto& step : c.steps)
        step(s);
    EXPECT_EQ(track->currentLongAudioID(), c.id);
    EXPECT_EQ(playing(), c.expected);
}

// At most two pieces sound at once. When c starts halfway through the blend from a to b, a is
// dropped and b fades out from the 0.4 it has reached, so a second later b is at 0.2 and c at
// 0.75. In a blend the old piece goes with the step that reaches the targets, one step sooner than
// a plain fade-out stops.
const Case CASES[] = {
    {"start plays at the list volume", {play(2)}, 2, "b@0 xinf v0.80"},
    {"same id does nothing", {play(1), play(1, 0.5, 2, 0, false, 300)}, 1, "a@0 xinf v1.00"},
    {"start without blend replaces at once", {play(1), play(2)}, 2, "b@0 xinf v0.80"},
    {"missing file changes nothing", {play(1), play(9)}, 1, "a@0 xinf v1.00"},
    {"id without entry changes nothing", {play(1), play(5)}, 1, "a@0 xinf v1.00"},
    {"blend halfway", {play(1), play(2, 1, 2), frames(2, 0.5)}, 2, "a@0 xinf v0.50 | b@0 xinf v0.40"},
    {"blend ends on its targets and the old piece goes",
     {play(1), play(2, 1, 2), frames(4, 0.5)},
     2,
     "b@0 xinf v0.80"},
    {"blend during a blend",
     {play(1), play(2, 1, 2), frames(2, 0.5), play(3, 1, 2)},
     3,
     "b@0 xinf v0.40 | c@0 xinf v0.00"},
    {"blend during a blend, a second later",
     {play(1), play(2, 1, 2), frames(2, 0.5), play(3, 1, 2), frames(2, 0.5)},
     3,
     "b@0 xinf v0.20 | c@0 xinf v0.75"},
    {"fade out reaches silence at the fourth step",
     {play(1), fadeOut(2), frames(4, 0.5)},
     -1,
     "a@0 xinf v0.00"},
    {"fade out stops at the fifth step", {play(1), fadeOut(2), frames(5, 0.5)}, -1, ""},
    {"fade out over 0 s silences at once and stops at the next step",
     {play(1), fadeOut(0)},
     -1,
     "a@0 xinf v0.00"},
    {"start without blend cancels a running fade",
     {play(1), fadeOut(2), frames(1, 0.5), play(1), frames(3, 0.5)},
     1,
     "a@0 xinf v1.00"},
    {"fade over 0 s sets the level at once", {play(1), fadeTo(0.5, 0)}, 1, "a@0 xinf v0.50"},
    {"fade to a level takes the list volume",
     {play(3, 0.2), fadeTo(0.5, 1), frames(2, 0.5)},
     3,
     "c@0 xinf v0.75"},
    {"intro plays once from its start",
     {play(10, 1, 0, INF, false, 0.1, 21289)},
     10,
     "train@0.1>21289 xinf v1.00"},
    {"intro then loops from the loop point",
     {play(10, 1, 0, INF, false, 0.1, 21289), endPass("train")},
     10,
     "train@0.1>21289 xinf v1.00"},
    {"started at 0 repeats whole", {play(10, 1, 0, INF, false, 0, 21289)}, 10, "train@0 xinf v1.00"},
    {"an intro fading out of a blend still goes on at its loop point",
     {play(10, 1, 0, INF, false, 0.1, 21289), play(1, 1, 2), frames(2, 0.5), endPass("train")},
     1,
     "train@0.1>21289 xinf v0.50 | a@0 xinf v0.50"},
    {"starts where the present piece has got to",
     {play(1), at("a", 31000.7), playFromPresentPosition(2, 2), frames(4, 0.5)},
     2,
     "b@31000>0 xinf v0.80"},
    {"after that first pass it loops whole",
     {play(1), at("a", 31000.7), playFromPresentPosition(2, 2), frames(4, 0.5), endPass("b")},
     2,
     "b@31000>0 xinf v0.80"},
    {"pause stops and keeps the id", {play(1), at("a", 4000), pause()}, 1, ""},
    {"resume continues at the remembered position",
     {play(1), at("a", 4000.9), pause(), resume()},
     1,
     "a@4000>0 xinf v1.00"},
    {"a resumed endless piece then loops whole",
     {play(1), at("a", 4000), pause(), resume(), endPass("a")},
     1,
     "a@4000>0 xinf v1.00"},
    {"paused in the intro, resumed, then loops from the loop point",
     {play(10, 1, 0, INF, false, 0.1, 21289), at("train", 5000), pause(), resume(), endPass("train")},
     10,
     "train@5000>21289 xinf v1.00"},
    {"a second pause does nothing",
     {play(1), at("a", 4000), pause(), at("a", 6000), pause(), resume()},
     1,
     "a@4000>0 xinf v1.00"},
    {"resume without pause does nothing", {play(1), resume()}, 1, "a@0 xinf v1.00"},
    {"a remembered position is used when asked",
     {play(1), at("a", 9000), pause(), resume(), play(2), play(1, 1, 0, INF, true)},
     1,
     "a@9000>0 xinf v1.00"},
    {"stop forgets the id", {play(1), stop()}, -1, ""},
    {"stopped while paused: resume plays nothing", {play(1), pause(), stop(), resume()}, -1, ""},
    // A piece played once keeps its count over a focus change.
    {"played once, paused and resumed: only the rest plays",
     {play(7, 1, 0, 0), at("ending", 5000), pause(), resume()},
     7,
     "ending@5000>0 x0 v1.00"},
    {"played once, resumed: then it ends",
     {play(7, 1, 0, 0), at("ending", 5000), pause(), resume(), endPass("ending")},
     7,
     ""},
    {"two repeats, paused in the second pass: one whole pass is left",
     {play(7, 1, 0, 2), endPass("ending"), at("ending", 3000), pause(), resume(), endPass("ending")},
     7,
     "ending@3000>0 x1 v1.00"},
    {"a piece that ended by itself is not resumed",
     {play(7, 1, 0, 0), endPass("ending"), pause(), resume()},
     7,
     ""},
    {"a piece started during the pause is not restarted by the resume",
     {play(1), at("a", 4000), pause(), play(2, 1, 0, 3), at("b", 700), resume()},
     2,
     "b@0 x3 v0.80"},
};

INSTANTIATE_TEST_SUITE_P(Track, LongAudioTest, ::testing::ValuesIn(CASES), [](const auto& info) {
    std::string n;
    // GoogleTest accepts only letters, digits and underscores here. The cast is needed because
    // isalnum is undefined for negative char values.
    for (const char* p = info.param.name; *p; ++p)
        n += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return n;
});

// The hand-over from an intro to its loop point is the platform's: one handle plays both, so nothing waits
// for the main thread to start the loop.
TEST_F(AudioFixture, AnIntroAndItsLoopAreOneHandle) {
    auto track = musicTrack();
    track->playLongAudioID(10, 1, 0, INF, false, 0.1, 21289);
    auto train = last("train");
    ASSERT_TRUE(train);
    EXPECT_DOUBLE_EQ(train->startMs, 0.1);
    EXPECT_DOUBLE_EQ(train->loopStartMs, 21289);
    train->endPass();
    EXPECT_EQ(fake->started.size(), 1u);
    EXPECT_EQ(track->getLongAudioPosition(), 21289u);

    // Counted repeats: the first pass, then the loop region once plus the repeats asked for.
    track->playLongAudioID(7, 1, 0, 1, false, 500, 1000);
    auto ending = last("ending");
    int ends = 0;
    auto c = ending->complete().add([&] { ++ends; });
    // One repeat was asked for, but the first pass covers 500 to the end and not the loop region.
    // So the region from 1000 plays twice, which makes three passes in all.
    EXPECT_EQ(ending->loops, 2);
    ending->runToEnd();
    EXPECT_EQ(ending->passesDone(), 3);
    // Completion is signalled once after the last pass, not after each one.
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(fake->started.size(), 2u);
}

TEST_F(AudioFixture, PieceStartedDuringPauseKeepsItsHandleAcrossResume) {
    auto track = musicTrack();
    track->playLongAudioID(1);
    track->pauseLongAudio();
    track->playLongAudioID(2);
    auto b = last("b");
    track->resumeLongAudio();
    // Comparing the handles shows that b was not restarted; a restarted b would look the same in
    // playing().
    EXPECT_EQ(last("b"), b);
    EXPECT_TRUE(b->isPlaying);
    EXPECT_FALSE(track->isLongAudioPaused());
}

TEST_F(AudioFixture, LongAudioPositionIsWholeMillisecondsAndZeroBeforeAnyStart) {
    auto track = musicTrack();
    EXPECT_EQ(track->getLongAudioPosition(), 0u);
    track->playLongAudioID(1);
    last("a")->setPosition(1234.9);
    EXPECT_EQ(track->getLongAudioPosition(), 1234u);
    track->stopLongAudio();
    EXPECT_EQ(track->getLongAudioPosition(), 1234u) << "the stopped handle still tells where it was";
}

TEST_F(AudioFixture, FadingListFollowsTheLongAudio) {
    auto track = musicTrack();
    track->playLongAudioID(1);
    EXPECT_TRUE(Audio::fadingTracksList().empty()) << "a start without blend has no fade";
    track->playLongAudioID(2, 1, 2);
    ASSERT_EQ(Audio::fadingTracksList().size(), 1u);
    // The pause comes during the blend and must end it, or the mixer would go on stepping a paused
    // track.
    track->pauseLongAudio();
    EXPECT_TRUE(Audio::fadingTracksList().empty());
    EXPECT_FALSE(track->isPlayingLongAudio());
}

} // namespace
