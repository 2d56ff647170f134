#include "content/art/Ghosts.h"
#include "content/art/Palette.h"
#include "content/art/ShellArt.h"
#include "game/town/ghosts/GhostRoster.h"
#include "platform/vector/Builders.h"

#include <cmath>

// The night train's start page: the train standing at a country station under the moon, steam drifting
// from the engine, two of its lit carriage windows the play and how-to-play buttons.
namespace gw::content {

using namespace vector;
namespace pal = palette;
using namespace shell;

namespace {

constexpr uint32_t LIVERY = 0x3a1e2a, LIVERY_DARK = 0x2a1420, LINING = 0xc9a227, IRON = 0x2a2a34;
constexpr uint32_t WARM = 0xffe2a0, AMBER = 0xf0a050, PLATFORM = 0x4a4658, STEAM = 0xe8eef4;
// The scene reaches past the widest and the tallest window the screen is shown in.
constexpr double HALF_W = 760, TOP = -520, BOTTOM = 520;

std::shared_ptr<DisplayObject> stationScene() {
    auto scene = sprite();
    auto s = shape();
    s->rect(-HALF_W, TOP, HALF_W * 2, BOTTOM - TOP)
        .fill(Paint::linear(0, TOP, 0, 120, {{0, pal::NIGHT}, {0.7, pal::DUSK}, {1, pal::VIOLET}}));
    for (int i = 0; i < 60; ++i)
        s->circle(-HALF_W + std::fmod(i * 173.3, HALF_W * 2), TOP + std::fmod(i * 97.1, 300),
                  1 + (i % 3) * 0.6)
            .fill(pal::MOON, 0.5 + (i % 4) * 0.1);
    s->circle(330, -250, 110)
        .fill(Paint::radial(330, -250, 110, {{0, pal::MOON_GLOW, 0.35}, {1, pal::MOON_GLOW, 0}}));
    s->circle(330, -250, 44).fill(pal::MOON).stroke(pal::OUTLINE, 2.5);
    // Hills behind the station.
    s->path()
        .moveTo(-HALF_W, 40)
        .quadTo(-420, -60, -120, 0)
        .quadTo(200, 60, 420, -40)
        .quadTo(600, -90, HALF_W, -10)
        .lineTo(HALF_W, 120)
        .lineTo(-HALF_W, 120)
        .close()
        .fill(0x141436);
    // The station's canopy along the top, on its iron columns, with the name board.
    s->rect(-HALF_W, -236, HALF_W * 2, 26).fill(0x2e4a80).stroke(pal::OUTLINE, 3);
    for (double x = -HALF_W; x < HALF_W; x += 40)
        s->polygon({{x, -210}, {x + 40, -210}, {x + 20, -196}}).fill(0x2e4a80).stroke(pal::OUTLINE, 1.5);
    for (double x : {-420.0, 420.0})
        s->rect(x - 6, -210, 12, 330).fill(IRON).stroke(pal::OUTLINE, 2);
    // The carriage's side: livery lined in gold above a dark frame, its roof arched.
    s->path()
        .moveTo(-HALF_W, -176)
        .quadTo(0, -204, HALF_W, -176)
        .lineTo(HALF_W, -150)
        .lineTo(-HALF_W, -150)
        .close()
        .fill(LIVERY_DARK)
        .stroke(pal::OUTLINE, 3);
    s->rect(-HALF_W, -150, HALF_W * 2, 250).fill(LIVERY).stroke(pal::OUTLINE, 3);
    for (double y : {-138.0, 88.0})
        s->rect(-HALF_W, y, HALF_W * 2, 4).fill(LINING);
    // Lit windows down the carriage, beside the two that are the buttons.
    for (double x : {-460.0, -330.0, 250.0, 380.0, 510.0}) {
        s->roundRect(x - 50, -110, 100, 150, 14)
            .fill(Paint::linear(0, -110, 0, 40, {{0, WARM}, {1, AMBER}}))
            .stroke(pal::OUTLINE, 3);
        s->rect(x - 50, -60, 100, 5).fill(LIVERY_DARK);
    }
    s->rect(-HALF_W, 100, HALF_W * 2, 22).fill(IRON).stroke(pal::OUTLINE, 2.5);
    for (double x = -HALF_W + 90; x < HALF_W; x += 380)
        for (double side : {-1.0, 1.0}) {
            const double cx = x + side * 40;
            s->circle(cx, 128, 28).fill(Paint::none()).stroke(pal::OUTLINE, 8);
            s->circle(cx, 128, 28).fill(Paint::none()).stroke(0x8a3a2a, 4.5);
            s->circle(cx, 128, 6).fill(IRON).stroke(pal::OUTLINE, 2);
        }
    // The platform's edge in front.
    s->rect(-HALF_W, 150, HALF_W * 2, BOTTOM - 150)
        .fill(Paint::linear(0, 150, 0, BOTTOM, {{0, PLATFORM}, {1, pal::NIGHT}}))
        .stroke(pal::OUTLINE, 3);
    s->rect(-HALF_W, 150, HALF_W * 2, 10).fill(0xd8c070).stroke(pal::OUTLINE, 1.5);
    for (double x = -HALF_W; x < HALF_W; x += 120)
        s->path().moveTo(x, 160).lineTo(x - 40, BOTTOM).stroke(0x3a3648, 2);
    scene->addChild(s);
    // Steam blown along the canopy from the engine ahead.
    auto steam = shape();
    for (int i = 0; i < 7; ++i) {
        const double x = -HALF_W + 80 + i * 90, y = -270 - (i % 2) * 24, r = 40 + (i % 3) * 10;
        steam->circle(x, y, r).fill(Paint::radial(x, y, r, {{0, STEAM, 0.55}, {1, STEAM, 0}}));
    }
    scene->addChild(steam);
    // The station's name board hangs from the canopy over the middle of the carriage.
    auto board = shape();
    for (double x : {-170.0, 70.0})
        board->path().moveTo(x, -210).lineTo(x, -196).stroke(IRON, 3);
    board->roundRect(-190, -198, 280, 46, 8).fill(0x2e4a80).stroke(pal::OUTLINE, 3);
    board->roundRect(-183, -191, 266, 32, 5).fill(Paint::none()).stroke(0xe8eef6, 2);
    scene->addChild(board);
    auto title = label("The Night Train", 24, pal::TEXT);
    shift(*title, -50, -175);
    scene->addChild(title);
    return scene;
}

// A carriage window lit from inside, its blind the button's banner: the puff ghost looking out to play, a
// ticket with a question for how to play.
std::shared_ptr<DisplayObject> carriageWindow(bool play, int state, double w, double h) {
    auto face = sprite();
    const double down = state == 3 ? 3 : 0;
    auto s = shape();
    s->roundRect(-w / 2, -h / 2, w, h, 16).fill(LIVERY_DARK).stroke(pal::OUTLINE, 3);
    s->roundRect(-w / 2 + 10, -h / 2 + 10 + down, w - 20, h - 20, 10)
        .fill(startPaneGlow(state, h))
        .stroke(LINING, 2.5);
    s->rect(-w / 2 + 10, -h / 2 + 10 + down, w - 20, 14).fill(0x8a2a3a).stroke(pal::OUTLINE, 1.5);
    if (!play) {
        s->roundRect(-34, -56 + down, 68, 80, 6).fill(0xf0e6d0).stroke(pal::OUTLINE, 2.5);
        s->path().moveTo(-34, 4 + down).lineTo(34, 4 + down).stroke(0x8a2a3a, 2, 0.8);
        for (double y : {-40.0, -32.0})
            s->path().moveTo(-24, y + down).lineTo(24, y + down).stroke(0x8a7a60, 1.5);
    }
    addStartRim(*s, state, w, h, 18);
    s->roundRect(-66, 46 + down, 132, 30, 8).fill(0x2e4a80).stroke(pal::OUTLINE, 2.5);
    face->addChild(s);
    if (play) {
        auto puff = ghostPortrait(GhostRoster::GHOST_PUFF);
        puff->setMatrix(vector::Matrix::translation(0, -20 + down));
        face->addChild(puff);
    } else {
        auto q = label("?", 34, 0x8a2a3a);
        shift(*q, 0, -20 + down);
        face->addChild(q);
    }
    addStartName(*face, play, down);
    return face;
}

} // namespace

const StartPage& trainStartPage() {
    static const StartPage page{"trainStart",
                                "train/TrainStartArt.cpp",
                                {-131, -100, 165, 178},
                                {35, -100, 165, 178},
                                stationScene,
                                carriageWindow,
                                {-44, 61},
                                {-52, 61},
                                "How to play",
                                {"Haunt the night train from the engine to the last car.",
                                 "{controls}near the coal, a horse or a stall possesses it.",
                                 "Each car keeps its own fear: frighten them one by one;",
                                 "the strongest powers wake only in a car that is afraid.",
                                 "Send every passenger jumping off the train!",
                                 "The train jolts as it runs: mind the puffs of steam."},
                                nullptr};
    return page;
}

} // namespace gw::content
