#include "game/data/GameModes.h"
#include "game/screens/MurkholmCreditsScreen.h"
#include "game/screens/murkholm/MurkholmGameScreen.h"
#include "game/screens/murkholm/MurkholmTutorialScreen.h"
#include "game/town/buildings/BuildingDef.h"

// A new main-town game opens with the credits film; a continued one goes straight into the town.
std::unique_ptr<AbstractScreen> ModeScreens::murkholmNewGame() {
    return std::make_unique<MurkholmCreditsScreen>();
}

std::unique_ptr<AbstractScreen> ModeScreens::murkholmContinued() {
    return std::make_unique<MurkholmGameScreen>();
}

std::vector<BuildingDef> ModeScreens::murkholmBuildings() {
    std::vector<BuildingDef> defs = MurkholmGameScreen::buildingDefs();
    defs.push_back(MurkholmTutorialScreen::buildingDef());
    return defs;
}
