#include "game/data/GameModes.h"
#include "game/screens/MurkholmCreditsScreen.h"
#include "game/screens/murkholm/MurkholmGameScreen.h"

// A new main-town game opens with the credits film; a continued one goes straight into the town.
std::unique_ptr<AbstractScreen> ModeScreens::murkholmNewGame() {
    return std::make_unique<MurkholmCreditsScreen>();
}

std::unique_ptr<AbstractScreen> ModeScreens::murkholmContinued() {
    return std::make_unique<MurkholmGameScreen>();
}
