#include "content/art/LevelArt.h"

#include "content/art/Art.h"
#include "content/art/Ghosts.h"
#include "content/art/HauntableArt.h"
#include "content/art/KeyIcons.h"
#include "content/art/Palette.h"
#include "content/art/holidays/HolidaysArt.h"
#include "content/art/retro/RetroLook.h"
#include "framework/kavu/export/KavuExporter.h"
#include "game/town/ghosts/GhostRoster.h"
#include "platform/vector/Builders.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <stdexcept>

namespace gw::content {

using namespace vector;
namespace pal = palette;

namespace {

// Text centred on a point, in a sprite of its own so that a clip's placement keeps the text where it is.
std::shared_ptr<Sprite> label(const std::string& s, double size, uint32_t colour, double cx, double cy,
                              Font font = Font::SansBold) {
    auto t = text(s, size, font);
    t->fill(colour).outline(pal::OUTLINE, 2.5);
    Rect b = t->bounds();
    t->setMatrix(vector::Matrix::translation(cx - (b.x + b.width / 2), cy - (b.y + b.height / 2)));
    auto holder = sprite();
    holder->addChild(t);
    return holder;
}

// A clip whose frame n shows make(n), one drawing per frame.
template <typename F> std::shared_ptr<MovieClip> framesOf(int frames, F make) {
    auto c = clip(frames);
    for (int f = 1; f <= frames; ++f)
        if (auto o = make(f)) c->add(o, "f" + std::to_string(f)).frame(f);
    return c;
}

// A ring of light that swells and fades away, resting invisible on its last frame.
std::shared_ptr<MovieClip> flashClip(double cx, double cy, double r) {
    auto c = clip(HUD_FLASH_FRAMES);
    auto ring = shape();
    ring->circle(0, 0, r).fill(
        Paint::radial(0, 0, r, {{0, pal::GOLD, 0.9}, {0.6, pal::GOLD, 0.4}, {1, pal::GOLD, 0}}));
    c->add(ring, "ring")
        .at(cx, cy)
        .scale(0.6)
        .alpha(1)
        .tweenTo(HUD_FLASH_FRAMES - 1)
        .at(cx, cy)
        .scale(1.4)
        .alpha(0)
        .keyAt(HUD_FLASH_FRAMES)
        .alpha(0);
    return c;
}

// The digits are drawn about the origin and the counter is placed where it stands: the converter shares
// one picture between equal drawings, so equal digits must also sit alike within their counters.
std::shared_ptr<MovieClip> counterClip() {
    return framesOf(HUD_PEOPLE_FRAMES, [](int f) {
        const int count = f - 1;
        return label(std::to_string(count), 22, count == 0 ? pal::PAD_GREEN : pal::EMBER, 0, 0);
    });
}

// A bell with a dark outline, gold when rung.
std::shared_ptr<Shape> bell(double x, double y, bool rung) {
    auto s = shape();
    uint32_t body = rung ? pal::GOLD : 0x4a4668;
    s->path()
        .moveTo(x - 8, y + 8)
        .quadTo(x - 8, y - 10, x, y - 10)
        .quadTo(x + 8, y - 10, x + 8, y + 8)
        .lineTo(x + 10, y + 10)
        .lineTo(x - 10, y + 10)
        .close()
        .fill(body)
        .stroke(pal::OUTLINE, 2);
    s->circle(x, y + 12, 3).fill(body).stroke(pal::OUTLINE, 1.5);
    return s;
}

// Snow lying along a strip's top edge, or a string of coloured lights hanging along its foot.
std::shared_ptr<Shape> winterTrim(std::optional<double> snowAt, std::optional<double> lightsFrom) {
    auto s = shape();
    if (snowAt) addSnowCap(*s, -622, 622, *snowAt + 3, 7);
    if (lightsFrom) {
        const double lightsAt = *lightsFrom;
        const uint32_t BULBS[] = {0xff5a5a, 0x7fff8a, pal::GOLD, 0x7fd8ff};
        Path& wire = s->path();
        wire.moveTo(-600, lightsAt);
        for (int i = 0; i < 24; ++i)
            wire.quadTo(-575 + i * 50, lightsAt + 12, -550 + i * 50, lightsAt);
        wire.stroke(pal::OUTLINE, 1.5);
        for (int i = 0; i < 24; ++i) {
            const double bx = -575 + i * 50, by = lightsAt + 10;
            s->circle(bx, by + 3, 8)
                .fill(Paint::radial(bx, by + 3, 8, {{0, BULBS[i % 4], 0.55}, {1, BULBS[i % 4], 0}}));
            s->roundRect(bx - 3, by - 1, 6, 9, 3).fill(BULBS[i % 4]).stroke(pal::OUTLINE, 1.2);
        }
    }
    return s;
}

std::shared_ptr<MovieClip> topClip(const HudMode& mode) {
    // One frame per game type; the main town's strip shows its five buildings on the town's line.
    auto top = clip(4);
    auto back = shape();
    back->roundRect(-630, -358, 1260, 66, 14)
        .fill(Paint::linear(0, -358, 0, -292, {{0, pal::DUSK, 0.92}, {1, pal::NIGHT, 0.92}}))
        .stroke(pal::OUTLINE, 3);
    back->path().moveTo(-604, -302).lineTo(604, -302).stroke(pal::LAVENDER, 2, 0.6);
    top->add(back, "back");
    if (mode.winter) top->add(winterTrim(std::nullopt, -293), "winter");
    struct Place {
        const char* name;
        double left, width;
        const char* title;
    };
    const Place places[] = {{"museum", -604, 161, "Museum"},
                            {"hospital", -395, 191, "Hospital"},
                            {"clock", -167, 330, "Clock"},
                            {"theatre", 201, 187, "Theatre"},
                            {"ship", 427, 177, "Ship"}};
    auto murkholm = sprite();
    for (const Place& p : places) {
        auto seg = shape();
        seg->roundRect(p.left, -306, p.width, 8, 4).fill(pal::VIOLET).stroke(pal::OUTLINE, 1.5);
        murkholm->addChild(seg);
        murkholm->addChild(label(p.title, 15, pal::TEXT_DIM,
                                 p.left + p.width / 2 - (p.width > 200 ? 110 : 28), -334, Font::Sans));
    }
    top->add(murkholm, "murkholm").frame(1);
    // The store takes the first place of the town's line, where its ghost's marker runs.
    auto store = sprite();
    auto storeSeg = shape();
    storeSeg->roundRect(-604, -306, 161, 8, 4).fill(pal::VIOLET).stroke(pal::OUTLINE, 1.5);
    store->addChild(storeSeg);
    store->addChild(label("Store", 15, pal::TEXT_DIM, -551, -334, Font::Sans));
    store->addChild(label("Plenk's Holiday Store", 18, pal::TEXT_DIM, 120, -334, Font::Sans));
    top->add(store, "mode2").frame(2);
    top->add(label("Old Mansion", 18, pal::TEXT_DIM, -420, -334, Font::Sans), "mode3").frame(3);
    // The train's four cars share that first place, the engine at its left.
    auto train = sprite();
    for (int car = 0; car < 4; ++car) {
        auto seg = shape();
        seg->roundRect(-604 + car * 40.25, -306, 37, 8, 3)
            .fill(car == 0 ? pal::EMBER : pal::VIOLET)
            .stroke(pal::OUTLINE, 1.5);
        train->addChild(seg);
    }
    train->addChild(label("Train", 15, pal::TEXT_DIM, -551, -334, Font::Sans));
    train->addChild(label("The Night Train", 18, pal::TEXT_DIM, 120, -334, Font::Sans));
    top->add(train, "mode4").frame(4);

    // Counters beside each building's name, each on the strip's frame of its mode: the town's four on the
    // main town's, each side mode's beside its title.
    struct Counter {
        const char* name;
        double x;
        int frame;
    };
    for (Counter c : {Counter{"museum", -472, 1}, Counter{"hospital", -250, 1}, Counter{"theatre", 340, 1},
                      Counter{"ship", 560, 1}, Counter{"store", -472, 2}, Counter{"retro", -300, 3},
                      Counter{"train", -300, 4}}) {
        top->add(counterClip(), std::string(c.name) + "Left").at(c.x, -334).frame(c.frame);
        top->add(flashClip(c.x, -334, 26), std::string(c.name) + "Flash").frame(c.frame);
    }
    // The found ghosts ring the clock tower's bells, in the main town only.
    top->add(framesOf(HUD_BELL_FRAMES,
                      [](int f) {
                          auto row = sprite();
                          for (int i = 0; i < 10; ++i)
                              row->addChild(bell(-40 + i * 22, -336, i < f));
                          return row;
                      }),
             "bells")
        .frame(1);
    top->add(flashClip(60, -336, 120), "bellsFlash").frame(1);
    // The ghost's marker on the strip; the HUD moves it sideways.
    auto marker = sprite();
    marker->addChild(ghostFigure());
    auto ghostMarker = clip(1);
    ghostMarker->add(marker, "figure").at(0, -302).scale(0.28);
    top->add(ghostMarker, "ghost");
    return top;
}

std::shared_ptr<MovieClip> arrowClip(bool left) {
    auto c = clip(HUD_ARROW_FRAMES);
    auto a = shape();
    const double d = left ? -1 : 1;
    a->polygon({{d * 40, 0},
                {-d * 10, -46},
                {-d * 10, -20},
                {-d * 40, -20},
                {-d * 40, 20},
                {-d * 10, 20},
                {-d * 10, 46}})
        .fill(Paint::linear(-40, 0, 40, 0, {{0, pal::GHOST_SHADE}, {1, pal::GHOST}}))
        .stroke(pal::OUTLINE, 3);
    // Frame 1 fully shown, fading out to nothing at the last frame.
    c->add(a, "arrow").at(d * 590, 0).alpha(1).tweenTo(HUD_ARROW_FRAMES).at(d * 590, 0).alpha(0);
    return c;
}

// A button that shows plain on frame 1 and lit on frame 2 (the touch builds).
std::shared_ptr<MovieClip> touchArea(double x, double y, double w, double h) {
    auto c = clip(2);
    auto lit = shape();
    lit->roundRect(x, y, w, h, 20).fill(pal::LAVENDER, 0.18).stroke(pal::LAVENDER, 2, 0.5);
    c->add(lit, "lit").frame(2);
    return c;
}

// The key glyph that the icon display keeps on its control's frame.
void addKey(MovieClip& parent, double x, double y, double scale) {
    parent.add(keyIconClip(), "key").at(x, y).scale(scale);
}

std::shared_ptr<MovieClip> powerSlot(int n, const std::vector<std::string>& names) {
    // Frames: 1 locked, 2 move, 3 move while possessing, 4 available, 5 available while possessing. The slot
    // is drawn at the start of the bar; the HUD slides it along. Shown, the disc, its key and its name stand
    // clear above the bottom panel (its top edge at 280); parked the HUD's 160 further down, the whole slot
    // is below the screen's bottom edge (360).
    const double x = HUD_BAR_LEFT, y = 228, r = 25;
    auto slot = clip(HUD_POWER_FRAMES);
    const uint32_t fills[] = {0x3a3650, 0x2e5a6a, pal::GHOST_SHADE, pal::VIOLET, pal::LAVENDER};
    // The marks inside the disc, drawn for a disc of 34 and scaled to this one.
    const double k = r / 34;
    for (int f = 1; f <= HUD_POWER_FRAMES; ++f) {
        auto disc = shape();
        disc->circle(x, y, r).fill(fills[f - 1]).stroke(pal::OUTLINE, 3);
        disc->circle(x, y, 26 * k).stroke(f % 2 ? pal::GOLD : pal::GHOST, 2, f == 1 ? 0.3 : 0.9);
        if (f == 1) disc->rect(x - 9 * k, y - 4 * k, 18 * k, 14 * k).fill(0x8d88a8).stroke(pal::OUTLINE, 2);
        for (double side : {-1.0, 1.0})
            if (f == 2 || f == 3)
                disc->polygon({{x + side * 16 * k, y},
                               {x + side * 6 * k, y - 10 * k},
                               {x + side * 6 * k, y + 10 * k}})
                    .fill(pal::TEXT)
                    .stroke(pal::OUTLINE, 1.5);
        if (f >= 4) disc->circle(x, y, 10 * k).fill(pal::GHOST).stroke(pal::OUTLINE, 2);
        slot->add(disc, "disc" + std::to_string(f)).frame(f);
    }
    auto alert = clip(HUD_ALERT_FRAMES);
    auto burst = shape();
    burst->circle(0, 0, 40).fill(Paint::radial(
        0, 0, 40, {{0, pal::GHOST_GLOW, 0}, {0.7, pal::GHOST_GLOW, 0.8}, {1, pal::GHOST_GLOW, 0}}));
    alert->add(burst, "burst")
        .at(x, y)
        .scale(0.8)
        .alpha(1)
        .tweenTo(HUD_ALERT_FRAMES - 1)
        .at(x, y)
        .scale(1.8)
        .alpha(0)
        .keyAt(HUD_ALERT_FRAMES)
        .alpha(0);
    slot->add(alert, "alert");
    slot->add(touchArea(x - 45, y - 70, 90, 140), "back");
    // The name under the slot: one frame per power name, labelled with it, and a blank last frame that keeps
    // it a timeline of its own however few names a mode has.
    auto nameText = clip(static_cast<int>(names.size()) + 1);
    for (size_t i = 0; i < names.size(); ++i) {
        const int f = static_cast<int>(i) + 1;
        nameText->add(label(names[i], 12, pal::TEXT, x, y + r + 12), "n" + std::to_string(f)).frame(f);
        nameText->addLabel(f, names[i]);
    }
    slot->add(nameText, "nameText");
    addKey(*slot, x + r * 0.76, y + r * 0.68, 0.42);
    (void)n;
    return slot;
}

std::shared_ptr<MovieClip> bottomClip(const HudMode& mode, const std::vector<HauntableKindSpec>& kinds,
                                      const std::vector<std::string>& names) {
    auto bottom = clip(1);
    auto backClip = clip(1);
    auto back = shape();
    back->roundRect(-630, 280, 1260, 78, 16)
        .fill(Paint::linear(0, 276, 0, 358, {{0, pal::DUSK, 0.92}, {1, pal::NIGHT, 0.95}}))
        .stroke(pal::OUTLINE, 3);
    backClip->add(back, "panel");
    if (mode.winter) backClip->add(winterTrim(280, std::nullopt), "snow");
    backClip->add(touchArea(415, -5, 170, 260), "rightArea");
    backClip->add(touchArea(-755, -5, 170, 260), "leftArea");
    bottom->add(backClip, "bottomBack");

    static const std::vector<std::string> BUILDINGS = {"Museum", "Hospital", "Clock Tower", "Theatre",
                                                       "Ship",   "Store",    "Mansion",     "Train"};
    const std::vector<std::string>& buildings = mode.places.empty() ? BUILDINGS : mode.places;
    bottom->add(framesOf(HUD_BUILDING_FRAMES,
                         // Over the middle of the bar, clear of the power names at its left end.
                         [&](int f) {
                             return label(buildings.at(f - 1), 15, pal::TEXT,
                                          HUD_BAR_LEFT + HUD_BAR_LENGTH / 2, 293);
                         }),
                "building");
    // The bar's track, then the bar itself: one image that the HUD cuts to the atmosphere.
    auto track = shape();
    track->roundRect(HUD_BAR_LEFT - 4, 308, HUD_BAR_LENGTH + 8, 26, 10)
        .fill(0x141030)
        .stroke(pal::OUTLINE, 3);
    bottom->add(track, "track");
    auto bar = shape();
    bar->rect(0, 0, HUD_BAR_LENGTH, 18)
        .fill(Paint::linear(0, 0, HUD_BAR_LENGTH, 0,
                            {{0, pal::VIOLET}, {0.5, pal::LAVENDER}, {1, pal::GHOST_GLOW}}));
    bar->rect(0, 2, HUD_BAR_LENGTH, 5).fill(pal::GHOST, 0.35);
    bottom->add(bar, "bar").at(HUD_BAR_LEFT, 312);
    bottom->add(framesOf(HUD_ATMOSPHERE_FRAMES,
                         [](int f) {
                             auto s = sprite();
                             for (int i = 0; i < HUD_ATMOSPHERE_FRAMES; ++i) {
                                 auto pip = shape();
                                 pip->circle(432 + i * 11, 321, 4.5)
                                     .fill(i < f ? pal::GHOST_GLOW : 0x2a2648)
                                     .stroke(pal::OUTLINE, 1.5);
                                 s->addChild(pip);
                             }
                             return s;
                         }),
                "atmosphere");

    // The action slot: the ghost's face, a hauntable in reach, or possessing it.
    auto action = clip(3);
    const uint32_t rims[] = {pal::VIOLET, pal::GOLD, pal::GHOST_GLOW};
    for (int f = 1; f <= 3; ++f) {
        auto disc = shape();
        disc->circle(575, 300, 46).fill(0x141030).stroke(rims[f - 1], 4);
        disc->circle(575, 300, 50).stroke(pal::OUTLINE, 2.5);
        action->add(disc, "disc" + std::to_string(f)).frame(f);
    }
    // One frame per kind id up to the mode's last; the mode's kinds from the catalogue draw on theirs.
    auto item = clip(mode.lastKind);
    for (const HauntableKindSpec& k : kinds) {
        if (k.id < mode.firstKind || k.id > mode.lastKind) continue;
        auto still = hauntableStillDrawing(k);
        const double fit = 64 / std::max({k.width, k.height, 1.0});
        // The drawing's origin is its group's origin: centre the object in the slot.
        const double cy = k.anchoredAtTop() ? 300 - k.height * fit / 2 : 300 + k.height * fit / 2;
        item->add(still, "k" + std::to_string(k.id)).frame(k.id).at(575, cy).scale(fit);
    }
    action->add(item, "item").frames(2, 3);
    auto faces = clip(*std::max_element(mode.ghosts.begin(), mode.ghosts.end()) + HUD_NEAR_GHOST);
    for (int g : mode.ghosts) {
        for (bool near : {false, true}) {
            const int f = g + (near ? HUD_NEAR_GHOST : 0);
            auto face = mode.face(g);
            auto holder = sprite();
            if (near) {
                auto glow = shape();
                glow->circle(0, 0, 40).fill(
                    Paint::radial(0, 0, 40, {{0, pal::GHOST_GLOW, 0.7}, {1, pal::GHOST_GLOW, 0}}));
                holder->addChild(glow);
            }
            holder->addChild(face);
            faces->add(holder, "g" + std::to_string(f)).frame(f).at(575, 300).scale(1.5);
        }
    }
    action->add(faces, "ghostFace").frame(1);
    addKey(*action, 612, 338, 0.5);
    bottom->add(action, "action");

    auto pause = clip(1);
    auto pb = shape();
    pb->circle(-590, 300, 30).fill(pal::VIOLET).stroke(pal::OUTLINE, 3);
    pb->rect(-600, 286, 7, 28).fill(pal::TEXT).stroke(pal::OUTLINE, 1.5);
    pb->rect(-587, 286, 7, 28).fill(pal::TEXT).stroke(pal::OUTLINE, 1.5);
    pause->add(pb, "button");
    addKey(*pause, -566, 324, 0.45);
    bottom->add(pause, "pause");

    for (int n = 1; n <= 3; ++n)
        bottom->add(powerSlot(n, names), "power" + std::to_string(n));
    return bottom;
}

} // namespace

std::vector<AtlasImage> irisImages() {
    // Drawn pixel by pixel rather than through the converter, which pads its drawings with a clear border:
    // the box must be opaque to its very edge to stretch, and the quarter's hole centre must sit exactly
    // IRIS_OVERLAP inside its corner.
    RgbaImage box(16, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            box.setPixel(x, y, 0x000000FF);
    const int side = static_cast<int>(IRIS_CORNER_RADIUS + IRIS_OVERLAP);
    RgbaImage corner(side, side);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            // Black beyond the radius, with a one-pixel soft edge.
            const double d = std::hypot(x + 0.5 - IRIS_OVERLAP, y + 0.5 - IRIS_OVERLAP);
            const double a = std::clamp(d - IRIS_CORNER_RADIUS + 0.5, 0.0, 1.0);
            corner.setPixel(x, y, static_cast<uint32_t>(std::lround(a * 255)));
        }
    return {{"box", std::move(box)}, {"corner", std::move(corner)}};
}

std::shared_ptr<Shape> vignettePicture() {
    auto picture = shape();
    picture->rect(0, 0, 640, 360)
        .fill(
            Paint::radial(320, 180, 360, {{0, pal::NIGHT, 0}, {0.7, pal::NIGHT, 0.1}, {1, pal::NIGHT, 0.8}}));
    return picture;
}

std::shared_ptr<MovieClip> vignetteClip() {
    // The same picture as the atlas's "vig0".
    auto picture = vignettePicture();
    auto c = clip(VIGNETTE_FRAMES);
    // Two layers of the picture darken the edges enough to be felt. Centred on the screen and covering it at
    // the film's 0.8 (a scale of 2.5 spans 1600 by 900): the edges snap in, throb twice and let go.
    auto place = [](Placement p, double s, double a) { return p.at(-320 * s, -180 * s).scale(s).alpha(a); };
    for (int layer = 0; layer < 2; ++layer) {
        auto copy = layer == 0 ? picture : std::static_pointer_cast<Shape>(picture->clone());
        Placement p = c->add(copy, "vignette" + std::to_string(layer + 1));
        place(p, 3.2, 0);
        place(p.tweenTo(4, Ease::QuadOut), 2.5, 1);
        place(p.tweenTo(14, Ease::QuadInOut), 2.7, 0.7);
        place(p.tweenTo(24, Ease::QuadInOut), 2.5, 1);
        place(p.tweenTo(34, Ease::QuadInOut), 2.7, 0.65);
        place(p.tweenTo(VIGNETTE_FRAMES, Ease::QuadIn), 3.2, 0);
    }
    return c;
}

const HudMode& murkholmHud() {
    static const HudMode mode = [] {
        HudMode m{"Murkholm", 1, HAUNTABLE_KINDS, {}, false, [](int type) -> std::shared_ptr<DisplayObject> {
                      auto faces = ghostFacesClip();
                      faces->gotoAndStop(type);
                      return faces->childAt(0)->clone();
                  }};
        for (int type = 1; type <= GHOST_FACE_FRAMES; ++type)
            m.ghosts.push_back(type);
        return m;
    }();
    return mode;
}

namespace {
// A side mode's ghost in the action slot: its portrait at rest, shrunk to the slot.
std::shared_ptr<DisplayObject> smallPortrait(int type) {
    auto portrait = sprite();
    auto head = ghostPortrait(type);
    head->setMatrix(vector::Matrix::scaling(0.56, 0.56).then(vector::Matrix::translation(0, 3)));
    portrait->addChild(head);
    return portrait;
}
} // namespace

const HudMode& holidaysHud() {
    static const HudMode mode{"Holidays", 200, 253, {GhostRoster::GHOST_GIRL}, true, smallPortrait};
    return mode;
}

const HudMode& retroHud() {
    static const HudMode mode{
        "Retro", 300, 392, {GhostRoster::GHOST_ORIGINAL}, false, smallPortrait, retro::retroLookFine};
    return mode;
}

const HudMode& trainHud() {
    static const HudMode mode{"Train",
                              400,
                              481,
                              {GhostRoster::GHOST_PUFF},
                              false,
                              smallPortrait,
                              nullptr,
                              {"Engine", "Haunted Car", "Carousel Car", "Carnival Car", "Night Train",
                               "Night Train", "Night Train", "Night Train"}};
    return mode;
}

std::shared_ptr<MovieClip> hudClip(const HudMode& mode, const std::vector<HauntableKindSpec>& kinds) {
    std::set<std::string> seen;
    std::vector<std::string> names;
    for (const HauntableKindSpec& k : kinds)
        if (k.id >= mode.firstKind && k.id <= mode.lastKind)
            for (const HauntablePowerSpec& p : k.powers)
                if (seen.insert(p.name).second) names.push_back(p.name);
    names.push_back("MOVE");

    auto hud = clip(1);
    hud->add(topClip(mode), "top");
    hud->add(arrowClip(true), "arrowLeft");
    hud->add(arrowClip(false), "arrowRight");
    hud->add(bottomClip(mode, kinds, names), "bottom");
    return hud;
}

} // namespace gw::content
