#include "game/data/GameModes.h"
#include "game/screens/retro/RetroGameScreen.h"
#include "game/town/buildings/BuildingDef.h"

// A continued retro game goes straight into the mansion, as the start page's play does for a new one.
std::unique_ptr<AbstractScreen> ModeScreens::retroContinued() {
    return std::make_unique<RetroGameScreen>();
}

std::vector<BuildingDef> ModeScreens::retroBuildings() {
    return {RetroGameScreen::buildingDef()};
}
