#include "ShellFixture.h"

#include "fakes/FakeSoundBackend.h"
#include "framework/control/ControlManager.h"
#include "framework/kavu/player/KavuPlayer.h"
#include "game/screens/StartScreen.h"
#include "game/screens/holidays/HolidaysGameScreen.h"
#include "game/town/filters/BlizzardFilter.h"
#include "game/town/music/OruMusic.h"
#include "harness/AppFolderCopy.h"
#include "platform/runtime/Log.h"

#include <cmath>

// The side modes' start page: its two pages, its controls under full and simple controls, its wipe and its
// music.
namespace {

OruController& ctl() {
    return OruController::controller();
}

class StartScreenTest : public ShellTest {
protected:
    void TearDown() override {
        ControlManager::isSimpleControls = ControlManager::isKeyboardSimpleControls =
            ControlManager::isMouseSimpleControls = false;
        StartScreen::blizzardSeed.reset();
        ShellTest::TearDown();
        if (!appDir.empty()) std::filesystem::remove_all(appDir);
    }
    StartScreen& bootStart(GameType type = GameType::TYPE_HOLIDAYS, bool simple = false) {
        beforeFirstScreen = [this, type, simple] {
            sounds = &FakeSoundBackend::installForAssets();
            OruGameStats::gameType = type;
            // A remote's simple controls, on the keys and the pointer alike.
            ControlManager::isSimpleControls = ControlManager::isKeyboardSimpleControls =
                ControlManager::isMouseSimpleControls = simple;
            StartScreen::blizzardSeed = 7;
        };
        StartScreen& s = boot<StartScreen>();
        // The wipe in is over before the first key.
        harness->frames(40);
        return s;
    }
    // The next screen that the wipe under way leads to.
    template <class Screen> bool leavesFor(const StartScreen& s) const {
        return s.irisingOut && dynamic_cast<Screen*>(s.nextScreen.get());
    }
    int soundsNamed(const std::string& name) const {
        int n = 0;
        for (const auto& started : sounds->started)
            if (started->name == name) ++n;
        return n;
    }
    void hold(ControllerFeature& f) {
        MouseControlManager::onUseKeyboard();
        f.setValue(1);
        harness->frame();
    }
    void letGo(ControllerFeature& f) {
        f.setValue(0);
        harness->frame();
    }
    void clickArea(const StartScreen::Area& a) {
        const double s = StartScreen::AREA_SCALE;
        const float px = static_cast<float>(640 + (a.x + a.w / 2) * s);
        const float py = static_cast<float>(360 + (a.y + a.h / 2) * s);
        harness->mouseMove(px, py);
        harness->frame();
        harness->click(px, py);
        harness->frames(3);
    }
    FakeSoundBackend* sounds = nullptr;
};

// Full controls act on the release; back opens how to play and the next release of back closes it, next does
// nothing there, and a back within the guard time of options or achievements is not heard.
TEST_F(StartScreenTest, FullControlsActOnTheRelease) {
    // Each step presses one control and lets it go; the page is looked at after each half.
    struct Step {
        const char* what;
        ControllerFeature OruController::*feature;
        ControllerFeature OruController::*before; // a control used just before (the guard), or none
        bool howHeld, howLetGo;                   // the how-to-play page shown while held, and after
        bool leaves;                              // the wipe to the level runs after the release
    };
    const Step STEPS[] = {
        {"back opens how to play", &OruController::back, nullptr, false, true, false},
        {"next on the how page", &OruController::next, nullptr, true, true, false},
        {"back closes it", &OruController::back, nullptr, true, false, false},
        {"back just after options", &OruController::back, &OruController::options, false, false, false},
        {"back just after achievements", &OruController::back, &OruController::achievs, false, false, false},
        {"next starts the game", &OruController::next, nullptr, false, false, true},
    };
    StartScreen& start = bootStart();
    for (const Step& step : STEPS) {
        SCOPED_TRACE(step.what);
        if (step.before) {
            // Used and let go while nothing else looks at it: the page only sees its guard time.
            ControllerFeature& guard = ctl().*step.before;
            guard.changed = true;
            guard.timeSinceChange = 0;
        }
        ControllerFeature& f = ctl().*step.feature;
        hold(f);
        EXPECT_EQ(start.showingHow(), step.howHeld);
        EXPECT_FALSE(start.irisingOut);
        letGo(f);
        EXPECT_EQ(start.showingHow(), step.howLetGo);
        EXPECT_EQ(start.screenPlayer->getCurrentFrame(),
                  step.howLetGo ? StartScreen::PAGE_HOW : StartScreen::PAGE_START);
        EXPECT_EQ(start.irisingOut, step.leaves);
        harness->frames(20); // past the guard time
    }
}

// Simple controls: next acts on the press, left and right move the selection with the move sound, back on
// the start page goes back to the title on the press, but on the how page only its release closes the page,
// and the selection then stays on how to play.
TEST_F(StartScreenTest, SimpleControlsSelectAndGoBackOnThePress) {
    StartScreen& start = bootStart(GameType::TYPE_HOLIDAYS, true);
    EXPECT_EQ(start.selectedState(), StartScreen::SELECT_PLAY);
    EXPECT_EQ(start.screenPlayer->getCurrentFrame("playBtn"), 2);
    EXPECT_EQ(start.screenPlayer->getCurrentFrame("howBtn"), 1);
    struct Move {
        ControllerFeature OruController::*feature;
        int selected;
    };
    for (Move m :
         {Move{&OruController::right, 2}, Move{&OruController::left, 1}, Move{&OruController::left, 2}}) {
        const int moves = soundsNamed(StartScreen::SOUND_MOVE);
        press(ctl().*m.feature);
        EXPECT_EQ(start.selectedState(), m.selected);
        EXPECT_EQ(soundsNamed(StartScreen::SOUND_MOVE), moves + 1);
        EXPECT_EQ(start.screenPlayer->getCurrentFrame("howBtn"), m.selected == 2 ? 2 : 1);
    }
    hold(ctl().next);
    EXPECT_TRUE(start.showingHow());
    letGo(ctl().next);
    hold(ctl().back);
    EXPECT_TRUE(start.showingHow()) << "a press of back leaves the how page open";
    letGo(ctl().back);
    EXPECT_FALSE(start.showingHow());
    EXPECT_EQ(start.selectedState(), StartScreen::SELECT_HOW);
    EXPECT_FALSE(start.irisingOut);
    harness->frames(20);
    hold(ctl().back);
    EXPECT_TRUE(leavesFor<TitleScreen>(start));
    letGo(ctl().back);
}

// The mouse: how to play and back again leave the selection on how to play; play starts the level, and a
// second play during the wipe changes nothing.
TEST_F(StartScreenTest, ClicksTurnThePagesAndASecondPlayChangesNothing) {
    StartScreen& start = bootStart(GameType::TYPE_HOLIDAYS, true);
    const StartScreen::Mode& mode = *StartScreen::modeOf(GameType::TYPE_HOLIDAYS);
    clickArea(mode.how);
    ASSERT_TRUE(start.showingHow());
    clickArea(mode.play); // disabled on the how page
    EXPECT_FALSE(start.irisingOut);
    clickArea(StartScreen::BACK_AREA);
    EXPECT_FALSE(start.showingHow());
    EXPECT_EQ(start.selectedState(), StartScreen::SELECT_HOW);

    const int confirms = soundsNamed(PausableScreen::SOUND_CONFIRM);
    press(ctl().next); // under simple controls next starts the selected button: how to play
    ASSERT_TRUE(start.showingHow());
    harness->frames(20);
    press(ctl().back);
    ASSERT_FALSE(start.showingHow());
    clickArea(mode.play);
    ASSERT_TRUE(start.irisingOut);
    const AbstractScreen* next = start.nextScreen.get();
    const int afterPlay = soundsNamed(PausableScreen::SOUND_CONFIRM);
    EXPECT_EQ(afterPlay, confirms + 2);
    press(ctl().next);
    clickArea(mode.play);
    EXPECT_EQ(start.nextScreen.get(), next);
    EXPECT_EQ(soundsNamed(PausableScreen::SOUND_CONFIRM), afterPlay);
}

// The holiday page starts its music, looping from its start with a fade, and shows the blizzard behind its
// film as the page sets it.
TEST_F(StartScreenTest, TheHolidayPageStartsItsMusicOverItsBlizzard) {
    StartScreen& start = bootStart();
    const std::shared_ptr<BlizzardFilter> blizzard = start.blizzard();
    ASSERT_NE(blizzard, nullptr);
    EXPECT_DOUBLE_EQ(start.blizzard()->speed, 0.2);
    EXPECT_DOUBLE_EQ(start.blizzard()->thickness, 0.1);
    EXPECT_DOUBLE_EQ(start.blizzard()->wind, 0.1);
    const FakeSoundChannel* music = nullptr;
    for (const auto& s : sounds->started)
        if (s->name == "music/holidays.mp3") music = s.get();
    ASSERT_NE(music, nullptr);
    EXPECT_EQ(music->startMs, 0);
    EXPECT_EQ(music->loopStartMs, 0);
    // The filter goes with the page, and the level goes on with the piece the page started.
    press(ctl().next);
    ASSERT_TRUE(harness->runUntil([&] { return harness->currentScreen() != &start; }, 120));
    EXPECT_TRUE(blizzard->disposed());
    ASSERT_TRUE(harness->runUntil(
        [&] {
            auto* level = dynamic_cast<HolidaysGameScreen*>(harness->currentScreen());
            return level && level->isRunning && !level->isLoadingBuilding;
        },
        600));
    EXPECT_EQ(soundsNamed("music/holidays.mp3"), 1);
    EXPECT_TRUE(music->isPlaying);
}

// Both pages of the holiday start page as the player sees them, the blizzard blowing behind the film, at
// 1280x720 and at a wide and a tall window.
TEST_F(StartScreenTest, PicturesOfBothPagesAtEachWindow) {
    struct Size {
        int w, h;
        const char* name;
    };
    const Size SIZES[] = {{1280, 720, "1280x720"}, {2560, 1080, "wide"}, {720, 1280, "tall"}};
    StartScreen& start = bootStart();
    for (const Size& size : SIZES) {
        harness->resize(size.w, size.h);
        harness->frames(30);
        picture(std::string("start-holidays-play-") + size.name + ".png");
        press(ctl().back);
        ASSERT_TRUE(start.showingHow());
        harness->frames(30);
        picture(std::string("start-holidays-how-") + size.name + ".png");
        press(ctl().back);
        ASSERT_FALSE(start.showingHow());
        harness->frames(20);
    }
}

// A game type that is no side mode, and a mode whose page is not in the build, go back to the title with one
// log line instead of a page.
TEST_F(StartScreenTest, APageThatCannotBeShownGoesBackToTheTitle) {
    struct Case {
        const char* what;
        GameType type;
        const char* leftOut; // a file left out of the application folder, or none
        const char* logged;
    };
    const Case CASES[] = {
        {"the main town", GameType::TYPE_MURKHOLM, nullptr, "the game type 1 is not a side mode"},
        {"no mode", GameType::TYPE_NONE, nullptr, "the game type 0 is not a side mode"},
        {"the holiday film missing", GameType::TYPE_HOLIDAYS, "amf/screens/holidaysStart/holidaysStart.amf",
         "cannot show the start page"},
    };
    for (const Case& c : CASES) {
        SCOPED_TRACE(c.what);
        if (c.leftOut) appDir = appFolderWithout({c.leftOut});
        bootStart(c.type);
        EXPECT_TRUE(
            harness->runUntil([&] { return dynamic_cast<TitleScreen*>(harness->currentScreen()); }, 120));
        int lines = 0;
        for (const std::string& line : harness->log().lines())
            if (line.find("[StartScreen.enterStart]") != std::string::npos) {
                ++lines;
                EXPECT_NE(line.find(c.logged), std::string::npos) << line;
            }
        EXPECT_EQ(lines, 1);
        harness.reset();
        if (!appDir.empty()) std::filesystem::remove_all(appDir);
        appDir.clear();
        resetGameState();
    }
}

} // namespace
