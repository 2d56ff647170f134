#pragma once

#include "platform/vector/MovieClip.h"

#include <memory>
#include <string>
#include <vector>

namespace gw::content {

// The ambient animals of one building, as children of two clips named by kind ("cat1", "dog1", "rat1",
// "bat1", "fish1"...): cats and dogs with a "head" of ANIMAL_HEAD_FRAMES directions, rats with a "ratalert"
// mark, bats flapping over BAT_FRAMES, fish swimming over FISH_FRAMES and facing left. The ship's sea also
// holds the great fish "fish_zariv". Rooms are the building's room boxes; none gives no clips.
struct AnimalArt {
    std::shared_ptr<vector::MovieClip> back, front;
};
AnimalArt drawAnimals(const std::vector<gw::Rectangle>& rooms, bool atSea);
constexpr int ANIMAL_HEAD_FRAMES = 20;
constexpr int BAT_FRAMES = 36;
constexpr int FISH_FRAMES = 10;

} // namespace gw::content
