/*
 * Checks how the level of a sound is put together and when it changes afterwards. A table of
 * factors is run through each kind of start, then single tests change track, mod or master volume
 * while sounds play and read the level from the fake channel. Long audio is worked out anew on
 * such a change, without the volume given in the play call, while one-shots and numbered channels
 * keep the level they had.
 */
#include "AudioTestSupport.h"

namespace {

// call × list × track volume × volumeMod × master, for every way a sound starts.
struct LevelCase {
    double call, trackVolume, volumeMod, master;
    int id; // 1, 2 or 3: list volumes 1, 0.8, 1.5
    double expected;
};

class LevelCompositionTest : public AudioFixture, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(LevelCompositionTest, EveryStartMultipliesAllFactors) {
    const auto& c = GetParam();
    Audio::setMasterVolume(c.master);
    auto track = musicTrack(c.volumeMod);
    track->setVolume(c.trackVolume);
    // The letters are the sound names behind ids 1 to 3 of TestMusic; last() looks up the newest
    // channel of that name.
    const std::string name = c.id == 1 ? "a" : c.id == 2 ? "b" : "c";

    track->playLongAudioID(c.id, c.call);
    EXPECT_NEAR(last(name)->volume(), c.expected, 1e-9) << "long audio by id";
    track->stopLongAudio();

    track->playShortAudioID(c.id, c.call, 0, -0.5);
    EXPECT_NEAR(last(name)->volume(), c.expected, 1e-9) << "one-shot by id";
    EXPECT_DOUBLE_EQ(last(name)->pan(), -0.5);

    const int ch = track->createAudioChannel();
    track->playAudioChannelID(ch, c.id, c.call);
    EXPECT_NEAR(last(name)->volume(), c.expected, 1e-9) << "numbered channel by id";
    // The volume given here takes the place of the call volume and is not multiplied onto it. In
    // the second case 0.5 again gives 0.28, where stacking would give 0.14.
    track->setAudioChannelVolume(ch, c.call);
    EXPECT_NEAR(last(name)->volume(), c.expected, 1e-9) << "numbered channel volume";

    // A play by file has no entry to take a list volume from, so that factor is divided out: 0.28
    // / 0.8 = 0.35, which is 0.5 × 0.7.
    const double listVolume = c.id == 1 ? 1 : c.id == 2 ? 0.8 : 1.5;
    track->playShortAudioFile("sfx/door.mp3", c.call);
    EXPECT_NEAR(last("door")->volume(), c.expected / listVolume, 1e-9)
        << "one-shot by file has no list volume";
    track->playLongAudioFile("sfx/step.mp3", c.call);
    EXPECT_NEAR(last("step")->volume(), c.expected / listVolume, 1e-9) << "long audio by file";
}

// The second case is 0.5 × 1 × 0.7 × 1 × 0.8 = 0.28 and the fourth 1.3 × 0.5 × 1 × 0.5 × 1.5 =
// 0.4875. The third ends above 1, so clipping would show, and the last two set one factor to zero.
INSTANTIATE_TEST_SUITE_P(Levels, LevelCompositionTest,
                         ::testing::Values(LevelCase{1, 1, 1, 1, 1, 1}, LevelCase{0.5, 1, 0.7, 1, 2, 0.28},
                                           LevelCase{1, 1, 1, 1, 3, 1.5},
                                           LevelCase{1.3, 0.5, 1, 0.5, 3, 0.4875},
                                           LevelCase{1, 0, 1, 1, 2, 0}, LevelCase{1.2, 1, 1, 0, 1, 0}));

// Which factors a re-applied level is made of, and what it reaches.
TEST_F(AudioFixture, ReappliedLevelLeavesOutTheCallVolume) {
    auto ambient = musicTrack();
    ambient->playLongAudioID(1, 0.01);
    EXPECT_NEAR(last("a")->volume(), 0.01, 1e-12);
    // The new level is 1 × 0.5 with list volume 1. Had the call's 0.01 been kept, it would be
    // 0.005.
    ambient->setVolumeMod(0.5);
    EXPECT_NEAR(last("a")->volume(), 0.5, 1e-12);

    auto music = musicTrack(0.7);
    music->playLongAudioID(3, 0.2);
    music->setVolume(0.5);
    EXPECT_NEAR(last("c")->volume(), 0.5 * 0.7 * 1.5, 1e-12) << "with the list volume of the present id";

    music->playLongAudioFile("sfx/step.mp3", 0.3);
    // The track volume is still 0.5 from above, and the list volume 1.5 belongs to id 3, which the
    // play by file did not replace: 0.5 × 1 × 1.5 = 0.75.
    music->setVolumeMod(1);
    EXPECT_NEAR(last("step")->volume(), 0.5 * 1.5, 1e-12) << "a file piece keeps the id that was present";
}

TEST_F(AudioFixture, MasterVolumeReappliesLongAudioOnly) {
    Audio::music = musicTrack(0.7);
    Audio::sfx = std::make_unique<AudioTrack>();
    Audio::music->playLongAudioID(2);
    const int ch = Audio::music->createAudioChannel();
    Audio::music->playAudioChannelID(ch, 1, 1);
    // Held so that it can be compared after both master changes; its 0.7 comes from the track's
    // mod alone, as id 1 has list volume 1.
    auto looping = last("a");
    auto before = Audio::sfx->playShortAudioFile("sfx/door.mp3");

    Audio::setMasterVolume(0);
    auto silent = Audio::sfx->playShortAudioFile("sfx/step.mp3");
    EXPECT_DOUBLE_EQ(last("b")->volume(), 0);
    EXPECT_DOUBLE_EQ(silent->volume(), 0);

    Audio::setMasterVolume(1);
    EXPECT_NEAR(last("b")->volume(), 0.8 * 0.7, 1e-12);
    EXPECT_DOUBLE_EQ(silent->volume(), 0) << "a one-shot started at master 0 stays silent";
    EXPECT_NEAR(before->volume(), 1, 1e-12);
    EXPECT_NEAR(looping->volume(), 0.7, 1e-12) << "numbered channels are not touched";
}

TEST_F(AudioFixture, ReappliedLevelSparesTheOutgoingPiece) {
    auto track = musicTrack();
    track->playLongAudioID(1);
    track->playLongAudioID(2, 1, 2);
    Audio::update(1);
    // One second into the two-second blend a is at 0.5 and b at 0.4. The new target for b is 0.8 ×
    // 0.25 = 0.2, reached from 0.4 in the second that is left.
    track->setVolume(0.25);
    EXPECT_NEAR(last("a")->volume(), 0.5, 1e-12) << "the piece fading out keeps its course";
    EXPECT_NEAR(last("b")->volume(), 0.4, 1e-12) << "the incoming piece's fade is re-aimed, not jumped";
    Audio::update(1);
    EXPECT_NEAR(last("b")->volume(), 0.8 * 0.25, 1e-12) << "reached when the blend's time runs out";
    EXPECT_FALSE(last("a")->isPlaying);
}

TEST_F(AudioFixture, OneShotLevelIsFixedAtItsStart) {
    auto track = std::make_unique<AudioTrack>(nullptr, 0.5);
    // 1.5 × 0.5 = 0.75; a call volume cut to 1 would give 0.5. The track has no list, which a play
    // by file does not need.
    auto h = track->playShortAudioFile("sfx/door.mp3", 1.5, 100, 0.25);
    ASSERT_TRUE(h);
    EXPECT_DOUBLE_EQ(h->volume(), 0.75) << "levels above 1 reach the platform unclipped";
    EXPECT_DOUBLE_EQ(last("door")->startMs, 100);
    EXPECT_EQ(last("door")->loops, 0);
    track->setVolume(0.1);
    Audio::setMasterVolume(0.3);
    EXPECT_DOUBLE_EQ(h->volume(), 0.75);
}

} // namespace
