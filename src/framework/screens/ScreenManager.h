#pragma once

#include "framework/screens/AbstractScreen.h"
#include "framework/screens/ScreenDisplay.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

class ScreenManager;

// The two steps of a swap. Only the manager (and a screen transition) may call them.
namespace screens_internal {
void swapTo(ScreenManager& manager, AbstractScreen* oldScreen, AbstractScreen* target);
void finishTransition(ScreenManager& manager, AbstractScreen* target);
} // namespace screens_internal

// The stack of screens; it shows one, its current screen, and changes screens by a fixed swap protocol that
// lets the new screen load before it enters. It owns the screens on its stack; a screen taken off the stack
// is destroyed at the first frame after its swap has ended.
class ScreenManager {
public:
    // Loads a screen's images and answers once with all of them; the handle stops an answer still to come.
    using AssetListLoader =
        std::function<gw::TimerHandle(const AssetList&, std::function<void(LoadedAssets)>)>;

    ScreenManager() = default;
    ~ScreenManager();
    ScreenManager(const ScreenManager&) = delete;
    ScreenManager& operator=(const ScreenManager&) = delete;

    void pushScreen(std::unique_ptr<AbstractScreen> screen);
    void replaceScreen(std::unique_ptr<AbstractScreen> screen);
    void popScreen();

    void update();
    void onResize();

    // Work a screen leaves behind when it goes (letting go of what it held): one piece a frame, each in an
    // update after the one it was handed over in, in order. What is left when the manager goes runs then.
    void later(std::function<void()> piece);
    std::size_t piecesLeft() const { return _later.size(); }

    AbstractScreen* currentScreen = nullptr;
    AbstractScreen* previousScreen = nullptr;
    ScreenDisplay display;
    AssetListLoader loadAssetList;

    bool isSwapping() const { return _swapping; }
    std::size_t numScreens() const { return _stack.size(); }
    AbstractScreen* screenAt(std::size_t index) const;

private:
    friend void screens_internal::swapTo(ScreenManager&, AbstractScreen*, AbstractScreen*);
    friend void screens_internal::finishTransition(ScreenManager&, AbstractScreen*);

    bool mayStartSwap(const char* operation, const AbstractScreen* screen) const;

    std::vector<std::unique_ptr<AbstractScreen>> _stack;
    // Screens taken off the stack, kept alive until their swap has ended and no call of theirs is running.
    std::vector<std::unique_ptr<AbstractScreen>> _retired;
    bool _swapping = false;
    struct Piece {
        uint64_t handedOver; // the update it came in
        std::function<void()> run;
    };
    std::deque<Piece> _later;
    uint64_t _updates = 0;
    bool _inUpdate = false;
};
