#include "ShellFixture.h"

#include "framework/control/KeyboardControlManager.h"
#include "framework/kavu/player/KavuPlayer.h"
#include "game/data/BuildingStats.h"
#include "game/screens/FinalScreen.h"
#include "game/screens/MurkholmCreditsScreen.h"
#include "game/screens/MurkholmEndingScreen.h"
#include "harness/AppFolderCopy.h"

#include <filesystem>

namespace {

OruController& ctl() {
    return OruController::controller();
}

class FilmScreensTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        MurkholmCreditsScreen::nextScreenMaker = [] { return std::make_unique<HostScreen>(); };
    }
    void TearDown() override {
        MurkholmCreditsScreen::nextScreenMaker = nullptr;
        ShellTest::TearDown();
    }
    bool onCredits() const {
        return dynamic_cast<MurkholmCreditsScreen*>(harness->currentScreen()) != nullptr;
    }
    bool onHost() const { return dynamic_cast<HostScreen*>(harness->currentScreen()) != nullptr; }
    template <class Screen> Screen* running() const {
        auto* s = dynamic_cast<Screen*>(harness->currentScreen());
        return s && s->isRunning ? s : nullptr;
    }
    // A finished main-town game, as the level leaves it for its ending.
    static void finishedTown() {
        OruGameStats::gameType = OruGameStats::TYPE_MURKHOLM;
        for (auto* s :
             {&OruGameStats::museum, &OruGameStats::hospital, &OruGameStats::theatre, &OruGameStats::ship})
            *s = std::make_shared<BuildingStats>();
    }
    static uint32_t key(const char* name) { return KeyboardControlManager::keyToKeyCode(name); }
};

TEST_F(FilmScreensTest, TheCreditsSkipToTheirEndOnNextAndCloseOnTheTutorial) {
    MurkholmCreditsScreen& credits = boot<MurkholmCreditsScreen>();
    EXPECT_LT(credits.screenPlayer->getCurrentFrame(), MurkholmCreditsScreen::END_FRAME);
    // The quit page waits while back is held.
    ctl().back.setValue(1);
    harness->frames(30);
    press(ctl().quit);
    EXPECT_FALSE(credits.isPaused);
    ctl().back.setValue(0);
    harness->frames(30);
    press(ctl().next);
    EXPECT_EQ(credits.screenPlayer->getCurrentFrame(), MurkholmCreditsScreen::LAST_FRAME);
    EXPECT_TRUE(credits.irisingOut);
    ASSERT_TRUE(harness->runUntil([&] { return onHost(); }, 120));
}

TEST_F(FilmScreensTest, OneTapOfQuitOpensTheQuitPageAndLeavesItOpen) {
    MurkholmCreditsScreen& credits = boot<MurkholmCreditsScreen>();
    press(ctl().quit);
    EXPECT_TRUE(credits.isPaused);
    harness->frames(5);
    EXPECT_TRUE(credits.isPaused);
    EXPECT_TRUE(harness->app() && onCredits());
}

TEST_F(FilmScreensTest, TheCreditsEndThemselvesAtTheirLastCard) {
    MurkholmCreditsScreen& credits = boot<MurkholmCreditsScreen>();
    // 545 film frames at 30 a second, from the first running frame.
    ASSERT_TRUE(harness->runUntil([&] { return credits.irisingOut; }, 60 * 20));
    EXPECT_EQ(credits.screenPlayer->getCurrentFrame(), MurkholmCreditsScreen::LAST_FRAME);
    EXPECT_TRUE(harness->runUntil([&] { return onHost(); }, 120));
}

TEST_F(FilmScreensTest, TheEndingShowsEachBuildingThenThePortraitAndLeadsToTheFinalScreen) {
    beforeFirstScreen = [] {
        OruGameStats::gameType = OruGameStats::TYPE_MURKHOLM;
        OruGameStats::museum = std::make_shared<BuildingStats>();
        OruGameStats::museum->time = 61234;
        OruGameStats::museum->scared = 7;
        OruGameStats::museum->hauntsTotal = 120;
        OruGameStats::museum->hauntsUsed = 9;
        OruGameStats::museum->rank = 3;
        for (auto* s : {&OruGameStats::hospital, &OruGameStats::theatre, &OruGameStats::ship})
            *s = std::make_shared<BuildingStats>();
        OruGameStats::ship->time = 1000u * 60000u + 5;
    };
    MurkholmEndingScreen& ending = boot<MurkholmEndingScreen>();
    KavuPlayer& film = *ending.screenPlayer;
    auto digits = [&](const std::string& base, int n) {
        std::string s;
        for (int i = 1; i <= n; ++i)
            s += std::to_string(film.getCurrentFrame(base + std::to_string(i)) - 1);
        return s;
    };
    EXPECT_EQ(ending.currentBuilding(), 1);
    EXPECT_EQ(digits("mins", 3) + digits("secs", 2) + digits("ms", 3), "00101234");
    EXPECT_EQ(digits("scared", 2), "07");
    EXPECT_EQ(digits("outof", 3), "120");
    EXPECT_EQ(film.getCurrentFrame("rank"), 3);

    // The slides follow their timeline, whatever keys are pressed: each step comes its gap after the one
    // before (the hospital's wipe ends 6.2 s after entry).
    auto framesUntil = [&](const std::function<bool()>& cond) {
        int n = 0;
        while (!cond() && n < 60 * 30) {
            ctl().next.setValue(n % 2);
            harness->frame();
            ++n;
        }
        ctl().next.setValue(0);
        return n;
    };
    ASSERT_LT(framesUntil([&] { return ending.currentBuilding() == 2; }), 60 * 7);
    struct Step {
        int building, face;
        double gapSeconds;
    };
    for (Step st : {Step{4, 0, 4.9}, Step{5, 0, 4.7}, Step{5, 1, 4.7}, Step{5, 2, 3.0}, Step{5, 4, 1.2}}) {
        SCOPED_TRACE(st.gapSeconds);
        int n = framesUntil(
            [&] { return ending.currentBuilding() == st.building && ending.currentFace() == st.face; });
        EXPECT_NEAR(n / 60.0, st.gapSeconds, 0.1);
    }
    EXPECT_EQ(digits("mins", 3), "000"); // the ship's thousand minutes keep their last three digits
    ASSERT_TRUE(
        harness->runUntil([&] { return dynamic_cast<FinalScreen*>(harness->currentScreen()); }, 60 * 4));
}

// The ending takes no keys: what is pressed during it, or held from it into the final screen (with the
// keyboard's repeats) and let go there, leaves the final screen's panel up for the player to see; the next
// press puts it away.
TEST_F(FilmScreensTest, KeysPressedOrHeldDuringTheEndingLeaveTheFinalScreensPanelUp) {
    struct Case {
        const char* what;
        std::vector<const char*> keys;
        bool held; // from the portrait until the final screen runs; else tapped all through the film
    };
    const Case CASES[] = {
        {"s and d tapped", {"s", "d"}, false},
        {"s held", {"s"}, true},
        {"d held", {"d"}, true},
    };
    for (const Case& c : CASES) {
        SCOPED_TRACE(c.what);
        beforeFirstScreen = [] { finishedTown(); };
        boot<MurkholmEndingScreen>();
        int frame = 0;
        bool holding = false;
        while (!running<FinalScreen>() && frame < 2000) {
            auto* ending = running<MurkholmEndingScreen>();
            if (!c.held && ending && frame % 10 == 0) {
                uint32_t k = key(c.keys[(frame / 10) % c.keys.size()]);
                harness->keyDown(k);
                harness->frame(50);
                harness->keyUp(k);
            }
            // Held keys repeat their key-down while they are held.
            if (c.held && (holding || (ending && ending->currentFace() > 0))) {
                holding = true;
                for (const char* k : c.keys)
                    harness->keyDown(key(k));
            }
            harness->frame(50);
            ++frame;
        }
        FinalScreen* final = running<FinalScreen>();
        ASSERT_NE(final, nullptr);
        for (int i = 0; i < 10 && c.held; ++i) {
            for (const char* k : c.keys)
                harness->keyDown(key(k));
            harness->frame();
        }
        for (const char* k : c.keys)
            harness->keyUp(key(k));
        harness->frames(30);
        EXPECT_TRUE(final->showingOverlay);
        harness->tapKey(key("s"));
        harness->frames(2);
        EXPECT_FALSE(final->showingOverlay);
        harness.reset();
        resetGameState();
    }
}

// An ending that cannot play, or stops short of its end, still leads to the final screen, with one line
// of its own in the log.
TEST_F(FilmScreensTest, AnEndingThatCannotPlayOrStopsGoesOnToTheFinalScreen) {
    struct Case {
        const char* what;
        std::string leftOut; // empty: the whole film, stopped once it runs
    };
    const Case CASES[] = {
        {"film", "amf/screens/ending/ending.amf"},
        {"atlas", "atf-dsk/screens/ending/ending"},
        {"portrait", "atf-dsk/screens/painting/painting1"},
        {"stopped", ""},
    };
    for (const Case& c : CASES) {
        SCOPED_TRACE(c.what);
        if (!c.leftOut.empty()) appDir = appFolderWithout({c.leftOut});
        beforeFirstScreen = [] { finishedTown(); };
        MurkholmEndingScreen& ending = boot<MurkholmEndingScreen>();
        // Its timers gone, the film stands still on its first slide.
        if (c.leftOut.empty()) ending.cancelCallbacks();
        for (int i = 0; i < 400 && !running<FinalScreen>(); ++i)
            harness->frame(100);
        ASSERT_NE(running<FinalScreen>(), nullptr);
        int lines = 0;
        for (const auto& line : harness->log().lines())
            if (line.starts_with("[MurkholmEndingScreen.")) ++lines;
        EXPECT_EQ(lines, 1);
        EXPECT_TRUE(running<FinalScreen>()->showingOverlay);
        harness.reset();
        if (!appDir.empty()) std::filesystem::remove_all(appDir);
        appDir.clear();
        resetGameState();
    }
}

} // namespace
