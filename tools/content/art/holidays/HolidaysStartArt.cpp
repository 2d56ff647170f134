#include "content/art/ShellArt.h"

#include "content/art/Ghosts.h"
#include "content/art/Palette.h"
#include "content/art/holidays/HolidaysArt.h"
#include "game/town/ghosts/GhostRoster.h"
#include "platform/vector/Builders.h"

#include <cmath>

// The holiday store's start page: Plenk's department store on a snowy night, its two display windows the
// play and how-to-play buttons, the blizzard blowing behind it.
namespace gw::content {

using namespace vector;
namespace pal = palette;
using namespace shell;

namespace {

constexpr uint32_t BRICK = 0x6a3440, BRICK_DARK = 0x4a2430, STONE = 0x8a7a90, SIGN = 0x1f4a3a;
constexpr uint32_t WOOD = 0x3a2418, WARM = 0xffe2a0, AMBER = 0xf0a050, RED = 0xb02a36;
const uint32_t BULBS[] = {0xff5a5a, 0x7fff8a, pal::GOLD, 0x7fd8ff, 0xff9af0};

// The backdrop "srt0": shown three times its size from (-1000, -1000), so the screen's centre falls at
// (333, 333) of it and the moon at the top right of the design area.
constexpr int BACKDROP_W = 720, BACKDROP_H = 640;

// Lights strung from a to b, sagging by `sag`.
void addLights(Shape& s, Point a, Point b, double sag, int bulbs) {
    const Point c{(a.x + b.x) / 2, std::max(a.y, b.y) + sag};
    s.path().moveTo(a.x, a.y).quadTo(c.x, c.y, b.x, b.y).stroke(pal::OUTLINE, 1.5);
    for (int i = 1; i <= bulbs; ++i) {
        const double t = i / (bulbs + 1.0);
        const double x = (1 - t) * (1 - t) * a.x + 2 * t * (1 - t) * c.x + t * t * b.x;
        const double y = (1 - t) * (1 - t) * a.y + 2 * t * (1 - t) * c.y + t * t * b.y + 4;
        const uint32_t col = BULBS[i % 5];
        s.circle(x, y, 10).fill(Paint::radial(x, y, 10, {{0, col, 0.55}, {1, col, 0}}));
        s.roundRect(x - 2.5, y - 3, 5, 8, 2.5).fill(col).stroke(pal::OUTLINE, 1);
    }
}

// A small house beside the store: its wall, a snowy roof, lit windows and a wreath on its door.
void addHouse(Shape& s, double x0, double x1, double top, uint32_t wall) {
    const double ground = 150;
    s.rect(x0, top, x1 - x0, ground - top).fill(wall).stroke(pal::OUTLINE, 3);
    s.polygon({{x0 - 14, top + 2}, {(x0 + x1) / 2, top - 70}, {x1 + 14, top + 2}})
        .fill(0x2a2238)
        .stroke(pal::OUTLINE, 3);
    s.path()
        .moveTo(x0 - 16, top + 3)
        .lineTo((x0 + x1) / 2, top - 74)
        .lineTo(x1 + 16, top + 3)
        .lineTo(x1 + 4, top + 8)
        .lineTo((x0 + x1) / 2, top - 58)
        .lineTo(x0 - 4, top + 8)
        .close()
        .fill(0xf4f6ff)
        .stroke(pal::OUTLINE, 2);
    for (double wx = x0 + 24; wx + 44 < x1; wx += 76)
        for (double wy = top + 26; wy + 60 < ground - 70; wy += 84) {
            s.rect(wx, wy, 44, 52)
                .fill(Paint::linear(0, wy, 0, wy + 52, {{0, WARM}, {1, AMBER}}))
                .stroke(pal::OUTLINE, 2.5);
            s.path()
                .moveTo(wx + 22, wy)
                .lineTo(wx + 22, wy + 52)
                .moveTo(wx, wy + 26)
                .lineTo(wx + 44, wy + 26)
                .stroke(WOOD, 3);
            addSnowCap(s, wx - 4, wx + 48, wy + 52, 5);
        }
    const double dx = (x0 + x1) / 2 - 22;
    s.roundRect(dx, ground - 86, 44, 86, 6).fill(0x5a2a2a).stroke(pal::OUTLINE, 2.5);
    s.circle(dx + 22, ground - 62, 13).fill(Paint::none()).stroke(0x2e6a4a, 7);
    s.circle(dx + 22, ground - 49, 3).fill(RED).stroke(pal::OUTLINE, 1);
}

// The girl ghost drifting past the store's sign, her tail curling away behind her.
std::shared_ptr<Sprite> driftingGhost() {
    auto g = sprite();
    auto tail = shape();
    tail->path()
        .moveTo(-22, 14)
        .cubicTo(-40, 60, 10, 70, -20, 120)
        .cubicTo(20, 80, 30, 50, 22, 14)
        .close()
        .fill(Paint::linear(0, 14, 0, 120, {{0, pal::GHOST, 0.95}, {1, pal::GHOST_SHADE, 0}}))
        .stroke(pal::OUTLINE, 2, 0.5);
    g->addChild(tail);
    auto head = ghostPortrait(GhostRoster::GHOST_GIRL);
    g->addChild(head);
    return g;
}

std::shared_ptr<DisplayObject> storeScene() {
    auto scene = sprite();
    auto s = shape();
    addHouse(*s, -760, -560, -110, 0x3a3050);
    addHouse(*s, -548, -352, -40, 0x44324a);
    addHouse(*s, 312, 520, -70, 0x3e3452);
    addHouse(*s, 532, 760, -140, 0x3a3050);

    // The store's front: brick between stone, a cornice with the sign standing on it.
    s->rect(-342, -192, 642, 342)
        .fill(Paint::linear(0, -192, 0, 150, {{0, BRICK}, {1, BRICK_DARK}}))
        .stroke(pal::OUTLINE, 3);
    for (double y = -176; y < 150; y += 18)
        s->path().moveTo(-340, y).lineTo(298, y).stroke(BRICK_DARK, 1.5, 0.6);
    for (double px : {-342.0, 278.0})
        s->rect(px, -192, 22, 342).fill(STONE).stroke(pal::OUTLINE, 2.5);
    s->rect(-356, -206, 670, 16).fill(STONE).stroke(pal::OUTLINE, 3);
    addSnowCap(*s, -358, 316, -206, 7);
    for (double px : {-150.0, 130.0})
        s->rect(px - 5, -220, 10, 16).fill(0x2a2238).stroke(pal::OUTLINE, 2);
    s->roundRect(-210, -260, 400, 44, 10).fill(SIGN).stroke(pal::OUTLINE, 3);
    s->roundRect(-203, -253, 386, 30, 6).stroke(pal::GOLD, 2);
    addSnowCap(*s, -212, 192, -260, 5);

    // The upper floor's windows, lit, a tree in the middle one.
    for (int i = 0; i < 5; ++i) {
        const double wx = -300 + i * 116, wy = -184;
        s->roundRect(wx, wy, 76, 40, 16)
            .fill(Paint::linear(0, wy, 0, wy + 40, {{0, WARM}, {1, AMBER}}))
            .stroke(pal::OUTLINE, 2.5);
        s->path().moveTo(wx + 38, wy).lineTo(wx + 38, wy + 40).stroke(WOOD, 3);
        if (i == 2)
            s->polygon({{wx + 38, wy + 6}, {wx + 54, wy + 36}, {wx + 22, wy + 36}})
                .fill(0x2e6a4a)
                .stroke(pal::OUTLINE, 2);
        addSnowCap(*s, wx - 4, wx + 80, wy + 40, 4);
    }

    // The striped awning over the display windows, snow on it.
    for (int i = 0; i < 13; ++i) {
        const double x0 = -346 + i * 50;
        s->path()
            .moveTo(x0, -128)
            .lineTo(x0 + 50, -128)
            .lineTo(x0 + 50, -114)
            .quadTo(x0 + 25, -104, x0, -114)
            .close()
            .fill(i % 2 ? 0xf0e6d0 : RED)
            .stroke(pal::OUTLINE, 2);
    }
    addSnowCap(*s, -348, 306, -128, 6);
    addLights(*s, {-344, -114}, {-20, -114}, 6, 10);
    addLights(*s, {-20, -114}, {304, -114}, 6, 10);

    // Left of the windows a poster and a little tree in its pot; right, the doors under a wreath.
    s->roundRect(-318, -82, 112, 92, 6).fill(0xf0e6d0).stroke(pal::OUTLINE, 2.5);
    s->polygon({{-262, 26}, {-228, 132}, {-296, 132}}).fill(0x2e6a4a).stroke(pal::OUTLINE, 2.5);
    s->rect(-274, 132, 24, 18).fill(0x7b4a2a).stroke(pal::OUTLINE, 2);
    for (int i = 0; i < 6; ++i)
        s->circle(-262 + ((i * 17) % 40) - 18, 60 + i * 12, 3.5).fill(BULBS[i % 5]).stroke(pal::OUTLINE, 1);
    s->polygon({{-262, 16}, {-257, 28}, {-267, 28}}).fill(pal::GOLD).stroke(pal::OUTLINE, 1.5);
    s->rect(164, -66, 112, 216).fill(WOOD).stroke(pal::OUTLINE, 3);
    for (double dx : {170.0, 222.0})
        s->rect(dx, -56, 48, 200)
            .fill(Paint::linear(0, -56, 0, 144, {{0, WARM}, {1, AMBER}}))
            .stroke(pal::OUTLINE, 2.5);
    s->circle(220, -80, 14).fill(Paint::none()).stroke(0x2e6a4a, 8);
    s->circle(220, -66, 4).fill(RED).stroke(pal::OUTLINE, 1.5);

    // The sill under the windows, and the street deep in snow.
    s->rect(-190, 80, 350, 14).fill(STONE).stroke(pal::OUTLINE, 2.5);
    addSnowCap(*s, -192, 162, 80, 7);
    // Deep enough for a tall window, where the page is drawn small over the far end of the backdrop.
    s->rect(-760, 150, 1520, 1850)
        .fill(Paint::linear(0, 150, 0, 600, {{0, 0xf4f6ff}, {0.3, 0xd8def4}, {1, 0xa8b0d8}}))
        .stroke(pal::OUTLINE, 3);
    for (int i = 0; i < 14; ++i) {
        const double fx = -600 + i * 90 + (i % 3) * 14, fy = 200 + (i * 37) % 120;
        s->ellipse(fx, fy, 7, 4).fill(0xb8c4e8);
        s->ellipse(fx + 16, fy + 10, 7, 4).fill(0xb8c4e8);
    }
    // A street lamp with its pool of light.
    s->circle(-455, -140, 90).fill(Paint::radial(-455, -140, 90, {{0, pal::GOLD, 0.45}, {1, pal::GOLD, 0}}));
    s->rect(-461, -130, 12, 290).fill(0x2a2238).stroke(pal::OUTLINE, 2.5);
    s->polygon({{-475, -130}, {-435, -130}, {-443, -160}, {-467, -160}}).fill(WARM).stroke(pal::OUTLINE, 2.5);
    addSnowCap(*s, -477, -433, -160, 5);
    addSnowflakes(*s, -760, -420, 1520, 560, 90, 21, 3.5, 0.9);
    scene->addChild(s);

    auto name = label("PLENK'S", 28, pal::GOLD);
    shift(*name, -10, -238);
    scene->addChild(name);
    auto poster = label("Open\nlate!", 20, RED);
    shift(*poster, -262, -36);
    scene->addChild(poster);
    auto ghost = driftingGhost();
    ghost->setMatrix(vector::Matrix::scaling(1.05, 1.05)
                         .then(vector::Matrix::rotation(-12))
                         .then(vector::Matrix::translation(-385, -205)));
    scene->addChild(ghost);
    return scene;
}

// A display window: a wooden frame round warm glass, its display, and a banner with the button's name.
std::shared_ptr<DisplayObject> windowFace(bool play, int state, double w, double h) {
    auto face = sprite();
    const double down = state == 3 ? 3 : 0;
    auto s = shape();
    s->roundRect(-w / 2, -h / 2 + down, w, h, 6).fill(WOOD).stroke(pal::OUTLINE, 3);
    const uint32_t top = state == 1 ? 0xf6cf88 : state == 2 ? 0xfff0c0 : 0xe8b060;
    const uint32_t bottom = state == 1 ? 0xd88a40 : state == 2 ? 0xf8b060 : 0xb87030;
    s->rect(-w / 2 + 9, -h / 2 + 9 + down, w - 18, h - 18)
        .fill(Paint::linear(0, -h / 2, 0, h / 2, {{0, top}, {1, bottom}}))
        .stroke(pal::GOLD, 2);
    // Frost gathered in the glass's lower corners.
    for (double side : {-1.0, 1.0})
        s->circle(side * (w / 2 - 26), h / 2 - 26 + down, 16)
            .fill(Paint::radial(side * (w / 2 - 26), h / 2 - 26 + down, 16,
                                {{0, 0xffffff, 0.6}, {1, 0xffffff, 0}}));
    if (play) {
        // Presents stacked at the window's foot.
        s->rect(-64, 18 + down, 40, 26).fill(0x2e6a4a).stroke(pal::OUTLINE, 2);
        s->rect(-47, 18 + down, 6, 26).fill(pal::GOLD);
        s->rect(22, 12 + down, 44, 32).fill(RED).stroke(pal::OUTLINE, 2);
        s->rect(41, 12 + down, 6, 32).fill(pal::GOLD);
    } else {
        // A gift tag with a question on it.
        s->path()
            .moveTo(-30, -62 + down)
            .lineTo(30, -62 + down)
            .lineTo(30, 18 + down)
            .lineTo(0, 34 + down)
            .lineTo(-30, 18 + down)
            .close()
            .fill(0xf0e6d0)
            .stroke(pal::OUTLINE, 2.5);
        s->circle(0, -50 + down, 5).fill(WOOD).stroke(pal::OUTLINE, 1.5);
        s->path().moveTo(0, -55 + down).quadTo(-20, -80 + down, -40, -72 + down).stroke(RED, 3);
    }
    if (state == 2) s->roundRect(-w / 2 - 5, -h / 2 - 5, w + 10, h + 10, 10).stroke(pal::GHOST_GLOW, 4, 0.9);
    if (state == 3) s->roundRect(-w / 2 - 4, -h / 2 - 4 + down, w + 8, h + 8, 10).stroke(pal::GOLD, 4, 0.9);
    s->roundRect(-66, 46 + down, 132, 30, 8).fill(RED).stroke(pal::OUTLINE, 2.5);
    face->addChild(s);
    if (play) {
        auto girl = ghostPortrait(GhostRoster::GHOST_GIRL);
        girl->setMatrix(vector::Matrix::translation(0, -24 + down));
        face->addChild(girl);
    } else {
        auto q = label("?", 44, RED);
        shift(*q, 0, -16 + down);
        face->addChild(q);
    }
    auto name = label(play ? "Play" : "How to play", play ? 20 : 15, pal::TEXT);
    shift(*name, play ? 12 : 14, 61 + down);
    face->addChild(name);
    return face;
}

gw::RgbaImage backdrop() {
    auto night = snowyNight(BACKDROP_W, BACKDROP_H, {480, 240}, 22);
    return exactPicture(*night, BACKDROP_W, BACKDROP_H);
}

} // namespace

const StartPage& holidaysStartPage() {
    static const StartPage page{
        "holidaysStart",
        "holidays/HolidaysStartArt.cpp",
        {-181, -100, 165, 178},
        {-15, -100, 165, 178},
        storeScene,
        windowFace,
        {-44, 61},
        {-52, 61},
        "How to play",
        {"Haunt Plenk's store on the night before the holidays.",
         "{controls}near a tree, a toy or a till possesses it.",
         "Its powers frighten the shoppers; the strongest wake", "only once the whole store is afraid.",
         "Chase every shopper out into the blizzard!", "Outdoors the storm blows hard; indoors it settles."},
        backdrop};
    return page;
}

} // namespace gw::content
