/*
 * Tests the round mask that opens and closes over a screen, first its geometry alone, then the
 * wipes and the pause overlay in a booted app. The fixture installs a factory for fake overlays,
 * and `boot()` brings up a WipeScreen that makes its mask on entering. From there tests start
 * wipes, advance the harness by frames and read the mask's radius. Counters handed to each
 * WipeScreen show which of the competing target screens was really entered.
 */
#include "game/screens/IrisScreen.h"
#include "framework/screens/ScreenManager.h"
#include "game/screens/AbstractPauseOverlay.h"
#include "game/town/hud/Iris.h"
#include "harness/AppHarness.h"
#include "harness/GameReset.h"
#include "harness/ScreenGame.h"
#include "platform/display/Quad.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(IrisMask, LaysOutCornersAndStripsForTheRadius) {
    Iris iris(nullptr, nullptr);
    iris.setPosition(100, -50);
    struct Row {
        double radius, cornerScale;
    };
    // Corners scale with radius / 480 and their 5 unit offset scales along: radius 240 gives scale
    // 0.5 and an offset of 2.5.
    for (Row r : {Row{480, 1}, Row{1000, 1000 / 480.0}, Row{240, 0.5}}) {
        SCOPED_TRACE(r.radius);
        iris.setRadius(r.radius);
        EXPECT_DOUBLE_EQ(iris.cornerTL.scaleX(), r.cornerScale);
        EXPECT_DOUBLE_EQ(iris.cornerBR.x(), -5 * r.cornerScale);
        EXPECT_DOUBLE_EQ(iris.cornerTR.y(), 5 * r.cornerScale);
        EXPECT_FALSE(iris.giantBox.visible());
        // Strips start at the hole's edge and span the parent's range around the position.
        EXPECT_DOUBLE_EQ(iris.boxB.y(), r.radius);
        EXPECT_DOUBLE_EQ(iris.boxT.y(), -r.radius - 1500);
        // Strip positions are relative to the mask, so its own position is subtracted: at x = 100
        // the parent's -750 becomes -850.
        EXPECT_DOUBLE_EQ(iris.boxT.x(), -100 - 750);
        EXPECT_DOUBLE_EQ(iris.boxL.y(), 50 - 750);
    }
    for (double closed : {0.0, -20.0}) {
        iris.setRadius(closed);
        EXPECT_TRUE(iris.giantBox.visible());
        // The giant box covers 1500 units around the centre in every direction.
        EXPECT_DOUBLE_EQ(iris.giantBox.x(), -1500);
        EXPECT_DOUBLE_EQ(iris.giantBox.width(), 3000);
        // Once closed, the strips no longer follow the radius: 0 and -20 both leave them at -100,
        // inside the giant box.
        EXPECT_DOUBLE_EQ(iris.boxB.y(), -100);
        EXPECT_DOUBLE_EQ(iris.boxR.x(), -100);
    }
}

// An iris screen that counts how often it was entered and makes the mask on entering.
class WipeScreen : public IrisScreen {
public:
    explicit WipeScreen(int* entered = nullptr) : _entered(entered) {}
    void enterStart(AbstractScreen* old) override {
        IrisScreen::enterStart(old);
        createIris("iris");
        // Counted last, so a test that sees the count rise finds the mask already made.
        if (_entered) ++*_entered;
    }
    void update() override { updatePause(); }
    int quits = 0;
    using PausableScreen::onOverlayExit;
    void showOptionsPage() { showOptions(); }

protected:
    // Only counts, so the screen stays in place and can still be examined after the quit.
    void quitToTitle() override { ++quits; }

private:
    int* _entered;
};

class FakeOverlay : public AbstractPauseOverlay {
public:
    void showPage(int page) override { pages.push_back(page); }
    void update() override { ++updates; }
    gw::DisplayObject& graphic() override { return _quad; }
    std::vector<int> pages;
    int updates = 0;

private:
    // Gives the screen something to attach; the tests read its parent to see whether the overlay
    // is shown.
    gw::Quad _quad{1, 1, 0};
};

class IrisScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetGameState();
        AbstractPauseOverlay::factory = [this] {
            auto o = std::make_unique<FakeOverlay>();
            // A borrowed pointer to the overlay made last; the caller of the factory owns the
            // object.
            overlay = o.get();
            return o;
        };
    }
    void TearDown() override {
        // The app goes down first, while the factory and the shared mask its screens may use still
        // exist. The factory captures this fixture, so it must be cleared before the fixture dies.
        harness.reset();
        AbstractPauseOverlay::factory = nullptr;
        resetGameState();
        Iris::instance.reset();
    }
    WipeScreen& boot() {
        harness = std::make_unique<AppHarness>();
        harness->boot<ScreenGame>([this] {
            auto s = std::make_unique<WipeScreen>(&firstEntered);
            // Borrowed as well: the pointer holds only until this screen is replaced and
            // destroyed.
            first = s.get();
            return s;
        });
        harness->frames(3);
        return *first;
    }
    static constexpr double FRAME = 1000.0 / 60;
    std::unique_ptr<AppHarness> harness;
    WipeScreen* first = nullptr;
    FakeOverlay* overlay = nullptr;
    int firstEntered = 0;
};

TEST_F(IrisScreenTest, ASecondIrisOutKeepsTheWipeAndItsScreenFollows) {
    WipeScreen& screen = boot();
    ASSERT_TRUE(screen.isRunning);
    ASSERT_NE(screen.iris, nullptr);
    int enteredA = 0, enteredB = 0;
    screen.irisOut(std::make_unique<WipeScreen>(&enteredA), 10, 20);
    harness->frames(18); // 0.3 s
    const double half = screen.iris->radius();
    // The second call changes the target screen and the centre but leaves the running close alone;
    // a restart would show as a radius no smaller than `half`.
    screen.irisOut(std::make_unique<WipeScreen>(&enteredB), 30, 40);
    harness->frame();
    EXPECT_LT(screen.iris->radius(), half); // still closing, not restarted
    EXPECT_EQ(screen.iris->x(), 30);
    ASSERT_TRUE(harness->runUntil([&] { return enteredB > 0; }, 120));
    EXPECT_EQ(enteredA, 0);
}

TEST_F(IrisScreenTest, AnIrisOutDuringAnIrisInClosesFromWhereItStands) {
    WipeScreen& screen = boot();
    screen.irisIn();
    harness->frames(18);
    EXPECT_TRUE(screen.irisingIn);
    const double open = screen.iris->radius();
    EXPECT_GT(open, 300);
    screen.irisOut(std::make_unique<WipeScreen>());
    EXPECT_FALSE(screen.irisingIn);
    harness->frames(18);
    // Closing starts from the current radius: from 400, 18 frames should leave about 200. The 19
    // frames after that make 37 in all, about 0.62 s, by which time the hole is shut.
    EXPECT_NEAR(screen.iris->radius(), open / 2, 40);
    harness->frames(19);
    EXPECT_LE(screen.iris->radius(), 0);
}

TEST_F(IrisScreenTest, ADelayedIrisInKeepsTheScreenCovered) {
    WipeScreen& screen = boot();
    screen.irisIn(0, 0, 0.5);
    // 24 frames are 0.4 s, still inside the 0.5 s delay.
    harness->frames(24);
    EXPECT_EQ(screen.iris->radius(), 0);
    EXPECT_TRUE(screen.iris->visible());
    ASSERT_TRUE(harness->runUntil([&] { return !screen.irisingIn; }, 120));
    EXPECT_FALSE(screen.iris->visible());
}

TEST_F(IrisScreenTest, AScreenLeftDuringItsWipeIsNeverCalledAgain) {
    WipeScreen& screen = boot();
    int wiped = 0;
    screen.irisOut(std::make_unique<WipeScreen>(&wiped));
    harness->frames(5);
    int replaced = 0;
    // Another way out while the wipe runs: the wipe's swap must not follow.
    harness->app()->screenManager()->replaceScreen(std::make_unique<WipeScreen>(&replaced));
    // 1.5 s is far longer than a close takes, so a swap still pending would have happened by now.
    harness->frames(90);
    EXPECT_EQ(replaced, 1);
    EXPECT_EQ(wiped, 0);
}

TEST_F(IrisScreenTest, PagesShownWhileTheOverlayIsUpExitOnce) {
    WipeScreen& screen = boot();
    ASSERT_NE(overlay, nullptr);
    screen.showPause();
    screen.showOptionsPage();
    EXPECT_TRUE(screen.isPaused);
    EXPECT_EQ(overlay->pages,
              (std::vector<int>{AbstractPauseOverlay::PAGE_PAUSE, AbstractPauseOverlay::PAGE_OPTIONS}));
    EXPECT_EQ(overlay->graphic().parent(), &screen.graphic);
    harness->frame();
    // Two pages were shown, yet one frame brings one update: the overlay is not registered once
    // per page.
    EXPECT_EQ(overlay->updates, 1);
    // If each page shown had connected its own exit handler, this single dispatch would count two
    // quits.
    overlay->onExit.dispatch(AbstractPauseOverlay::ACTION_QUIT_TITLE);
    EXPECT_EQ(screen.quits, 1);
    EXPECT_FALSE(screen.isPaused);
    EXPECT_EQ(overlay->graphic().parent(), nullptr);
    // A later exit of the overlay, opened by no one, reaches no screen.
    overlay->onExit.dispatch(AbstractPauseOverlay::ACTION_QUIT_TITLE);
    EXPECT_EQ(screen.quits, 1);
}

} // namespace
