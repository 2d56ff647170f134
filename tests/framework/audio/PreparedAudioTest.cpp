/*
 * Tests decoding long pieces ahead of time. Preparing starts a worker, finishPreparing waits for
 * it, and draining the main queue is what makes the piece count as loaded. A play in between takes
 * the worker's result itself. The last test follows which decoded pieces are kept when their
 * memory has a budget.
 */
#include "AudioTestSupport.h"

#include "platform/runtime/Timers.h"

#include <thread>

namespace {

class PreparedAudio : public AudioFixture {
protected:
    void SetUp() override {
        AudioFixture::SetUp();
        // Drops deliveries still queued from before, which would otherwise be run by this test's
        // first drain.
        gw::MainQueue::reset();
    }
    void TearDown() override {
        // The order matters: workers finish first, then their deliveries are taken in, and only
        // then does the base class take away the sound source, whose closure reads this fixture's
        // files.
        gw::Sounds::finishPreparing();
        gw::MainQueue::drain();
        AudioFixture::TearDown();
    }
    // What a fake piece of two minutes takes.
    static std::size_t pieceBytes() { return FakeSound::bytesFor(120000); }
};

TEST_F(PreparedAudio, APreparedPieceDecodesOnAWorkerAndArrivesThroughTheMainQueue) {
    auto track = musicTrack();
    track->prepareLongAudioID(1);
    EXPECT_TRUE(gw::Sounds::isPreparing("music/a.mp3"));
    gw::Sounds::finishPreparing();
    EXPECT_FALSE(gw::Sounds::isLoaded("music/a.mp3")) << "only the main thread takes it in";
    gw::MainQueue::drain();
    EXPECT_TRUE(gw::Sounds::isLoaded("music/a.mp3"));
    EXPECT_FALSE(gw::Sounds::isPreparing("music/a.mp3"));
    EXPECT_EQ(fake->decodes, 1);
    EXPECT_NE(fake->decodeThread, std::this_thread::get_id());

    // Preparing a loaded piece again starts no second decode; the count stays at 1 through this
    // call and the play.
    track->prepareLongAudioID(1);
    track->playLongAudioID(1);
    EXPECT_EQ(fake->decodes, 1) << "the first play uses the prepared piece";
    EXPECT_EQ(playing(), "a@0 xinf v1.00");
}

TEST_F(PreparedAudio, APlayBeforeThePieceArrivesWaitsForItsDecodeInsteadOfDecodingAgain) {
    auto track = musicTrack();
    track->prepareLongAudioID(2);
    // No wait and no drain before this play, so the piece has not been delivered yet.
    track->playLongAudioID(2);
    EXPECT_EQ(playing(), "b@0 xinf v0.80");
    gw::MainQueue::drain(); // the late delivery finds the piece taken
    EXPECT_EQ(fake->decodes, 1);
    EXPECT_TRUE(gw::Sounds::isLoaded("music/b.mp3"));
}

TEST_F(PreparedAudio, MissingAndEmbeddedPiecesStartNoWorker) {
    auto track = musicTrack();
    gw::LogCapture log;
    track->prepareLongAudioID(9);
    // Neither an id without an entry nor an empty file name may fail; both are simply passed over.
    track->prepareLongAudioID(5); // no entry
    track->prepareLongAudioFile("");
    EXPECT_FALSE(gw::Sounds::isPreparing("music/missing.mp3"));
    EXPECT_TRUE(log.contains("[Sounds.load] sound not found: music/missing.mp3"));
    track->playLongAudioID(9);
    EXPECT_EQ(playing(), "");
}

TEST_F(PreparedAudio, LongPiecesStayWithinTheirBudgetAndAPlayingOneIsNeverDropped) {
    gw::Sounds::setLongSoundBudget(2 * pieceBytes());
    AudioTrack sfx;
    sfx.playShortAudioFile("sfx/door.mp3");
    auto track = musicTrack();
    for (int id : {1, 2}) {
        track->prepareLongAudioID(id);
        gw::Sounds::finishPreparing();
        gw::MainQueue::drain();
    }
    // Loading c would make three pieces where two fit. Since a is playing, b has to go.
    track->playLongAudioID(1); // a is playing, b is the one used longest ago that is not
    track->prepareLongAudioID(3);
    gw::Sounds::finishPreparing();
    gw::MainQueue::drain();
    EXPECT_TRUE(gw::Sounds::isLoaded("music/a.mp3"));
    EXPECT_FALSE(gw::Sounds::isLoaded("music/b.mp3"));
    EXPECT_TRUE(gw::Sounds::isLoaded("music/c.mp3"));
    EXPECT_TRUE(gw::Sounds::isLoaded("sfx/door.mp3")) << "short sounds are not counted";
    EXPECT_EQ(gw::Sounds::longSoundBytes(), 2 * pieceBytes());

    // Only playing pieces may take the memory past the budget.
    gw::Sounds::setLongSoundBudget(pieceBytes() / 2);
    EXPECT_TRUE(gw::Sounds::isLoaded("music/a.mp3"));
    EXPECT_FALSE(gw::Sounds::isLoaded("music/c.mp3"));
    track->stopLongAudio();
    track->playLongAudioID(2);
    EXPECT_FALSE(gw::Sounds::isLoaded("music/a.mp3"));
    EXPECT_TRUE(gw::Sounds::isLoaded("music/b.mp3"));
    // The five are door, a, b, c and b once more.
    EXPECT_EQ(fake->decodes, 5) << "a dropped piece decodes again when it is wanted";
}

} // namespace
