/*
 * Keeps a building's doors in step with the people on their edges. Each update gathers the
 * occupied edges, opens doors that have just been stepped into, and closes those nobody was found
 * on. _states holds the doors counted as open, while the player holds their animation: frames 1 to
 * 15 open a door and 15 to 30 close it. Because the two halves mirror each other, a door can turn
 * round midway. The drawing exists only between load() and unload(), so the methods that use it
 * run behind a check of _player.
 */
#include "game/town/buildings/BuildingDoors.h"

#include "framework/audio/Audio.h"
#include "framework/audio/AudioTrack.h"
#include "framework/kavu/player/KavuPlayer.h"
#include "framework/utils/Random.h"
#include "game/town/buildings/Building.h"
#include "game/town/buildings/BuildingData.h"
#include "game/town/graph/GraphNode.h"
#include "game/town/graph/GraphVert.h"
#include "platform/display/MeshBatch.h"

#include <algorithm>
#include <cmath>

// The clip pointer shares ownership of the whole building data, so the data lives at least as long
// as this part does.
BuildingDoors::BuildingDoors(const std::shared_ptr<BuildingData>& data, Building& building)
    : _building(building),
      _clip(data->doorsData ? std::shared_ptr<KavuClip>(data, data->doorsData) : nullptr) {}

BuildingDoors::~BuildingDoors() {
    unload();
}

// Node order matters: nodes 3 and 7 give door_3_7, not door_7_3. A missing node counts as 0.
std::string BuildingDoors::doorName(const GraphVert& vert) {
    return "door_" + std::to_string(vert.node1 ? vert.node1->nodeID : 0) + "_" +
           std::to_string(vert.node2 ? vert.node2->nodeID : 0);
}

void BuildingDoors::load() {
    unload();
    if (!_clip) return;
    _player = std::make_unique<KavuPlayer>(_clip, _building.atlasNameDoors, "d");
    _player->stopAll();
    if (auto names = _player->getChildrenNames(""))
        for (const std::string& name : *names)
            _player->setVisible(false, name);
    _player->render();
}

void BuildingDoors::unload() {
    if (!_player) return;
    if (_player->graphic) _player->graphic->removeFromParent();
    _player->destroy();
    _player.reset();
    // Forgetting the open doors makes the next update after a reload open the occupied ones
    // afresh. Their positions are kept.
    _states.clear();
}

gw::DisplayObject* BuildingDoors::layer(BuildingLayer slot) const {
    return slot == BuildingLayer::DOORS && _player ? _player->graphic : nullptr;
}

void BuildingDoors::update() {
    if (!_player) return;
    _player->render();
    _occupied.clear();
    _building.occupiedEdges(_occupied);
    for (const GraphVert* vert : _occupied) {
        if (!vert || vert->type != GraphVert::DOOR) continue;
        std::string door = doorName(*vert);
        if (!_states.count(door)) open(door);
        _states[door] = 1;
    }
    // Marks found above drop from 1 to 2 here, so a door still at 2 was not found this time and
    // closes. A door left empty therefore closes in the very first update without anyone on it.
    for (auto it = _states.begin(); it != _states.end();) {
        if (it->second == 1) {
            it->second = 2;
            ++it;
        } else {
            // The name is copied because erasing the entry destroys the key.
            std::string door = it->first;
            it = _states.erase(it);
            close(door);
        }
    }
}

void BuildingDoors::open(const std::string& door) {
    _player->setVisible(true, door);
    if (!_positions.count(door))
        if (const gw::Matrix* m = _player->getStateMatrix(door)) _positions[door] = {m->tx, m->ty};
    int f = _player->getCurrentFrame(door);
    if (f == FRAME_OPEN) {
        // A door that has just begun to close from its open frame stays open for whoever stepped in.
        _player->gotoAndStop(FRAME_OPEN, door);
        _player->addFrameListener(nullptr, FRAME_CLOSED, door);
    } else {
        // A closing door turns back at the mirrored frame: caught at 20, it opens on from 10.
        _player->gotoAndPlay(f < FRAME_OPEN ? f : FRAME_CLOSED - f, door);
        _player->addFrameListener(
            [this](const std::string& path) {
                _player->addFrameListener(nullptr, FRAME_OPEN, path);
                _player->gotoAndStop(FRAME_OPEN, path);
            },
            FRAME_OPEN, door);
        _player->addFrameListener(nullptr, FRAME_CLOSED, door);
    }
    playSound(door, true);
}

void BuildingDoors::close(const std::string& door) {
    // Mirrored the same way: a door only opened as far as frame 10 closes from 20, a fully open
    // one from 15.
    _player->gotoAndPlay(FRAME_CLOSED - _player->getCurrentFrame(door), door);
    _player->addFrameListener(
        [this](const std::string& path) {
            _player->addFrameListener(nullptr, FRAME_CLOSED, path);
            _player->gotoAndStop(1, path);
            _player->setVisible(false, path);
        },
        FRAME_CLOSED, door);
    _player->addFrameListener(nullptr, FRAME_OPEN, door);
    playSound(door, false);
}

void BuildingDoors::playSound(const std::string& door, bool opening) {
    int n = 1 + Random::below(3);
    auto own = doorSoundLookup.find(door);
    const std::string& kind = own != doorSoundLookup.end() ? own->second : doorSoundDefault;
    if (kind.empty() || !Audio::sfx) return;
    gw::Point at = _positions.count(door) ? _positions[door] : gw::Point{};
    gw::Point ghost = _building.listenerPosition();
    double dist = std::hypot(at.x - ghost.x, at.y - ghost.y);
    // Full volume within 50 units, then falling with distance: 0.5 at 100. The sound is fully to
    // one side from 500 units across.
    double volume = dist > 0 ? std::clamp(50 / dist, 0.0, 1.0) : 1.0;
    double pan = std::clamp((at.x - ghost.x) / 500, -1.0, 1.0);
    Audio::sfx->playShortAudioFile(
        "sfx/doors/" + kind + (opening ? "Open" : "Close") + std::to_string(n) + ".mp3", volume, 0, pan);
}
