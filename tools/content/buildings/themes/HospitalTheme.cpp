/*
 * Gives the hospital its colours and tiled walls, and hangs a cross of plain rectangles on the
 * back wall of each room its room hook is called for.
 */
#include "content/art/Palette.h"
#include "content/buildings/BuildingDrawing.h"
#include "platform/vector/Builders.h"

namespace gw::content {
namespace {

using namespace vector;
namespace pal = palette;

// Every big ward has its red cross up in a corner.
void hangCross(BuildingArt& art, const ThemedRoom& room, const BuildingTheme& theme) {
    auto cross = shape();
    cross->rect(-8, -24, 16, 48).fill(theme.colours.accent).stroke(pal::OUTLINE, 2);
    // Painted after the upright, the crossbar covers the upright's outline where the two meet, so
    // no lines cut through the middle.
    cross->rect(-24, -8, 48, 16).fill(theme.colours.accent);
    cross->rect(-8, -8, 16, 16).fill(theme.colours.accent);
    // The arms reach 24, which leaves 36 to the room's left and top edges.
    art.roomsBG->add(cross, "cross" + room.id).at(room.room.box.x + 60, room.room.box.y + 60);
}

} // namespace

const BuildingTheme HOSPITAL_THEME = {
    .name = "hospital",
    .colours = {.facade = 0x233a58,
                .facadeTrim = 0x6d8fb8,
                .wall = 0x2f4a66,
                .wallPattern = 0x3b5a7a,
                .floor = 0x4a5560,
                .floorEdge = 0x30383f,
                .furniture = 0x9aa4c0,
                .furnitureDark = 0x5e6680,
                .accent = 0xb04a5e,
                .glow = 0xd8f0ff},
    .wallMarks = WallMarks::Tiles,
    .decorateRoom = hangCross,
};

} // namespace gw::content
