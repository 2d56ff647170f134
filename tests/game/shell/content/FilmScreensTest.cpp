#include "ShellFixture.h"

#include "framework/kavu/player/KavuPlayer.h"
#include "game/data/BuildingStats.h"
#include "game/screens/FinalScreen.h"
#include "game/screens/MurkholmCreditsScreen.h"
#include "game/screens/MurkholmEndingScreen.h"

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

} // namespace
