/*
 * GoogleTest cases that boot the game inside an in-process harness, feed it keys, step it frame by
 * frame and read the outcome from the log, the screen stack, the controls, the display state and
 * the game's statics. Those statics outlive a single harness, so the fixture resets them around
 * its tests. Two tests need no running game and check the audio lists and the achievement ids
 * directly. One test launches the built executables as child processes and judges them by their
 * output, exit status and storage folder.
 */
#include "game/OruGame.h"
#include "framework/audio/Audio.h"
#include "framework/audio/AudioList.h"
#include "framework/control/ControlManager.h"
#include "framework/control/KeyboardControlManager.h"
#include "framework/control/display/ControlDisplayMap.h"
#include "framework/save/SaveManager.h"
#include "game/controls/OruController.h"
#include "game/data/OruConfig.h"
#include "game/data/OruGameStats.h"
#include "game/screens/AbstractPauseOverlay.h"
#include "game/screens/PausableScreen.h"
#include "game/screens/TitleScreen.h"
#include "game/town/music/OruAmbient.h"
#include "game/town/music/OruMusic.h"
#include "harness/AppHarness.h"
#include "harness/GameReset.h"
#include "harness/TempFolder.h"
#include "platform/runtime/KeyCodes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

// The harness is a local of each test body, so it is already destroyed when TearDown runs.
// Resetting on both sides means a test neither inherits statics from an earlier one nor leaves its
// own to the plain TESTs.
class OruGameTest : public ::testing::Test {
protected:
    void SetUp() override { resetGameState(); }
    void TearDown() override { resetGameState(); }

    // Call this only after harness.ready() has been asserted, and after writing any file that
    // start-up has to find. Three frames have run by the time it returns.
    OruGame& boot(AppHarness& harness) {
        auto& game = harness.boot<OruGame>(false);
        harness.frames(3);
        return game;
    }
};

uint32_t code(const char* key) {
    return KeyboardControlManager::keyToKeyCode(key);
}

TEST_F(OruGameTest, RunsItsStartUpHooksInOrderAndSetsTheGameUp) {
    AppHarness harness;
    ASSERT_TRUE(harness.ready());
    boot(harness);
    const std::vector<std::string> wanted = {"[OruGame.init] start",
                                             "[OruGame.init] complete",
                                             "[OruGame.setupControls] start",
                                             "[OruGame.setupControls] complete",
                                             "[OruGame.setupAssets] start",
                                             "[OruGame.setupAssets] complete",
                                             "[OruGame.setupAudio] start",
                                             "[OruGame.setupAudio] complete",
                                             "[OruGame.setupScreenManager] start",
                                             "[OruGame.setupScreenManager] complete"};
    const auto& lines = harness.log().lines();
    // Starting at -1 lets the first wanted line sit at index 0, since the comparison below is
    // strict. Found at 0, then 4, the lines pass as 0 > -1 and 4 > 0.
    long last = -1;
    for (const auto& w : wanted) {
        SCOPED_TRACE(w);
        // The search takes the first exact match from the top of the log, so other lines may stand
        // between the wanted ones without failing the test.
        auto it = std::find(lines.begin(), lines.end(), w);
        ASSERT_NE(it, lines.end());
        EXPECT_GT(it - lines.begin(), last);
        last = it - lines.begin();
    }
    // This has to be fatal: front() on an empty stack would be undefined behaviour.
    ASSERT_EQ(harness.screenStack().size(), 1u);
    // The run opens on the title, with the game's own overlay for every screen to share.
    EXPECT_NE(dynamic_cast<TitleScreen*>(harness.screenStack().front()), nullptr);
    EXPECT_TRUE(AbstractPauseOverlay::factory);

    EXPECT_FALSE(OruConfig::CHEATS_ON);
    EXPECT_EQ(OruGameStats::uiScale(), 1);
    EXPECT_TRUE(AbstractPauseOverlay::windowedOptionEnabed);
    EXPECT_FALSE(AbstractPauseOverlay::controlsOptionEnabed);
    EXPECT_TRUE(AbstractPauseOverlay::quitGameEnabled);
    // The two maps are compared by address, so an equal copy would not pass. General prompts use
    // the keyboard map while the game input prompts use the Xbox one.
    EXPECT_EQ(ControlManager::controlDisplayMap, &ControlDisplayMap::MAP_KEYBOARD);
    EXPECT_EQ(ControlManager::controlDisplayMapGameInput, &ControlDisplayMap::MAP_XBOX);

    // The four tracks with their lists and modifiers.
    ASSERT_TRUE(Audio::music && Audio::sfx && Audio::speech && Audio::ambient);
    EXPECT_DOUBLE_EQ(Audio::music->volumeMod(), 0.7);
    // dynamic_cast gives null both for a missing list and for a list of another type, so one check
    // covers the two cases.
    ASSERT_NE(dynamic_cast<OruMusic*>(Audio::music->audioList()), nullptr);
    ASSERT_NE(dynamic_cast<OruAmbient*>(Audio::ambient->audioList()), nullptr);
    EXPECT_EQ(Audio::sfx->audioList(), nullptr);
    EXPECT_EQ(Audio::speech->audioList(), nullptr);
}

TEST(OruMusicLists, HoldEveryPieceUnderItsIdWithItsListVolume) {
    OruMusic music;
    struct Row {
        int id;
        const char* file;
        double volume;
    };
    const Row rows[] = {
        {OruMusic::MENU, "music/menu.mp3", 0.8},         {OruMusic::MUSEUM, "music/museum.mp3", 0.8},
        {OruMusic::HOSPITAL, "music/hospital.mp3", 0.8}, {OruMusic::CLOCK, "music/clock.mp3", 0.8},
        {OruMusic::THEATRE, "music/theatre.mp3", 0.8},   {OruMusic::SHIP, "music/ship.mp3", 0.8},
        {OruMusic::ENDING, "music/ending.mp3", 0.8},     {OruMusic::HOLIDAYS, "music/holidays.mp3", 0.8},
        {OruMusic::RETRO, "music/mansion.mp3", 1.2},     {OruMusic::TRAIN, "music/train.mp3", 1.5}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.file);
        const AudioList::Entry* e = music.entry(r.id);
        ASSERT_NE(e, nullptr);
        // An entry is a variant. Checking the alternative first gives a readable failure, where
        // std::get on the wrong one would throw.
        ASSERT_TRUE(std::holds_alternative<std::string>(*e));
        EXPECT_EQ(std::get<std::string>(*e), r.file);
        EXPECT_DOUBLE_EQ(music.volumeOf(r.id), r.volume);
    }
    // An id without a piece must give null, not a neighbouring entry.
    EXPECT_EQ(music.entry(0), nullptr);
    EXPECT_EQ(music.entry(11), nullptr);

    OruAmbient ambient;
    ASSERT_NE(ambient.entry(OruAmbient::BLIZZARD), nullptr);
    EXPECT_EQ(std::get<std::string>(*ambient.entry(OruAmbient::TRAINTRACKS)), "sfx/train/traintrack.mp3");
    EXPECT_DOUBLE_EQ(ambient.volumeOf(OruAmbient::BLIZZARD), 1);
}

TEST_F(OruGameTest, OneKeyDrivesEveryControlOfItsCell) {
    AppHarness harness;
    ASSERT_TRUE(harness.ready());
    boot(harness);
    OruController& c = OruController::controller();
    struct Row {
        const char* key;
        // Pointers to members let the table name controls without an instance; they are applied to
        // the live controller in the loop below.
        std::vector<ControllerFeature OruController::*> on;
    };
    const std::vector<Row> rows = {
        {"s", {&OruController::possess, &OruController::unpossess, &OruController::next}},
        {"d", {&OruController::action1, &OruController::back, &OruController::hiscores}},
        {"a", {&OruController::action3, &OruController::options}},
        {"w", {&OruController::action2, &OruController::achievs}},
        {"p", {&OruController::pause}},
        {"escape", {&OruController::quit}},
        {"enter", {}},
    };
    // Rows are checked against this list, so a new control must be added here or a key that
    // wrongly drives it goes unnoticed. For "s", three of the thirteen must be on and the other
    // ten off; for "enter", all thirteen must be off.
    const std::vector<ControllerFeature OruController::*> all = {
        &OruController::possess, &OruController::unpossess, &OruController::next,  &OruController::action1,
        &OruController::action2, &OruController::action3,   &OruController::back,  &OruController::hiscores,
        &OruController::options, &OruController::achievs,   &OruController::pause, &OruController::quit,
        &OruController::cheat};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.key);
        harness.keyDown(code(r.key));
        harness.frame();
        for (auto f : all) {
            const bool wanted = std::find(r.on.begin(), r.on.end(), f) != r.on.end();
            EXPECT_EQ((c.*f).on(), wanted);
        }
        // The release gets its own frame so that the next row starts with no key held.
        harness.keyUp(code(r.key));
        harness.frame();
    }
    // The icon of a control is its first key.
    EXPECT_EQ(KeyboardControlManager::getKey(c.possess), "s");
    EXPECT_EQ(KeyboardControlManager::getKey(c.unpossess), "s");
}

TEST_F(OruGameTest, TheCheatsFileBindsTheCheatKey) {
    AppHarness harness;
    ASSERT_TRUE(harness.ready());
    // The file has to exist before boot, because the flag is expected to be set as soon as
    // start-up is done.
    harness.writeAppFile("cheats.txt", "on");
    boot(harness);
    EXPECT_TRUE(OruConfig::CHEATS_ON);
    harness.keyDown(code("enter"));
    harness.frame();
    EXPECT_TRUE(OruController::controller().cheat.on());
    EXPECT_FALSE(OruController::controller().next.on());
    harness.keyUp(code("enter"));
}

TEST_F(OruGameTest, TheFKeyTogglesFullScreenBothWays) {
    AppHarness harness;
    ASSERT_TRUE(harness.ready());
    boot(harness);
    const gw::DisplayState start = harness.stage().displayState();
    // Presses further apart than a double press.
    harness.tapKey(code("f"));
    harness.frames(20);
    EXPECT_NE(harness.stage().displayState(), start);
    harness.tapKey(code("f"));
    harness.frames(20);
    EXPECT_EQ(harness.stage().displayState(), start);
}

// The title loads the record each time it is entered and puts the display as the record has it: a switch by
// key that the record did not hear would be undone there.
TEST_F(OruGameTest, TheDisplayChosenByKeyIsSavedAndKeptWhenTheRecordIsLoadedAgain) {
    AppHarness harness;
    ASSERT_TRUE(harness.ready());
    boot(harness);
    ASSERT_TRUE(harness.runUntil([] { return PausableScreen::pauseOverlay() != nullptr; }, 300));
    const gw::DisplayState windowed = harness.stage().displayState();
    // The expected states in the table below assume a windowed start, so any other start ends the
    // test here.
    ASSERT_EQ(windowed, gw::DisplayState::Normal);
    struct Press {
        const char* what;
        std::function<void()> press;
        gw::DisplayState after;
    };
    // The order matters: the second press starts from the full screen that the first one left, and
    // so must end in Normal.
    const Press presses[] = {
        {"F", [&] { harness.tapKey(code("f")); }, gw::DisplayState::FullScreenInteractive},
        {"Alt+Enter",
         [&] {
             // The event is built by hand to carry the Alt flag, and goes straight to the stage's
             // keyDown.
             gw::KeyEvent e;
             e.keyCode = gw::keys::ENTER;
             e.altKey = true;
             harness.stage().keyDown.dispatch(e);
             harness.frame();
         },
         gw::DisplayState::Normal},
    };
    for (const Press& p : presses) {
        SCOPED_TRACE(p.what);
        p.press();
        harness.frames(20);
        // Checking before and after the load tells two failures apart: here the key did not switch
        // the display, below the record held another state.
        ASSERT_EQ(harness.stage().displayState(), p.after);
        OruGameStats::load();
        EXPECT_EQ(harness.stage().displayState(), p.after);
    }
}

TEST_F(OruGameTest, TheSharedOverlayGoesWithTheGame) {
    {
        AppHarness harness;
        ASSERT_TRUE(harness.ready());
        boot(harness);
        // The overlay must be seen to exist first, or the null check after the scope would pass
        // even if it had never been made.
        ASSERT_TRUE(harness.runUntil([] { return PausableScreen::pauseOverlay() != nullptr; }, 300));
    }
    // The inner scope has destroyed the harness by now, so the static pointer must have been
    // cleared with it.
    EXPECT_EQ(PausableScreen::pauseOverlay(), nullptr);
}

// Every build's executable starts headless on the shipped content, gets to its title screen within two
// seconds of game time (the store build's wait for the first size ends, the phone builds' second after the
// controls passes) and exits, its storage in a folder of its own. The title's pictures may still be decoding
// then: the game tests wait for them.
TEST(OruGameExecutable, EachBuildStartsHeadlessToItsTitleAndExits) {
    const char* build = std::getenv("GLOOMWICK_BUILD_DIR");
    // The variable must be set in the environment of the test run; the fatal check keeps a null
    // pointer out of std::string.
    ASSERT_NE(build, nullptr);
    struct Row {
        const char* exe;
        const char* args;
        const char* buildLine; // a line of the build's own start-up
    };
    // The build lines are matched whole, so "[OruGameMob.setupScreenManager]" is not satisfied by
    // a longer line that begins with it. Arguments carry their own leading space because they are
    // appended right after the quoted path.
    const Row rows[] = {{"gloomwick", "", "[OruGame.setupControls] complete"},
                        {"gloomwick-mobile", "", "[OruGameMob.setupControls] complete"},
                        {"gloomwick-android", " --touchscreen=none", "[OruGameMob.setupScreenManager]"},
                        {"gloomwick-store", "", "[OruGameMob.setupScreenManager]"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.exe);
        const std::string exe = std::string(build) + "/app/" + row.exe;
        ASSERT_TRUE(std::filesystem::exists(exe));
        // The user's data folder, below which each build keeps a folder of its own.
        const std::filesystem::path data = freshTempFolder("data");
        // Mesa keeps allocations until exit, which a sanitizer build would report as leaks.
        const std::string cmd =
            "env -u GLOOMWICK_STORAGE_DIR ASAN_OPTIONS=detect_leaks=0 GLOOMWICK_FRAMES=120 "
            "XDG_DATA_HOME='" +
            data.string() + "' '" + exe + "'" + row.args + " 2>&1";
        FILE* pipe = popen(cmd.c_str(), "r");
        ASSERT_NE(pipe, nullptr);
        std::vector<std::string> log;
        char line[1024];
        // Output is read to its end before pclose, so the child cannot stall on a full pipe. A
        // line of more than 1023 characters would arrive as several entries.
        while (fgets(line, sizeof line, pipe))
            log.emplace_back(line, strcspn(line, "\n"));
        std::string all;
        for (const std::string& l : log)
            all += l + "\n";
        // Zero means a normal exit with code 0; a crash or another exit code gives a different
        // status, and the whole output is then printed.
        EXPECT_EQ(pclose(pipe), 0) << all;
        for (const char* wanted : {row.buildLine, "[OruGame.setupScreenManager] complete"})
            EXPECT_NE(std::find(log.begin(), log.end(), wanted), log.end()) << wanted << "\n" << all;
        ASSERT_FALSE(log.empty());
        EXPECT_EQ(log.back(), "[main] exit");
        std::vector<std::string> folders;
        for (const auto& e : std::filesystem::directory_iterator(data / "Gloomwick"))
            folders.push_back(e.path().filename().string());
        // Comparing the whole vector demands exactly one folder, named after the executable: for
        // the second row, {"gloomwick-mobile"} and nothing else.
        EXPECT_EQ(folders, std::vector<std::string>{row.exe});
        std::filesystem::remove_all(data);
    }
}

TEST(OruGameAchievements, IdsAreTheNamesInUpperSnakeCase) {
    // Each capital starts a new word: "theFinalCurtain" splits before F and C, giving
    // THE_FINAL_CURTAIN.
    EXPECT_EQ(OruGame::achievementID("theFinalCurtain"), "THE_FINAL_CURTAIN");
    EXPECT_EQ(OruGame::achievementID("trainScreaminSasquatch"), "TRAIN_SCREAMIN_SASQUATCH");
    // Runs the whole configured table through the same conversion, so an achievement whose localID
    // does not follow from its name fails here.
    for (const auto& a : OruConfig::ACHIEVEMENTS)
        EXPECT_EQ(OruGame::achievementID(std::string(a.name)), a.localID);
}

} // namespace
