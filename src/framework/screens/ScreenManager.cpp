/*
 * Changes screens in two steps: swapTo takes the old screen off and starts the new one's load, and
 * finishTransition lets the new one enter, at once or when the load reports. While _swapping is
 * set, further changes are refused and retired screens are kept alive. The per-frame update first
 * runs one piece of leftover work, then frees retired screens, and advances the clock before audio
 * and the screens.
 */
#include "framework/screens/ScreenManager.h"

#include "framework/audio/Audio.h"
#include "framework/screens/FrameTime.h"
#include "platform/runtime/Log.h"

#include <string>

namespace screens_internal {

void swapTo(ScreenManager& m, AbstractScreen* oldScreen, AbstractScreen* target) {
    // Set before any screen is called, so a push or pop made from one of the calls below is
    // refused.
    m._swapping = true;
    target->screenManager = &m;
    m.previousScreen = oldScreen;
    m.currentScreen = target;
    if (oldScreen) {
        oldScreen->exitStart(target);
        oldScreen->isRunning = false;
        oldScreen->removeFromDisplay();
        oldScreen->exitFinish(target);
        if (oldScreen->shouldLoad) oldScreen->unload();
        // The manager is taken away only after the exit calls and unload, which may still need it.
        oldScreen->screenManager = nullptr;
        oldScreen->cancelCallbacks();
    }
    target->addToDisplay(true);
    if (target->shouldLoad) {
        // Set before load, since a load with nothing to wait for may report from inside the call.
        target->onLoadCallback = [&m, target] { finishTransition(m, target); };
        target->load();
    } else {
        finishTransition(m, target);
    }
}

void finishTransition(ScreenManager& m, AbstractScreen* target) {
    // A load that reports twice, or reports for a swap that is over, changes nothing.
    if (!m._swapping || m.currentScreen != target) return;
    target->onLoadCallback = nullptr;
    AbstractScreen* oldScreen = m.previousScreen;
    target->enterStart(oldScreen);
    target->enterFinish(oldScreen);
    target->isRunning = true;
    // Cleared only after both enter calls, so a screen change asked for from within them is still
    // refused.
    m.previousScreen = nullptr;
    m._swapping = false;
}

} // namespace screens_internal

ScreenManager::~ScreenManager() {
    while (!_later.empty()) {
        // Taken off the queue before it runs, because a piece may hand over another; the loop then
        // runs that one too.
        auto piece = std::move(_later.front().run);
        _later.pop_front();
        if (piece) piece();
    }
    for (auto& s : _stack)
        s->cancelCallbacks();
    for (auto& s : _retired)
        s->cancelCallbacks();
}

AbstractScreen* ScreenManager::screenAt(std::size_t index) const {
    return index < _stack.size() ? _stack[index].get() : nullptr;
}

bool ScreenManager::mayStartSwap(const char* operation, const AbstractScreen* screen) const {
    const std::string where = std::string("[ScreenManager.") + operation + "] ";
    if (_swapping) {
        gw::logLine(where + "a swap is under way; ignored");
        return false;
    }
    // popScreen has no screen to give and passes null; for the other operations null is refused.
    if (screen == nullptr && std::string(operation) != "popScreen") {
        gw::logLine(where + "no screen given; ignored");
        return false;
    }
    return true;
}

void ScreenManager::pushScreen(std::unique_ptr<AbstractScreen> screen) {
    if (!mayStartSwap("pushScreen", screen.get())) return;
    AbstractScreen* target = screen.get();
    _stack.push_back(std::move(screen));
    screens_internal::swapTo(*this, currentScreen, target);
}

void ScreenManager::replaceScreen(std::unique_ptr<AbstractScreen> screen) {
    if (!mayStartSwap("replaceScreen", screen.get())) return;
    if (_stack.empty()) {
        pushScreen(std::move(screen));
        return;
    }
    AbstractScreen* target = screen.get();
    // The replaced screen moves to _retired instead of being destroyed, as swapTo still calls it
    // through currentScreen and the call may come from the screen itself.
    _retired.push_back(std::exchange(_stack.back(), std::move(screen)));
    screens_internal::swapTo(*this, currentScreen, target);
}

void ScreenManager::popScreen() {
    if (!mayStartSwap("popScreen", nullptr)) return;
    // With two screens, the one at index 1 is retired and the one at index 0 becomes the target,
    // so one must remain.
    if (_stack.size() < 2) {
        gw::logLine("[ScreenManager.popScreen] the last screen cannot be popped; ignored");
        return;
    }
    _retired.push_back(std::move(_stack.back()));
    _stack.pop_back();
    screens_internal::swapTo(*this, currentScreen, _stack.back().get());
}

// A piece handed over while a screen updates in update 5 can run in update 6; one handed over
// between updates 5 and 6 is stamped 6 and can run in 7.
void ScreenManager::later(std::function<void()> piece) {
    // Handed over between updates, it waits for the update after the next: the frame of the hand-over has
    // that one still to run.
    _later.push_back({_inUpdate ? _updates : _updates + 1, std::move(piece)});
}

void ScreenManager::update() {
    ++_updates;
    if (!_later.empty() && _later.front().handedOver < _updates) {
        auto piece = std::move(_later.front().run);
        _later.pop_front();
        if (piece) piece();
    }
    // Done before the screens update, not at the end of the swap, because a screen may ask for its
    // own removal from inside its update.
    if (!_swapping) _retired.clear();
    FrameTime::update();
    Audio::update(FrameTime::timeDiffNum());
    _inUpdate = true;
    // Still set while the new screen loads, so both screens are updated during that time.
    if (previousScreen) previousScreen->update();
    if (currentScreen) currentScreen->update();
    _inUpdate = false;
}

void ScreenManager::onResize() {
    if (previousScreen) previousScreen->onResize();
    if (currentScreen) currentScreen->onResize();
}
