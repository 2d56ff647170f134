/*
 * Turns the clips of a building's data record into players and hands out their drawings by layer
 * slot. The constructor only takes hold of the clips; load makes a player for each clip that
 * exists, under the building's atlas names, and renders it once. From then on update redraws the
 * foreground alone. A drawing got from layer belongs to the present players, so it must be fetched
 * again after a load or unload.
 */
#include "game/town/buildings/BuildingBackground.h"

#include "framework/kavu/player/KavuPlayer.h"
#include "game/town/buildings/Building.h"
#include "game/town/buildings/BuildingData.h"
#include "platform/display/MeshBatch.h"

namespace {
// A clip of the file, kept alive by the file's record.
std::shared_ptr<KavuClip> share(const std::shared_ptr<BuildingData>& data, KavuClip* clip) {
    // The aliasing constructor points at the clip but shares the record's count, so one clip
    // handle keeps the whole record alive. A null clip gives an empty pointer, which playerOf
    // takes as "no such layer".
    return clip ? std::shared_ptr<KavuClip>(data, clip) : nullptr;
}

std::unique_ptr<KavuPlayer> playerOf(const std::shared_ptr<KavuClip>& clip, const std::string& atlas,
                                     const char* prefix) {
    return clip ? std::make_unique<KavuPlayer>(clip, atlas, prefix) : nullptr;
}

// The drawing is reached through its player, so it has to leave its parent before the player is
// destroyed and reset.
void drop(std::unique_ptr<KavuPlayer>& player) {
    if (!player) return;
    if (player->graphic) player->graphic->removeFromParent();
    player->destroy();
    player.reset();
}
} // namespace

BuildingBackground::BuildingBackground(const std::shared_ptr<BuildingData>& data, Building& building)
    : _building(building), _roomsBG2Data(share(data, data->roomsBG2Data)),
      _roomsBGData(share(data, data->roomsBGData)), _roomsData(share(data, data->roomsData)),
      _foregroundData(share(data, data->foregroundData)), _wallsData(share(data, data->wallsData)) {}

BuildingBackground::~BuildingBackground() {
    unload();
}

void BuildingBackground::load() {
    // A second load would otherwise overwrite the old players without taking their drawings off
    // their parents.
    unload();
    _roomsBG2Player = playerOf(_roomsBG2Data, _building.atlasNameRoomsBG2, "b");
    _roomsBGPlayer = playerOf(_roomsBGData, _building.atlasNameRoomsBG, "b");
    _roomsPlayer = playerOf(_roomsData, _building.atlasNameRooms, "r");
    _foregroundPlayer = playerOf(_foregroundData, _building.atlasNameForeground, "f");
    _wallsPlayer = playerOf(_wallsData, _building.atlasNameWalls, "w");
    // Stopped before the render below, so that the first drawing of the rooms is already made in
    // that state.
    if (_roomsPlayer) _roomsPlayer->stopAll();
    for (KavuPlayer* p : {_roomsBG2Player.get(), _roomsBGPlayer.get(), _roomsPlayer.get(),
                          _foregroundPlayer.get(), _wallsPlayer.get()})
        if (p) p->render();
}

void BuildingBackground::update() {
    if (_foregroundPlayer) _foregroundPlayer->render();
}

void BuildingBackground::unload() {
    drop(_roomsBG2Player);
    drop(_roomsBGPlayer);
    drop(_roomsPlayer);
    drop(_foregroundPlayer);
    drop(_wallsPlayer);
}

gw::DisplayObject* BuildingBackground::layer(BuildingLayer slot) const {
    const KavuPlayer* p = nullptr;
    switch (slot) {
    case BuildingLayer::ROOMS_BG2:
        p = _roomsBG2Player.get();
        break;
    case BuildingLayer::ROOMS_BG:
        p = _roomsBGPlayer.get();
        break;
    case BuildingLayer::ROOMS:
        p = _roomsPlayer.get();
        break;
    case BuildingLayer::FOREGROUND:
        p = _foregroundPlayer.get();
        break;
    case BuildingLayer::WALLS:
        p = _wallsPlayer.get();
        break;
    default:
        break;
    }
    // Null stands alike for a slot that is not scenery, a clip the record lacks, and a background
    // not loaded.
    return p ? p->graphic : nullptr;
}
