/*
 * Draws the clock tower's own pieces: a still face placed at the top of the building among the
 * pieces behind the rooms, and gears in the foreground that turn between two keyed poses. Both
 * functions are reached through the theme row at the end, from which they also take their accent
 * colour.
 */
#include "content/art/Palette.h"
#include "content/buildings/BuildingDrawing.h"
#include "platform/vector/Builders.h"

#include <algorithm>
#include <cmath>

namespace gw::content {
namespace {

using namespace vector;
namespace pal = palette;

// The great face above the tower's top room.
void clockFace(BuildingArt& art, const Rectangle& whole, const BuildingTheme& theme) {
    auto face = shape();
    face->circle(0, 0, 150).fill(pal::MOON, 0.92).stroke(pal::OUTLINE, 4);
    face->circle(0, 0, 136).stroke(theme.colours.accent, 5);
    for (int i = 0; i < 12; ++i) {
        // Angles run clockwise from twelve, with y growing downwards: i = 3 gives a quarter turn
        // and a tick from (112, 0) to (128, 0), at three o'clock.
        double a = i * M_PI / 6;
        face->path()
            .moveTo(std::sin(a) * 112, -std::cos(a) * 112)
            .lineTo(std::sin(a) * 128, -std::cos(a) * 128)
            .stroke(pal::OUTLINE, 5);
    }
    face->path().moveTo(0, 0).lineTo(0, -100).stroke(pal::OUTLINE, 7);
    face->path().moveTo(0, 0).lineTo(70, 20).stroke(pal::OUTLINE, 6);
    art.roomsBG2->add(face, "clockFace").at(whole.x + whole.width * 0.5, whole.y - 10);
}

// The tower's great gears turn in front of its shafts.
void turningGears(BuildingArt& art, const BuildingLayout& layout, const Rectangle&,
                  const BuildingTheme& theme) {
    // Counts only the rooms that get a gear, so the names run turn0, turn1 and neighbours in that
    // count turn opposite ways.
    int k = 0;
    for (const auto& r : layout.rooms) {
        if (r.box.height < 200) continue;
        // A fifth of the room's height, from 40 at the minimum of 200 to 70 from 350 up.
        double gr = std::min(70.0, r.box.height * 0.2);
        double turn = k % 2 ? -90 : 90;
        art.foreground->add(gear(gr, 10, theme.colours.accent), "turn" + std::to_string(k))
            .at(r.box.x + r.box.width - 30, r.box.y + 40)
            .tweenTo(120)
            .at(r.box.x + r.box.width - 30, r.box.y + 40)
            .rotate(turn);
        ++k;
    }
}

} // namespace

const BuildingTheme CLOCK_THEME = {
    .name = "clock",
    .colours = {.facade = 0x241f48,
                .facadeTrim = 0x6a5aa0,
                .wall = 0x2a2450,
                .wallPattern = 0x352e62,
                .floor = 0x4a3c30,
                .floorEdge = 0x30261e,
                .furniture = 0x8a7440,
                .furnitureDark = 0x5a4a2a,
                .accent = 0xd0b060,
                .glow = 0xfff0b0},
    .window = WindowKind::Arched,
    .gearsInEveryRoom = true,
    .decorateFacade = clockFace,
    .decorateFront = turningGears,
};

} // namespace gw::content
