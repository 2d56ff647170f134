#include "game/screens/EndingFilmScreen.h"

#include "framework/control/ControlManager.h"
#include "framework/screens/FrameTime.h"
#include "framework/screens/ScreenManager.h"
#include "game/controls/OruController.h"
#include "game/screens/FinalScreen.h"
#include "game/town/hud/Iris.h"
#include "platform/runtime/Log.h"

#include <utility>

EndingFilmScreen::EndingFilmScreen(std::string name, double lengthMs)
    : _name(std::move(name)), _lengthMs(lengthMs) {}

void EndingFilmScreen::onLoadFailed(const std::string& what) {
    // The player is shown the results instead of a message about a film.
    _failure = what;
}

void EndingFilmScreen::enterStart(AbstractScreen* oldScreen) {
    IrisScreen::enterStart(oldScreen);
    _playedMs = 0;
    _ended = false;
    if (_failure.empty()) {
        startFilm();
        return;
    }
    goOn("enterStart", "cannot play the ending (" + _failure + ")");
}

void EndingFilmScreen::update() {
    OruController& c = OruController::controller();
    if (isRunning && !_ended) {
        stepFilm();
        _playedMs += FrameTime::timeDiffInt();
        if (_playedMs > _lengthMs + STOPPED_AFTER_MS) goOn("update", "the ending stopped before its end");
    }
    if (isRunning) ControlManager::update();
    // Also while the final screen loads, when only this screen still hears the frames.
    c.ignoreUntilReleased();
    c.reset(FrameTime::timeDiffNum(), FrameTime::timeNum());
}

void EndingFilmScreen::goOn(const std::string& method, const std::string& why) {
    gw::logLine("[" + _name + "." + method + "] " + why + "; on to the final screen");
    endFilm();
}

void EndingFilmScreen::endFilm(double x, double y) {
    if (_ended) return;
    _ended = true;
    // The shared iris exists from the title on; without it the final screen follows at once.
    if (!iris && Iris::instance) createIris({});
    if (iris) {
        irisOut(std::make_unique<FinalScreen>(), x, y);
        return;
    }
    after(SWAP_DELAY_MS, [this] {
        if (screenManager) screenManager->replaceScreen(std::make_unique<FinalScreen>());
    });
}
