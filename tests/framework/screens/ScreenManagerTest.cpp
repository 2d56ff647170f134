/*
 * Checks how the screen manager swaps, stacks, updates and discards screens, mostly by comparing
 * the order of the hooks it calls. Recording screens write their hooks into one log owned by the
 * fixture; a test makes a manager call, then takes the log, which also empties it for the next
 * check. A screen can finish its load within the call or hold it until the test ends it, which
 * keeps a swap open. Further tests cover timers, the loading graphic, the asset loader and work
 * spread over later frames.
 */
#include "framework/screens/ScreenManager.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Timers.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using Log = std::vector<std::string>;

// Writes each hook it receives, with its running state, into a shared log.
class RecordingScreen : public AbstractScreen {
public:
    RecordingScreen(std::string name, Log& log, bool loads = false, bool deferLoad = false)
        : _name(std::move(name)), _log(log), _deferLoad(deferLoad) {
        // Decides whether the manager calls load and, on leaving, unload: a screen built with
        // false gets neither.
        shouldLoad = loads;
    }
    ~RecordingScreen() override { _log.push_back(_name + ".destroyed"); }

    void load() override {
        note("load");
        // A deferred load leaves out the base version, so nothing reports its end and the swap
        // stays open until finishLoad. Otherwise the base load, with no assets listed, ends within
        // the call.
        if (_deferLoad) {
            showLoadGraphic();
        } else {
            AbstractScreen::load();
        }
    }
    // Ends a deferred load as the asset loader would.
    void finishLoad() { onAssetsLoad({}); }
    // From here to onResize the hooks only record and skip the base versions, so the log shows
    // what the manager calls.
    void unload() override { note("unload"); }
    void enterStart(AbstractScreen* old) override { note("enterStart", old); }
    void enterFinish(AbstractScreen* old) override { note("enterFinish", old); }
    void exitStart(AbstractScreen* next) override { note("exitStart", next); }
    void exitFinish(AbstractScreen* next) override { note("exitFinish", next); }
    void addToDisplay(bool top) override { note(top ? "addToDisplay(top)" : "addToDisplay(bottom)"); }
    void removeFromDisplay() override { note("removeFromDisplay"); }
    void update() override { note("update"); }
    void onResize() override { note("onResize"); }

    // Starts a timer that belongs to the screen, so that a test can check what leaving does to it.
    gw::TimerHandle startTimer(double ms, std::function<void()> fn) { return after(ms, std::move(fn)); }
    const std::string& name() const { return _name; }

private:
    void note(const std::string& hook, AbstractScreen* other = nullptr) {
        std::string line = _name + "." + hook;
        // Enter and exit hooks also name the other screen, or "-" when there is none, as in
        // "A.exitStart(B) running". The cast holds because the tests that record pair such screens
        // only with their own kind.
        if (hook.starts_with("enter") || hook.starts_with("exit"))
            line += "(" + (other ? static_cast<RecordingScreen*>(other)->name() : std::string("-")) + ")";
        line += isRunning ? " running" : "";
        _log.push_back(line);
    }

    std::string _name;
    Log& _log;
    bool _deferLoad;
};

class ScreenManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        gw::Clock::useManual(true);
        gw::Timers::reset();
    }
    void TearDown() override {
        gw::Timers::reset();
        gw::Clock::useManual(false);
    }
    // Returns a plain pointer, because the test moves the owning one into the manager and still
    // has to reach the screen afterwards.
    RecordingScreen* make(std::unique_ptr<RecordingScreen>& out, std::string name, bool loads = false,
                          bool defer = false) {
        out = std::make_unique<RecordingScreen>(std::move(name), log, loads, defer);
        return out.get();
    }
    Log take() { return std::exchange(log, {}); }

    // Declared before the manager and so destroyed after it: screens the manager still holds at
    // the end write their destruction in here.
    Log log;
    ScreenManager manager;
};

} // namespace

TEST_F(ScreenManagerTest, SwapCallsEveryHookInOrder) {
    std::unique_ptr<RecordingScreen> a, b;
    RecordingScreen* first = make(a, "A", true);
    manager.pushScreen(std::move(a));
    // The enter hooks carry no running mark: the screen counts as running only after enterFinish
    // has returned.
    EXPECT_EQ(take(), (Log{"A.addToDisplay(top)", "A.load", "A.enterStart(-)", "A.enterFinish(-)"}));
    EXPECT_EQ(manager.currentScreen, first);
    EXPECT_EQ(manager.previousScreen, nullptr);
    EXPECT_TRUE(first->isRunning);
    EXPECT_EQ(first->screenManager, &manager);

    RecordingScreen* second = make(b, "B", true);
    manager.replaceScreen(std::move(b));
    // A is taken down completely before B is added. The mark on exitStart alone shows that A stops
    // running between that hook and removeFromDisplay.
    EXPECT_EQ(take(), (Log{"A.exitStart(B) running", "A.removeFromDisplay", "A.exitFinish(B)", "A.unload",
                           "B.addToDisplay(top)", "B.load", "B.enterStart(A)", "B.enterFinish(A)"}));
    // Reading the left screen is still valid here, since it is destroyed in the next update and
    // not in the swap.
    EXPECT_EQ(first->screenManager, nullptr);
    EXPECT_FALSE(first->isRunning);
    EXPECT_TRUE(second->isRunning);
    EXPECT_EQ(manager.numScreens(), 1u);

    // The replaced screen lives until the next frame step, then is gone.
    manager.update();
    // The old screen is destroyed before the current one gets its update.
    EXPECT_EQ(take(), (Log{"A.destroyed", "B.update running"}));
}

TEST_F(ScreenManagerTest, ScreenThatDoesNotLoadEntersWithinTheCallAndIsNeverUnloaded) {
    std::unique_ptr<RecordingScreen> a, b;
    make(a, "A", false);
    manager.pushScreen(std::move(a));
    make(b, "B", false);
    manager.replaceScreen(std::move(b));
    EXPECT_EQ(take(), (Log{"A.addToDisplay(top)", "A.enterStart(-)", "A.enterFinish(-)",
                           "A.exitStart(B) running", "A.removeFromDisplay", "A.exitFinish(B)",
                           "B.addToDisplay(top)", "B.enterStart(A)", "B.enterFinish(A)"}));
}

TEST_F(ScreenManagerTest, WhileTheTargetLoadsBothScreensGetUpdatesAndNeitherRuns) {
    std::unique_ptr<RecordingScreen> a, b;
    make(a, "A");
    manager.pushScreen(std::move(a));
    // The deferred load keeps the swap open, so the updates below reach both screens.
    RecordingScreen* loading = make(b, "B", true, true);
    manager.replaceScreen(std::move(b));
    take();
    EXPECT_TRUE(manager.isSwapping());
    ASSERT_NE(manager.previousScreen, nullptr);

    for (int i = 0; i < 2; ++i)
        manager.update();
    // The old screen is updated first, and neither line carries the running mark.
    EXPECT_EQ(take(), (Log{"A.update", "B.update", "A.update", "B.update"}));

    loading->finishLoad();
    EXPECT_EQ(take(), (Log{"B.enterStart(A)", "B.enterFinish(A)"}));
    // The manager has let go of A as previous screen, yet the object lasts until the next update,
    // as the log below shows.
    EXPECT_EQ(manager.previousScreen, nullptr);
    manager.update();
    EXPECT_EQ(take(), (Log{"A.destroyed", "B.update running"}));
}

TEST_F(ScreenManagerTest, PushAndPopShowTheScreenBelowAgain) {
    std::unique_ptr<RecordingScreen> a, b;
    RecordingScreen* bottom = make(a, "A", true);
    manager.pushScreen(std::move(a));
    make(b, "B", true);
    manager.pushScreen(std::move(b));
    EXPECT_EQ(manager.numScreens(), 2u);
    take();

    manager.popScreen();
    // Coming back takes the same path as a first entry: A is added and loaded again, with B as the
    // screen it follows.
    EXPECT_EQ(take(), (Log{"B.exitStart(A) running", "B.removeFromDisplay", "B.exitFinish(A)", "B.unload",
                           "A.addToDisplay(top)", "A.load", "A.enterStart(B)", "A.enterFinish(B)"}));
    EXPECT_EQ(manager.currentScreen, bottom);
    EXPECT_EQ(bottom->screenManager, &manager);

    // The stack never empties by a pop.
    manager.popScreen();
    EXPECT_EQ(manager.currentScreen, bottom);
    EXPECT_EQ(manager.numScreens(), 1u);
}

TEST_F(ScreenManagerTest, StackOperationsDuringASwapAreRefused) {
    gw::LogCapture capture;
    std::unique_ptr<RecordingScreen> a, b, c;
    make(a, "A");
    manager.pushScreen(std::move(a));
    RecordingScreen* loading = make(b, "B", true, true);
    manager.replaceScreen(std::move(b));
    make(c, "C");
    // B is still loading, so C is refused and B stays the target.
    manager.replaceScreen(std::move(c));
    EXPECT_TRUE(capture.contains("[ScreenManager.replaceScreen] a swap is under way; ignored"));
    EXPECT_EQ(manager.currentScreen, loading);

    // A load that reports twice enters the screen once.
    loading->finishLoad();
    // Throws away the hooks of the first report, so an empty log afterwards proves that the second
    // one did nothing.
    take();
    loading->finishLoad();
    EXPECT_EQ(take(), Log{});
}

TEST_F(ScreenManagerTest, ResizeReachesTheScreenBeingLeftFirst) {
    std::unique_ptr<RecordingScreen> a, b;
    make(a, "A");
    manager.pushScreen(std::move(a));
    make(b, "B", true, true);
    manager.replaceScreen(std::move(b));
    take();
    manager.onResize();
    // Both screens hear of a resize during a swap, though neither is running.
    EXPECT_EQ(take(), (Log{"A.onResize", "B.onResize"}));
}

TEST_F(ScreenManagerTest, TimersOfALeftScreenNeverFire) {
    std::unique_ptr<RecordingScreen> a, b;
    RecordingScreen* first = make(a, "A");
    manager.pushScreen(std::move(a));
    int fired = 0;
    first->startTimer(100, [&] { ++fired; });
    make(b, "B");
    manager.replaceScreen(std::move(b));
    // The timer was due at 100 and the clock now stands 200 further on. No manager update has run,
    // so A still exists: it is the leaving that cancels its timers, not its destruction.
    gw::Clock::advance(200);
    gw::Timers::runDue();
    EXPECT_EQ(fired, 0);
}

namespace {
class Graphic : public gw::Sprite {};
} // namespace

TEST_F(ScreenManagerTest, LoadGraphicIsShownOnTheOverlayWhileTheScreenLoads) {
    gw::Sprite overlay;
    manager.display.startOverlay(&overlay);
    std::vector<gw::DisplayObject*> added;
    manager.display.onAddToOverlay.add([&](gw::DisplayObject* o) { added.push_back(o); });

    std::unique_ptr<RecordingScreen> a;
    // Deferred, so that the graphic can be looked at before the load ends.
    RecordingScreen* screen = make(a, "A", true, true);
    screen->loadGraphicClass = [] { return std::make_unique<Graphic>(); };
    manager.pushScreen(std::move(a));
    ASSERT_EQ(overlay.numChildren(), 1);
    // The graphic is added through the display, so the overlay's listeners are told of it like of
    // any other child.
    EXPECT_EQ(added, std::vector<gw::DisplayObject*>{overlay.getChildAt(0)});
    screen->finishLoad();
    EXPECT_EQ(overlay.numChildren(), 0);
    EXPECT_EQ(screen->loadGraphicOverlay, nullptr);
    EXPECT_TRUE(screen->isRunning);
}

namespace {
class AssetScreen : public AbstractScreen {
public:
    // The list has to be in place before the push, because the manager calls load from within it.
    explicit AssetScreen(AssetList list) {
        shouldLoad = true;
        _assetsToLoad = std::move(list);
    }
    const LoadedAssets& loaded() const { return _assetsLoaders; }
};
} // namespace

TEST_F(ScreenManagerTest, AssetListGoesToTheLoaderAndAnEmptyListDoesNot) {
    int calls = 0;
    std::function<void(LoadedAssets)> answer;
    manager.loadAssetList = [&](const AssetList& list, std::function<void(LoadedAssets)> onLoad) {
        ++calls;
        EXPECT_EQ(list.size(), 1u);
        // Keeping the callback instead of calling it lets the test choose when the load ends.
        answer = std::move(onLoad);
        return gw::TimerHandle();
    };
    auto screen = std::make_unique<AssetScreen>(AssetList{{"logo", "screens/logo.png"}});
    AssetScreen* s = screen.get();
    manager.pushScreen(std::move(screen));
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(s->isRunning);
    // A null asset still counts as an answer: the screen enters and keeps the entry under its key.
    answer(LoadedAssets{{"logo", nullptr}});
    EXPECT_TRUE(s->isRunning);
    EXPECT_EQ(s->loaded().count("logo"), 1u);

    manager.replaceScreen(std::make_unique<AssetScreen>(AssetList{}));
    // The loader was not asked again, so the count stays at 1 and the screen enters within the
    // call.
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(manager.currentScreen->isRunning);
}

TEST_F(ScreenManagerTest, AScreenWithAssetsButNoLoaderStillEnters) {
    gw::LogCapture capture;
    manager.pushScreen(std::make_unique<AssetScreen>(AssetList{{"logo", "screens/logo.png"}}));
    EXPECT_TRUE(manager.currentScreen->isRunning);
    // The one line in the log is the trace of the assets that were not loaded.
    EXPECT_EQ(capture.lines().size(), 1u);
}

namespace {

// A screen that, leaving in its own update, hands the manager work to do later.
class LeavingScreen : public RecordingScreen {
public:
    using RecordingScreen::RecordingScreen;
    std::function<void()> onUpdate;
    void update() override {
        RecordingScreen::update();
        // Emptied before the call, so a further update of this screen cannot run the work a second
        // time.
        if (onUpdate) std::exchange(onUpdate, nullptr)();
    }
};

} // namespace

TEST_F(ScreenManagerTest, WorkALeavingScreenHandsOverRunsOnePieceAFrameAfterTheSwap) {
    Log ran;
    // The name is copied into the piece, which runs long after this call has returned; the list it
    // writes to is shared.
    auto piece = [&ran](std::string name) { return [&ran, name] { ran.push_back(name); }; };
    {
        // A manager of its own, in a block, so that the test can see what its destruction does.
        // The list and the log outlive it.
        ScreenManager m;
        auto a = std::make_unique<LeavingScreen>("A", log);
        LeavingScreen* first = a.get();
        m.pushScreen(std::move(a));
        // Handed over in an update (the screen swaps itself away): the pieces start in the next update.
        first->onUpdate = [&] {
            m.later(piece("a1"));
            m.later(piece("a2"));
            m.replaceScreen(std::make_unique<RecordingScreen>("B", log));
        };
        // A swaps itself away from inside the manager's update, so its object has to survive until
        // its own update has returned.
        m.update();
        EXPECT_EQ(ran, Log{}) << "the frame of the swap";
        m.update();
        EXPECT_EQ(ran, Log{"a1"});
        m.update();
        EXPECT_EQ(ran, (Log{"a1", "a2"}));
        // Handed over between updates (a timer's swap): that frame's update is still to come, and runs none.
        m.later(piece("b1"));
        m.update();
        EXPECT_EQ(ran, (Log{"a1", "a2"}));
        m.update();
        EXPECT_EQ(ran, (Log{"a1", "a2", "b1"}));
        // What is left when the manager goes runs then.
        m.later(piece("c1"));
        m.later(piece("c2"));
        EXPECT_EQ(m.piecesLeft(), 2u);
    }
    // The pieces left over run in the order they were handed in, with no update in between.
    EXPECT_EQ(ran, (Log{"a1", "a2", "b1", "c1", "c2"}));
}
