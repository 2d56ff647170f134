/*
 * Draws the vector pieces that building art is put together from: planked boxes, windows,
 * pictures, gears and portholes. Each function works from its arguments alone and keeps nothing
 * between calls; tiledBox adds its pieces to the clip it is given, while the functions that draw
 * without a clip return a new shape for the caller to place. Later fills and strokes cover earlier
 * ones, so the order of calls on a shape matters. shopWindowPanes only works out where wide
 * windows stand, and shopWindow draws the frame for a pane of a given size.
 */
#include "content/buildings/BuildingDrawing.h"

#include "content/art/Palette.h"
#include "platform/vector/Builders.h"

#include <algorithm>
#include <cmath>

namespace gw::content {

using namespace vector;
namespace pal = palette;

// A dark-outlined box split into pieces no wider or taller than a texture likes.
void tiledBox(MovieClip& c, const Rectangle& r, uint32_t fill, uint32_t line, const std::string& name) {
    const double step = 900;
    // Rounding up keeps a piece at or under 900, and the minimum of 1 gives even an empty box one
    // piece. A width of 2000 makes 3 columns of about 667.
    int nx = std::max(1, static_cast<int>(std::ceil(r.width / step)));
    int ny = std::max(1, static_cast<int>(std::ceil(r.height / step)));
    for (int i = 0; i < nx; ++i)
        for (int j = 0; j < ny; ++j) {
            double w = r.width / nx, h = r.height / ny;
            auto s = shape();
            s->rect(0, 0, w, h).fill(fill);
            for (double y = 12; y < h - 4; y += 24)
                s->path().moveTo(2, y).lineTo(w - 2, y).stroke(line, 1.5, 0.5);
            // The outline runs round the whole box only, so the pieces join without seams.
            if (j == 0) s->path().moveTo(0, 0).lineTo(w, 0).stroke(pal::OUTLINE, 2.5);
            if (j == ny - 1) s->path().moveTo(0, h).lineTo(w, h).stroke(pal::OUTLINE, 2.5);
            if (i == 0) s->path().moveTo(0, 0).lineTo(0, h).stroke(pal::OUTLINE, 2.5);
            if (i == nx - 1) s->path().moveTo(w, 0).lineTo(w, h).stroke(pal::OUTLINE, 2.5);
            // The suffix is column, then row: the second column of the top row ends in 1_0.
            c.add(s, name + std::to_string(i) + "_" + std::to_string(j)).at(r.x + i * w, r.y + j * h);
        }
}

// A moonlit window of the back wall.
std::shared_ptr<Shape> nightWindow(double w, double h, const BuildingColours& t, bool arched) {
    auto s = shape();
    Paint sky = Paint::linear(0, 0, 0, h, {{0, pal::NIGHT}, {0.7, pal::DUSK}, {1, pal::VIOLET}});
    if (arched)
        s->path()
            .moveTo(0, h)
            .lineTo(0, w * 0.5)
            .cubicTo(0, -w * 0.15, w, -w * 0.15, w, w * 0.5)
            .lineTo(w, h)
            .close()
            .fill(sky)
            .stroke(pal::OUTLINE, 3);
    else
        s->rect(0, 0, w, h).fill(sky).stroke(pal::OUTLINE, 3);
    s->circle(w * 0.7, h * 0.3, std::min(w, h) * 0.12).fill(pal::MOON, 0.85);
    // The arch crowns about 0.0125 of the width below the origin, 1.25 for a width of 100, so an
    // upright starting at 2 stays inside the curve there.
    s->path().moveTo(w * 0.5, arched ? 2 : 0).lineTo(w * 0.5, h).stroke(t.facadeTrim, 3);
    s->path().moveTo(0, h * 0.55).lineTo(w, h * 0.55).stroke(t.facadeTrim, 3);
    s->rect(-6, h, w + 12, 8).fill(t.facadeTrim).stroke(pal::OUTLINE, 2);
    return s;
}

std::vector<Rectangle> shopWindowPanes(const Rectangle& room, const std::vector<double>& clear) {
    int n = std::max(1, static_cast<int>(std::lround(room.width / 450)));
    // A room 1000 wide gets 2 slots of 500, with panes of 300 starting at 100 and 600. A slot
    // under 450 shrinks its pane instead, keeping 75 of wall on either side.
    double slot = room.width / n, w = std::min(300.0, slot - 150), h = room.height * 0.5;
    std::vector<Rectangle> panes;
    // Only a room narrower than 230 ends here: its single slot has less than 80 left after the 150
    // of wall.
    if (w < 80) return panes;
    for (int i = 0; i < n; ++i) {
        Rectangle pane{slot * (i + 0.5) - w / 2, room.height * 0.16, w, h};
        // The pane is in the room's frame and x in the building's, so room.x comes off first. In
        // the 1000 wide room, a position 450 in blocks the first pane (400 plus 70) but not the
        // second (600 less 70).
        bool blocked = std::any_of(clear.begin(), clear.end(), [&](double x) {
            return x - room.x > pane.left() - 70 && x - room.x < pane.right() + 70;
        });
        if (!blocked) panes.push_back(pane);
    }
    return panes;
}

std::shared_ptr<Shape> shopWindow(double w, double h, const BuildingColours& t) {
    auto s = shape();
    // The glass: a faint sheen and frost in the lower corners, so it reads as glass over the night outside.
    s->rect(0, 0, w, h)
        .fill(Paint::linear(0, 0, w, h, {{0, pal::MOON_GLOW, 0.1}, {1, pal::MOON_GLOW, 0.02}}));
    // One curve serves both corners: the sign turns it inward from whichever edge x0 stands on.
    for (double x0 : {0.0, w})
        s->path()
            .moveTo(x0, h)
            .quadTo(x0 + (x0 > 0 ? -1 : 1) * w * 0.18, h - 4, x0 + (x0 > 0 ? -1 : 1) * w * 0.26, h)
            .close()
            .fill(0xf2f6ff, 0.55);
    s->path().moveTo(w * 0.12, h * 0.2).lineTo(w * 0.3, h * 0.05).stroke(0xffffff, 3, 0.25);
    // The frame, its glazing bars, a sill below and a gilded head above.
    s->path()
        .rect(-10, -10, w + 20, h + 20)
        .rect(0, 0, w, h)
        .evenOdd()
        .fill(t.furniture)
        .stroke(pal::OUTLINE, 2.5);
    for (int i = 1; i < 3; ++i)
        s->rect(w * i / 3 - 3, 0, 6, h).fill(t.furniture).stroke(pal::OUTLINE, 1.5);
    s->rect(0, h * 0.28 - 3, w, 6).fill(t.furniture).stroke(pal::OUTLINE, 1.5);
    s->rect(-16, h + 8, w + 32, 10).fill(t.furnitureDark).stroke(pal::OUTLINE, 2);
    s->rect(-6, -16, w + 12, 8).fill(t.accent).stroke(pal::OUTLINE, 2);
    return s;
}

std::shared_ptr<Shape> frame(double w, double h, uint32_t picture, const BuildingColours& t) {
    auto s = shape();
    s->rect(0, 0, w, h).fill(t.accent).stroke(pal::OUTLINE, 2.5);
    // The inset of 8 a side leaves the accent colour showing as the frame, so both sizes must
    // exceed 16.
    s->rect(8, 8, w - 16, h - 16)
        .fill(Paint::linear(0, 0, w, h, {{0, picture}, {1, pal::NIGHT}}))
        .stroke(pal::OUTLINE, 2);
    s->circle(w * 0.5, h * 0.45, std::min(w, h) * 0.18).fill(pal::LAVENDER, 0.7);
    return s;
}

std::shared_ptr<Shape> gear(double r, int teeth, uint32_t colour) {
    auto s = shape();
    std::vector<Point> pts;
    for (int i = 0; i < teeth * 4; ++i) {
        double a = i * M_PI * 2 / (teeth * 4);
        // Four points make a tooth, low, high, high, low, so 8 teeth take 32 points.
        double rr = (i % 4 == 1 || i % 4 == 2) ? r : r * 0.84;
        pts.push_back({std::cos(a) * rr, std::sin(a) * rr});
    }
    s->polygon(pts).fill(colour).stroke(pal::OUTLINE, 2.5);
    s->circle(0, 0, r * 0.55).fill(pal::OUTLINE, 0.35);
    s->circle(0, 0, r * 0.18).fill(colour).stroke(pal::OUTLINE, 2);
    for (int k = 0; k < 4; ++k) {
        double a = k * M_PI / 2;
        s->path()
            .moveTo(std::cos(a) * r * 0.18, std::sin(a) * r * 0.18)
            .lineTo(std::cos(a) * r * 0.6, std::sin(a) * r * 0.6)
            .stroke(colour, 6);
    }
    return s;
}

std::shared_ptr<Shape> porthole(const BuildingColours& t) {
    auto port = shape();
    port->circle(0, 0, 34)
        .fill(Paint::radial(-8, -8, 0, 0, 34, {{0, pal::DUSK}, {1, pal::NIGHT}}))
        .stroke(t.accent, 7);
    // Shares the accent ring's radius, so it must come after that ring to show along its middle.
    port->circle(0, 0, 34).stroke(pal::OUTLINE, 2.5);
    return port;
}

} // namespace gw::content
