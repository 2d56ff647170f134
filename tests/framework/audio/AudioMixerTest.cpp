/*
 * Covers the mixer's list of fading tracks, along with resetting the mixer and looking up list
 * entries. A fade or blend puts its track on the list, and Audio::update steps the tracks there by
 * the seconds given. A track whose time has run out stays until the next update, which takes it
 * off.
 */
#include "AudioTestSupport.h"

namespace {

TEST_F(AudioFixture, UpdateStepsEachFadingTrackOncePerCall) {
    Audio::update(); // an empty list: nothing to do
    auto a = musicTrack(), b = musicTrack(), c = musicTrack();
    a->playLongAudioID(1);
    b->playLongAudioID(2);
    c->playLongAudioID(3);
    a->fadeLongAudio(0.5, 0.5);
    a->fadeLongAudio(0.5, 0.5); // a second fade in the same frame does not add the track twice
    b->fadeLongAudio(0, 2);
    c->fadeLongAudio(0, 2);
    EXPECT_EQ(Audio::fadingTracksList(), (std::vector<AudioTrack*>{a.get(), b.get(), c.get()}));

    Audio::update(0.5);
    EXPECT_NEAR(last("a")->volume(), 0.5, 1e-12);
    EXPECT_NEAR(last("b")->volume(), 0.6, 1e-12);
    // Taking a off must not make the loop skip its neighbour. Over 2 s b falls from 0.8 to 0, so
    // it is at 0.6 after the first step and 0.4 after this one; a skipped b would still be at 0.6.
    Audio::update(0.5); // a has nothing left and leaves; b and c are still stepped in the same call
    EXPECT_EQ(Audio::fadingTracksList(), (std::vector<AudioTrack*>{b.get(), c.get()}));
    EXPECT_NEAR(last("b")->volume(), 0.4, 1e-12);
    EXPECT_NEAR(last("c")->volume(), 0.75, 1e-12);
}

TEST_F(AudioFixture, BlendReachesItsTargetsAtTheFourthStepAndLeavesAtTheFifth) {
    auto track = musicTrack();
    track->playLongAudioID(1);
    track->playLongAudioID(3, 1, 2);
    for (int i = 0; i < 4; ++i)
        Audio::update(0.5);
    EXPECT_DOUBLE_EQ(last("c")->volume(), 1.5);
    EXPECT_EQ(Audio::fadingTracksList().size(), 1u);
    Audio::update(0.5);
    EXPECT_TRUE(Audio::fadingTracksList().empty());
}

TEST_F(AudioFixture, DestroyedTracksLeaveTheMixerAndStopTheirSounds) {
    Audio::music = musicTrack();
    Audio::music->playLongAudioID(1);
    // The reset comes in the middle of a blend, so the track is on the fading list and has three
    // sounds running: a, b and the door.
    Audio::music->playLongAudioID(2, 1, 2);
    Audio::music->playShortAudioFile("sfx/door.mp3");
    Audio::reset();
    EXPECT_TRUE(Audio::fadingTracksList().empty());
    EXPECT_EQ(playing(), "");
    EXPECT_DOUBLE_EQ(Audio::masterVolume(), 1);
    Audio::update();
}

TEST_F(AudioFixture, ListPathsAndEntries) {
    TestMusic list;
    EXPECT_EQ(list.getMP3Path("menu"), "music/menu.mp3");
    EXPECT_EQ(list.getOGGPath("menu"), "music/menu.ogg");
    EXPECT_EQ(list.getM4APath("menu"), "music/menu.m4a");
    EXPECT_EQ(list.getWAVPath("menu"), "music/menu.wav");
    EXPECT_EQ(list.audioNames.at("A"), 1);
    // Id 4 lies in a gap between used ids; the next two lie outside them.
    EXPECT_EQ(list.entry(4), nullptr);
    EXPECT_EQ(list.entry(-1), nullptr);
    EXPECT_EQ(list.entry(99), nullptr);
    EXPECT_DOUBLE_EQ(list.volumeOf(99), 0);

    struct Twice : TestMusic {
        // Id 2 already has an entry from the base constructor. The later one replaces both path
        // and volume.
        Twice() { addAudioFile(2, "music/other.mp3", 1.2); }
    } twice;
    EXPECT_EQ(std::get<std::string>(*twice.entry(2)), "music/other.mp3");
    EXPECT_DOUBLE_EQ(twice.volumeOf(2), 1.2);
}

} // namespace
