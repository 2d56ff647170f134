#pragma once

#include "game/screens/IrisScreen.h"

#include <string>

// The base of the ending films, which take no input and always lead to the final screen. What is pressed
// while a film plays is dropped at the end of each frame, and what is still held when it ends must be let go
// before it counts again, so nothing of the film acts on the final screen. A film that cannot load, or
// stops short of its end, goes on to the final screen all the same, with one log line.
class EndingFilmScreen : public IrisScreen {
public:
    // How long a film may run past its length before it counts as stopped.
    static constexpr double STOPPED_AFTER_MS = 3000;

    void enterStart(AbstractScreen* oldScreen) final;
    void update() final;

protected:
    // `name` is the class in log lines; `lengthMs` the time from entering until the film calls endFilm.
    EndingFilmScreen(std::string name, double lengthMs);

    // Builds and starts the film; not called when the screen could not load.
    virtual void startFilm() = 0;
    // The film's work of a running frame.
    virtual void stepFilm() {}
    // The film is over: the iris closes on the final screen around (x, y).
    void endFilm(double x = 0, double y = 0);
    void onLoadFailed(const std::string& what) override;

private:
    void goOn(const std::string& method, const std::string& why);

    const std::string _name;
    const double _lengthMs;
    double _playedMs = 0;
    bool _ended = false;
    std::string _failure;
};
