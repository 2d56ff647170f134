#pragma once

#include "game/screens/GameScreen.h"

#include <memory>
#include <vector>

class Building;
class KavuPlayer;
namespace gw {
class Image;
class Quad;
class Sprite;
} // namespace gw

// The main town's level: five buildings side by side with the clock tower as the hub where the found ghosts
// gather. The player flies past a building's side to its neighbour; ghosts left behind fly home to the clock
// tower; the level ends when the four outer buildings are empty and all ten ghosts are found.
class MurkholmGameScreen : public GameScreen {
public:
    MurkholmGameScreen();
    ~MurkholmGameScreen() override;

    std::unique_ptr<Building> museum, hospital, clockTower, theatre, ship;

    struct DoorSound {
        const char* building; // the building's name
        const char* door;
        const char* kind;
    };
    // The sound kind of every door of the town.
    static const std::vector<DoorSound>& doorSounds();
    // What a door missing from the table sounds like, so that none opens in silence.
    static constexpr const char* DOOR_SOUND_DEFAULT = "WoodDoor";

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
    void destroyBuildings();
    // The town's statics that lead to this screen's sky, ground and street signs are cleared.
    void dropTownStatics();
    void setDoorSounds();

    std::unique_ptr<gw::Image> _sky, _groundImage;
    std::unique_ptr<gw::Quad> _groundBelow;
    // The ground picture with the earth below it, moved as one.
    std::unique_ptr<gw::Sprite> _ground;
    std::unique_ptr<KavuPlayer> _signLeft, _signRight;
};
