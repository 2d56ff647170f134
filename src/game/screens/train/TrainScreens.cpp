#include "game/data/GameModes.h"
#include "game/screens/train/TrainGameScreen.h"
#include "game/town/buildings/BuildingDef.h"

// A new train game and a continued one both go straight onto the train.
std::unique_ptr<AbstractScreen> ModeScreens::trainNewGame() {
    return std::make_unique<TrainGameScreen>();
}

std::unique_ptr<AbstractScreen> ModeScreens::trainContinued() {
    return std::make_unique<TrainGameScreen>();
}

std::vector<BuildingDef> ModeScreens::trainBuildings() {
    return {TrainGameScreen::buildingDef()};
}
