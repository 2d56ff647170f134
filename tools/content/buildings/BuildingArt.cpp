#include "content/buildings/BuildingArt.h"

#include "content/art/Palette.h"
#include "game/town/graph/GraphVert.h"
#include "platform/vector/Builders.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace gw::content {

using namespace vector;
namespace pal = palette;

namespace {

// The colours that give each building its own character within the night palette.
struct Theme {
    uint32_t facade, facadeTrim, wall, wallPattern, floor, floorEdge, furniture, furnitureDark, accent, glow;
};

const Theme& themeOf(const std::string& name) {
    static const std::map<std::string, Theme> THEMES = {
        {"museum",
         {0x2c2a58, 0x6f6aa8, 0x3b3566, 0x463f78, 0x5a4a3a, 0x3a2e26, 0x7a6c5c, 0x4e4438, 0xc9a95a,
          0xffe2a0}},
        {"hospital",
         {0x233a58, 0x6d8fb8, 0x2f4a66, 0x3b5a7a, 0x4a5560, 0x30383f, 0x9aa4c0, 0x5e6680, 0xb04a5e,
          0xd8f0ff}},
        {"clock",
         {0x241f48, 0x6a5aa0, 0x2a2450, 0x352e62, 0x4a3c30, 0x30261e, 0x8a7440, 0x5a4a2a, 0xd0b060,
          0xfff0b0}},
        {"theatre",
         {0x30183a, 0x8a4a7a, 0x3e1e46, 0x4c2656, 0x5a4030, 0x3a2a20, 0x6a2a40, 0x44182a, 0xd4a040,
          0xffd890}},
        {"ship",
         {0x1e2a48, 0x5a6a90, 0x2c3452, 0x364064, 0x5a4632, 0x3a2c20, 0x6e5a44, 0x463828, 0xa8b8d0,
          0xe0f0ff}},
        {"tutorial",
         {0x241f48, 0x6a5aa0, 0x2e2858, 0x3a3268, 0x4e4034, 0x32281e, 0x7a6a58, 0x4e4438, 0xc9a95a,
          0xfff0b0}},
    };
    auto it = THEMES.find(name);
    return it == THEMES.end() ? THEMES.at("clock") : it->second;
}

constexpr double FLOOR_DEPTH = 16;

// A dark-outlined box split into pieces no wider or taller than a texture likes.
void tiledBox(MovieClip& c, const Rectangle& r, uint32_t fill, uint32_t line, const std::string& name) {
    const double step = 900;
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
            c.add(s, name + std::to_string(i) + "_" + std::to_string(j)).at(r.x + i * w, r.y + j * h);
        }
}

// A moonlit window of the back wall.
std::shared_ptr<Shape> nightWindow(double w, double h, const Theme& t, bool arched) {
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
    s->path().moveTo(w * 0.5, arched ? 2 : 0).lineTo(w * 0.5, h).stroke(t.facadeTrim, 3);
    s->path().moveTo(0, h * 0.55).lineTo(w, h * 0.55).stroke(t.facadeTrim, 3);
    s->rect(-6, h, w + 12, 8).fill(t.facadeTrim).stroke(pal::OUTLINE, 2);
    return s;
}

std::shared_ptr<Shape> frame(double w, double h, uint32_t picture, const Theme& t) {
    auto s = shape();
    s->rect(0, 0, w, h).fill(t.accent).stroke(pal::OUTLINE, 2.5);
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

// What stands on the floor of a room, by its style: (x, floor y) is the spot, w the room width available.
void furnish(MovieClip& c, const std::string& style, double x, double floorY, double w, const Theme& t,
             int seed, const std::string& name) {
    auto s = shape();
    if (style == "hall" || style == "gallery") {
        // Pedestals with vases and a statue.
        for (int i = 0; i < 3; ++i) {
            double px = w * (0.2 + 0.3 * i);
            s->rect(px - 22, -70, 44, 70).fill(t.furniture).stroke(pal::OUTLINE, 2.5);
            s->rect(px - 28, -78, 56, 10).fill(t.facadeTrim).stroke(pal::OUTLINE, 2);
            if ((i + seed) % 2)
                s->path()
                    .moveTo(px - 10, -78)
                    .cubicTo(px - 26, -100, px - 10, -128, px, -128)
                    .cubicTo(px + 10, -128, px + 26, -100, px + 10, -78)
                    .close()
                    .fill(t.accent)
                    .stroke(pal::OUTLINE, 2.5);
            else
                s->ellipse(px, -106, 16, 28).fill(0x9a96b8).stroke(pal::OUTLINE, 2.5);
        }
    } else if (style == "bones") {
        // A skeleton of a great beast on a plinth.
        s->rect(w * 0.15, -30, w * 0.7, 30).fill(t.furnitureDark).stroke(pal::OUTLINE, 2.5);
        for (int i = 0; i < 9; ++i) {
            double bx = w * (0.22 + i * 0.07);
            s->path().moveTo(bx, -150).quadTo(bx + 8, -100, bx, -60).stroke(0xd8d4c0, 6);
        }
        s->path().moveTo(w * 0.2, -150).quadTo(w * 0.5, -190, w * 0.82, -140).stroke(0xd8d4c0, 9);
        s->ellipse(w * 0.86, -150, 30, 18).fill(0xd8d4c0).stroke(pal::OUTLINE, 2.5);
        for (double lx : {0.3, 0.42, 0.64, 0.76})
            s->path().moveTo(w * lx, -140).lineTo(w * lx, -30).stroke(0xd8d4c0, 7);
    } else if (style == "ward") {
        for (int i = 0; i < 2; ++i) {
            double bx = w * (0.12 + 0.45 * i);
            double bw = std::min(200.0, w * 0.36);
            s->rect(bx, -60, bw, 22).fill(0xb8c0d8).stroke(pal::OUTLINE, 2.5);
            s->rect(bx + 6, -74, 50, 16).fill(0xe8ecf8).stroke(pal::OUTLINE, 2);
            s->rect(bx - 6, -96, 10, 96).fill(t.furnitureDark).stroke(pal::OUTLINE, 2);
            s->rect(bx + bw - 4, -76, 10, 76).fill(t.furnitureDark).stroke(pal::OUTLINE, 2);
            s->rect(bx + 10, -38, bw - 20, 6).fill(t.furnitureDark);
        }
        s->rect(w * 0.86, -140, 10, 140).fill(0x8090a8).stroke(pal::OUTLINE, 2);
        s->rect(w * 0.86 - 14, -150, 38, 26).fill(0x6a7c98).stroke(pal::OUTLINE, 2);
    } else if (style == "surgery") {
        s->rect(w * 0.3, -80, w * 0.4, 18).fill(0xc0c8e0).stroke(pal::OUTLINE, 2.5);
        s->rect(w * 0.48, -62, w * 0.04, 62).fill(t.furnitureDark).stroke(pal::OUTLINE, 2);
        s->ellipse(w * 0.5, -220, 60, 16).fill(t.glow, 0.8).stroke(pal::OUTLINE, 2.5);
        s->path().moveTo(w * 0.5, -236).lineTo(w * 0.5, -300).stroke(pal::OUTLINE, 3);
    } else if (style == "gears" || style == "belfry") {
        s->rect(w * 0.4, -90, w * 0.2, 90).fill(t.furnitureDark).stroke(pal::OUTLINE, 2.5);
        s->rect(w * 0.38, -100, w * 0.24, 12).fill(t.furniture).stroke(pal::OUTLINE, 2);
        if (style == "belfry") {
            s->path()
                .moveTo(w * 0.5 - 50, -150)
                .cubicTo(w * 0.5 - 46, -250, w * 0.5 + 46, -250, w * 0.5 + 50, -150)
                .close()
                .fill(t.accent)
                .stroke(pal::OUTLINE, 3);
            s->circle(w * 0.5, -140, 10).fill(t.furnitureDark).stroke(pal::OUTLINE, 2);
        }
    } else if (style == "stage") {
        s->rect(0, -40, w, 40).fill(t.floor).stroke(pal::OUTLINE, 2.5);
        for (double px = 20; px < w - 20; px += 60)
            s->path().moveTo(px, -40).lineTo(px, 0).stroke(t.floorEdge, 2);
        s->ellipse(w * 0.5, -40, w * 0.2, 10).fill(t.glow, 0.35);
    } else if (style == "seats" || style == "balcony") {
        for (double px = 30; px < w - 50; px += 56) {
            s->roundRect(px, -64, 44, 40, 8).fill(t.furniture).stroke(pal::OUTLINE, 2.5);
            s->rect(px + 2, -28, 40, 12).fill(t.furnitureDark).stroke(pal::OUTLINE, 2);
            s->rect(px + 6, -16, 6, 16).fill(pal::OUTLINE);
            s->rect(px + 32, -16, 6, 16).fill(pal::OUTLINE);
        }
    } else if (style == "dressing") {
        s->rect(w * 0.2, -70, w * 0.3, 70).fill(t.furniture).stroke(pal::OUTLINE, 2.5);
        s->ellipse(w * 0.35, -130, 40, 50).fill(0x9ab0d8).stroke(t.accent, 6);
        for (int i = 0; i < 5; ++i)
            s->circle(w * 0.35 - 40 + i * 20, -188, 6).fill(t.glow).stroke(pal::OUTLINE, 1.5);
        s->rect(w * 0.65, -160, 60, 160).fill(t.furnitureDark).stroke(pal::OUTLINE, 2.5);
    } else if (style == "cabin" || style == "galley" || style == "hold" || style == "deck") {
        if (style == "hold")
            for (int i = 0; i < 3; ++i)
                s->rect(w * 0.15 + i * 90, -80 - (i % 2) * 30, 80, 80 + (i % 2) * 30)
                    .fill(t.furniture)
                    .stroke(pal::OUTLINE, 2.5);
        else if (style == "galley") {
            s->rect(w * 0.2, -80, w * 0.5, 80).fill(t.furnitureDark).stroke(pal::OUTLINE, 2.5);
            s->ellipse(w * 0.35, -96, 30, 16).fill(0x8a90a8).stroke(pal::OUTLINE, 2);
            s->rect(w * 0.55, -110, 40, 30).fill(0x8a90a8).stroke(pal::OUTLINE, 2);
        } else if (style == "cabin") {
            s->rect(w * 0.1, -50, std::min(180.0, w * 0.4), 50).fill(t.furniture).stroke(pal::OUTLINE, 2.5);
            s->ellipse(w * 0.7, -40, 40, 40).fill(t.furnitureDark).stroke(pal::OUTLINE, 2.5);
        } else {
            s->rect(w * 0.3, -40, 80, 40).fill(t.furniture).stroke(pal::OUTLINE, 2.5);
            s->ellipse(w * 0.7, -26, 26, 26).fill(t.furnitureDark).stroke(pal::OUTLINE, 2.5);
        }
    } else {
        s->rect(w * 0.3, -60, w * 0.4, 12).fill(t.furniture).stroke(pal::OUTLINE, 2.5);
        s->rect(w * 0.32, -48, 8, 48).fill(t.furnitureDark);
        s->rect(w * 0.68 - 8, -48, 8, 48).fill(t.furnitureDark);
    }
    c.add(s, name).at(x, floorY);
}

// The person who turns into a ghost, in warm colours.
std::shared_ptr<Shape> person(uint32_t coat, uint32_t hat) {
    auto s = shape();
    s->path()
        .moveTo(-18, 0)
        .lineTo(-14, -70)
        .quadTo(0, -80, 14, -70)
        .lineTo(18, 0)
        .close()
        .fill(coat)
        .stroke(pal::OUTLINE, 2.5);
    s->circle(0, -92, 16).fill(0xf0c090).stroke(pal::OUTLINE, 2.5);
    s->rect(-16, -116, 32, 12).fill(hat).stroke(pal::OUTLINE, 2);
    s->circle(-5, -94, 2).fill(pal::OUTLINE);
    s->circle(6, -94, 2).fill(pal::OUTLINE);
    return s;
}

} // namespace

BuildingArt drawBuilding(const BuildingLayout& layout) {
    const Theme& t = themeOf(layout.theme);
    BuildingArt art;

    // The facade: the building's own shape behind its rooms, with the theme's trim.
    art.roomsBG2 = clip(1);
    Rectangle whole;
    for (const auto& r : layout.rooms)
        whole = whole.united(r.box);
    for (const auto& w : layout.walls)
        whole = whole.united(w);
    tiledBox(*art.roomsBG2, whole.grown(24, 24), t.facade, t.facadeTrim, "facade");
    // A building raised above the street stands on a plinth down to the ground line.
    if (layout.theme != "ship" && layout.theme != "tutorial" && whole.bottom() + 24 < 0)
        tiledBox(*art.roomsBG2,
                 {whole.x - 24, whole.bottom() + 24, whole.width + 48, -(whole.bottom() + 24) + 12},
                 t.furnitureDark, t.facade, "plinth");
    if (layout.theme == "ship") {
        // The hull below the decks, in slices no wider than a texture.
        double hw = whole.width + 120, hh = 220, slope = 140;
        auto bottomAt = [&](double x) { return std::min({hh, x / slope * hh, (hw - x) / slope * hh}); };
        for (double x0 = 0; x0 < hw; x0 += 800) {
            double x1 = std::min(hw, x0 + 800);
            std::vector<Point> pts{{x0, 0}, {x1, 0}, {x1, bottomAt(x1)}};
            if (hw - slope < x1 && hw - slope > x0) pts.push_back({hw - slope, hh});
            if (slope < x1 && slope > x0) pts.push_back({slope, hh});
            pts.push_back({x0, bottomAt(x0)});
            for (Point& p : pts)
                p.x -= x0;
            auto hull = shape();
            hull->polygon(pts).fill(t.furnitureDark);
            for (double y = 30; y < hh; y += 40) {
                double l = std::max(x0, y * slope / hh), r = std::min(x1, hw - y * slope / hh);
                if (r > l) hull->path().moveTo(l - x0, y).lineTo(r - x0, y).stroke(t.facade, 2);
            }
            for (double x = 200; x < hw - 200; x += 160)
                if (x >= x0 && x < x1)
                    hull->circle(x - x0, 70, 18)
                        .fill(Paint::radial(x - x0, 70, 18, {{0, t.glow}, {1, t.facadeTrim}}))
                        .stroke(pal::OUTLINE, 3);
            hull->polygon(pts).stroke(pal::OUTLINE, 3);
            art.roomsBG2->add(hull, "hull" + std::to_string(int(x0)))
                .at(whole.x - 60 + x0, whole.bottom() - 30);
        }
    }
    if (layout.theme == "clock") {
        auto face = shape();
        face->circle(0, 0, 150).fill(pal::MOON, 0.92).stroke(pal::OUTLINE, 4);
        face->circle(0, 0, 136).stroke(t.accent, 5);
        for (int i = 0; i < 12; ++i) {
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

    // The back walls of the rooms, with moonlit windows and the theme's hangings.
    art.roomsBG = clip(1);
    art.rooms = clip(1);
    int seed = 0;
    for (const auto& r : layout.rooms) {
        std::string id = std::to_string(r.id);
        auto back = shape();
        back->rect(0, 0, r.box.width, r.box.height)
            .fill(Paint::linear(0, 0, 0, r.box.height, {{0, t.wall}, {1, t.wallPattern}}));
        if (layout.theme == "hospital")
            for (double y = r.box.height * 0.55; y < r.box.height; y += 26)
                for (double x = 0; x < r.box.width; x += 26)
                    back->rect(x + 1, y + 1, 24, 24).fill(0x6d8fb8, 0.18);
        else
            for (double x = 30; x < r.box.width; x += 60)
                back->path().moveTo(x, 0).lineTo(x, r.box.height).stroke(t.wallPattern, 10, 0.7);
        back->rect(0, r.box.height - 40, r.box.width, 40).fill(t.furnitureDark, 0.6);
        art.roomsBG->add(back, "wall" + id).at(r.box.x, r.box.y);
        if (r.box.height > 200 && r.box.width > 260) {
            double ww = std::min(120.0, r.box.width * 0.2), wh = std::min(200.0, r.box.height * 0.45);
            bool arched = layout.theme == "museum" || layout.theme == "theatre" || layout.theme == "clock";
            if (layout.theme == "ship") {
                auto port = shape();
                port->circle(0, 0, 34)
                    .fill(Paint::radial(-8, -8, 0, 0, 34, {{0, pal::DUSK}, {1, pal::NIGHT}}))
                    .stroke(t.accent, 7);
                port->circle(0, 0, 34).stroke(pal::OUTLINE, 2.5);
                art.roomsBG->add(port, "port" + id)
                    .at(r.box.x + r.box.width * 0.5, r.box.y + r.box.height * 0.4);
            } else {
                art.roomsBG->add(nightWindow(ww, wh, t, arched), "window" + id)
                    .at(r.box.x + r.box.width * 0.5 - ww * 0.5, r.box.y + r.box.height * 0.18);
            }
            if (layout.theme == "museum" && r.box.width > 500)
                for (int k : {0, 1})
                    art.roomsBG
                        ->add(frame(110, 80, k ? 0x6a4a7a : 0x3a5a6a, t),
                              "painting" + id + "_" + std::to_string(k))
                        .at(r.box.x + r.box.width * (k ? 0.75 : 0.12), r.box.y + r.box.height * 0.25);
            if (layout.theme == "hospital") {
                auto cross = shape();
                cross->rect(-8, -24, 16, 48).fill(t.accent).stroke(pal::OUTLINE, 2);
                cross->rect(-24, -8, 48, 16).fill(t.accent);
                cross->rect(-8, -8, 16, 16).fill(t.accent);
                art.roomsBG->add(cross, "cross" + id).at(r.box.x + 60, r.box.y + 60);
            }
            if (layout.theme == "theatre") {
                auto curtain = shape();
                double cw = std::min(160.0, r.box.width * 0.25);
                for (int side : {0, 1}) {
                    double x0 = side ? r.box.width - cw : 0;
                    curtain->path()
                        .moveTo(x0, 0)
                        .lineTo(x0 + cw, 0)
                        .quadTo(x0 + (side ? 0 : cw), r.box.height * 0.5, x0 + (side ? cw * 0.2 : cw * 0.8),
                                r.box.height - 40)
                        .lineTo(x0 + (side ? cw : 0), r.box.height - 40)
                        .close()
                        .fill(0x7a2048)
                        .stroke(pal::OUTLINE, 2.5);
                }
                curtain->rect(0, 0, r.box.width, 24).fill(0x8a2a50).stroke(pal::OUTLINE, 2);
                art.roomsBG->add(curtain, "curtain" + id).at(r.box.x, r.box.y);
            }
        }
        if (layout.theme == "clock" || r.style == "gears") {
            double gr = std::min(r.box.height * 0.3, 110.0);
            if (gr > 30)
                art.roomsBG->add(gear(gr, 12, t.furniture), "gear" + id)
                    .at(r.box.x + r.box.width * 0.25, r.box.y + r.box.height * 0.4);
        }
        auto floor = shape();
        floor->rect(0, 0, r.box.width, FLOOR_DEPTH).fill(t.floor).stroke(pal::OUTLINE, 2.5);
        for (double x = 40; x < r.box.width; x += 80)
            floor->path().moveTo(x, 2).lineTo(x, FLOOR_DEPTH - 2).stroke(t.floorEdge, 2);
        art.rooms->add(floor, "floor" + id).at(r.box.x, r.box.bottom() - FLOOR_DEPTH);
        if (r.box.width > 200)
            furnish(*art.rooms, r.style, r.box.x, r.box.bottom() - FLOOR_DEPTH, r.box.width, t, seed++,
                    "furniture" + id);
    }

    std::map<int, const BuildingLayout::Node*> nodes;
    for (const auto& n : layout.nodes)
        nodes[n.id] = &n;
    art.doors = clip(1);
    for (const auto& e : layout.edges) {
        const auto* a = nodes.count(e.a) ? nodes[e.a] : nullptr;
        const auto* b = nodes.count(e.b) ? nodes[e.b] : nullptr;
        if (!a || !b) continue;
        if (e.type == GraphVert::STAIRS_FRONT || e.type == GraphVert::STAIRS_BACK) {
            auto st = shape();
            double dx = b->x - a->x, dy = b->y - a->y;
            int steps = std::max(2, static_cast<int>(std::abs(dy) / 22));
            for (int i = 0; i < steps; ++i)
                st->rect(dx * i / steps - 6, dy * i / steps, std::abs(dx) / steps + 12,
                         std::abs(dy) / steps + 2)
                    .fill(e.type == GraphVert::STAIRS_FRONT ? t.floor : t.floorEdge)
                    .stroke(pal::OUTLINE, 2);
            st->path().moveTo(0, -40).lineTo(dx, dy - 40).stroke(t.accent, 4);
            (e.type == GraphVert::STAIRS_FRONT ? art.rooms : art.roomsBG)
                ->add(st, "stairs" + std::to_string(e.a) + "_" + std::to_string(e.b))
                .at(a->x, a->y);
        } else if (e.type == GraphVert::LADDER) {
            auto ld = shape();
            double top = std::min(a->y, b->y), len = std::abs(b->y - a->y);
            ld->path().moveTo(-14, 0).lineTo(-14, len).stroke(t.furniture, 5);
            ld->path().moveTo(14, 0).lineTo(14, len).stroke(t.furniture, 5);
            for (double y = 12; y < len; y += 24)
                ld->path().moveTo(-14, y).lineTo(14, y).stroke(t.furniture, 4);
            art.rooms->add(ld, "ladder" + std::to_string(e.a) + "_" + std::to_string(e.b)).at(a->x, top);
        } else if (e.type == GraphVert::DOOR) {
            double mx = (a->x + b->x) * 0.5, floorY = std::max(a->y, b->y);
            const double dw = 60, dh = 120;
            // The closed door belongs to the room; the door child plays the swing over it.
            auto closed = shape();
            closed->rect(-dw / 2, -dh, dw, dh).fill(t.furniture).stroke(pal::OUTLINE, 2.5);
            closed->rect(-dw / 2 + 8, -dh + 10, dw - 16, dh * 0.4)
                .fill(t.furnitureDark)
                .stroke(pal::OUTLINE, 1.5);
            closed->circle(dw / 2 - 12, -dh * 0.5, 4).fill(t.accent).stroke(pal::OUTLINE, 1.5);
            std::string name = "door_" + std::to_string(e.a) + "_" + std::to_string(e.b);
            art.rooms->add(closed, "closed" + name.substr(4)).at(mx, floorY);
            auto door = clip(DOOR_FRAMES);
            auto opening = shape();
            opening->rect(-dw / 2, -dh, dw, dh).fill(pal::NIGHT).stroke(pal::OUTLINE, 2.5);
            door->add(opening, "gap");
            auto panel = shape();
            panel->rect(0, -dh, dw, dh).fill(t.furniture).stroke(pal::OUTLINE, 2.5);
            panel->rect(8, -dh + 10, dw - 16, dh * 0.4).fill(t.furnitureDark).stroke(pal::OUTLINE, 1.5);
            panel->circle(dw - 12, -dh * 0.5, 4).fill(t.accent);
            door->add(panel, "panel")
                .at(-dw / 2, 0)
                .tweenTo(15, Ease::QuadOut)
                .at(-dw / 2, 0)
                .scale(0.12, 1)
                .tweenTo(30, Ease::QuadIn)
                .at(-dw / 2, 0)
                .scale(1, 1);
            art.doors->add(door, name).at(mx, floorY);
        }
    }

    // The walls and floor slabs in front of everything.
    art.walls = clip(1);
    for (size_t i = 0; i < layout.walls.size(); ++i)
        tiledBox(*art.walls, layout.walls[i], t.facadeTrim, t.facade, "wall" + std::to_string(i) + "_");

    // Foreground: lamps at the room tops, and the theme's own front pieces.
    art.foreground = clip(120);
    for (const auto& r : layout.rooms) {
        if (r.box.width < 300) continue;
        auto lamp = shape();
        lamp->path().moveTo(0, 0).lineTo(0, 30).stroke(pal::OUTLINE, 3);
        lamp->ellipse(0, 40, 18, 12).fill(t.glow, 0.9).stroke(pal::OUTLINE, 2.5);
        lamp->circle(0, 40, 40).fill(Paint::radial(0, 40, 40, {{0, t.glow, 0.35}, {1, t.glow, 0}}));
        art.foreground->add(lamp, "lamp" + std::to_string(r.id)).at(r.box.x + r.box.width * 0.75, r.box.y);
    }
    if (layout.theme == "clock") {
        // The tower's great gears turn in front of its shafts.
        int k = 0;
        for (const auto& r : layout.rooms) {
            if (r.box.height < 200) continue;
            double gr = std::min(70.0, r.box.height * 0.2);
            double turn = k % 2 ? -90 : 90;
            art.foreground->add(gear(gr, 10, t.accent), "turn" + std::to_string(k))
                .at(r.box.x + r.box.width - 30, r.box.y + 40)
                .tweenTo(120)
                .at(r.box.x + r.box.width - 30, r.box.y + 40)
                .rotate(turn);
            ++k;
        }
    }
    if (layout.theme == "ship") {
        double y0 = whole.bottom() + 150;
        for (int band = 0; band < 2; ++band) {
            auto w = shape();
            for (double x = 0; x <= 900; x += 60)
                w->path()
                    .moveTo(x, 20)
                    .quadTo(x + 30, band ? 0 : 36, x + 60, 20)
                    .stroke(pal::MOON_GLOW, 3, 0.8);
            w->rect(0, 20, 900, 60).fill(pal::DUSK, 0.85);
            for (double x = whole.x - 300; x < whole.right() + 300; x += 900)
                art.foreground
                    ->add(std::static_pointer_cast<Shape>(w->clone()),
                          "sea" + std::to_string(band) + "_" + std::to_string(int(x)))
                    .at(x, y0 + band * 30)
                    .tweenTo(120)
                    .at(x + (band ? -60 : 60), y0 + band * 30);
        }
    }

    // The living specials, by the ghost each becomes.
    if (!layout.specials.empty()) {
        art.specials = clip(1);
        static const uint32_t COATS[] = {0xc0602a, 0xd08a3a, 0xa84a3a, 0xe0a050, 0xb86a40};
        int i = 0;
        for (const auto& s : layout.specials)
            art.specials->add(person(COATS[i % 5], COATS[(i + 2) % 5]), s.ghost).at(s.x, s.y), ++i;
    }
    // A building made as one layer is registered with the rooms' and walls' images only: everything behind
    // the people is drawn as part of the rooms.
    if (layout.singleLayer) {
        auto whole = clip(1);
        whole->add(art.roomsBG2, "rear");
        whole->add(art.roomsBG, "back");
        whole->add(art.rooms, "rooms");
        whole->add(art.foreground, "front");
        art.rooms = whole;
        art.roomsBG2 = art.roomsBG = art.foreground = nullptr;
    }
    // Dust where each ghost not yet found will float.
    for (const auto& d : layout.dust) {
        auto dust = shape();
        for (int k = 0; k < 9; ++k)
            dust->circle(std::cos(k * 2.4) * 22, std::sin(k * 2.4) * 14, 3 + (k % 3)).fill(pal::GHOST, 0.7);
        dust->circle(0, 0, 30).fill(
            Paint::radial(0, 0, 30, {{0, pal::GHOST_GLOW, 0.4}, {1, pal::GHOST_GLOW, 0}}));
        art.rooms->add(dust, "$" + d.ghost + "Dust").at(d.x, d.y);
    }
    return art;
}

} // namespace gw::content
