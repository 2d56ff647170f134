#pragma once

#include "game/OruGame.h"

#include <functional>
#include <memory>

// A build's application class starting on a screen that the test makes, windowed.
template <class Build> class BuildScreenGame : public Build {
public:
    explicit BuildScreenGame(std::function<std::unique_ptr<AbstractScreen>()> first)
        : Build(false), _first(std::move(first)) {}

    // Times the game was asked to end; the test's runtime goes on.
    int quits = 0;
    void quitGame() override { ++quits; }

protected:
    std::unique_ptr<AbstractScreen> makeFirstScreen() override { return _first(); }

private:
    std::function<std::unique_ptr<AbstractScreen>()> _first;
};

// The desktop build's.
using ScreenGame = BuildScreenGame<OruGame>;
