#pragma once

#include "platform/vector/MovieClip.h"
#include "platform/vector/Shape.h"

#include <memory>

// The night train's scenery: the sky and the ground that scroll past its cars.
namespace gw::content {

// The sky film the train screen draws behind the cars at 2.22222223 times its size, about the middle of the
// view: the night with its moon, and the hills, woods and farms on the horizon sliding by in the child
// "scroll", whose TRAIN_SKY_SCROLL_FRAMES frames the screen plays at 240 a second (one stretch of
// TRAIN_SKY_PERIOD units of the film each time round).
std::shared_ptr<vector::MovieClip> trainSkyClip();
constexpr int TRAIN_SKY_SCROLL_FRAMES = 1440;
constexpr double TRAIN_SKY_PERIOD = 480;

// The ground film drawn at twice its size from the building's ground line, in front of the cars: clear down
// to the rails, whose top lies TRAIN_RAIL_TOP units of the building below the floor (the cars' wheels stand
// on it), then the sleepers, ballast and embankment that race by in the child "scroll", whose
// TRAIN_GROUND_SCROLL_FRAMES frames the screen plays at 60 a second.
std::shared_ptr<vector::MovieClip> trainGroundClip();
constexpr int TRAIN_GROUND_SCROLL_FRAMES = 16;
constexpr double TRAIN_GROUND_PERIOD = 64;
constexpr double TRAIN_RAIL_TOP = 78;

// The station's name board, the one picture of the train's signs.
std::shared_ptr<vector::Shape> trainStationBoard();

} // namespace gw::content
