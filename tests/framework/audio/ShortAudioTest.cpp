/*
 * Covers one-shots, sequences of them and numbered channels. A one-shot start returns a handle, or
 * an empty one if nothing could play. A sequence starts its next element when the present one
 * completes and calls back at its end, and the fake's runToEnd drives that without real time
 * passing. Numbered channels loop like long audio and share the mixer's fading list.
 */
#include "AudioTestSupport.h"

namespace {

TEST_F(AudioFixture, OneShotsWithoutASoundGiveNoHandle) {
    AudioTrack track;
    EXPECT_FALSE(track.playShortAudioFile(""));
    EXPECT_FALSE(track.playShortAudioFile("sfx/none.mp3"));
    EXPECT_FALSE(track.playShortAudioClass(AudioClass()));
    // The first door takes the only channel, so the second start fails although its sound is
    // loaded. The refused start isn't counted in started.
    fake->maxChannels = 1;
    EXPECT_TRUE(track.playShortAudioFile("sfx/door.mp3"));
    EXPECT_FALSE(track.playShortAudioFile("sfx/door.mp3")) << "no channel free";
    EXPECT_TRUE(fake->started.size() == 1);
}

TEST_F(AudioFixture, StopShortAudioStopsOnlyTheLastOneShot) {
    AudioTrack track;
    auto first = track.playShortAudioFile("sfx/door.mp3");
    auto second = track.playShortAudioFile("sfx/step.mp3");
    // The track remembers just its latest one-shot and forgets it once stopped, so the second call
    // doesn't fall back to the first sound.
    track.stopShortAudio();
    EXPECT_TRUE(first->playing());
    EXPECT_FALSE(second->playing());
    track.stopShortAudio(); // forgotten: nothing more to stop
    EXPECT_TRUE(first->playing());
}

TEST_F(AudioFixture, ShortAudioLevelIsTheMeanPeakOverTheTrackVolume) {
    AudioTrack track;
    EXPECT_DOUBLE_EQ(track.currentShortAudioLevel(), 0);
    track.setVolume(0.5);
    track.playShortAudioFile("sfx/door.mp3");
    last("door")->setPeaks(0.3, 0.1);
    // The mean of 0.3 and 0.1 is 0.2, and 0.2 / 0.5 = 0.4. At track volume 0 the result is 0
    // instead of a division by zero.
    EXPECT_DOUBLE_EQ(track.currentShortAudioLevel(), 0.4);
    track.setVolume(0);
    EXPECT_DOUBLE_EQ(track.currentShortAudioLevel(), 0);
}

TEST_F(AudioFixture, EmbeddedSoundsMakeAFreshSoundEachPlay) {
    int made = 0;
    // The closure is a factory that runs at each play. Sounds loaded by file are decoded once and
    // shared instead.
    AudioClass beep([&] {
        ++made;
        return fake->makeSound("beep", 200);
    });
    AudioTrack track;
    track.playShortAudioClass(beep, 0.5);
    track.playShortAudioClass(beep, 0.5);
    EXPECT_EQ(made, 2);
    EXPECT_DOUBLE_EQ(last("beep")->volume(), 0.5);
}

TEST_F(AudioFixture, SoundsAreDecodedOnceAndBadFilesLogOnce) {
    files["sfx/bad.mp3"] = {1, 2, 3};
    AudioTrack track;
    gw::LogCapture log;
    track.playShortAudioFile("sfx/door.mp3");
    track.playShortAudioFile("sfx/door.mp3");
    EXPECT_EQ(fake->decodes, 1);
    EXPECT_EQ(fake->started.size(), 2u);
    for (int i = 0; i < 2; ++i) {
        EXPECT_FALSE(track.playShortAudioFile("sfx/none.mp3"));
        EXPECT_FALSE(track.playShortAudioFile("sfx/bad.mp3"));
    }
    // Four failed plays leave two lines, one for each bad id, in the order they were first tried.
    ASSERT_EQ(log.lines().size(), 2u);
    EXPECT_EQ(log.lines()[0], "[Sounds.load] sound not found: sfx/none.mp3");
    // Searching backwards from position 0 can match only at the start, so this tests the prefix
    // and leaves the rest of the message open.
    EXPECT_EQ(log.lines()[1].rfind("[Sounds.load] cannot decode sfx/bad.mp3", 0), 0u);
}

TEST_F(AudioFixture, SequencePlaysItsElementsInTurnThenCallsBack) {
    auto track = musicTrack();
    AudioClass beep([&] { return fake->makeSound("beep", 200); });
    int calls = 0;
    // An element may be a list id, an embedded sound or a file. Only the id has a list volume, so
    // b plays at 0.5 × 0.8 = 0.40 and the others at 0.50.
    track->playShortAudioList({2, beep, std::string("sfx/door.mp3")}, 0.5, [&] { ++calls; });
    EXPECT_EQ(playing(), "b@0 x0 v0.40");
    last("b")->runToEnd();
    EXPECT_EQ(playing(), "beep@0 x0 v0.50");
    last("beep")->runToEnd();
    EXPECT_EQ(playing(), "door@0 x0 v0.50");
    EXPECT_EQ(calls, 0);
    last("door")->runToEnd();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(playing(), "");
}

TEST_F(AudioFixture, SequenceEndsAtAnElementThatCannotPlay) {
    auto track = musicTrack();
    int calls = 0;
    // The second element has no file. The sequence ends there, id 1 is never started, and the
    // callback still comes, so a caller waiting for it isn't left hanging.
    track->playShortAudioList({std::string("sfx/door.mp3"), std::string("sfx/none.mp3"), 1}, 1,
                              [&] { ++calls; });
    last("door")->runToEnd();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(playing(), "") << "the rest of the list is dropped";

    track->playShortAudioList({}, 1, [&] { ++calls; });
    EXPECT_EQ(calls, 2) << "an empty list calls back at once";
}

TEST_F(AudioFixture, NewSequenceReplacesTheOldOneSilently) {
    auto track = musicTrack();
    int oldCalls = 0, newCalls = 0;
    track->playShortAudioList({std::string("sfx/door.mp3"), 1}, 1, [&] { ++oldCalls; });
    // Kept now because last("door") will later mean the door started from inside the callback.
    auto door = last("door");
    // The callback starts a sequence on the same track, so the finished one must not overwrite or
    // clear the new one after the callback returns. The replaced sequence never calls back.
    track->playShortAudioList({std::string("sfx/step.mp3")}, 1, [&] {
        ++newCalls;
        track->playShortAudioList({std::string("sfx/door.mp3")}, 1, [&] { ++newCalls; });
    });
    EXPECT_TRUE(door->wasStopped);
    last("step")->runToEnd();
    EXPECT_EQ(newCalls, 1) << "a callback may start the next sequence";
    last("door")->runToEnd();
    EXPECT_EQ(newCalls, 2);
    EXPECT_EQ(oldCalls, 0);
}

TEST_F(AudioFixture, NumberedChannelsLoopFadeAndGo) {
    auto track = musicTrack();
    // Channel numbers begin at 2 and count up.
    EXPECT_EQ(track->createAudioChannel(), 2);
    const int ch = track->createAudioChannel();
    EXPECT_EQ(ch, 3);
    track->playAudioChannelID(ch, 2);
    EXPECT_EQ(playing(), "b@0 xinf v0.80");

    // The fade target takes the list volume of id 2: 0.5 × 0.8 = 0.40, reached after two
    // half-second steps. The third step finds no time left and takes the track off the list.
    track->fadeAudioChannelToVolume(ch, 0.5, 1);
    Audio::update(0.5);
    Audio::update(0.5);
    EXPECT_EQ(playing(), "b@0 xinf v0.40") << "the mixer steps numbered channels' fades";
    Audio::update(0.5);
    EXPECT_TRUE(Audio::fadingTracksList().empty());

    AudioClass beep([&] { return fake->makeSound("beep", 200); });
    track->playAudioChannelClass(ch, beep, 1, 3);
    EXPECT_EQ(playing(), "beep@0 x3 v1.00");
    // The list volume of the id played before must be gone by now, or this would give 0.40 instead
    // of 0.50.
    track->setAudioChannelVolume(ch, 0.5);
    EXPECT_EQ(playing(), "beep@0 x3 v0.50") << "an embedded sound has no list volume";

    track->destroyAudioChannel(ch);
    EXPECT_EQ(playing(), "");
    track->playAudioChannelID(ch, 2);
    EXPECT_EQ(playing(), "") << "a destroyed channel is gone";
}

TEST_F(AudioFixture, OperationsWithoutAListOrOnUnknownChannelsDoNothing) {
    // Without a list no id can be resolved, so plays by id start nothing and a sequence made of
    // ids accepts a null callback.
    AudioTrack track;
    track.playLongAudioID(1);
    EXPECT_FALSE(track.playShortAudioID(1));
    track.playShortAudioList({1}, 1, nullptr);
    const int ch = track.createAudioChannel();
    track.playAudioChannelID(ch, 1);
    // The one channel created above has number 2, so none of these exists. The embedded sound
    // needs no list and is refused for its channel alone.
    for (int unknown : {0, 7, -1}) {
        track.playAudioChannelID(unknown, 1);
        track.playAudioChannelClass(unknown, AudioClass([&] { return fake->makeSound("beep", 1); }));
        track.setAudioChannelVolume(unknown, 1);
        track.fadeAudioChannelToVolume(unknown, 1, 1);
        track.stopAudioChannel(unknown);
        track.destroyAudioChannel(unknown);
    }
    EXPECT_TRUE(fake->started.empty());
    EXPECT_FALSE(track.isPlayingLongAudio());
    EXPECT_TRUE(Audio::fadingTracksList().empty());
}

} // namespace
