#pragma once

#include "game/OruGame.h"

#include <functional>
#include <memory>

// The game's application class starting on a screen that the test makes, windowed.
class ScreenGame : public OruGame {
public:
    explicit ScreenGame(std::function<std::unique_ptr<AbstractScreen>()> first)
        : OruGame(false), _first(std::move(first)) {}

    // Times the game was asked to end; the test's runtime goes on.
    int quits = 0;
    void quitGame() override { ++quits; }

protected:
    std::unique_ptr<AbstractScreen> makeFirstScreen() override { return _first(); }

private:
    std::function<std::unique_ptr<AbstractScreen>()> _first;
};
