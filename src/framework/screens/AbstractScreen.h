#pragma once

#include "platform/runtime/Timers.h"
#include "platform/signal/Signal.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace gw {
class DisplayObject;
}

class ScreenManager;
struct LoadedImage;

// Asset name -> asset id, and asset name -> what the asset loader gave for it (empty for a missing asset).
using AssetList = std::map<std::string, std::string>;
using LoadedAssets = std::map<std::string, std::shared_ptr<LoadedImage>>;

// The base of every screen. The screen manager calls its hooks in the order of a swap: exitStart, removal,
// exitFinish, unload on the old screen; addToDisplay, load, enterStart, enterFinish on the new one.
class AbstractScreen {
public:
    AbstractScreen();
    virtual ~AbstractScreen();
    AbstractScreen(const AbstractScreen&) = delete;
    AbstractScreen& operator=(const AbstractScreen&) = delete;

    ScreenManager* screenManager = nullptr;
    bool shouldLoad = false;
    // Makes the graphic shown on the overlay layer while the screen loads.
    std::function<std::unique_ptr<gw::DisplayObject>()> loadGraphicClass;
    std::unique_ptr<gw::DisplayObject> loadGraphicOverlay;
    std::function<void()> onLoadCallback;
    bool isRunning = false;

    virtual void load();
    virtual void showLoadGraphic();
    virtual void hideLoadGraphic();
    virtual void onAssetsLoad(LoadedAssets assets);
    virtual void unload();
    virtual void enterStart(AbstractScreen* oldScreen);
    virtual void enterFinish(AbstractScreen* oldScreen);
    virtual void exitStart(AbstractScreen* newScreen);
    virtual void exitFinish(AbstractScreen* newScreen);
    virtual void addToDisplay(bool addToTop = true);
    virtual void removeFromDisplay();
    virtual void update();
    virtual void onResize();

    // The manager calls this once the screen has left: every timer and connection the screen keeps through
    // after() and keep() is cancelled, so a left screen is never called back.
    void cancelCallbacks();

    // What the last load could not get (files, atlases); empty when it got all the screen needs.
    const std::string& loadFailure() const { return _loadFailure; }

protected:
    // The load ends without all the screen needs; the screen still enters.
    void loadFailed(const std::string& what);
    // By default one log line, and the framework's own message over the screen names what is missing and
    // lets the player leave the game, until the screen is unloaded.
    virtual void onLoadFailed(const std::string& what);

    // A one-shot timer that dies with the screen's teardown.
    gw::TimerHandle after(double ms, std::function<void()> fn);
    // A signal connection that dies with the screen's teardown.
    void keep(gw::Connection connection);
    // Wraps a callback so that it does nothing once the screen has left or is gone.
    std::function<void()> guarded(std::function<void()> fn);
    template <typename Arg> std::function<void(Arg)> guarded(std::function<void(Arg)> fn) {
        std::weak_ptr<bool> alive = _alive;
        return [alive, fn = std::move(fn)](Arg a) {
            if (auto p = alive.lock(); p && *p) fn(std::move(a));
        };
    }

    AssetList _assetsToLoad;
    LoadedAssets _assetsLoaders;

private:
    void dropLoadFailedMessage();

    std::string _loadFailure;
    std::unique_ptr<gw::DisplayObject> _loadFailedMessage;
    std::shared_ptr<bool> _alive;
    std::vector<gw::TimerHandle> _timers;
    gw::TimerHandle _assetsLoad;
    std::vector<gw::ScopedConnection> _connections;
};
