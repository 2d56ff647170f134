/*
 * Builds the mansion from two hooks. The facade hook puts the roof and the brick courses behind
 * the rooms, and the room hook picks a wall treatment by the room's style and gathers it in one
 * shape in the room's own frame, which is moved to the room's corner at the end. Shelves, pans and
 * pictures first ask whether a lift or a flight takes their stretch of wall; the papers, tiles,
 * stones and beams do not. Finished pictures pass through the look function in the theme row.
 */
#include "content/art/Palette.h"
#include "content/art/retro/RetroLook.h"
#include "content/buildings/BuildingDrawing.h"
#include "platform/vector/Builders.h"

#include <algorithm>
#include <cmath>

// The retro mode's mansion: a tall gabled house of dark brick, its rooms papered and panelled, drawn as
// usual and then coarsened into the mode's blocks of flat colour.

namespace gw::content {
namespace {

using namespace vector;
namespace pal = palette;

// bookshelf picks from BOOKS modulo 4, so the number of colours here and that 4 must change
// together.
constexpr uint32_t BRICK = 0x5a3424, MORTAR = 0x2b2348, SLATE = 0x2b2348,
                   BOOKS[] = {0xa8283c, 0x2f5f9a, 0x3a6a3e, 0xe0a83c};

// The steep roof over the top floor with its gables and chimneys, and the brick coursing of the walls.
void mansionFacade(BuildingArt& art, const Rectangle& whole, const BuildingTheme& theme) {
    const BuildingColours& t = theme.colours;
    auto roof = shape();
    const double eave = whole.y - 10, peak = eave - 330;
    roof->polygon({{whole.x - 80, eave},
                   {whole.x + 360, peak},
                   {whole.right() - 360, peak},
                   {whole.right() + 80, eave}})
        .fill(SLATE)
        .stroke(pal::OUTLINE, 4);
    for (double y = eave - 40; y > peak; y -= 40) {
        // The roof's side runs 440 inwards (from 80 outside the wall to 360 inside) while it rises
        // 330. At 40 above the eave the inset is 40 * 440 / 330 - 80, about -27, so the course
        // still starts outside the wall.
        const double inset = (eave - y) * 440 / 330 - 80;
        roof->path().moveTo(whole.x + inset, y).lineTo(whole.right() - inset, y).stroke(t.facadeTrim, 4);
    }
    // The gables are added after the roof and its courses, so they hide the lines behind them.
    for (double gx : {whole.x + whole.width * 0.25, whole.x + whole.width * 0.75}) {
        roof->polygon({{gx - 120, eave}, {gx, eave - 200}, {gx + 120, eave}})
            .fill(t.facade)
            .stroke(pal::OUTLINE, 4);
        roof->rect(gx - 30, eave - 120, 60, 80).fill(t.glow).stroke(pal::OUTLINE, 4);
        roof->path().moveTo(gx, eave - 120).lineTo(gx, eave - 40).stroke(pal::OUTLINE, 4);
    }
    for (double cx : {whole.x + 200, whole.right() - 240}) {
        roof->rect(cx, peak - 90, 70, 150).fill(BRICK).stroke(pal::OUTLINE, 4);
        roof->rect(cx - 10, peak - 100, 90, 20).fill(t.facadeTrim).stroke(pal::OUTLINE, 3);
    }
    art.roomsBG2->add(roof, "roof");
    auto bricks = shape();
    for (double y = whole.y; y < whole.bottom() + 24; y += 24)
        bricks->path().moveTo(whole.x - 24, y).lineTo(whole.right() + 24, y).stroke(MORTAR, 3);
    art.roomsBG2->add(bricks, "bricks");
}

// A shelf of books across a stretch of wall, `rows` shelves high from `top`.
void bookshelf(Shape& s, double x, double top, double w, int rows, int seed) {
    s.rect(x, top, w, rows * 44 + 8).fill(0x5a3424).stroke(pal::OUTLINE, 3);
    for (int r = 0; r < rows; ++r) {
        const double y = top + 6 + r * 44;
        // Spacing, height and colour come from the position and the seed, so a layout draws the
        // same books every time. With x = 20, seed = 20 and r = 0 the first book is at 26: it is
        // 31 tall, starts 5 lower, takes colour (2 + 0 + 20) % 4 = 2, and the next stands 14
        // further on. The top offset is taken off the height, so the feet meet the board at y +
        // 36.
        for (double bx = x + 6; bx < x + w - 14; bx += 12 + (int(bx + seed) % 3) * 2)
            s.rect(bx, y + (int(bx) % 7), 10, 36 - (int(bx) % 7)).fill(BOOKS[(int(bx) / 12 + r + seed) % 4]);
        s.rect(x, y + 36, w, 6).fill(0xa06838);
    }
}

// Each room's back wall by its use: shelves of books, kitchen tiles and pans, bedroom paper, cellar stone and
// the attic's beams and cobwebs. Drawn in the stretches no flight of stairs takes.
void mansionRoom(BuildingArt& art, const ThemedRoom& room, const BuildingTheme& theme) {
    const BuildingColours& t = theme.colours;
    const Rectangle& b = room.room.box;
    const std::string& style = room.room.style;
    auto s = shape();
    auto free = [&](double x0, double x1) {
        // Spans that only touch do not count as overlapping, so a piece may start right where a
        // flight ends.
        return std::none_of(room.taken.begin(), room.taken.end(), [&](const std::pair<double, double>& span) {
            return x1 > span.first && x0 < span.second;
        });
    };
    if (style == "library") {
        for (double x = 20; x + 150 < b.width; x += 230)
            if (free(x, x + 150)) bookshelf(*s, x, 40, 150, 4, int(x));
    } else if (style == "kitchen") {
        for (double y = 30; y < b.height * 0.6; y += 28)
            for (double x = 0; x < b.width; x += 28)
                s->rect(x + 2, y + 2, 24, 24)
                    .fill(((int(x / 28) + int(y / 28)) % 2) ? 0xd8f4f8 : 0x74b4e8, 0.35);
        for (double x = 40; x + 40 < b.width; x += 160)
            if (free(x - 30, x + 30)) {
                s->rect(x - 40, 60, 80, 8).fill(0xa06838).stroke(pal::OUTLINE, 2);
                s->circle(x - 18, 90, 14).fill(0x8c8c9c).stroke(pal::OUTLINE, 2);
                s->circle(x + 18, 90, 10).fill(0xa8283c).stroke(pal::OUTLINE, 2);
            }
    } else if (style == "bedroom" || style == "gallery" || style == "hall") {
        const uint32_t paper = style == "bedroom" ? 0x8a6cc8 : 0xa8283c;
        for (double x = 24; x < b.width; x += 48)
            for (double y = 30; y < b.height - 60; y += 48)
                s->rect(x - 5, y - 5, 10, 10).fill(paper, 0.45);
        s->rect(0, b.height - 90, b.width, 10).fill(t.facadeTrim).stroke(pal::OUTLINE, 2);
        if (style != "bedroom")
            for (double x = 60; x + 60 < b.width; x += 300)
                if (free(x, x + 60))
                    art.roomsBG
                        ->add(frame(60, 80, 0x3a6a3e, t), "picture" + room.id + "_" + std::to_string(int(x)))
                        .at(b.x + x, b.y + 60);
    } else if (style == "cellar") {
        // Odd courses start 40 in, half a stone, so the upright joints of neighbouring courses do
        // not line up.
        for (double y = 0; y < b.height; y += 40)
            for (double x = (int(y / 40) % 2) * 40; x < b.width; x += 80)
                s->rect(x + 3, y + 3, 74, 34).fill(0x4d3f7a, 0.55).stroke(pal::OUTLINE, 2);
    } else if (style == "attic") {
        for (double x = 60; x < b.width; x += 200) {
            s->rect(x, 0, 24, b.height - 20).fill(0x5a3424).stroke(pal::OUTLINE, 3);
            s->path().moveTo(x + 24, 30).lineTo(x + 110, 0).stroke(0x5a3424, 14);
        }
        for (double x : {0.0, b.width}) {
            // Mirrors the web for the right-hand corner, so the strands run into the room from
            // both sides, the third from 60 down the wall to 150 along the ceiling.
            const double d = x == 0 ? 1 : -1;
            for (int k = 1; k <= 3; ++k)
                s->path()
                    .moveTo(x, 20 * k)
                    .quadTo(x + d * 30 * k, 30 * k, x + d * 50 * k, 0)
                    .stroke(0xd8f4f8, 1.5, 0.6);
        }
    }
    // Added whatever the style, so a room whose style matches no branch gets an empty shape.
    art.roomsBG->add(s, "decor" + room.id).at(b.x, b.y);
}

} // namespace

const BuildingTheme MANSION_THEME = {
    .name = "mansion",
    .colours = {.facade = 0x4a2a22,
                .facadeTrim = 0x8c8c9c,
                .wall = 0x2b2348,
                .wallPattern = 0x4d3f7a,
                .floor = 0x5a3424,
                .floorEdge = 0x2b1a14,
                .furniture = 0xa06838,
                .furnitureDark = 0x5a3424,
                .accent = 0xe0a83c,
                .glow = 0xf8e070},
    .window = WindowKind::Arched,
    .plinth = false,
    .decorateFacade = mansionFacade,
    .decorateRoom = mansionRoom,
    .look = retro::retroLook,
};

} // namespace gw::content
