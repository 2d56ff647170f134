/*
 * Gives the museum its colours and arched windows, and hangs a pair of framed paintings in rooms
 * that are both wide and unfurnished.
 */
#include "content/art/Palette.h"
#include "content/buildings/BuildingDrawing.h"
#include "platform/vector/Builders.h"

namespace gw::content {
namespace {

using namespace vector;

// Big empty halls hang two paintings.
void hangPaintings(BuildingArt& art, const ThemedRoom& room, const BuildingTheme& theme) {
    const Rectangle& box = room.room.box;
    // A room exactly 500 wide gets none.
    if (box.width <= 500 || room.furnished) return;
    // k picks colour and place: in a room 600 wide the paintings go at 72 and 450, both a quarter
    // of the way down.
    for (int k : {0, 1})
        art.roomsBG
            ->add(frame(110, 80, k ? 0x6a4a7a : 0x3a5a6a, theme.colours),
                  "painting" + room.id + "_" + std::to_string(k))
            .at(box.x + box.width * (k ? 0.75 : 0.12), box.y + box.height * 0.25);
}

} // namespace

const BuildingTheme MUSEUM_THEME = {
    .name = "museum",
    .colours = {.facade = 0x2c2a58,
                .facadeTrim = 0x6f6aa8,
                .wall = 0x3b3566,
                .wallPattern = 0x463f78,
                .floor = 0x5a4a3a,
                .floorEdge = 0x3a2e26,
                .furniture = 0x7a6c5c,
                .furnitureDark = 0x4e4438,
                .accent = 0xc9a95a,
                .glow = 0xffe2a0},
    .window = WindowKind::Arched,
    .decorateRoom = hangPaintings,
};

} // namespace gw::content
