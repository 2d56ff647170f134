#pragma once

#include "content/buildings/BuildingLayout.h"
#include "platform/vector/MovieClip.h"

#include <memory>

namespace gw::content {

// The drawn layers of one building, in building coordinates, made from its layout and theme.
struct BuildingArt {
    std::shared_ptr<vector::MovieClip> roomsBG2, roomsBG, rooms, specials, doors, foreground, walls;
};

BuildingArt drawBuilding(const BuildingLayout& layout);

// Frames of a door's timeline: closed at 1, open at 15, closed again at 30.
constexpr int DOOR_FRAMES = 30;

} // namespace gw::content
