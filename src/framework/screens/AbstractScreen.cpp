/*
 * Runs a screen's asset load, shows a message when it fails, and ties callbacks to the screen's
 * time in use. load ends in onAssetsLoad, through the manager's loader or directly with no assets,
 * and that calls onLoadCallback. Wrappers made by guarded watch the _alive flag, which
 * cancelCallbacks switches off and replaces.
 */
#include "framework/screens/AbstractScreen.h"

#include "framework/screens/LoadFailedMessage.h"
#include "framework/screens/ScreenManager.h"
#include "platform/display/DisplayObject.h"
#include "platform/runtime/Log.h"

AbstractScreen::AbstractScreen() : _alive(std::make_shared<bool>(true)) {}

AbstractScreen::~AbstractScreen() {
    cancelCallbacks();
    dropLoadFailedMessage();
}

void AbstractScreen::load() {
    _loadFailure.clear();
    showLoadGraphic();
    if (!_assetsToLoad.empty()) {
        if (screenManager && screenManager->loadAssetList) {
            // The handle is kept so that cancelCallbacks can cancel a load still under way.
            _assetsLoad = screenManager->loadAssetList(
                _assetsToLoad,
                guarded<LoadedAssets>([this](LoadedAssets assets) { onAssetsLoad(std::move(assets)); }));
            return;
        }
        // Without a loader the screen still enters, with none of its images.
        gw::logLine("[AbstractScreen.load] no asset loader; " + std::to_string(_assetsToLoad.size()) +
                    " assets not loaded");
    }
    // With nothing to fetch, the load finishes inside this call, so onLoadCallback has run before
    // load returns.
    onAssetsLoad({});
}

void AbstractScreen::showLoadGraphic() {
    if (!loadGraphicClass) return;
    loadGraphicOverlay = loadGraphicClass();
    if (loadGraphicOverlay && screenManager) screenManager->display.addToOverlay(loadGraphicOverlay.get());
}

void AbstractScreen::hideLoadGraphic() {
    if (!loadGraphicOverlay) return;
    // The overlay was given a plain pointer while this screen owns the graphic, so it is taken off
    // the display before it is destroyed.
    loadGraphicOverlay->removeFromParent();
    loadGraphicOverlay.reset();
}

void AbstractScreen::onAssetsLoad(LoadedAssets assets) {
    _assetsLoaders = std::move(assets);
    hideLoadGraphic();
    if (onLoadCallback) {
        // A copy is called because the callback may replace or clear onLoadCallback, which would
        // destroy the function while it runs.
        auto done = onLoadCallback;
        done();
    }
}

void AbstractScreen::unload() {
    _assetsLoaders.clear();
    _assetsToLoad.clear();
    dropLoadFailedMessage();
}

void AbstractScreen::loadFailed(const std::string& what) {
    // Stored before the hook is called, so an override can already read loadFailure().
    _loadFailure = what;
    onLoadFailed(what);
}

void AbstractScreen::onLoadFailed(const std::string& what) {
    gw::logLine("[AbstractScreen.onLoadFailed] cannot load the screen: " + what);
    // A second failure replaces the message of the first, so at most one is shown.
    dropLoadFailedMessage();
    _loadFailedMessage = std::make_unique<LoadFailedMessage>(what);
    if (screenManager) screenManager->display.addToOverlay(_loadFailedMessage.get());
}

void AbstractScreen::dropLoadFailedMessage() {
    if (!_loadFailedMessage) return;
    _loadFailedMessage->removeFromParent();
    _loadFailedMessage.reset();
}

void AbstractScreen::enterStart(AbstractScreen*) {}
void AbstractScreen::enterFinish(AbstractScreen*) {}
void AbstractScreen::exitStart(AbstractScreen*) {}
void AbstractScreen::exitFinish(AbstractScreen*) {}
void AbstractScreen::addToDisplay(bool) {}
void AbstractScreen::removeFromDisplay() {}
void AbstractScreen::update() {}
void AbstractScreen::onResize() {}

void AbstractScreen::cancelCallbacks() {
    *_alive = false;
    // The new flag lets a screen that is used again make working callbacks, while those wrapped
    // earlier stay silent.
    _alive = std::make_shared<bool>(true);
    _assetsLoad.cancel();
    for (auto& t : _timers)
        t.cancel();
    _timers.clear();
    _connections.clear();
}

gw::TimerHandle AbstractScreen::after(double ms, std::function<void()> fn) {
    // Handles of timers no longer pending are dropped here, so the list does not grow with every
    // timer a long-lived screen starts.
    std::erase_if(_timers, [](const gw::TimerHandle& t) { return !t.pending(); });
    auto handle = gw::Timers::after(ms, guarded(std::move(fn)));
    _timers.push_back(handle);
    return handle;
}

void AbstractScreen::keep(gw::Connection connection) {
    _connections.emplace_back(std::move(connection));
}

std::function<void()> AbstractScreen::guarded(std::function<void()> fn) {
    std::weak_ptr<bool> alive = _alive;
    return [alive, fn = std::move(fn)] {
        // The flag is gone once the screen is destroyed, so fn and the screen it may refer to are
        // not touched.
        if (auto p = alive.lock(); p && *p) fn();
    };
}
