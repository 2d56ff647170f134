/*
 * Opens a new side-mode game on StartScreen, which looks up the mode itself.
 */
#include "game/data/GameModes.h"
#include "game/screens/StartScreen.h"

std::unique_ptr<AbstractScreen> ModeScreens::sideModeNewGame() {
    return std::make_unique<StartScreen>();
}
