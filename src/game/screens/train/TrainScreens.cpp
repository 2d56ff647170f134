#include "game/data/GameModes.h"
#include "game/screens/train/TrainGameScreen.h"
#include "game/town/buildings/BuildingDef.h"

// A continued train game goes straight onto the train; a new one opens on the mode's start page.
std::unique_ptr<AbstractScreen> ModeScreens::trainContinued() {
    return std::make_unique<TrainGameScreen>();
}

std::vector<BuildingDef> ModeScreens::trainBuildings() {
    return {TrainGameScreen::buildingDef()};
}
