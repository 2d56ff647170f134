#include "content/art/Palette.h"
#include "content/buildings/BuildingDrawing.h"
#include "platform/vector/Builders.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace gw::content {
namespace {

using namespace vector;
namespace pal = palette;

constexpr uint32_t IRON = 0x2a2a34, STEEL = 0x6a6e7c, BRASS = 0xc9a227, STEAM = 0xe8eef4;
// The frames a wheel takes to turn once; the rear-room film the screen plays every frame turns them.
constexpr int WHEEL_FRAMES = 12;
// Where the rails run under the cars: the wheels stand on them, the ground film lays them.
constexpr double RAIL_TOP = 78;

// A spoked wheel about its centre that turns once over its frames, its crank pin going round with it.
std::shared_ptr<MovieClip> wheel(double r) {
    auto spokes = shape();
    for (int i = 0; i < 8; ++i) {
        double a = i * std::numbers::pi / 4;
        spokes->path().moveTo(0, 0).lineTo(std::cos(a) * r * 0.86, std::sin(a) * r * 0.86).stroke(STEEL, 3);
    }
    spokes->circle(r * 0.55, 0, 4).fill(BRASS).stroke(pal::OUTLINE, 1.5);
    auto rim = shape();
    rim->circle(0, 0, r).fill(Paint::none()).stroke(pal::OUTLINE, 9);
    rim->circle(0, 0, r).fill(Paint::none()).stroke(0x8a3a2a, 5);
    rim->circle(0, 0, r * 0.18).fill(IRON).stroke(pal::OUTLINE, 2);
    auto w = clip(WHEEL_FRAMES);
    w->add(spokes, "spokes")
        .rotate(0)
        .tweenTo(WHEEL_FRAMES)
        .rotate(360.0 * (WHEEL_FRAMES - 1) / WHEEL_FRAMES);
    w->add(rim, "rim");
    return w;
}

// Each car's bogies under its floor, the engine's big driving wheels, the buffers and couplings between the
// cars, and the roofs: an arched roof over each car with a lamp housing, the engine's chimney and dome.
void carriages(BuildingArt& art, const Rectangle& whole, const BuildingTheme& theme) {
    const BuildingColours& t = theme.colours;
    const double floor = whole.bottom() + 24, roof = whole.y - 24;
    // The car ends: the borders between the cars lie at the inner walls' middles.
    const double ends[] = {whole.x - 24, -2350, -550, 930, whole.right() + 24};
    for (int car = 0; car < 4; ++car) {
        const double l = ends[car] + (car ? 14 : 0), w = ends[car + 1] - (car < 3 ? 14 : 0) - l;
        // The roof: a shallow arch along the car, its eaves lined in gold.
        for (double x0 = 0; x0 < w; x0 += 800) {
            const double x1 = std::min(w, x0 + 800);
            auto top = shape();
            auto rise = [&](double x) { return 46 * std::sin(std::numbers::pi * x / w); };
            Path& p = top->path().moveTo(0, 0);
            for (double x = x0; x <= x1 + 0.01; x += 40)
                p.lineTo(x - x0, -14 - rise(std::min(x, x1)));
            p.lineTo(x1 - x0, 0).close().fill(car == 0 ? IRON : t.facade).stroke(pal::OUTLINE, 2.5);
            top->rect(0, -6, x1 - x0, 6).fill(t.facadeTrim).stroke(pal::OUTLINE, 1.5);
            art.roomsBG2->add(top, "roof" + std::to_string(car) + "_" + std::to_string(int(x0)))
                .at(l + x0, roof);
        }
        // The frame under the floor and its wheels: the engine has four big drivers, the cars two bogies.
        auto frame = shape();
        frame->rect(0, 0, w, 16).fill(IRON).stroke(pal::OUTLINE, 2.5);
        art.roomsBG2->add(frame, "frame" + std::to_string(car)).at(l, floor);
        const double r = car == 0 ? 34 : 24, axle = RAIL_TOP - r + 2;
        std::vector<double> axles;
        if (car == 0)
            for (int i = 0; i < 4; ++i)
                axles.push_back(l + w * 0.2 + i * (r * 2 + 20));
        else
            for (double bogie : {0.18, 0.82})
                for (double side : {-1.0, 1.0})
                    axles.push_back(l + w * bogie + side * (r + 6));
        for (size_t i = 0; i < axles.size(); ++i)
            art.roomsBG2->add(wheel(r), "wheel" + std::to_string(car) + "_" + std::to_string(i))
                .at(axles[i], axle);
        if (car == 0) {
            // The coupling rods between the drivers.
            auto rods = shape();
            rods->roundRect(axles.front() - 8, axle - 4, axles.back() - axles.front() + 16, 8, 4)
                .fill(STEEL)
                .stroke(pal::OUTLINE, 2);
            art.roomsBG2->add(rods, "rods").at(0, 0);
        } else {
            for (double bogie : {0.18, 0.82}) {
                auto b = shape();
                b->roundRect(-r * 2 - 14, -10, r * 4 + 28, 20, 6).fill(STEEL).stroke(pal::OUTLINE, 2.5);
                art.roomsBG2->add(b, "bogie" + std::to_string(car) + (bogie < 0.5 ? "a" : "b"))
                    .at(l + w * bogie, axle);
            }
        }
    }
    // Buffers and a coupling where two cars meet.
    for (int join = 1; join < 4; ++join) {
        auto c = shape();
        for (double side : {-1.0, 1.0}) {
            c->rect(side > 0 ? 0 : -22, 6, 22, 10).fill(STEEL).stroke(pal::OUTLINE, 2);
            c->rect(side > 0 ? 16 : -22, 2, 6, 18).fill(IRON).stroke(pal::OUTLINE, 2);
        }
        c->path().moveTo(-14, 11).quadTo(0, 20, 14, 11).stroke(pal::OUTLINE, 4);
        art.roomsBG2->add(c, "coupling" + std::to_string(join)).at(ends[join], floor);
    }
    // The engine's smokebox front, chimney and dome, its lamp lit.
    auto front = shape();
    front->roundRect(-60, -whole.height * 0.8, 64, whole.height * 0.8 + 40, 20)
        .fill(IRON)
        .stroke(pal::OUTLINE, 3);
    front->circle(-58, -whole.height * 0.5, 16).fill(t.glow).stroke(pal::OUTLINE, 2.5);
    front->circle(-58, -whole.height * 0.5, 46)
        .fill(Paint::radial(-58, -whole.height * 0.5, 46, {{0, t.glow, 0.5}, {1, t.glow, 0}}));
    front->polygon({{-70, 40}, {4, 40}, {4, 70}, {-110, 70}}).fill(0x8a3a2a).stroke(pal::OUTLINE, 2.5);
    art.roomsBG2->add(front, "smokebox").at(whole.x - 24, floor - 20);
    auto stack = shape();
    stack->rect(-22, -110, 44, 110).fill(IRON).stroke(pal::OUTLINE, 3);
    stack->rect(-30, -124, 60, 18).fill(IRON).stroke(pal::OUTLINE, 3);
    stack->rect(-22, -60, 44, 6).fill(BRASS);
    stack->path()
        .moveTo(150, 0)
        .cubicTo(150, -60, 230, -60, 230, 0)
        .close()
        .fill(BRASS)
        .stroke(pal::OUTLINE, 3);
    art.roomsBG2->add(stack, "chimney").at(whole.x + 140, roof - 30);
    // The steam blown back from the chimney: clouds that rise and thin as they drift over the cars.
    for (int i = 0; i < 4; ++i) {
        auto cloud = shape();
        for (int k = 0; k < 4; ++k)
            cloud->circle(k * 26 - 40, (k % 2) * -14, 30 - k * 2)
                .fill(Paint::radial(k * 26 - 40, (k % 2) * -14, 30, {{0, STEAM, 0.8}, {1, STEAM, 0}}));
        const double x0 = whole.x + 140, y0 = roof - 170;
        art.roomsBG2->add(cloud, "steam" + std::to_string(i))
            .at(x0, y0)
            .scale(0.5)
            .alpha(0.9)
            .keyAt(1 + i * 15)
            .at(x0, y0)
            .scale(0.5)
            .alpha(0.9)
            .tweenTo(60 + i * 15)
            .at(x0 + 520, y0 - 90)
            .scale(1.6)
            .alpha(0);
    }
}

// The back wall of each car: the engine's pipes and gauges, cobwebs in the ghost ride, a carousel's canopy
// and a carnival's bunting.
void carInterior(BuildingArt& art, const ThemedRoom& room, const BuildingTheme& theme) {
    const Rectangle& box = room.room.box;
    const BuildingColours& t = theme.colours;
    const std::string& style = room.room.style;
    auto s = shape();
    if (style == "engine") {
        // The boiler's back end fills the cab's front, riveted and ringed in brass, under its pipes.
        const double bx = box.width * 0.2, by = box.height * 0.62, br = box.height * 0.4;
        s->circle(bx, by, br)
            .fill(Paint::radial(bx - br * 0.3, by - br * 0.3, br * 1.2, {{0, 0x4a4c58}, {1, IRON}}));
        s->circle(bx, by, br).fill(Paint::none()).stroke(BRASS, 8);
        s->circle(bx, by, br).fill(Paint::none()).stroke(pal::OUTLINE, 2.5);
        for (int i = 0; i < 24; ++i) {
            const double a = i * std::numbers::pi / 12;
            s->circle(bx + std::cos(a) * br * 0.88, by + std::sin(a) * br * 0.88, 3)
                .fill(STEEL)
                .stroke(pal::OUTLINE, 1);
        }
        for (double y : {box.height * 0.12, box.height * 0.2})
            s->rect(0, y, box.width, 10).fill(0x8a6a3a).stroke(pal::OUTLINE, 2);
        for (double x = 60; x < box.width; x += 180) {
            s->rect(x, box.height * 0.12, 10, box.height * 0.5).fill(0x8a6a3a).stroke(pal::OUTLINE, 2);
            s->circle(x + 5, box.height * 0.12 + 5, 9).fill(BRASS).stroke(pal::OUTLINE, 2);
        }
    } else if (style == "haunted") {
        for (double x0 : {0.0, box.width}) {
            double dir = x0 > 0 ? -1 : 1;
            for (int i = 0; i < 5; ++i) {
                double a = i * std::numbers::pi / 8;
                s->path()
                    .moveTo(x0, 0)
                    .lineTo(x0 + dir * std::cos(a) * 120, std::sin(a) * 120)
                    .stroke(0xd8d8f0, 1.2, 0.6);
            }
            for (double rr = 30; rr <= 120; rr += 30)
                s->path()
                    .moveTo(x0 + dir * rr, 0)
                    .quadTo(x0 + dir * rr * 0.75, rr * 0.35, x0 + dir * rr * 0.7, rr * 0.7)
                    .stroke(0xd8d8f0, 1.2, 0.6);
        }
        for (double x = 180; x < box.width - 100; x += 420)
            s->path()
                .moveTo(x, 60)
                .quadTo(x + 20, 40, x + 40, 60)
                .quadTo(x + 50, 50, x + 60, 60)
                .quadTo(x + 80, 40, x + 100, 60)
                .quadTo(x + 50, 52, x, 60)
                .close()
                .fill(0x1a1020, 0.7);
    } else if (style == "carousel") {
        const int n = static_cast<int>(box.width / 60);
        for (int i = 0; i < n; ++i) {
            double x0 = i * box.width / n, x1 = x0 + box.width / n;
            s->polygon({{x0, 0}, {x1, 0}, {(x0 + x1) / 2, 46}})
                .fill(i % 2 ? 0xf6efd8 : 0xb5323b)
                .stroke(pal::OUTLINE, 1.5);
            s->circle((x0 + x1) / 2, 50, 4).fill(t.glow).stroke(pal::OUTLINE, 1);
        }
    } else if (style == "carnival") {
        for (int row = 0; row < 2; ++row) {
            const double y = 30 + row * 40, sag = 24;
            Path& line = s->path().moveTo(0, y);
            const int n = static_cast<int>(box.width / 300) + 1;
            for (int i = 0; i < n; ++i) {
                double x0 = i * box.width / n, x1 = x0 + box.width / n;
                line.quadTo((x0 + x1) / 2, y + sag * 2, x1, y);
                for (int k = 1; k < 8; ++k) {
                    double u = k / 8.0, x = x0 + u * (x1 - x0), fy = y + 4 * u * (1 - u) * sag;
                    const uint32_t colours[] = {0xd8343c, 0xe0b040, 0x4a8fe0, 0x5cc45a};
                    s->polygon({{x - 9, fy}, {x + 9, fy}, {x, fy + 20}})
                        .fill(colours[(k + i + row) % 4])
                        .stroke(pal::OUTLINE, 1);
                }
            }
            line.stroke(pal::OUTLINE, 1.5);
        }
    }
    art.roomsBG->add(s, "dress" + room.id).at(box.x, box.y);
}

} // namespace

const BuildingTheme TRAIN_THEME = {
    .name = "train",
    .colours = {.facade = 0x3a1e2a,
                .facadeTrim = 0xc9a227,
                .wall = 0x4a2a36,
                .wallPattern = 0x5a3444,
                .floor = 0x5a4632,
                .floorEdge = 0x3a2c20,
                .furniture = 0x6e4a3a,
                .furnitureDark = 0x3a2620,
                .accent = 0xe0b040,
                .glow = 0xffe0a0},
    .window = WindowKind::Shop,
    .plinth = false,
    .decorateFacade = carriages,
    .decorateRoom = carInterior,
};

} // namespace gw::content
