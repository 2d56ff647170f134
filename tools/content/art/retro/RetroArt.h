#pragma once

#include "content/atlas/AtlasPacker.h"
#include "platform/display/RgbaImage.h"

#include <memory>
#include <vector>

// The retro mansion's own pictures outside the building: its night sky and ground.
namespace gw::content::retro {

constexpr int SKY_WIDTH = 1800, SKY_HEIGHT = 1152, GROUND_WIDTH = 2000, GROUND_HEIGHT = 420;
// The ground picture's foot takes the colour the level continues the earth in below it.
constexpr uint32_t EARTH = 0x0b1030;

// "sky": a starry night over a moor of low hills, with a blocky moon; opaque to its edges.
RgbaImage skyImage();
// "ground": the grass and the garden path the mansion stands on, its foot in EARTH.
RgbaImage groundImage();

// The mode's sky, ground and signs atlas, "town/retroskygroundsigns/retroskygroundsigns": "sky", "ground",
// the shared scare vignette's "vig0" and the gate sign "sig0".
std::vector<AssetFile> skyGroundSignsFiles(int threads);

} // namespace gw::content::retro

namespace gw::vector {
class DisplayObject;
class MovieClip;
} // namespace gw::vector

namespace gw::content::retro {

// The mansion on its hill at night, as the start page and the ending show it: about 1000 by 600 around the
// origin, its front door at (0, 150) and the ground below y 170.
std::shared_ptr<vector::DisplayObject> mansionNight();

// The ending film of a completed retro game (root RETRO_ENDING_FRAMES frames, not looping): the mansion, the
// people scared in "scared.scared1" and "scared2", those who jumped in "jumper.jumped1" and "jumped2", and
// from frame RETRO_GHOSTS_FRAME the ghosts "ghost1" to "ghost5" rising from its roof.
std::shared_ptr<vector::MovieClip> endingFilm();
constexpr int ENDING_FRAMES = 180;
constexpr int GHOSTS_FRAME = 132;

} // namespace gw::content::retro
