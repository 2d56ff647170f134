#pragma once

#include "game/screens/GameScreen.h"

#include <memory>

class Building;
struct BuildingDef;

// The retro mode's level: the one mansion, drawn in the mode's blocks of few colours. Its ghost warms up
// flying in before the mansion shows, and once the mansion is empty its ending film plays.
class RetroGameScreen : public GameScreen {
public:
    // The warm-up: the ghost's start and speed, then rounds of the building and ghost stepping, first
    // sideways and then upwards.
    static constexpr double START_X = 200, START_Y = -1250, START_VX = -5, START_VY = 0;
    static constexpr int SIDEWAYS_ROUNDS = 20;
    static constexpr double RISE_VY = -2;
    static constexpr int RISING_ROUNDS = 6;

    RetroGameScreen();
    ~RetroGameScreen() override;

    std::unique_ptr<Building> mansion;

    // The mansion, with the statistics in force.
    static BuildingDef buildingDef();

    void load() override;
    void enterStart(AbstractScreen* oldScreen) override;
    void exitFinish(AbstractScreen* newScreen) override;

protected:
    void setupBuildings() override;
    void onLoadFirstBuilding() override;
    void playEnding() override;
    void updateBuildingStats() override;

private:
    // The music, then the level opens.
    void onWarmedUp();
};
