#pragma once

#include "game/town/buildings/BuildingPart.h"

#include <memory>

class Building;
class BuildingData;
class KavuClip;
class KavuPlayer;

// The fixed scenery of a building: two layers of room backgrounds, the rooms, the foreground and the walls.
// Only the foreground is redrawn every update; a screen renders the other players itself when it animates
// them.
class BuildingBackground : public BuildingPart {
public:
    BuildingBackground(const std::shared_ptr<BuildingData>& data, Building& building);
    ~BuildingBackground() override;

    void load() override;
    void update() override;
    void unload() override;
    gw::DisplayObject* layer(BuildingLayer slot) const override;

    KavuPlayer* roomsPlayer() const { return _roomsPlayer.get(); }
    KavuPlayer* roomsBG2Player() const { return _roomsBG2Player.get(); }
    KavuPlayer* roomsBGPlayer() const { return _roomsBGPlayer.get(); }
    KavuPlayer* foregroundPlayer() const { return _foregroundPlayer.get(); }
    KavuPlayer* wallsPlayer() const { return _wallsPlayer.get(); }

private:
    Building& _building;
    std::shared_ptr<KavuClip> _roomsBG2Data, _roomsBGData, _roomsData, _foregroundData, _wallsData;
    std::unique_ptr<KavuPlayer> _roomsBG2Player, _roomsBGPlayer, _roomsPlayer, _foregroundPlayer,
        _wallsPlayer;
};
