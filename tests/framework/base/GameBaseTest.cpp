/*
 * Checks the start-up sequence of a game, from init through the set-up steps to the screen
 * manager, and then how resizes, frames and focus changes act on the running game. Overridden
 * steps write their names to a log before handing over to the base, which normally moves the
 * sequence on. After start, the sequence stops before graphics until the stage is resized, so most
 * tests call start and then setSize. Timers and the clock are manual, and static state is reset
 * between tests because the games share it.
 */
#include "framework/base/GameBase.h"
#include "framework/apis/API.h"
#include "framework/screens/FrameTime.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Timers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Log = std::vector<std::string>;

// Each field makes one step hold the sequence back. The defaults let all steps continue at once.
struct Options {
    bool apiWaitsForResize = false; // as the store build: setupAPI does not call nextStep
    double controlsDelay = 0;       // as the mobile build: setupControls goes on after a timer
};

class TestGame : public GameBase {
public:
    TestGame(Log& log, Options options)
        : GameBase(1280, 720, 80000, 80000, false, false), _log(log), _o(options) {}

    int frames = 0;

protected:
    void init() override {
        _log.push_back("init");
        GameBase::init();
        // Runs after every later step that finished at once.
        _log.push_back("init.after");
    }
    void setupAPI() override {
        _log.push_back("setupAPI");
        if (!_o.apiWaitsForResize) GameBase::setupAPI();
    }
    void setupGraphics() override {
        _log.push_back("setupGraphics");
        GameBase::setupGraphics();
    }
    void setupControls() override {
        _log.push_back("setupControls");
        if (_o.controlsDelay > 0) {
            // The base step is left out on this path, so the timer alone moves the sequence on.
            _timer = gw::Timers::after(_o.controlsDelay, [this] { nextStep(); });
        } else {
            GameBase::setupControls();
        }
    }
    void setupAssets() override {
        _log.push_back("setupAssets");
        GameBase::setupAssets();
    }
    void setupAudio() override {
        _log.push_back("setupAudio");
        GameBase::setupAudio();
    }
    void setupScreenManager() override {
        _log.push_back("setupScreenManager");
        // The base call comes first because it creates _screenManager, which is null until then.
        GameBase::setupScreenManager();
        _screenManager->pushScreen(std::make_unique<CountingScreen>(frames));
    }

private:
    class CountingScreen : public AbstractScreen {
    public:
        explicit CountingScreen(int& frames) : _frames(frames) {}
        void update() override {
            // Updates that arrive while the screen is not running are not counted.
            if (isRunning) ++_frames;
        }

    private:
        int& _frames;
    };

    Log& _log;
    Options _o;
    gw::TimerHandle _timer;
};

class GameBaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResizableStage::reset();
        gw::Clock::useManual(true);
        gw::Clock::reset();
        gw::Timers::reset();
        FrameTime::reset();
        // The stage has a size before any game starts, yet the graphics step is still expected to
        // wait for a later setSize.
        stage.setSize(1920, 1080, false);
    }
    void TearDown() override {
        gw::Timers::reset();
        gw::Clock::useManual(false);
        ResizableStage::reset();
    }
    // Empties the log as it returns it, so each expectation covers just the steps since the
    // previous call.
    Log take() { return std::exchange(log, {}); }

    gw::Stage stage;
    Log log;
};

const Log FIRST_STEPS = {"init", "setupAPI", "init.after"};
const Log LATER_STEPS = {"setupGraphics", "setupControls", "setupAssets", "setupAudio", "setupScreenManager"};

} // namespace

TEST_F(GameBaseTest, GraphicsWaitForTheFirstResizeWhetherOrNotSetupAPIGoesOn) {
    // The log is the same in both rounds: whether setupAPI has gone on by itself or not, it is the
    // resize that brings on the graphics step.
    for (bool waits : {false, true}) {
        SCOPED_TRACE(waits ? "setupAPI waits" : "setupAPI goes on");
        TestGame game(log, {waits, 0});
        EXPECT_EQ(GameBase::base, &game);
        game.start(stage);
        EXPECT_EQ(take(), FIRST_STEPS);
        EXPECT_EQ(game.screenManager(), nullptr);

        stage.setSize(1280, 720);
        EXPECT_EQ(take(), LATER_STEPS);
        ASSERT_NE(game.screenManager(), nullptr);
        EXPECT_EQ(game.screenManager()->numScreens(), 1u);

        // Later resizes do not move the sequence on.
        stage.setSize(1920, 1080);
        EXPECT_EQ(take(), Log{});
        // Step 7 is the last: init, setupAPI and the five later steps. A further resize must not
        // push the number past it.
        EXPECT_EQ(game.setupSequence()->currentStepID, 7);
    }
}

TEST_F(GameBaseTest, DeferredStepContinuesOnItsTimer) {
    TestGame game(log, {false, 1000});
    game.start(stage);
    stage.setSize(1280, 720);
    EXPECT_EQ(take(), (Log{"init", "setupAPI", "init.after", "setupGraphics", "setupControls"}));
    // 999 ms is one short of the 1000 ms delay, so nothing may run yet. The next single
    // millisecond makes the timer due and releases the three remaining steps together.
    gw::Clock::advance(999);
    gw::Timers::runDue();
    EXPECT_EQ(take(), Log{});
    gw::Clock::advance(1);
    gw::Timers::runDue();
    EXPECT_EQ(take(), (Log{"setupAssets", "setupAudio", "setupScreenManager"}));
}

TEST_F(GameBaseTest, StartUpWritesItsProgressLinesInOrder) {
    gw::LogCapture capture;
    TestGame game(log, {});
    game.start(stage);
    stage.setSize(1280, 720);
    // The init line precedes the setupAPI line although init returns later, so the base has to
    // write a step's line before it moves on to the next one.
    EXPECT_EQ(capture.lines(), (std::vector<std::string>{
                                   "[GameBase.init] complete", "[GameBase.setupAPI] complete",
                                   "[GameBase.setupGraphics] complete", "[GameBase.setupControls] complete",
                                   "[GameBase.setupAssets] complete", "[GameBase.setupAudio] complete",
                                   "[GameBase.setupScreenManager] complete"}));
}

TEST_F(GameBaseTest, LayersArePlacedFromTheLastStepOnAndFramesDriveTheScreens) {
    TestGame game(log, {false, 1000});
    game.start(stage);
    stage.setSize(1280, 720);
    stage.setSize(2560, 1080); // before the screen manager: only the statics change
    EXPECT_EQ(game.x(), 0);
    EXPECT_EQ(game.scaleX(), 1);
    // A frame arriving before the screen manager exists has to pass without effect; it is not part
    // of the count of 3 below.
    stage.enterFrame.dispatch();

    gw::Clock::advance(1000);
    gw::Timers::runDue();
    // The game sits at the centre of the 2560 by 1080 stage, 1280 and 540. Its scale is the
    // smaller of 2560 / 1280 = 2 and 1080 / 720 = 1.5, so the whole 1280 by 720 area fits.
    EXPECT_EQ(game.x(), 1280);
    EXPECT_EQ(game.y(), 540);
    EXPECT_EQ(game.scaleX(), 1.5);
    EXPECT_EQ(game.scaleY(), 1.5);
    EXPECT_EQ(game.screenManager()->display.overlayRoot(), &game);

    stage.setSize(1024, 768);
    // Now the width is the limit: 1024 / 1280 = 0.8 is below 768 / 720, about 1.07.
    EXPECT_EQ(game.x(), 512);
    EXPECT_EQ(game.scaleX(), 0.8);

    for (int i = 0; i < 3; ++i) {
        gw::Clock::advance(16);
        stage.enterFrame.dispatch();
    }
    EXPECT_EQ(game.frames, 3);
    EXPECT_EQ(FrameTime::timeDiffInt(), 16);
}

TEST_F(GameBaseTest, FocusChangesResetTheFrameClock) {
    TestGame game(log, {});
    game.start(stage);
    stage.setSize(1280, 720);
    std::string heard;
    ResizableStage::deactivate().add([&] { heard += "d"; });
    ResizableStage::reactivate().add([&] { heard += "r"; });

    // Both directions are tested: each round lets 5000 ms pass before the focus change, and the
    // next frame must report 1 instead of that gap.
    for (auto active : {false, true}) {
        gw::Clock::advance(16);
        stage.enterFrame.dispatch();
        gw::Clock::advance(5000);
        stage.setActive(active);
        stage.enterFrame.dispatch();
        EXPECT_EQ(FrameTime::timeDiffInt(), 1);
    }
    EXPECT_EQ(heard, "dr");
}

namespace {
// Bars are expected when the stage is wider than the 1600 by 720 given here; the test uses 3200 by
// 720, twice that width at the same height.
class BarredGame : public GameBase {
public:
    BarredGame() : GameBase(1280, 720, 1600, 720, true, false) {}
};
} // namespace

TEST_F(GameBaseTest, TheBlackBarsStayAboveEverythingAddedToTheOverlay) {
    BarredGame game;
    stage.setSize(3200, 720, false);
    game.start(stage);
    // Repeats the same size after start, because the graphics step waits for a resize that comes
    // once the game is running.
    stage.setSize(3200, 720);
    ASSERT_TRUE(game.barsShown());
    gw::Sprite popup;
    game.screenManager()->display.addToOverlay(&popup);
    // The two children are the popup and the bars. The popup was added later but sits at index 0,
    // below the bars, since a higher index is drawn on top.
    ASSERT_EQ(game.numChildren(), 2);
    EXPECT_EQ(game.getChildAt(0), &popup);
}

namespace {
// Counts calls and then forwards them, which shows that the API slots go through the virtual
// methods and not straight to the base versions.
class LoginHookGame : public GameBase {
public:
    LoginHookGame() : GameBase(1280, 720, 80000, 80000, false, false) {}
    int logins = 0, logouts = 0;
    bool tryLogin(std::function<void(bool)> callback) override {
        ++logins;
        return GameBase::tryLogin(std::move(callback));
    }
    void logoutFromAPI() override {
        ++logouts;
        GameBase::logoutFromAPI();
    }
};
} // namespace

TEST_F(GameBaseTest, TheLoginSlotsReachTheApplicationsOwnHooksAndOnlyTheFirstApplicationsOnes) {
    LoginHookGame first;
    first.start(stage);
    // Started while the first game is alive, so it finds the slots taken and must leave them
    // alone.
    LoginHookGame second;
    second.start(stage);
    ASSERT_TRUE(API::loginMethod && API::logoutMethod);
    API::loginMethod([](bool) {});
    API::logoutMethod();
    EXPECT_EQ(first.logins, 1);
    EXPECT_EQ(first.logouts, 1);
    EXPECT_EQ(second.logins + second.logouts, 0);
}
