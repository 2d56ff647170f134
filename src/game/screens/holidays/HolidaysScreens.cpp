#include "game/data/GameModes.h"
#include "game/screens/holidays/HolidaysGameScreen.h"
#include "game/town/buildings/BuildingDef.h"

// A new holiday game opens on the start page (sideModeNewGame); a continued one goes straight into the store.
std::unique_ptr<AbstractScreen> ModeScreens::holidaysContinued() {
    return std::make_unique<HolidaysGameScreen>();
}

std::vector<BuildingDef> ModeScreens::holidaysBuildings() {
    return HolidaysGameScreen::buildingDefs();
}
