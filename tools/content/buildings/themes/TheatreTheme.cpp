/*
 * Defines the theatre look as a constant theme record: a colour set, a window kind and a room
 * hook, hangCurtains, which adds one curtain shape per room it is called for to the art's roomsBG
 * layer.
 */
#include "content/art/Palette.h"
#include "content/buildings/BuildingDrawing.h"
#include "platform/vector/Builders.h"

#include <algorithm>

namespace gw::content {
namespace {

using namespace vector;
namespace pal = palette;

// Red curtains drawn back at both sides of every big room, under a pelmet.
void hangCurtains(BuildingArt& art, const ThemedRoom& room, const BuildingTheme&) {
    const Rectangle& box = room.room.box;
    auto curtain = shape();
    // A quarter of the width caps each curtain in narrow rooms, so the pair never covers more than
    // half: 400 wide gives 100 each, and from 640 up each stays at 160.
    double cw = std::min(160.0, box.width * 0.25);
    for (int side : {0, 1}) {
        double x0 = side ? box.width - cw : 0;
        // The outer edge hangs straight while the inner one curves in to 80% of the width at the
        // hem, 40 above the box's bottom.
        curtain->path()
            .moveTo(x0, 0)
            .lineTo(x0 + cw, 0)
            .quadTo(x0 + (side ? 0 : cw), box.height * 0.5, x0 + (side ? cw * 0.2 : cw * 0.8),
                    box.height - 40)
            .lineTo(x0 + (side ? cw : 0), box.height - 40)
            .close()
            .fill(0x7a2048)
            .stroke(pal::OUTLINE, 2.5);
    }
    // Drawn after the curtains so that it covers their top edges.
    curtain->rect(0, 0, box.width, 24).fill(0x8a2a50).stroke(pal::OUTLINE, 2);
    // The shape uses room-local coordinates, so the box's corner is applied only here.
    art.roomsBG->add(curtain, "curtain" + room.id).at(box.x, box.y);
}

} // namespace

const BuildingTheme THEATRE_THEME = {
    .name = "theatre",
    .colours = {.facade = 0x30183a,
                .facadeTrim = 0x8a4a7a,
                .wall = 0x3e1e46,
                .wallPattern = 0x4c2656,
                .floor = 0x5a4030,
                .floorEdge = 0x3a2a20,
                .furniture = 0x6a2a40,
                .furnitureDark = 0x44182a,
                .accent = 0xd4a040,
                .glow = 0xffd890},
    .window = WindowKind::Arched,
    .decorateRoom = hangCurtains,
};

} // namespace gw::content
