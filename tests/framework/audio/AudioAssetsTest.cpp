/*
 * Runs sound loading against real files: bytes from the fake backend are written below a temporary
 * app folder, and the asset manager reads them back through a file source. The fixture joins three
 * process-wide services (Sounds, Audio and AssetManager), whose state outlives a single test, so
 * it resets Audio and AssetManager before a test and all three after it. One test follows an id to
 * its file, the other checks which thread reads a prepared piece.
 */
#include "fakes/FakeSoundBackend.h"
#include "fakes/ThreadNotingSource.h"
#include "framework/assets/AssetManager.h"
#include "framework/assets/FileAssetSource.h"
#include "framework/audio/Audio.h"
#include "framework/files/TempFolders.h"
#include "platform/runtime/Timers.h"
#include "platform/sound/Sounds.h"

#include <thread>

namespace {

class AudioAssets : public TempFolders {
protected:
    FakeSoundBackend* fake = nullptr;

    void SetUp() override {
        TempFolders::SetUp();
        auto backend = std::make_unique<FakeSoundBackend>();
        // Taken before the move, since the local pointer no longer owns the backend once Sounds
        // has it.
        fake = backend.get();
        gw::Sounds::setBackend(std::move(backend));
        Audio::reset();
        AssetManager::reset();
        AssetManager::setAssetSource(std::make_unique<FileAssetSource>("assets/"));
        AssetManager::addAssetTypeSource("mp3", "mp3/");
    }
    void TearDown() override {
        Audio::reset();
        AssetManager::reset();
        gw::Sounds::reset();
        TempFolders::TearDown();
    }
};

TEST_F(AudioAssets, SoundsAreFoundByAssetIdInTheFolderOfTheirType) {
    const auto bytes = FakeSoundBackend::soundBytes("confirm", 250);
    put(app / "assets/mp3/sfx/menus/ORU menu CONFIRM.mp3", std::string(bytes.begin(), bytes.end()));
    AudioTrack sfx;
    auto h = sfx.playShortAudioFile("sfx/menus/ORU menu CONFIRM.mp3");
    ASSERT_TRUE(h);
    EXPECT_EQ(fake->last()->name, "confirm");

    gw::LogCapture log;
    EXPECT_FALSE(sfx.playShortAudioFile("sfx/menus/absent.mp3"));
    EXPECT_FALSE(sfx.playShortAudioFile("../app/assets/mp3/sfx/menus/ORU menu CONFIRM.mp3"));
    // Only the absent file's log line is checked, but neither refused id may start a sound: the
    // count stays at the one from the first play.
    EXPECT_TRUE(log.contains("[Sounds.load] sound not found: sfx/menus/absent.mp3"));
    EXPECT_EQ(fake->started.size(), 1u);
}

TEST_F(AudioAssets, APreparedPieceIsReadOnTheWorkerThatDecodesIt) {
    const auto bytes = FakeSoundBackend::soundBytes("ending", 12000);
    put(app / "assets/mp3/music/ending.mp3", std::string(bytes.begin(), bytes.end()));
    auto source = std::make_unique<ThreadNotingSource>("assets/", ".mp3");
    ThreadNotingSource* noted = source.get();
    AssetManager::setAssetSource(std::move(source));
    AssetManager::addAssetTypeSource("mp3", "mp3/");
    Audio::prepareSound("music/ending.mp3");
    // Waiting for the worker comes first, so that its result is already queued when the main queue
    // is drained.
    gw::Sounds::finishPreparing();
    gw::MainQueue::drain();
    EXPECT_TRUE(gw::Sounds::isLoaded("music/ending.mp3"));
    // Exactly one read, and a guard for the index below.
    ASSERT_EQ(noted->threads().size(), 1u);
    EXPECT_NE(noted->threads()[0], std::this_thread::get_id());
}

} // namespace
