#pragma once

#include "content/buildings/BuildingLayout.h"
#include "game/town/buildings/BuildingData.h"
#include "platform/bytes/AmfValue.h"

#include <memory>
#include <string>
#include <vector>

class KavuClip;

namespace gw::content {

// The converted clips of a building's layers; any may be absent.
struct BuildingClips {
    std::shared_ptr<KavuClip> roomsBG2, roomsBG, rooms, specials, animalsFront, animalsBack, doors,
        foreground, walls;
};

// A building data record with every derived field, and what keeps its records alive.
struct CompiledBuilding {
    std::shared_ptr<AmfHeap> heap = std::make_shared<AmfHeap>();
    std::vector<std::shared_ptr<KavuClip>> clips;
    BuildingData data;
};

// How far beyond the camera bounds an exit must reach: people are taken out 100 past the sides.
constexpr double EXIT_REACH = 100;
// How near a floor or door edge a window must be for a freaked person to find it.
constexpr double WINDOW_REACH = 80;

// Builds the record of a layout: lengths, room ids, edge lists and lookups, the physics groups of rooms,
// walls and hauntable placements. Throws LayoutError for whatever would break play.
CompiledBuilding compileBuilding(const BuildingLayout& layout, const BuildingClips& clips);

// The checks of a finished record (also run over every shipped file): throws LayoutError naming `file` and
// the element at fault.
void checkBuilding(const BuildingData& data, const Rectangle& camBounds, const std::string& file);

// The file's bytes of a compiled building.
std::vector<uint8_t> buildingFile(const CompiledBuilding& building);

} // namespace gw::content
