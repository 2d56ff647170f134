#include "ShellFixture.h"

#include "framework/kavu/player/KavuPlayer.h"
#include "game/data/BuildingStats.h"
#include "game/screens/TutorialSteps.h"
#include "game/screens/murkholm/MurkholmTutorialScreen.h"
#include "game/town/buildings/Building.h"
#include "game/town/ghosts/Ghost.h"
#include "game/town/ghosts/GhostManager.h"
#include "game/town/hauntables/BuildingHauntables.h"
#include "game/town/hauntables/Hauntable.h"
#include "game/town/hud/HUD.h"
#include "game/town/hud/Iris.h"
#include "platform/display/MeshBatch.h"

namespace {

class TutorialScreenTest : public ShellTest {
protected:
    void TearDown() override {
        MurkholmTutorialScreen::nextScreenMaker = nullptr;
        ShellTest::TearDown();
        GhostManager::instance().destroyGhosts();
    }

    MurkholmTutorialScreen& start() {
        MurkholmTutorialScreen::nextScreenMaker = [] { return std::make_unique<HostScreen>(); };
        auto& t = boot<MurkholmTutorialScreen>();
        EXPECT_TRUE(harness->runUntil(
            [&] { return t.isTutorialLoaded && !t.hud->irisingIn && t.hud->iris->radius() >= 1500; }, 300));
        return t;
    }
    static Ghost* ghost() { return GhostManager::instance().currentGhost; }
    static BuildingHauntables* objects(MurkholmTutorialScreen& t) {
        return dynamic_cast<BuildingHauntables*>(t.tutorialBuilding->hauntables.get());
    }
    // The screen shows what the table says of its step.
    void expectRow(MurkholmTutorialScreen& t) {
        SCOPED_TRACE(t.tutorialStep);
        using L = TutorialSteps::Leave;
        using S = TutorialSteps::Switch;
        const TutorialSteps::Row& row = TutorialSteps::row(t.tutorialStep);
        if (row.leave != L::Unchanged) EXPECT_EQ(ghost()->leavingEnabled, row.leave == L::Yes);
        if (row.objects != S::Unchanged) EXPECT_EQ(objects(t)->enabled, row.objects == S::On);
        if (row.atmosphere >= 0) EXPECT_DOUBLE_EQ(t.tutorialBuilding->stats->atmosphere(), row.atmosphere);
    }
    // Next until the step no longer moves.
    void nextTo(MurkholmTutorialScreen& t, int step) {
        while (t.tutorialStep < step) {
            const int before = t.tutorialStep;
            press(OruController::controller().next);
            ASSERT_EQ(t.tutorialStep, before + 1);
            expectRow(t);
        }
    }
    // Floats onto the clock and possesses it with the possess control.
    void possess(MurkholmTutorialScreen& t) {
        Hauntable* clock = objects(t)->hauntableList.front();
        ghost()->position.x = clock->position.x;
        ghost()->position.y = clock->position.y;
        ghost()->velocity.x = ghost()->velocity.y = 0;
        harness->frames(5);
        press(OruController::controller().possess);
        ASSERT_TRUE(harness->runUntil([] { return ghost()->haunting; }, 120));
    }
};

} // namespace

TEST_F(TutorialScreenTest, TheStepsFollowTheTableAndWaitForThePlayersDoing) {
    MurkholmTutorialScreen& t = start();
    OruController& c = OruController::controller();
    ASSERT_EQ(t.tutorialStep, 1);
    expectRow(t);
    EXPECT_FALSE(ghost()->controlsEnabled);
    picture("tutorial1.png");
    press(c.back);
    EXPECT_EQ(t.tutorialStep, 1);

    // The first step 2 switches the controls on with a push; going back keeps them on.
    press(c.next);
    EXPECT_EQ(t.tutorialStep, 2);
    EXPECT_TRUE(ghost()->controlsEnabled);
    EXPECT_LT(ghost()->velocity.x, 0);
    press(c.back);
    EXPECT_EQ(t.tutorialStep, 1);
    EXPECT_TRUE(ghost()->controlsEnabled);

    // Step 5 waits for the clock to be possessed, and then moves on without a press.
    nextTo(t, 5);
    press(c.next);
    EXPECT_EQ(t.tutorialStep, 5);
    EXPECT_EQ(t.tutorialPlayer->getCurrentFrame("nextBtn"), 2);
    possess(t);
    EXPECT_EQ(t.tutorialStep, 6);
    expectRow(t);
    picture("tutorial6.png");

    // Step 8 waits for the clock's first power.
    nextTo(t, 8);
    press(c.next);
    EXPECT_EQ(t.tutorialStep, 8);
    press(c.action1);
    ASSERT_TRUE(harness->runUntil([&] { return t.tutorialStep == 9; }, 120));
    EXPECT_TRUE(t.tutorialBuilding->stats->isHauntUsed(MurkholmTutorialScreen::HAUNTABLE_ID, 1));
    EXPECT_TRUE(ghost()->haunting);

    // Without touch controls the ghost is sent out of the clock when the objects switch off at step 10.
    nextTo(t, 10);
    ASSERT_TRUE(harness->runUntil([] { return !ghost()->haunting; }, 120));
    press(c.back);
    EXPECT_EQ(t.tutorialStep, 10);

    nextTo(t, 14);
    picture("tutorial14.png");
    press(c.next);
    EXPECT_EQ(t.tutorialStep, 15);
    EXPECT_TRUE(ghost()->leavingEnabled);
    EXPECT_TRUE(t.hud->irisingOut);
    ASSERT_TRUE(harness->runUntil([&] { return dynamic_cast<HostScreen*>(harness->currentScreen()); }, 120));
    EXPECT_FALSE(Ghost::radialLock);
}

TEST_F(TutorialScreenTest, WhilePausedTheFilmIsHiddenAndItsControlsDoNothing) {
    MurkholmTutorialScreen& t = start();
    OruController& c = OruController::controller();
    press(c.next);
    ASSERT_EQ(t.tutorialStep, 2);
    // One tap of quit opens the quit page and leaves it open.
    press(c.quit);
    ASSERT_TRUE(t.isPaused);
    harness->frames(3);
    ASSERT_TRUE(t.isPaused);
    EXPECT_FALSE(t.tutorialPlayer->graphic->visible());
    // The ghost stands still under the overlay, and the page's own controls belong to the overlay.
    const double x = ghost()->position.x;
    ghost()->velocity.x = 5;
    harness->frames(10);
    EXPECT_DOUBLE_EQ(ghost()->position.x, x);
    picture("tutorialQuit.png");
    press(c.back);
    EXPECT_FALSE(t.isPaused);
    EXPECT_EQ(t.tutorialStep, 2);
    harness->frame();
    EXPECT_TRUE(t.tutorialPlayer->graphic->visible());
}

// The clock stands where it is drawn at rest, and keeps its size and place when the ghost slips into it.
TEST_F(TutorialScreenTest, TheObjectKeepsItsSizeAndPlaceWhenPossessed) {
    MurkholmTutorialScreen& t = start();
    nextTo(t, 5);
    Hauntable* clock = objects(t)->hauntableList.front();
    ASSERT_TRUE(clock->unhauntedGraphic);
    const gw::Rectangle still = clock->unhauntedGraphic->getBounds(t.tutorialBuilding.get());
    picture("tutorialObjectAtRest.png");
    possess(t);
    ASSERT_TRUE(harness->runUntil([&] { return !clock->isLoading; }, 300));
    harness->frames(2);
    ASSERT_TRUE(clock->hauntedPlayer && clock->hauntedPlayer->graphic);
    const gw::Rectangle possessed = clock->hauntedPlayer->graphic->getBounds(t.tutorialBuilding.get());
    picture("tutorialObjectPossessed.png");
    // The possessed clip's rest pose carries the ghost's face too, a little to the side.
    EXPECT_NEAR(still.left(), possessed.left(), 12);
    EXPECT_NEAR(still.right(), possessed.right(), 12);
    EXPECT_NEAR(still.bottom(), possessed.bottom(), 6);
    EXPECT_NEAR(still.height, possessed.height, 12);
}
