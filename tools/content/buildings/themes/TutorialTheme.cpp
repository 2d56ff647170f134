#include "content/buildings/BuildingTheme.h"

namespace gw::content {

// The tutorial's one room: the clock tower's night colours, standing on the street.
const BuildingTheme TUTORIAL_THEME = {
    .name = "tutorial",
    .colours = {.facade = 0x241f48,
                .facadeTrim = 0x6a5aa0,
                .wall = 0x2e2858,
                .wallPattern = 0x3a3268,
                .floor = 0x4e4034,
                .floorEdge = 0x32281e,
                .furniture = 0x7a6a58,
                .furnitureDark = 0x4e4438,
                .accent = 0xc9a95a,
                .glow = 0xfff0b0},
    .plinth = false,
};

} // namespace gw::content
