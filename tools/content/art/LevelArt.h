#pragma once

#include "content/art/HauntableCatalogue.h"
#include "content/atlas/AtlasPacker.h"
#include "platform/vector/MovieClip.h"
#include "platform/vector/Shape.h"

#include <functional>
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
// That one picture: a dark edge around a clear middle, 640 by 360, which every mode's sky, ground and signs
// atlas holds as "vig0".
std::shared_ptr<vector::Shape> vignettePicture();

// What one mode's HUD shows beside what every HUD has.
struct HudMode {
    std::string name;        // the clip "town/hud<name>/hud<name>"
    int firstKind, lastKind; // the mode's hauntable kinds: the action slot's pictures and the power names
    std::vector<int> ghosts; // the ghost types whose faces the action slot shows
    bool winter;             // snow on the strips and lights along the top
    std::function<std::shared_ptr<vector::DisplayObject>(int type)> face; // a ghost's face, about 44 wide
    // What every picture of the HUD goes through once drawn; none keeps them as drawn.
    void (*look)(RgbaImage&) = nullptr;
    // What the building display shows on each of its HUD_BUILDING_FRAMES frames; empty for the buildings'
    // own names. The train's first four are its cars.
    std::vector<std::string> places = {};
};
const HudMode& murkholmHud();
const HudMode& holidaysHud();
const HudMode& retroHud();
const HudMode& trainHud();

// A mode's HUD, with every element the HUD drives: the people counters, each on the top strip's frame of its
// mode, the bells of the found ghosts, the strip with the ghost's marker, the side arrows, the building's
// name, the atmosphere bar and level, the action slot with the pictures of the mode's kinds (one frame per
// kind id) and its ghosts' faces (the ghost's type, plus HUD_NEAR_GHOST near another ghost), the pause button
// and three power slots whose names carry a frame label for every power of the mode's kinds.
std::shared_ptr<vector::MovieClip> hudClip(const HudMode& mode, const std::vector<HauntableKindSpec>& kinds);

// The frames of the HUD's counters and slots.
constexpr int HUD_PEOPLE_FRAMES = 61; // counts 0 to 60
constexpr int HUD_BELL_FRAMES = 10;
constexpr int HUD_FLASH_FRAMES = 8;
constexpr int HUD_ARROW_FRAMES = 10;
constexpr int HUD_BUILDING_FRAMES = 8;
constexpr int HUD_ATMOSPHERE_FRAMES = 8;
constexpr int HUD_NEAR_GHOST = 20;
constexpr int HUD_POWER_FRAMES = 5;
constexpr int HUD_ALERT_FRAMES = 10;
// Where the bar and the power slots start, and how long the bar is: a power of level l sits l% along it.
constexpr double HUD_BAR_LEFT = -490;
constexpr double HUD_BAR_LENGTH = 893;

} // namespace gw::content
