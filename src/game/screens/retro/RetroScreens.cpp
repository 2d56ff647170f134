#include "game/data/GameModes.h"
#include "game/screens/retro/RetroGameScreen.h"
#include "game/town/buildings/BuildingDef.h"

// A new retro game and a continued one both go straight into the mansion.
std::unique_ptr<AbstractScreen> ModeScreens::retroNewGame() {
    return std::make_unique<RetroGameScreen>();
}

std::unique_ptr<AbstractScreen> ModeScreens::retroContinued() {
    return std::make_unique<RetroGameScreen>();
}

std::vector<BuildingDef> ModeScreens::retroBuildings() {
    return {RetroGameScreen::buildingDef()};
}
