/*
 * Drives the title, pause overlay, credits, tutorial, ending and final screens with simulated
 * presses and saves a PNG at chosen moments. A test first stores what the screen needs, such as
 * services, saved results or a next-screen maker, because boot() runs beforeFirstScreen just
 * before it constructs the screen. It then alternates presses with waits counted in frames. The
 * assertions mostly confirm that a press led to the intended page, so that a picture's name
 * matches its content.
 */
#include "ShellFixture.h"

#include "framework/apis/API.h"
#include "framework/apis/AbstractHighscores.h"
#include "framework/apis/LocalAchievements.h"
#include "framework/kavu/player/KavuPlayer.h"
#include "game/data/BuildingStats.h"
#include "game/data/OruConfig.h"
#include "game/screens/FinalScreen.h"
#include "game/screens/MurkholmCreditsScreen.h"
#include "game/screens/MurkholmEndingScreen.h"
#include "game/screens/TitleScreen.h"
#include "game/screens/murkholm/MurkholmTutorialScreen.h"
#include "game/town/ghosts/GhostManager.h"
#include "game/town/hud/HUD.h"
#include "game/town/hud/Iris.h"

// Every page of the menus and films as a player sees it, at the design size, under
// <build>/test-output/shell/. The checks are light: these are pictures to look at.
namespace {

OruController& ctl() {
    return OruController::controller();
}

class ShellPicturesTest : public ShellTest {
protected:
    // The screen makers are static and would otherwise send a later test's credits or tutorial to
    // HostScreen. The ghosts are destroyed last, after the base class has taken down the harness
    // and the screens running in it.
    void TearDown() override {
        MurkholmCreditsScreen::nextScreenMaker = nullptr;
        MurkholmTutorialScreen::nextScreenMaker = nullptr;
        ShellTest::TearDown();
        GhostManager::instance().destroyGhosts();
    }
    // Both services, with a few awards won, so that every button of the menus is offered.
    void services() {
        // Only stores the hook, so services() has to be called before boot(). It replaces any hook
        // set earlier.
        beforeFirstScreen = [] {
            offerServices(std::make_shared<CountingBoard>(),
                          {"theFriendlyGhost", "ghostTown", "spiritLevel", "trainFrightTrain"});
        };
    }
    // The screen after the page's animations have settled.
    void settle(const std::string& name, int frames = 45) {
        harness->frames(frames);
        picture(name);
    }
    // Counts 60 frames to a second and drops any fraction of a frame: 2.5 seconds is 150 frames.
    void seconds(double s) { harness->frames(static_cast<int>(s * 60)); }
};

TEST_F(ShellPicturesTest, TheTitlesPagesAndDialogues) {
    services();
    TitleScreen& title = boot<TitleScreen>();
    settle("title-menu.png");
    press(ctl().next);
    settle("title-select.png");
    const char* const PAGES[] = {"title-train.png", "title-murkholm.png", "title-holidays.png",
                                 "title-retro.png"};
    title.hasMurkholmSave = true;
    for (const char* page : PAGES) {
        press(ctl().right);
        settle(page);
    }
    // Two more steps right from the last of PAGES wrap round to its second entry, now with a save
    // to continue.
    press(ctl().right);
    press(ctl().right);
    ASSERT_EQ(title.state, TitleScreen::STATE_MURKHOLM);
    settle("title-murkholm-saved.png");
    const std::pair<int, const char*> DIALOGUES[] = {
        {TitleScreen::OVERLAY_NEW_GAME, "title-new-game.png"},
        {TitleScreen::OVERLAY_CONTINUE, "title-continue.png"},
        {TitleScreen::OVERLAY_LOGGING_IN, "title-signing-in.png"},
        {TitleScreen::OVERLAY_LOGIN_FAILED, "title-sign-in-failed.png"}};
    // Each dialogue is opened by its constant, so no sign-in has to run or fail, and is hidden
    // again before the next one is shown.
    for (const auto& [dialogue, name] : DIALOGUES) {
        title.showOverlay(dialogue);
        settle(name);
        title.hideOverlay(false);
    }
}

TEST_F(ShellPicturesTest, ThePauseOverlaysPages) {
    services();
    TitleScreen& title = boot<PausingTitle>();
    press(ctl().options);
    ASSERT_TRUE(title.isPaused);
    settle("pause-options.png");
    press(ctl().back);
    press(ctl().achievs);
    ASSERT_TRUE(title.isPaused);
    settle("pause-awards-murkholm.png");
    // This order needs the achievements of all the modes switched on. The overlay skips a mode
    // that is off, and the names would then no longer fit the pages.
    for (const char* page :
         {"pause-awards-holidays.png", "pause-awards-retro.png", "pause-awards-train.png"}) {
        press(ctl().next);
        settle(page, 10);
    }
    press(ctl().back);
    // Same two frames as press(), but without telling MouseControlManager that the keyboard is in
    // use.
    ctl().quit.setValue(1);
    harness->frame();
    ctl().quit.setValue(0);
    harness->frame();
    ASSERT_TRUE(title.isPaused);
    settle("pause-quit-game.png");
    press(ctl().back);

    // The pause menu as a level shows it, with its quit-to-title entry.
    PauseOverlay::quitTitleEnabled = true;
    // The downcast holds because boot() made a PausingTitle, whose pause() opens the menu.
    static_cast<PausingTitle&>(title).pause();
    settle("pause-menu.png");
    // With both services offered the cursor steps from item 1 through 2, 3 and 4 to 5, hence four
    // presses. Without them it would jump from 2 to 5.
    press(ctl().down);
    press(ctl().down);
    press(ctl().down);
    press(ctl().down);
    settle("pause-menu-quit-title.png", 5);
}

TEST_F(ShellPicturesTest, TheCreditsAsTheyPlay) {
    MurkholmCreditsScreen::nextScreenMaker = [] { return std::make_unique<HostScreen>(); };
    MurkholmCreditsScreen& credits = boot<MurkholmCreditsScreen>();
    for (double at : {1.5, 6.0, 11.0, 16.5}) {
        // The film's own frame, at 30 a second, tells how far it has played, so each wait is
        // measured afresh and rounding does not add up. At frame 45 the wait for 6.0 is 6.0 - 1.5
        // = 4.5 seconds, or 270 harness frames.
        seconds(at - credits.screenPlayer->getCurrentFrame() / 30.0);
        picture("credits-" + std::to_string(static_cast<int>(at * 10)) + ".png");
    }
}

TEST_F(ShellPicturesTest, TheTutorialsSteps) {
    MurkholmTutorialScreen::nextScreenMaker = [] { return std::make_unique<HostScreen>(); };
    MurkholmTutorialScreen& t = boot<MurkholmTutorialScreen>();
    // The hud is read only once the tutorial has loaded, which the order of the conditions
    // ensures. Waiting for the iris keeps the opening wipe out of the first picture.
    ASSERT_TRUE(harness->runUntil(
        [&] { return t.isTutorialLoaded && !t.hud->irisingIn && t.hud->iris->radius() >= 1500; }, 300));
    settle("tutorial-step1.png", 5);
    for (int step : {2, 4, 5}) {
        while (t.tutorialStep < step)
            press(ctl().next);
        settle("tutorial-step" + std::to_string(step) + ".png", 20);
    }
    for (int step : {8, 10, 13, 14}) {
        // Jumps straight to the step, without the play that would lead up to it.
        t.setTutorial(step);
        settle("tutorial-step" + std::to_string(step) + ".png", 20);
    }
    press(ctl().quit);
    settle("tutorial-quit.png", 10);
}

TEST_F(ShellPicturesTest, TheEndingsSequence) {
    beforeFirstScreen = [] {
        OruGameStats::gameType = OruGameStats::TYPE_MURKHOLM;
        int n = 0;
        // Gives each building different numbers, so that results shown under the wrong one stand
        // out: atmosphere runs 30, 50, 70, 90 and killed 0, 1, 0, 1.
        for (auto* s :
             {&OruGameStats::museum, &OruGameStats::hospital, &OruGameStats::theatre, &OruGameStats::ship}) {
            *s = std::make_shared<BuildingStats>();
            (*s)->time = 125000 + 61234 * n;
            (*s)->scared = 11 + n;
            (*s)->jumped = 3 + n;
            (*s)->killed = n % 2;
            (*s)->hauntsUsed = 40 + 7 * n;
            (*s)->hauntsTotal = 120;
            (*s)->rank = 1 + n;
            (*s)->setAtmosphere(30 + 20 * n);
            ++n;
        }
    };
    MurkholmEndingScreen& ending = boot<MurkholmEndingScreen>();
    // Boot has run half a second of the timeline.
    struct Moment {
        double at;
        const char* name;
    };
    double now = 0.5;
    for (Moment m :
         {Moment{3.0, "ending-museum.png"}, Moment{6.05, "ending-wipe.png"},
          Moment{8.0, "ending-hospital.png"}, Moment{13.0, "ending-theatre.png"},
          Moment{17.0, "ending-ship.png"}, Moment{19.1, "ending-pan.png"}, Moment{21.0, "ending.png"},
          Moment{23.0, "ending-portrait.png"}, Moment{25.5, "ending-face4.png"}}) {
        // Waits only for the difference from the last moment, so the moments must be in ascending
        // order. The first wait is 3.0 - 0.5 = 2.5 seconds.
        seconds(m.at - now);
        now = m.at;
        picture(m.name);
    }
    EXPECT_EQ(ending.currentFace(), 4);
}

// Each mode's results as its final screen shows them, its own ghost the top one.
TEST_F(ShellPicturesTest, TheFinalScreensPanelAndResults) {
    struct Game {
        GameType type;
        int topGhost, topHaunt;
        const char* name;
    };
    const Game GAMES[] = {{OruGameStats::TYPE_MURKHOLM, 3, 12, "final"},
                          {OruGameStats::TYPE_HOLIDAYS, 16, 205, "final-holidays"}};
    for (const Game& game : GAMES) {
        SCOPED_TRACE(game.name);
        services();
        // The capture copies the hook that services() has just stored before the assignment
        // replaces it, so both run. Calling services() in each round keeps the previous round's
        // hook out of the chain.
        beforeFirstScreen = [prev = beforeFirstScreen, game] {
            prev();
            OruGameStats::gameType = game.type;
            OruGameStats::gameTime = 47 * 60000 + 12345;
            OruGameStats::gameRank = 2;
            OruGameStats::totalScared = 64;
            OruGameStats::totalKilled = 5;
            OruGameStats::totalJumped = 17;
            OruGameStats::totalHauntsUsed = 312;
            OruGameStats::totalHaunts = 480;
            OruGameStats::topGhost = game.topGhost;
            OruGameStats::topHaunt = game.topHaunt;
            OruGameStats::bestRankMurkholm = 2;
            OruGameStats::bestRankTrain = 4;
        };
        FinalScreen& screen = boot<FinalScreen>();
        settle(std::string(game.name) + "-panel.png");
        // The results lie behind a panel that next closes.
        press(ctl().next);
        ASSERT_FALSE(screen.showingOverlay);
        settle(std::string(game.name) + "-results.png", 60);
        // The face's frame number is the top ghost's own number, 3 or 16 here.
        EXPECT_EQ(screen.screenPlayer->getCurrentFrame("ghostFace"), game.topGhost);
        // The running game goes before its static state is reset, as in TearDown, so the second
        // mode starts without the first one's results.
        harness.reset();
        resetGameState();
    }
}

} // namespace
