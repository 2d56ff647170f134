#include "content/art/Palette.h"
#include "content/art/train/TrainArt.h"
#include "platform/vector/Builders.h"

#include <cmath>

namespace gw::content {

using namespace vector;
namespace pal = palette;

namespace {

// The sky's reach about its origin, in the film's own units: past both sides of the widest view and from
// above the top of the view to below the train.
constexpr double SKY_HALF_WIDTH = 720, SKY_TOP = -300, SKY_BOTTOM = 260;
// The ground's reach: past both sides of the widest view, and down past the view's foot.
constexpr double GROUND_HALF_WIDTH = 800, GROUND_DEPTH = 300;
constexpr double RAIL = TRAIN_RAIL_TOP / 2;

// A fixed scatter, so every build draws the same scenery.
struct Scatter {
    uint32_t state;
    double next() {
        state = state * 1664525u + 1013904223u;
        return (state >> 8) / double(1u << 24);
    }
};

// The hills on the horizon over `periods` stretches of TRAIN_SKY_PERIOD, each the same, so that sliding the
// strip one stretch along shows what it showed before: the far ridge, then near hills with woods, a farm
// with lit windows and a church.
std::shared_ptr<Shape> horizon(int periods) {
    auto s = shape();
    const double w = TRAIN_SKY_PERIOD * periods;
    auto ridge = [&](double base, double height, double wave, uint32_t colour) {
        Path& p = s->path().moveTo(0, SKY_BOTTOM);
        for (double x = 0; x <= w + 0.01; x += 8) {
            double u = x / TRAIN_SKY_PERIOD * 2 * std::numbers::pi;
            p.lineTo(x, base - height * (0.5 + 0.3 * std::sin(u * wave) + 0.2 * std::sin(u * wave * 3 + 1)));
        }
        p.lineTo(w, SKY_BOTTOM).close().fill(colour);
    };
    ridge(-10, 50, 1, 0x1a1a44);
    ridge(30, 40, 2, 0x141436);
    for (int k = 0; k < periods; ++k) {
        const double x0 = k * TRAIN_SKY_PERIOD;
        Scatter rng{7};
        // A wood of round and pointed trees.
        for (int i = 0; i < 9; ++i) {
            double x = x0 + 20 + i * 22 + rng.next() * 10, top = 12 - rng.next() * 16;
            if (i % 3)
                s->circle(x, top + 8, 10 + rng.next() * 4).fill(0x10122c);
            else
                s->polygon({{x - 8, top + 22}, {x, top - 6}, {x + 8, top + 22}}).fill(0x10122c);
        }
        // A farmhouse with a lit window and a barn.
        const double fx = x0 + 290;
        s->polygon({{fx, 30}, {fx, 12}, {fx + 18, 0}, {fx + 36, 12}, {fx + 36, 30}}).fill(0x0e1028);
        s->rect(fx + 8, 16, 7, 6).fill(0xffd27a);
        s->rect(fx + 22, 16, 7, 6).fill(0xffd27a, 0.7);
        s->polygon({{fx + 44, 30}, {fx + 44, 16}, {fx + 60, 8}, {fx + 76, 16}, {fx + 76, 30}}).fill(0x0e1028);
        // A church on the far ridge.
        const double cx = x0 + 410;
        s->rect(cx, 2, 22, 20).fill(0x12143a);
        s->polygon({{cx + 2, 2}, {cx + 11, -26}, {cx + 20, 2}}).fill(0x12143a);
        s->rect(cx + 8, 8, 5, 7).fill(0xffd27a, 0.8);
    }
    // Low mist lying in the valley below.
    s->rect(0, 40, w, 30)
        .fill(Paint::linear(0, 40, 0, 70, {{0, pal::MOON_GLOW, 0}, {1, pal::MOON_GLOW, 0.12}}));
    return s;
}

// What races by under the wheels over `periods` stretches of TRAIN_GROUND_PERIOD: the sleepers, the ballast
// and the embankment's grass and posts.
std::shared_ptr<Shape> trackBed(int periods) {
    auto s = shape();
    const double w = TRAIN_GROUND_PERIOD * periods;
    s->rect(0, RAIL + 4, w, 22).fill(0x3a3848);
    s->path()
        .moveTo(0, RAIL + 26)
        .lineTo(w, RAIL + 26)
        .lineTo(w, GROUND_DEPTH)
        .lineTo(0, GROUND_DEPTH)
        .close()
        .fill(
            Paint::linear(0, RAIL + 26, 0, GROUND_DEPTH, {{0, 0x1e3a2e}, {0.4, 0x142a24}, {1, pal::NIGHT}}));
    for (int k = 0; k < periods; ++k) {
        const double x0 = k * TRAIN_GROUND_PERIOD;
        Scatter rng{3};
        for (double sx : {8.0, 40.0})
            s->rect(x0 + sx, RAIL + 3, 18, 6).fill(0x4a3426).stroke(pal::OUTLINE, 1);
        for (int i = 0; i < 14; ++i)
            s->circle(x0 + rng.next() * TRAIN_GROUND_PERIOD, RAIL + 12 + rng.next() * 12, 1.2 + rng.next())
                .fill(i % 2 ? 0x5a5868 : 0x2a2838);
        for (int i = 0; i < 4; ++i) {
            double x = x0 + rng.next() * TRAIN_GROUND_PERIOD, y = RAIL + 32 + rng.next() * 40;
            s->path()
                .moveTo(x, y)
                .lineTo(x - 2, y - 6)
                .moveTo(x, y)
                .lineTo(x + 2, y - 7)
                .stroke(0x2e5a40, 1.2);
        }
    }
    // A fence post every fourth stretch, by the line's side.
    for (int k = 0; k < periods; k += 4)
        s->rect(k * TRAIN_GROUND_PERIOD + 30, RAIL + 30, 4, 18).fill(0x2a2020).stroke(pal::OUTLINE, 1);
    return s;
}

// A strip that slides one period to the left over its frames and comes round again.
std::shared_ptr<MovieClip> scrolling(const std::shared_ptr<Shape>& strip, double left, int frames,
                                     double period) {
    auto c = clip(frames);
    c->add(strip, "strip").at(left, 0).tweenTo(frames).at(left - period * (frames - 1) / frames, 0);
    return c;
}

} // namespace

std::shared_ptr<MovieClip> trainSkyClip() {
    auto night = shape();
    night->rect(-SKY_HALF_WIDTH, SKY_TOP, SKY_HALF_WIDTH * 2, SKY_BOTTOM - SKY_TOP)
        .fill(
            Paint::linear(0, SKY_TOP, 0, SKY_BOTTOM, {{0, pal::NIGHT}, {0.55, pal::DUSK}, {1, pal::VIOLET}}));
    Scatter rng{11};
    for (int i = 0; i < 90; ++i)
        night
            ->circle(-SKY_HALF_WIDTH + rng.next() * SKY_HALF_WIDTH * 2, SKY_TOP + rng.next() * 260,
                     0.6 + rng.next() * 1.2)
            .fill(pal::MOON, 0.4 + rng.next() * 0.5);
    night->circle(260, -170, 90)
        .fill(Paint::radial(260, -170, 90, {{0, pal::MOON_GLOW, 0.35}, {1, pal::MOON_GLOW, 0}}));
    night->circle(260, -170, 38).fill(pal::MOON).stroke(pal::OUTLINE, 2);
    night->circle(248, -180, 7).fill(0xdcd6b8);
    night->circle(272, -156, 5).fill(0xdcd6b8);
    auto sky = clip(1);
    sky->add(night, "night");
    const int periods = static_cast<int>(std::ceil(SKY_HALF_WIDTH * 2 / TRAIN_SKY_PERIOD)) + 1;
    sky->add(scrolling(horizon(periods), -SKY_HALF_WIDTH, TRAIN_SKY_SCROLL_FRAMES, TRAIN_SKY_PERIOD),
             "scroll");
    return sky;
}

std::shared_ptr<MovieClip> trainGroundClip() {
    auto ground = clip(1);
    const int periods = static_cast<int>(std::ceil(GROUND_HALF_WIDTH * 2 / TRAIN_GROUND_PERIOD)) + 1;
    ground->add(
        scrolling(trackBed(periods), -GROUND_HALF_WIDTH, TRAIN_GROUND_SCROLL_FRAMES, TRAIN_GROUND_PERIOD),
        "scroll");
    // The rails do not seem to move: they lie over the sleepers, the same all along.
    auto rails = shape();
    rails->rect(-GROUND_HALF_WIDTH, RAIL, GROUND_HALF_WIDTH * 2, 4).fill(0x9aa0ae).stroke(pal::OUTLINE, 1);
    rails->rect(-GROUND_HALF_WIDTH, RAIL, GROUND_HALF_WIDTH * 2, 1.2).fill(0xe0e4ee);
    ground->add(rails, "rails");
    return ground;
}

std::shared_ptr<Shape> trainStationBoard() {
    auto board = shape();
    board->roundRect(-130, -34, 260, 52, 8).fill(0x2e4a80).stroke(pal::OUTLINE, 3);
    board->roundRect(-122, -26, 244, 36, 5).fill(Paint::none()).stroke(0xe8eef6, 2);
    for (double x : {-90.0, 90.0})
        board->rect(x - 5, 18, 10, 60).fill(0x2a2a34).stroke(pal::OUTLINE, 2);
    return board;
}

} // namespace gw::content
