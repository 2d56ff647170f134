#include "ShellFixture.h"

#include "framework/apis/API.h"
#include "framework/apis/LocalAchievements.h"
#include "framework/audio/AudioTrack.h"
#include "framework/control/KeyboardControlManager.h"
#include "framework/kavu/player/KavuPlayer.h"
#include "framework/resize/ResizableStage.h"
#include "game/data/OruConfig.h"
#include "platform/runtime/KeyCodes.h"
#include "platform/runtime/Log.h"

#include <functional>

namespace {

using PO = PauseOverlay;

PauseOverlay& overlay() {
    return static_cast<PauseOverlay&>(*PausableScreen::pauseOverlay());
}

OruController& ctl() {
    return OruController::controller();
}

TEST_F(ShellTest, PagesAndBackFollowTheOpeningAndTheBackOutSwitch) {
    API::achievements = nullptr;
    API::highscores = nullptr;
    HostScreen& screen = boot<HostScreen>();
    struct Case {
        bool backOut;
        int expected;
    };
    // The quit page opened on its own: back closes it, or quits where the build may back out.
    for (Case c : {Case{false, PO::ACTION_CONTINUE}, Case{true, PO::ACTION_QUIT_GAME}}) {
        OruConfig::CAN_BACK_OUT = c.backOut;
        screen.exits.clear();
        screen.showQuit();
        harness->frame();
        EXPECT_EQ(overlay().currentPage(), PO::PAGE_QUIT_GAME);
        press(ctl().back);
        EXPECT_EQ(screen.exits, std::vector<int>{c.expected});
        EXPECT_FALSE(screen.isPaused);
    }

    // A freshly opened pause menu backs out through the quit-to-title question...
    OruConfig::CAN_BACK_OUT = true;
    screen.exits.clear();
    screen.showPause();
    harness->frame();
    press(ctl().back);
    EXPECT_EQ(overlay().currentPage(), PO::PAGE_QUIT_TITLE);
    press(ctl().back);
    EXPECT_EQ(screen.exits, std::vector<int>{PO::ACTION_QUIT_TITLE});

    // ...but not once another page was shown.
    screen.exits.clear();
    screen.showPause();
    harness->frame();
    press(ctl().down); // options
    press(ctl().next);
    EXPECT_EQ(overlay().currentPage(), PO::PAGE_OPTIONS);
    press(ctl().back);
    EXPECT_EQ(overlay().currentPage(), PO::PAGE_PAUSE);
    press(ctl().back);
    EXPECT_EQ(screen.exits, std::vector<int>{PO::ACTION_CONTINUE});
}

TEST_F(ShellTest, ThePauseCursorSkipsMissingServices) {
    API::achievements = nullptr;
    API::highscores = nullptr;
    PauseOverlay::quitTitleEnabled = true;
    HostScreen& screen = boot<HostScreen>();
    PauseOverlay::quitGameEnabled = false;
    screen.showPause();
    harness->frame();
    EXPECT_EQ(overlay().currentSelection(), 1);
    press(ctl().down);
    EXPECT_EQ(overlay().currentSelection(), 2);
    press(ctl().down);
    EXPECT_EQ(overlay().currentSelection(), 5);
    EXPECT_FALSE(overlay().player().getPathID("achievementsBtn") < 0);
    press(ctl().up);
    EXPECT_EQ(overlay().currentSelection(), 2);
    // Quit game is not offered here: up from the first item wraps to the last one there is.
    press(ctl().up);
    press(ctl().up);
    EXPECT_EQ(overlay().currentSelection(), 5);
}

TEST_F(ShellTest, OptionStepsWrapAndEveryStepIsReached) {
    HostScreen& screen = boot<HostScreen>();
    ASSERT_TRUE(Audio::music && Audio::sfx && Audio::speech);
    Audio::music->setVolume(0.7);
    screen.showOptions();
    harness->frame();
    // The desktop build offers the full-screen switch first.
    EXPECT_EQ(overlay().currentSelection(), 1);
    press(ctl().down);
    EXPECT_EQ(overlay().currentSelection(), 2);
    EXPECT_EQ(overlay().player().getCurrentFrame("music"), 7 + 3);
    picture("screen-options.png");
    press(ctl().right);
    EXPECT_DOUBLE_EQ(Audio::music->volume(), 0.9);
    EXPECT_EQ(overlay().player().getCurrentFrame("music"), 7 + 4);
    press(ctl().right);
    EXPECT_DOUBLE_EQ(Audio::music->volume(), 0);
    press(ctl().left);
    EXPECT_DOUBLE_EQ(Audio::music->volume(), 1);
    // Five steps up from silence reach full volume, and the next one wraps.
    Audio::music->setVolume(0);
    for (int i = 1; i <= 5; ++i) {
        press(ctl().next);
        EXPECT_EQ(overlay().player().getCurrentFrame("music"), 7 + i) << i;
    }
    EXPECT_DOUBLE_EQ(Audio::music->volume(), 1);
    press(ctl().next);
    EXPECT_DOUBLE_EQ(Audio::music->volume(), 0);
    // The effects step carries the ambience along.
    press(ctl().down);
    press(ctl().left);
    EXPECT_DOUBLE_EQ(Audio::ambient->volume(), Audio::sfx->volume());
}

TEST_F(ShellTest, TheUiScaleCyclesInItsSixSteps) {
    PauseOverlay::uiScaleOptionEnabed = true;
    HostScreen& screen = boot<HostScreen>();
    PauseOverlay::windowedOptionEnabed = false;
    OruGameStats::setUIScale(0.9);
    screen.showOptions();
    harness->frame();
    EXPECT_EQ(overlay().currentSelection(), 1);
    for (double want : {0.92, 0.94, 0.96, 0.98, 1.0, 0.9}) {
        press(ctl().right);
        EXPECT_NEAR(OruGameStats::uiScale(), want, 1e-9);
    }
    press(ctl().left);
    EXPECT_NEAR(OruGameStats::uiScale(), 1.0, 1e-9);
    EXPECT_EQ(overlay().player().getCurrentFrame("uiScale"), 7 + 5);
}

TEST_F(ShellTest, ADraggedSliderSavesOnlyWhenItsStepChanges) {
    HostScreen& screen = boot<HostScreen>();
    Audio::music->setVolume(1);
    screen.showOptions();
    harness->frame();
    int saves = 0;
    gw::ScopedConnection counting = OruGameStats::onPostSave.add([&] { ++saves; });
    // The music slider's row, in stage pixels: the screen's origin is the stage's centre.
    const float y = 360 - 36;
    auto at = [](double overlayX) { return static_cast<float>(640 + overlayX); };
    harness->mouseMove(at(0), y);
    harness->frame();
    harness->mouseDown(at(0), y);
    harness->frame();
    EXPECT_DOUBLE_EQ(Audio::music->volume(), 0.2);
    EXPECT_EQ(saves, 1);
    for (double x : {5.0, 10.0, 14.0})
        harness->mouseMove(at(x), y), harness->frame();
    EXPECT_EQ(saves, 1);
    for (double x : {20.0, 30.0, 70.0, 90.0})
        harness->mouseMove(at(x), y), harness->frame();
    EXPECT_DOUBLE_EQ(Audio::music->volume(), 0.6);
    EXPECT_EQ(saves, 3);
    harness->mouseMove(at(200), y);
    harness->frame();
    harness->mouseUp(at(200), y);
    harness->frame();
    EXPECT_DOUBLE_EQ(Audio::music->volume(), 1.0);
    EXPECT_EQ(saves, 4);
}

// The two ways a player switches the display from the keyboard, each a press that the game hears between
// frames.
struct DisplaySwitch {
    const char* what;
    std::function<void(AppHarness&)> press;
};
const DisplaySwitch DISPLAY_SWITCHES[] = {
    {"F", [](AppHarness& h) { h.tapKey(KeyboardControlManager::keyToKeyCode("f")); }},
    {"Alt+Enter",
     [](AppHarness& h) {
         gw::KeyEvent e;
         e.keyCode = gw::keys::ENTER;
         e.altKey = true;
         h.stage().keyDown.dispatch(e);
         h.frame();
         e.altKey = false;
         h.stage().keyUp.dispatch(e);
     }},
};

bool fullScreen() {
    return ResizableStage::resizableStage && ResizableStage::resizableStage->fullscreen();
}

TEST_F(ShellTest, TheDisplayLabelFollowsEverySwitchOfTheDisplay) {
    HostScreen& screen = boot<HostScreen>();
    screen.showOptions();
    harness->frame();
    ASSERT_EQ(overlay().currentSelection(), 1);
    for (const DisplaySwitch& s : DISPLAY_SWITCHES) {
        for (int i = 0; i < 2; ++i) {
            SCOPED_TRACE(std::string(s.what) + " #" + std::to_string(i + 1));
            const bool before = fullScreen();
            s.press(*harness);
            harness->frames(20); // further apart than a double press
            ASSERT_NE(fullScreen(), before);
            // The selected switch: frame 3 in full screen, 4 windowed.
            EXPECT_EQ(overlay().player().getCurrentFrame("windowed"), fullScreen() ? 3 : 4);
            if (fullScreen()) picture("screen-options-full-screen.png");
        }
    }
}

// The pointer rests on the music slider while the display switches: the stage scales under it, and the item
// that now lies beneath it is not selected, since the mouse did not move.
TEST_F(ShellTest, ADisplaySwitchSelectsNothingUnderAPointerThatDidNotMove) {
    HostScreen& screen = boot<HostScreen>();
    screen.showOptions();
    harness->frame();
    const float x = 640, y = 360 - 36;
    harness->mouseMove(x, y);
    harness->frames(2);
    ASSERT_EQ(overlay().currentSelection(), 2);
    std::vector<DisplaySwitch> switches(std::begin(DISPLAY_SWITCHES), std::end(DISPLAY_SWITCHES));
    // What the window does when it goes full screen on a larger display and back.
    switches.push_back({"resize", [](AppHarness& h) {
                            h.resize(1920, 1080);
                            h.frames(3);
                            h.resize(1280, 720);
                        }});
    switches.push_back({"resize and stay", [](AppHarness& h) { h.resize(1920, 1080); }});
    for (const DisplaySwitch& s : switches) {
        SCOPED_TRACE(s.what);
        s.press(*harness);
        harness->frames(20);
        EXPECT_EQ(overlay().currentSelection(), 2);
    }
    // The pointer moving again selects what it is over.
    harness->mouseMove(x + 1, y);
    harness->frames(2);
    EXPECT_NE(overlay().currentSelection(), 2);
}

TEST_F(ShellTest, EachModesAchievementsPageIsReachableWhileItsAchievementsAreOn) {
    struct Case {
        bool holidays, retro, train;
        std::vector<int> cycle; // pages shown from the main town's, pressing next
    };
    const Case CASES[] = {{true, true, true, {6, 7, 8, 9, 6}},
                          {false, true, true, {6, 8, 9, 6}},
                          {true, false, true, {6, 7, 9, 6}},
                          {false, false, true, {6, 9, 6}},
                          {false, false, false, {6, 6}}};
    HostScreen& screen = boot<HostScreen>();
    auto service = std::make_shared<LocalAchievements>();
    for (const auto& a : OruConfig::ACHIEVEMENTS)
        service->addAchievement(std::string(a.name));
    service->getByName("spiritLevel")->progress = 1;
    API::achievements = service;
    for (const Case& c : CASES) {
        SCOPED_TRACE(c.cycle.size());
        OruConfig::HOLIDAYS_ACHIEVS = c.holidays;
        OruConfig::RETRO_ACHIEVS = c.retro;
        OruConfig::TRAIN_ACHIEVS = c.train;
        OruGameStats::gameType = OruGameStats::TYPE_MURKHOLM;
        screen.showAchievements();
        harness->frame();
        std::vector<int> shown = {overlay().currentPage()};
        for (size_t i = 1; i < c.cycle.size(); ++i) {
            press(ctl().next);
            shown.push_back(overlay().currentPage());
        }
        EXPECT_EQ(shown, c.cycle);
        press(ctl().back);
        EXPECT_FALSE(screen.isPaused);
    }
    // A page switched off falls back to the main town's, which shows the unlocked one lit.
    OruGameStats::gameType = OruGameStats::TYPE_RETRO;
    screen.showAchievements();
    harness->frame();
    EXPECT_EQ(overlay().currentPage(), PO::PAGE_ACHIEVMENTS_MURKHOLM);
    EXPECT_EQ(overlay().player().getCurrentFrame("achiev6"), 2);
    EXPECT_EQ(overlay().player().getCurrentFrame("achiev5"), 1);
    API::achievements = nullptr;
}

// The overlay's steps, open to the test: the keys and the pointer only ever pass items that are there.
class OverlaySteps : public PauseOverlay {
public:
    using PauseOverlay::selectOptions;
    using PauseOverlay::selectPause;
};

TEST_F(ShellTest, AnItemThatIsNotThereIsReportedAndChangesNothing) {
    boot<HostScreen>();
    OverlaySteps steps;
    int exits = 0;
    steps.onExit.add([&](int) { ++exits; });
    struct Case {
        const char* what;
        int page;
        std::function<void()> step;
        const char* line; // none: nothing to report
    };
    const Case CASES[] = {
        {"pause item 7", PO::PAGE_PAUSE, [&] { steps.selectPause(7); },
         "[PauseOverlay.selectPause] there is no item 7"},
        {"pause item -1", PO::PAGE_PAUSE, [&] { steps.selectPause(-1); },
         "[PauseOverlay.selectPause] there is no item -1"},
        {"option 6", PO::PAGE_OPTIONS, [&] { steps.selectOptions(6); },
         "[PauseOverlay.selectOptions] there is no option 6"},
        {"option 6 stepped right", PO::PAGE_OPTIONS, [&] { steps.selectOptions(6, PO::DIR_RIGHT); },
         "[PauseOverlay.selectOptions] there is no option 6"},
        // The pointer resting on no item selects 0: a press then does nothing, and that is no fault.
        {"no pause item under the pointer", PO::PAGE_PAUSE, [&] { steps.selectPause(0); }, nullptr},
        {"no option under the pointer", PO::PAGE_OPTIONS, [&] { steps.selectOptions(0); }, nullptr},
    };
    for (const Case& c : CASES) {
        SCOPED_TRACE(c.what);
        steps.showPage(c.page);
        const double music = Audio::music->volume(), sfx = Audio::sfx->volume(),
                     voice = Audio::speech->volume();
        gw::LogCapture log;
        c.step();
        std::vector<std::string> reports;
        for (const std::string& line : log.lines())
            if (line.rfind("[PauseOverlay.select", 0) == 0) reports.push_back(line);
        if (c.line) {
            ASSERT_EQ(reports.size(), 1u) << ::testing::PrintToString(log.lines());
            EXPECT_EQ(reports[0].rfind(c.line, 0), 0u) << reports[0];
        } else {
            EXPECT_TRUE(reports.empty()) << ::testing::PrintToString(reports);
        }
        EXPECT_EQ(steps.currentPage(), c.page);
        EXPECT_EQ(exits, 0);
        EXPECT_EQ(Audio::music->volume(), music);
        EXPECT_EQ(Audio::sfx->volume(), sfx);
        EXPECT_EQ(Audio::speech->volume(), voice);
    }
}

} // namespace
