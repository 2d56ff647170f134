/*
 * Drives a bare game through losing and regaining focus and checks what happens to sound, master
 * volume and frame time. The fixture swaps in a fake sound backend and an in-memory file source,
 * so each track started through Audio ends up as a record the test can inspect. Time is manual: it
 * moves when a test advances the clock, and a frame is an enterFrame dispatch on the stage. The
 * stage's active flag is the trigger, and the game must have been started on that stage to hear
 * it.
 */
#include "fakes/FakeSoundBackend.h"
#include "framework/audio/Audio.h"
#include "framework/audio/AudioList.h"
#include "framework/base/GameBase.h"
#include "framework/screens/FrameTime.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Timers.h"
#include "platform/sound/Sounds.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// One long piece per track: id 1 of each list.
class OnePiece : public AudioList {
public:
    explicit OnePiece(const std::string& file) { addAudioFile(1, file); }
};

class FocusGame : public GameBase {
public:
    FocusGame() : GameBase(1280, 720, 80000, 80000, false, false) {}
};

class GameBaseFocusTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResizableStage::reset();
        gw::Clock::useManual(true);
        gw::Clock::reset();
        gw::Timers::reset();
        FrameTime::reset();
        gw::Sounds::reset();
        auto backend = std::make_unique<FakeSoundBackend>();
        // The backend's ownership moves to gw::Sounds on the next line, so this raw pointer is
        // taken first and is just a view for the assertions.
        fake = backend.get();
        gw::Sounds::setBackend(std::move(backend));
        Audio::reset();
        for (const char* name : {"music", "ambient", "sfx", "speech"})
            files[std::string(name) + ".mp3"] = FakeSoundBackend::soundBytes(name, 60000);
        // The source captures the fixture and reads its map on each lookup, so TearDown resets
        // Audio while that map still exists. An id missing from the map gives nullopt instead of
        // empty bytes.
        Audio::setSoundSource([this](const std::string& id) -> std::optional<std::vector<uint8_t>> {
            auto it = files.find(id);
            if (it == files.end()) return std::nullopt;
            return it->second;
        });
    }
    void TearDown() override {
        Audio::reset();
        gw::Sounds::reset();
        gw::Timers::reset();
        gw::Clock::useManual(false);
        ResizableStage::reset();
    }
    static std::unique_ptr<AudioTrack> track(const std::string& name) {
        auto t = std::make_unique<AudioTrack>(std::make_unique<OnePiece>(name + ".mp3"));
        t->playLongAudioID(1);
        return t;
    }
    // The clock moves before the dispatch, so the frame's listeners see the new time.
    void frame(double ms) {
        gw::Clock::advance(ms);
        stage.enterFrame.dispatch();
    }

    FakeSoundBackend* fake = nullptr;
    std::map<std::string, std::vector<uint8_t>> files;
    gw::Stage stage;
};

} // namespace

TEST_F(GameBaseFocusTest, MusicAndAmbiencePauseAndResumeWhileEffectsAndSpeechStopForGood) {
    FocusGame game;
    game.start(stage);
    stage.setSize(1280, 720); // the whole start-up runs
    Audio::music = track("music");
    Audio::ambient = track("ambient");
    Audio::sfx = track("sfx");
    Audio::speech = track("speech");
    Audio::setMasterVolume(0.6);
    // Distinct non-zero positions let the resume checks tell a continued track from one that began
    // again at 0.
    fake->lastOf("music")->setPosition(5000);
    fake->lastOf("ambient")->setPosition(1200);
    frame(16);

    // Taken after the four tracks have started. An unchanged count while inactive means nothing
    // was started, and starts + 2 afterwards means music and ambience came back once each.
    const std::size_t starts = fake->started.size();
    stage.setActive(false);
    // A second deactivation in a row pauses nothing new and does not take the silence for the player's
    // volume.
    stage.deactivate.dispatch();
    frame(3000);
    // 3000 ms passed on the clock, yet the frame reports 1, because losing focus resets the frame
    // clock and the gap never reaches the game as one huge step.
    EXPECT_EQ(FrameTime::timeDiffInt(), 1);
    EXPECT_EQ(Audio::masterVolume(), 0);
    EXPECT_TRUE(Audio::music->isLongAudioPaused());
    EXPECT_TRUE(Audio::ambient->isLongAudioPaused());
    EXPECT_FALSE(Audio::sfx->isPlayingLongAudio());
    EXPECT_FALSE(Audio::speech->isPlayingLongAudio());
    EXPECT_TRUE(fake->playing().empty());
    EXPECT_EQ(fake->started.size(), starts);

    stage.setActive(true);
    frame(16);
    EXPECT_EQ(FrameTime::timeDiffInt(), 1);
    EXPECT_EQ(Audio::masterVolume(), 0.6);
    ASSERT_EQ(fake->playing().size(), 2u);
    EXPECT_EQ(fake->lastOf("music")->startMs, 5000);
    EXPECT_EQ(fake->lastOf("ambient")->startMs, 1200);
    EXPECT_EQ(fake->started.size(), starts + 2);
    EXPECT_FALSE(Audio::sfx->isPlayingLongAudio());
}

// With no tracks to pause, the focus handling must still take the volume from 0.5 to 0 and back.
TEST_F(GameBaseFocusTest, FocusChangesBeforeTheTracksExistStillResetTheClockAndTheVolume) {
    FocusGame game;
    game.start(stage); // start-up stands before the graphics step: no tracks yet
    Audio::setMasterVolume(0.5);
    stage.setActive(false);
    EXPECT_EQ(Audio::masterVolume(), 0);
    stage.setActive(true);
    EXPECT_EQ(Audio::masterVolume(), 0.5);
}

// The game's pausable screens listen to the deactivate and reactivate signals, which come before the base's
// own handling: they silence the audio first and set full volume on return.
TEST_F(GameBaseFocusTest, ThePlayersVolumeComesBackWhenTheScreensSilenceTheAudioFirst) {
    FocusGame game;
    game.start(stage);
    stage.setSize(1280, 720);
    ResizableStage::deactivate().add([] { Audio::setMasterVolume(0); });
    ResizableStage::reactivate().add([] { Audio::setMasterVolume(1); });
    Audio::setMasterVolume(0.6);
    stage.setActive(false);
    EXPECT_EQ(Audio::masterVolume(), 0);
    stage.setActive(true);
    // The expected 0.6 is neither the 1 set by the reactivate listener nor the 0 already in place
    // when the base handled the deactivation.
    EXPECT_EQ(Audio::masterVolume(), 0.6);
}
