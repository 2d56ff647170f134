#pragma once

#include "game/town/buildings/BuildingPart.h"
#include "platform/geom/Geometry.h"

#include <map>
#include <memory>
#include <string>

class Building;
class BuildingData;
class GraphVert;
class KavuClip;
class KavuPlayer;

// The doors of a building: each is hidden while closed, and opens while someone stands on the door edge
// through it, with a door sound placed by the ghost.
class BuildingDoors : public BuildingPart {
public:
    static constexpr int FRAME_OPEN = 15;
    static constexpr int FRAME_CLOSED = 30;

    BuildingDoors(const std::shared_ptr<BuildingData>& data, Building& building);
    ~BuildingDoors() override;

    // "door_" + the first node's id + "_" + the second's, for any ids.
    static std::string doorName(const GraphVert& vert);

    std::map<std::string, std::string> doorSoundLookup;
    std::string doorSoundDefault;

    void load() override;
    void update() override;
    void unload() override;
    void destroy() override { unload(); }
    gw::DisplayObject* layer(BuildingLayer slot) const override;

    KavuPlayer* player() const { return _player.get(); }
    // 1: someone was on its edge in this update; 2: open, nobody found in the last update. Closed or closing
    // doors are not listed.
    const std::map<std::string, int>& states() const { return _states; }

private:
    void open(const std::string& door);
    void close(const std::string& door);
    void playSound(const std::string& door, bool opening);

    Building& _building;
    std::shared_ptr<KavuClip> _clip;
    std::unique_ptr<KavuPlayer> _player;
    std::map<std::string, int> _states;
    std::map<std::string, gw::Point> _positions;
    std::vector<const GraphVert*> _occupied;
};
