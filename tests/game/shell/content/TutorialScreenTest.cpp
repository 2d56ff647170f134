#include "ShellFixture.h"

#include "framework/control/ControlManager.h"
#include "framework/control/KeyboardControlManager.h"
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
#include "platform/gameinput/FakeGamepad.h"

#include <algorithm>
#include <string>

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
    // Floats onto the armchair and possesses it with the possess control.
    void possess(MurkholmTutorialScreen& t) {
        Hauntable* chair = objects(t)->hauntableList.front();
        ghost()->position.x = chair->position.x;
        ghost()->position.y = chair->position.y;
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

    // Step 5 waits for the armchair to be possessed, and then moves on without a press.
    nextTo(t, 5);
    press(c.next);
    EXPECT_EQ(t.tutorialStep, 5);
    EXPECT_EQ(t.tutorialPlayer->getCurrentFrame("nextBtn"), 2);
    possess(t);
    EXPECT_EQ(t.tutorialStep, 6);
    expectRow(t);
    picture("tutorial6.png");

    // Step 8 waits for the armchair's first power.
    nextTo(t, 8);
    press(c.next);
    EXPECT_EQ(t.tutorialStep, 8);
    press(c.action1);
    ASSERT_TRUE(harness->runUntil([&] { return t.tutorialStep == 9; }, 120));
    EXPECT_TRUE(t.tutorialBuilding->stats->isHauntUsed(MurkholmTutorialScreen::HAUNTABLE_ID, 1));
    EXPECT_TRUE(ghost()->haunting);

    // Without touch controls the ghost is sent out of the armchair when the objects switch off at step 10.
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

TEST_F(TutorialScreenTest, APressThatDoesWhatAStepWaitsForMovesOnOneStepOnly) {
    // The keys and buttons that do a waiting step's deed are bound to next or back as well: S possesses and
    // is next, D uses the first power and is back, and the pad's A and B do the same. Each is held for a
    // normal press; its release is not the new step's next or back.
    struct Input {
        const char* name;
        bool pad;
        const char* possessKey;
        gw::GamepadButton possessButton;
        const char* powerKey;
        gw::GamepadButton powerButton;
    };
    using B = gw::GamepadButton;
    for (const Input& in :
         {Input{"keyboard", false, "s", B::A, "d", B::B}, Input{"pad", true, "", B::A, "", B::B}}) {
        SCOPED_TRACE(in.name);
        MurkholmTutorialScreen& t = start();
        auto hold = [&](const char* key, B button, bool down) {
            if (in.pad) return harness->gamepad().set(button, down);
            const uint32_t code = KeyboardControlManager::keyToKeyCode(key);
            down ? harness->keyDown(code) : harness->keyUp(code);
        };
        // The first use of a device only switches the icons to it.
        hold("down", B::DpadDown, true);
        harness->frame();
        hold("down", B::DpadDown, false);
        harness->frames(30);
        nextTo(t, 5);
        Hauntable* chair = objects(t)->hauntableList.front();
        ghost()->position.x = chair->position.x;
        ghost()->position.y = chair->position.y;
        ghost()->velocity.x = ghost()->velocity.y = 0;
        harness->frames(5);

        struct Deed {
            int waitsAt, movesTo;
            const char* key;
            B button;
        };
        for (const Deed& d :
             {Deed{5, 6, in.possessKey, in.possessButton}, Deed{8, 9, in.powerKey, in.powerButton}}) {
            SCOPED_TRACE(d.waitsAt);
            nextTo(t, d.waitsAt);
            ASSERT_EQ(t.tutorialStep, d.waitsAt);
            hold(d.key, d.button, true);
            harness->frames(8);
            ASSERT_EQ(t.tutorialStep, d.movesTo);
            const gw::SoundChannel* line = t.lineSound.get();
            ASSERT_NE(line, nullptr);
            hold(d.key, d.button, false);
            harness->frames(30);
            EXPECT_EQ(t.tutorialStep, d.movesTo);
            // Its line was not started again by a step away and straight back.
            EXPECT_EQ(t.lineSound.get(), line);
        }
        EXPECT_TRUE(ghost()->haunting);
        harness.reset();
        GhostManager::instance().destroyGhosts();
        resetGameState();
    }
}

TEST_F(TutorialScreenTest, NothingOfTheFilmCoversTheArmchairAtAnyRowOfItsButtons) {
    MurkholmTutorialScreen& t = start();
    Hauntable* chair = objects(t)->hauntableList.front();
    // The film's pixels over the armchair's drawing: what changes there when the film is hidden.
    auto covered = [&](gw::DisplayObject* drawing, const std::string& name) {
        const gw::Rectangle r = drawing->getBounds(nullptr);
        auto with = harness->capture();
        t.tutorialPlayer->graphic->setVisible(false);
        auto without = harness->capture();
        t.tutorialPlayer->graphic->setVisible(true);
        picture(name);
        int n = 0;
        if (!with || !without) return -1;
        for (int y = std::max(0, int(r.top())); y < std::min(with->height, int(r.bottom()) + 1); ++y)
            for (int x = std::max(0, int(r.left())); x < std::min(with->width, int(r.right()) + 1); ++x)
                if (with->pixel(x, y) != without->pixel(x, y)) ++n;
        return n;
    };
    EXPECT_EQ(covered(chair->unhauntedGraphic.get(), "tutorialChair1.png"), 0); // the buttons' first row
    nextTo(t, 5);
    EXPECT_EQ(covered(chair->unhauntedGraphic.get(), "tutorialChair5.png"), 0); // their second row
    possess(t);
    ASSERT_EQ(t.tutorialStep, 6);
    ASSERT_NE(chair->hauntedPlayer, nullptr);
    harness->frames(20);
    EXPECT_EQ(covered(chair->hauntedPlayer->graphic, "tutorialChair6.png"), 0);
    nextTo(t, 8);
    press(OruController::controller().action1);
    ASSERT_TRUE(harness->runUntil([&] { return t.tutorialStep == 9; }, 120));
    nextTo(t, 10);
    ASSERT_TRUE(harness->runUntil([] { return !ghost()->haunting; }, 120));
    harness->frames(20);
    EXPECT_EQ(covered(chair->unhauntedGraphic.get(), "tutorialChair10.png"), 0); // their third row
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
