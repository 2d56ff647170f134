#pragma once

#include "platform/signal/Signal.h"

#include <functional>
#include <memory>

namespace gw {
class DisplayObject;
}

// What the screens need of the one pause overlay: its pages, its exit report and its graphic. The overlay
// itself (pages, options, achievements) derives from it; `factory` makes the one every screen shares.
class AbstractPauseOverlay {
public:
    static constexpr int PAGE_PAUSE = 1;
    static constexpr int PAGE_QUIT_GAME = 3;
    static constexpr int PAGE_OPTIONS = 4;
    static constexpr int PAGE_ACHIEVMENTS_MURKHOLM = 6;
    static constexpr int PAGE_ACHIEVMENTS_HOLIDAYS = 7;
    static constexpr int PAGE_ACHIEVMENTS_RETRO = 8;
    static constexpr int PAGE_ACHIEVMENTS_TRAIN = 9;

    static constexpr int ACTION_QUIT_GAME = 1;
    static constexpr int ACTION_QUIT_TITLE = 2;
    static constexpr int ACTION_CONTINUE = 3;

    // Which entries the overlay offers; each build's application class sets them at start-up.
    static inline bool windowedOptionEnabed = false;
    static inline bool controlsOptionEnabed = false;
    static inline bool quitGameEnabled = true;

    // Makes the shared overlay the first time a pausable screen enters; none leaves the screens unpausable.
    static inline std::function<std::unique_ptr<AbstractPauseOverlay>()> factory;

    virtual ~AbstractPauseOverlay() = default;

    // True when opened as the pause menu (leaving a sub-page returns to the pause page); false when a page
    // is opened on its own (leaving it closes the overlay with ACTION_CONTINUE).
    bool pauseMode = false;
    // The way the overlay closed: one of the ACTION_ values.
    gw::Signal<int> onExit;

    virtual void showPage(int page) = 0;
    // Its keys and clicks, once per frame while it is up.
    virtual void update() = 0;
    virtual gw::DisplayObject& graphic() = 0;
};
