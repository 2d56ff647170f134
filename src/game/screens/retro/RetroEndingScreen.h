#pragma once

#include "game/screens/EndingFilmScreen.h"

#include <string>

// The ending of a completed retro game: a film of the mansion with the game's people scared and people who
// jumped, and at its frame GHOSTS_FRAME a ghost for each one who jumped, up to five; then the final screen.
// It reads no input and cannot be skipped.
class RetroEndingScreen : public EndingFilmScreen {
public:
    static constexpr const char* FILM = "screens/retroEnding/retroEnding.amf";
    static constexpr int GHOSTS_FRAME = 132;
    static constexpr int GHOSTS = 5;
    // The film's frames at its 30 a second.
    static constexpr int FILM_FRAMES = 180;
    static constexpr double LENGTH_MS = FILM_FRAMES * 1000.0 / 30;

    RetroEndingScreen();

    void load() override;
    void enterFinish(AbstractScreen* oldScreen) override;

    // Shows `value` in the children name + 1 to name + digits, from the left, leading zeros included.
    void setNumber(const std::string& name, int value, int digits);

protected:
    void startFilm() override;
    void stepFilm() override;

private:
    void onGhostsAppear();
};
