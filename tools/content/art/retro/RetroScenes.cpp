#include "content/art/Ghosts.h"
#include "content/art/Palette.h"
#include "content/art/ShellArt.h"
#include "content/art/retro/RetroArt.h"
#include "content/art/retro/RetroLook.h"
#include "game/town/ghosts/GhostRoster.h"
#include "platform/vector/Builders.h"

#include <cmath>

// The retro mode's films: its start page and its ending, both around the mansion at night.
namespace gw::content::retro {

using namespace vector;
namespace pal = palette;
using namespace shell;

namespace {

constexpr uint32_t INK = 0x0c0a18, NIGHT = 0x2b2348, DUSK = 0x4d3f7a, BRICK = 0x5a3424, LIT = 0xf8e070,
                   PALE = 0xf4f0dc, GRASS = 0x3a6a3e, RED = 0xa8283c;

// A block-drawn rectangle: the mode draws in cells of 8 film units.
void cells(Shape& s, double x, double y, double w, double h, uint32_t c) {
    s.rect(std::round(x / 8) * 8, std::round(y / 8) * 8, std::round(w / 8) * 8, std::round(h / 8) * 8)
        .fill(c);
}

std::shared_ptr<DisplayObject> ghostFigure(double scale) {
    auto g = sprite();
    auto head = ghostPortrait(GhostRoster::GHOST_ORIGINAL);
    head->setMatrix(vector::Matrix::scaling(scale, scale));
    g->addChild(head);
    return g;
}

// Night and earth reaching past any window's edges, the ground's top at `groundY`, behind a scaled scene.
std::shared_ptr<Shape> widerNight(double groundY) {
    auto s = shape();
    cells(*s, -1200, -800, 2400, 1600, NIGHT);
    cells(*s, -1200, groundY, 2400, 24, GRASS);
    cells(*s, -1200, groundY + 24, 2400, 800, 0x2b1a30);
    return s;
}

} // namespace

std::shared_ptr<DisplayObject> mansionNight() {
    auto scene = sprite();
    auto s = shape();
    cells(*s, -720, -560, 1440, 1120, NIGHT);
    for (int i = 0; i < 60; ++i)
        cells(*s, -720 + (i * 373) % 1440, -540 + (i * 211) % 420, 8, 8, i % 6 ? PALE : LIT);
    // The moon, stepped.
    for (int y = -64; y < 64; y += 8) {
        const double half = std::sqrt(std::max(0.0, 64.0 * 64 - (y + 4) * (y + 4)));
        cells(*s, 360 - half, -330 + y, half * 2, 8, PALE);
    }
    // The hill and the garden.
    cells(*s, -720, 170, 1440, 400, GRASS);
    cells(*s, -720, 200, 1440, 400, 0x2b1a30);
    cells(*s, -40, 170, 80, 400, 0x8c8c9c);
    // The house: a wide front of three floors under a steep roof, two gables and a tower.
    cells(*s, -320, -150, 640, 320, BRICK);
    for (double y = -136; y < 170; y += 24)
        cells(*s, -320, y, 640, 8, 0x4a2a22);
    // A stepped roof of slates, a ridge of lighter ones along each step.
    for (int k = 0; k < 16; ++k) {
        cells(*s, -352 + k * 18, -166 - k * 16, 704 - k * 36, 16, DUSK);
        cells(*s, -352 + k * 18, -166 - k * 16, 16, 8, 0x8a6cc8);
    }
    cells(*s, 180, -400, 120, 250, BRICK);
    s->polygon({{168, -400}, {240, -496}, {312, -400}}).fill(DUSK);
    // Windows, most of them dark, a few lit where someone is still up.
    int n = 0;
    for (double y : {-120.0, -24.0, 72.0})
        for (double x = -280; x < 300; x += 96, ++n)
            if (!(y > 50 && std::abs(x + 40) < 60)) cells(*s, x, y, 48, 64, n % 3 ? 0x2f5f9a : LIT);
    cells(*s, 208, -360, 64, 64, LIT);
    // The door.
    cells(*s, -32, 88, 64, 82, RED);
    cells(*s, -24, 96, 48, 74, INK);
    cells(*s, 8, 128, 8, 8, LIT);
    scene->addChild(s);
    return scene;
}

std::shared_ptr<MovieClip> endingFilm() {
    auto film = clip(ENDING_FRAMES);
    // The film shows 960 by 540 around its centre: the house small enough for its roof and the ghosts above.
    film->add(widerNight(40 + 170 * 0.6), "night");
    film->add(mansionNight(), "scene").at(0, 40).scale(0.6);
    // The totals, each on its own panel that drops in.
    auto scared = clip(1);
    scared->add(panel(300, 70, DUSK, NIGHT), "panel");
    scared->add(label("People scared", 22, PALE), "title").at(-40, 0);
    addDigits(*scared, "scared", 2, 96, 0, 26, 26);
    // Both are there from the first frame, above the picture, so that their digits are set before they show.
    film->add(scared, "scared")
        .at(-300, -420)
        .keyAt(20)
        .at(-300, -420)
        .tweenTo(40, Ease::QuadOut)
        .at(-300, -225);
    auto jumper = clip(1);
    jumper->add(panel(300, 70, DUSK, NIGHT), "panel");
    jumper->add(label("Jumped out", 22, PALE), "title").at(-40, 0);
    addDigits(*jumper, "jumped", 2, 96, 0, 26, 26);
    film->add(jumper, "jumper")
        .at(300, -420)
        .keyAt(60)
        .at(300, -420)
        .tweenTo(80, Ease::QuadOut)
        .at(300, -225);
    // A ghost for each one who jumped rises from the roof, each a little later and further along.
    for (int g = 1; g <= 5; ++g) {
        const double x = -200 + (g - 1) * 100;
        const int from = GHOSTS_FRAME + (g - 1) * 4;
        // There, unseen, from the first frame, so the screen can hide the ones beyond the number who jumped.
        film->add(ghostFigure(0.9), "ghost" + std::to_string(g))
            .at(x, -40)
            .scale(0.7)
            .alpha(0)
            .keyAt(from)
            .at(x, -40)
            .alpha(0)
            .tweenTo(std::min(ENDING_FRAMES, from + 30), Ease::QuadOut)
            .at(x + (g % 2 ? -16 : 16), -150)
            .alpha(1);
    }
    film->add(label("The mansion is yours!", 34, LIT), "done")
        .frames(100)
        .at(0, 215)
        .alpha(0)
        .tweenTo(120)
        .alpha(1);
    return film;
}

namespace {

// A start button: a chunky bevelled panel with the ghost (play) or a question mark (how to play).
std::shared_ptr<DisplayObject> buttonFace(bool play, int state, double w, double h) {
    auto face = sprite();
    const double down = state == 3 ? 8 : 0;
    auto s = shape();
    const uint32_t body = state == 1 ? DUSK : state == 2 ? 0x8a6cc8 : 0x2f5f9a;
    cells(*s, -w / 2, -h / 2 + down, w, h, INK);
    cells(*s, -w / 2 + 8, -h / 2 + 8 + down, w - 16, h - 16, body);
    cells(*s, -w / 2 + 8, -h / 2 + 8 + down, w - 16, 8, state == 2 ? PALE : 0x8c8c9c);
    if (state == 2) {
        cells(*s, -w / 2 - 8, -h / 2 - 8, w + 16, 8, LIT);
        cells(*s, -w / 2 - 8, h / 2, w + 16, 8, LIT);
    }
    cells(*s, -w / 2 + 16, h / 2 - 48 + down, w - 32, 32, INK);
    face->addChild(s);
    if (play) {
        auto g = ghostFigure(1.1);
        g->setMatrix(vector::Matrix::translation(0, -20 + down));
        face->addChild(g);
    } else {
        auto q = label("?", 60, LIT);
        shift(*q, 0, -24 + down);
        face->addChild(q);
    }
    auto name = label(play ? "PLAY" : "HOW TO", 18, PALE);
    shift(*name, 8, h / 2 - 32 + down);
    face->addChild(name);
    return face;
}

std::shared_ptr<DisplayObject> startScene() {
    auto scene = sprite();
    scene->addChild(widerNight(70 + 170 * 0.6));
    auto night = mansionNight();
    night->setMatrix(vector::Matrix::scaling(0.6, 0.6).then(vector::Matrix::translation(0, 70)));
    scene->addChild(night);
    auto title = label("HOLLOW HALL", 44, LIT);
    shift(*title, 0, -225);
    scene->addChild(title);
    auto ghost = ghostFigure(1.4);
    ghost->setMatrix(vector::Matrix::translation(-330, -150));
    scene->addChild(ghost);
    return scene;
}

} // namespace

} // namespace gw::content::retro

namespace gw::content {

const StartPage& retroStartPage() {
    static const StartPage page = [] {
        StartPage p{"retroStart",
                    "retro/RetroScenes.cpp",
                    {-131, -100, 165, 178},
                    {35, -100, 165, 178},
                    retro::startScene,
                    retro::buttonFace,
                    {-50, 62},
                    {-50, 62},
                    "How to play",
                    {"The original ghost wants its mansion back.", "{controls}near an object possesses it.",
                     "Its powers scare the residents; the best", "wake only once the whole house is afraid.",
                     "Scare every resident out of the mansion!"},
                    {}};
        p.look = retro::retroLookFine;
        return p;
    }();
    return page;
}

} // namespace gw::content
