#pragma once

#include "content/art/HauntableCatalogue.h"
#include "content/atlas/AtlasPacker.h"
#include "platform/vector/MovieClip.h"

#include <memory>
#include <string>
#include <vector>

namespace gw::content {

// The iris mask's two pictures: "box", plain black, and "corner", one quarter of the black field around a
// hole of radius 480 whose centre lies 5 units inside its top-left corner.
std::vector<AtlasImage> irisImages();
constexpr double IRIS_CORNER_RADIUS = 480;
constexpr double IRIS_OVERLAP = 5;

// The scare vignette: the screen's edges close in dark and let go again over VIGNETTE_FRAMES frames, drawn
// with the one picture "vig0" of the sky, ground and signs atlas.
std::shared_ptr<vector::MovieClip> vignetteClip();
constexpr int VIGNETTE_FRAMES = 48;

// The main town's HUD, with every element the HUD drives: the people counters, the bells of the found ghosts,
// the town strip with the ghost's marker, the side arrows, the building's name, the atmosphere bar and level,
// the action slot with the hauntables' pictures and the ghosts' faces, the pause button and three power slots
// whose names carry a frame label for every power of the catalogue.
std::shared_ptr<vector::MovieClip> hudMurkholmClip(const std::vector<HauntableKindSpec>& kinds);

// The frames of the HUD's counters and slots.
constexpr int HUD_PEOPLE_FRAMES = 61; // counts 0 to 60
constexpr int HUD_BELL_FRAMES = 10;
constexpr int HUD_FLASH_FRAMES = 8;
constexpr int HUD_ARROW_FRAMES = 10;
constexpr int HUD_BUILDING_FRAMES = 8;
constexpr int HUD_ATMOSPHERE_FRAMES = 8;
constexpr int HUD_GHOST_FACE_FRAMES = 35; // 1 to 15, and 21 to 35 near another ghost
constexpr int HUD_POWER_FRAMES = 5;
constexpr int HUD_ALERT_FRAMES = 10;
// Where the bar and the power slots start, and how long the bar is: a power of level l sits l% along it.
constexpr double HUD_BAR_LEFT = -490;
constexpr double HUD_BAR_LENGTH = 893;

} // namespace gw::content
