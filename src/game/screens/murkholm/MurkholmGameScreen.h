#pragma once

#include "game/screens/GameScreen.h"

#include <memory>
#include <vector>

class Building;
struct BuildingDef;
class KavuPlayer;

// The main town's level: five buildings side by side with the clock tower as the hub where the found ghosts
// gather. The player flies past a building's side to its neighbour; ghosts left behind fly home to the clock
// tower; the level ends when the four outer buildings are empty and all ten ghosts are found.
class MurkholmGameScreen : public GameScreen {
public:
    MurkholmGameScreen();
    ~MurkholmGameScreen() override;

    std::unique_ptr<Building> museum, hospital, clockTower, theatre, ship;

    // The town's five buildings from left to right, with the statistics in force.
    static std::vector<BuildingDef> buildingDefs();

    void load() override;
    void enterStart(AbstractScreen* oldScreen) override;
    void exitFinish(AbstractScreen* newScreen) override;

protected:
    void setupBuildings() override;
    void onLoadFirstBuilding() override;
    void onLoadNewBuilding() override;
    void playEnding() override;
    void updateSideArrows() override;
    void updateBuildingStats() override;
    void updateGhostInBuilding(Ghost* ghost) override;

private:
    // freeLater: the memory they leave is freed in later frames, one building a frame.
    void destroyBuildings(bool freeLater);
    // The town's statics that lead to this screen's street signs are cleared.
    void dropTownStatics();

    std::unique_ptr<KavuPlayer> _signLeft, _signRight;
};
