/*
 * Dresses the department store inside and out. The facade hook adds the parapet, name board,
 * canopies and lamp posts behind the rooms, and the front hook lays snow, icicles and lights over
 * them, repeating the same offsets from the building's box, so the two must be changed together.
 * The room hook works out which stretches of wall are unused, fills them with shelves, then adds a
 * garland and, for a style with a listed name, a sign. Two more hooks draw escalators and lift
 * doors with the foot at the origin. Variation comes from positions and seeds, not from random
 * numbers.
 */
#include "content/art/Palette.h"
#include "content/buildings/BuildingDrawing.h"
#include "platform/vector/Builders.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace gw::content {
namespace {

using namespace vector;
namespace pal = palette;

constexpr uint32_t SNOW = 0xf2f6ff, SNOW_SHADE = 0xb8c8e8, ICE = 0xcfe8f8, HOLLY = 0x2e7a4a, BERRY = 0xd8343c,
                   STEEL = 0x8a90a0, RUBBER = 0x22222c;
constexpr uint32_t BULBS[] = {0xffd166, 0xff7b7b, 0x8fd8ff, 0x9fe890};

// The sign each department hangs from its ceiling, by the room's style.
const std::map<std::string, std::string>& departments() {
    static const std::map<std::string, std::string> NAMES = {{"perfume", "Perfumery & Gifts"},
                                                             {"hall", "Grand Hall"},
                                                             {"toys", "Toys"},
                                                             {"fashion", "Ladies' Fashions"},
                                                             {"hats", "Hats & Gloves"},
                                                             {"gentlemen", "Gentlemen's Outfitters"},
                                                             {"furniture", "Furniture"},
                                                             {"lamps", "Lamps & Clocks"},
                                                             {"sports", "Winter Sports"},
                                                             {"grotto", "Father Winter's Grotto"},
                                                             {"stockroom", "Staff Only"}};
    return NAMES;
}

// A board on two cords with its words in gold, centred on the origin's x, its cords from y = 0.
std::shared_ptr<Sprite> hangingSign(const std::string& words, double size, const BuildingColours& t) {
    auto label = text(words, size, Font::SerifBold);
    label->fill(t.accent).outline(pal::OUTLINE, 2.5);
    // Measured before the board is drawn, since the board's size comes from the text: a label 100
    // wide at size 14 gets a board 119.6 wide.
    Rect b = label->bounds();
    double w = b.width + size * 1.4, h = b.height + size * 0.7, top = 4;
    auto board = shape();
    for (double x : {-w * 0.35, w * 0.35})
        board->path().moveTo(x, 0).lineTo(x, top).stroke(pal::OUTLINE, 2);
    board->roundRect(-w / 2, top, w, h, 6).fill(t.furnitureDark).stroke(pal::OUTLINE, 2.5);
    board->roundRect(-w / 2 + 4, top + 4, w - 8, h - 8, 4).fill(Paint::none()).stroke(t.accent, 1.5);
    auto sign = sprite();
    sign->addChild(board);
    // Moves the centre of the text's bounds, wherever its own origin lies, to the middle of the
    // board.
    label->setMatrix(vector::Matrix::translation(-(b.x + b.width / 2), top + h / 2 - (b.y + b.height / 2)));
    sign->addChild(label);
    return sign;
}

// A swag of greenery along a ceiling, `w` long, with bows where it is caught up.
std::shared_ptr<Shape> garland(double w, int seed) {
    auto s = shape();
    // At least two swags, each stretched to fill the width: 700 gives four of 175, while 200 gives
    // two of 100 instead of one.
    int swags = std::max(2, static_cast<int>(w / 160));
    double step = w / swags;
    for (int i = 0; i < swags; ++i) {
        double x0 = i * step, x1 = x0 + step;
        s->path().moveTo(x0, 6).quadTo((x0 + x1) / 2, 34, x1, 6).stroke(pal::OUTLINE, 10);
        s->path().moveTo(x0, 6).quadTo((x0 + x1) / 2, 34, x1, 6).stroke(HOLLY, 7);
        for (int k = 1; k < 6; ++k) {
            double u = k / 6.0, x = x0 + u * step, y = 6 + 4 * u * (1 - u) * 28;
            s->circle(x, y + 1, 3).fill(BULBS[(i + k + seed) % 4]).stroke(pal::OUTLINE, 1);
        }
    }
    for (int i = 0; i <= swags; ++i) {
        double x = i * step;
        for (int side : {-1, 1})
            s->path()
                .moveTo(x, 6)
                .quadTo(x + side * 8, -2, x + side * 11, 5)
                .quadTo(x + side * 7, 10, x, 6)
                .close()
                .fill(BERRY)
                .stroke(pal::OUTLINE, 1.5);
        s->circle(x, 6, 3.5).fill(0xa02028).stroke(pal::OUTLINE, 1.2);
    }
    return s;
}

// Shelves let into the wall between the windows, their goods dim against it: a backdrop, not things to take.
std::shared_ptr<Shape> wallShelves(double w, double h, const std::string& style, const BuildingColours& t,
                                   int seed) {
    auto s = shape();
    s->rect(0, 0, w, h).fill(t.wallPattern, 0.55).stroke(pal::OUTLINE, 1.5, 0.5);
    static const std::map<std::string, std::vector<uint32_t>> GOODS = {
        {"perfume", {0xc070c0, 0xe8a0c0, 0x8fd8e8}},   {"toys", {0xd8343c, 0x4a8fe0, 0xe0b040, 0x2e7a4a}},
        {"fashion", {0x8a3a6a, 0x3a5a8a, 0xc8a0b0}},   {"hats", {0x3a3a4a, 0x8a3a3a, 0xc8b090}},
        {"gentlemen", {0x3a3a4a, 0x4a5a6a, 0x8a6a4a}}, {"lamps", {0xe0b040, 0x9a8a60}},
        {"sports", {0xd8343c, 0x4a8fe0, 0xf2f6ff}}};
    auto goods = GOODS.find(style);
    const std::vector<uint32_t> colours =
        goods != GOODS.end() ? goods->second : std::vector<uint32_t>{0xc8303a, 0x2e7a4a, 0xe0b040};
    int rows = 3;
    for (int r = 1; r <= rows; ++r) {
        // The extra 0.2 lifts the lowest board clear of the panel's foot: with h = 320 the boards
        // are at 100, 200 and 300.
        double y = h * r / (rows + 0.2);
        // k is a running number that varies step and size; it starts from the seed and the row, so
        // the rows differ. At k = 1 an item is 15.7 wide and 19.1 high and the next starts 27.3
        // further on. Items are under 18 wide and steps are at least 20, so goods neither overlap
        // nor pass the panel's right edge.
        for (double x = 8, k = seed + r; x < w - 18; x += 20 + std::fmod(k * 7.3, 9), ++k) {
            double gh = 14 + std::fmod(k * 5.1, 12), gw = 12 + std::fmod(k * 3.7, 6);
            // The cast to size_t needs k to be non-negative, so the seed must not be negative.
            s->roundRect(x, y - gh, gw, gh, 3).fill(colours[static_cast<size_t>(k) % colours.size()], 0.45);
        }
        s->rect(0, y, w, 5).fill(t.furniture, 0.8).stroke(pal::OUTLINE, 1, 0.6);
    }
    return s;
}

// The stretches of a room's back wall left between its windows and whatever else takes the wall, from the
// left.
WallSpans wallGaps(const ThemedRoom& room) {
    // Windows are widened by 22 each side, then all used spans are sorted and swept from the left.
    // In a room 800 wide, a pane from 100 to 200 and a flight from 180 to 300 leave 0 to 78 and
    // 300 to 800.
    WallSpans used;
    for (const Rectangle& p : room.panes)
        used.push_back({p.left() - 22, p.right() + 22});
    used.insert(used.end(), room.taken.begin(), room.taken.end());
    std::sort(used.begin(), used.end());
    WallSpans gaps;
    double from = 0;
    for (const auto& [l, r] : used) {
        if (l > from) gaps.push_back({from, l});
        // The maximum matters when one span lies inside another: the shorter one must not pull the
        // sweep back over wall already taken.
        from = std::max(from, r);
    }
    if (from < room.room.box.width) gaps.push_back({from, room.room.box.width});
    return gaps;
}

// Every big department: greenery along its ceiling, its name on a hanging board, and shelves between its
// windows.
void dressDepartment(BuildingArt& art, const ThemedRoom& room, const BuildingTheme& theme) {
    const Rectangle& box = room.room.box;
    const BuildingColours& t = theme.colours;
    WallSpans gaps = wallGaps(room);
    // Runs on across the gaps, so each shelf unit in the room gets its own name and its own seed.
    int k = 0;
    for (const auto& [l, r] : gaps) {
        // A gap of 110 or more gets at least one unit, and wider ones get one per 250 after 30 is
        // set aside: 100 gives none, 300 one, 530 two. With none the loop below is skipped, so the
        // division by units is not reached.
        int units = std::max(r - l >= 110 ? 1 : 0, static_cast<int>((r - l - 30) / 250));
        for (int u = 0; u < units; ++u) {
            // Two units in a gap of 530 have slots of 265 and are 220 wide, centred in them; a
            // single one in a gap of 110 is 70 wide.
            double slot = (r - l) / units, w = std::min(220.0, slot - 40);
            art.roomsBG
                ->add(wallShelves(w, box.height * 0.42, room.room.style, t, room.room.id * 7 + k),
                      "shelves" + room.id + "_" + std::to_string(k))
                .at(box.x + l + slot * (u + 0.5) - w / 2, box.y + box.height * 0.3);
            ++k;
        }
    }
    art.roomsBG->add(garland(box.width, room.room.id), "garland" + room.id).at(box.x, box.y);
    auto name = departments().find(room.room.style);
    // A style without a listed name keeps its shelves and garland but gets no sign.
    if (name == departments().end()) return;
    // The sign hangs above the windows' heads, as far left as it can between the wall's end and the ceiling
    // lamp (at three quarters of the width), clear of the flights that rise through the ceiling.
    auto sign = hangingSign(name->second, 14, t);
    // half holds 12 of clearance besides half the sign. A quarter of the width is the fallback,
    // used when the room is too narrow for the search or no place is clear.
    double half = sign->bounds().width / 2 + 12, at = box.width * 0.25;
    // In a room 800 wide with half at 80 the centre is tried from 96 up to at most 450 in steps of
    // 10, and the first clear place wins.
    for (double x = 16 + half; x <= box.width * 0.75 - 70 - half; x += 10) {
        bool clear = std::none_of(room.overhead.begin(), room.overhead.end(),
                                  [&](const auto& s) { return x + half > s.first && x - half < s.second; });
        if (clear) {
            at = x;
            break;
        }
    }
    art.roomsBG->add(sign, "sign" + room.id).at(box.x + at, box.y + 2);
}

// The store's name over its roof, its street lamps and the canopies over its two doors.
void storeFront(BuildingArt& art, const Rectangle& whole, const BuildingTheme& theme) {
    const BuildingColours& t = theme.colours;
    double roof = whole.y - 24, cx = whole.x + whole.width / 2;
    // A stepped parapet along the roof, the name board in its middle.
    auto parapet = shape();
    for (double x = 0; x < whole.width + 48; x += 60)
        parapet->rect(x, -22, 40, 22).fill(t.facade).stroke(pal::OUTLINE, 2.5);
    parapet->rect(0, -6, whole.width + 48, 6).fill(t.facadeTrim).stroke(pal::OUTLINE, 2);
    art.roomsBG2->add(parapet, "parapet").at(whole.x - 24, roof);
    auto name = text("WICKWELL'S", 58, Font::SerifBold);
    name->fill(t.accent).outline(pal::OUTLINE, 4);
    Rect b = name->bounds();
    double bw = b.width + 110, bh = b.height + 46;
    auto board = shape();
    board->path()
        .moveTo(-bw / 2, 0)
        .lineTo(-bw / 2, -bh * 0.8)
        .quadTo(0, -bh * 1.25, bw / 2, -bh * 0.8)
        .lineTo(bw / 2, 0)
        .close()
        .fill(t.facade)
        .stroke(pal::OUTLINE, 3);
    for (int i = 0; i <= 24; ++i) {
        double u = i / 24.0, x = -bw / 2 + 14 + u * (bw - 28);
        // The bracket is 0 at both ends and 1 in the middle, so the bulbs follow an arch that is
        // bh * 0.42 higher at its centre.
        double y = -bh * 0.8 + 10 - (1 - std::pow(2 * u - 1, 2)) * bh * 0.42;
        board->circle(x, y, 4.5).fill(t.glow).stroke(pal::OUTLINE, 1.2);
    }
    auto sign = sprite();
    sign->addChild(board);
    name->setMatrix(vector::Matrix::translation(-(b.x + b.width / 2), -bh * 0.42 - (b.y + b.height / 2)));
    sign->addChild(name);
    art.roomsBG2->add(sign, "nameBoard").at(cx, roof - 20);
    // Canopies over the doors at the street, striped in the store's colours.
    for (int side : {-1, 1}) {
        // Each canopy is drawn running right from its wall; the scale of -1 on the left side
        // mirrors it, so both reach away from the building.
        double wall = side < 0 ? whole.x : whole.right();
        auto canopy = shape();
        double depth = 150, top = -60;
        for (int i = 0; i < 6; ++i) {
            double x0 = i * depth / 6, x1 = x0 + depth / 6;
            // The foot is 5 per cent wider than the top, 157.5 against 150, and the scallops below
            // use the same factor to meet it.
            canopy->polygon({{x0, top}, {x1, top}, {x1 * 1.05, 0}, {x0 * 1.05, 0}})
                .fill(i % 2 ? SNOW : 0xb5323b);
        }
        canopy->polygon({{0, top}, {depth, top}, {depth * 1.05, 0}, {0, 0}})
            .fill(Paint::none())
            .stroke(pal::OUTLINE, 2.5);
        Path& scallops = canopy->path().moveTo(0, 0);
        for (int i = 0; i < 6; ++i)
            scallops.quadTo((i + 0.5) * depth * 1.05 / 6, 14, (i + 1) * depth * 1.05 / 6, 0);
        scallops.close().fill(0xb5323b).stroke(pal::OUTLINE, 2);
        canopy->rect(-6, top - 6, 12, 12).fill(t.accent).stroke(pal::OUTLINE, 2);
        // The canopy snow in snowAndLights repeats this height and goes 66 higher, just above the
        // canopy's top edge at -60.
        double doorTop = whole.bottom() - 30 - 130;
        art.roomsBG2->add(canopy, side < 0 ? "canopyLeft" : "canopyRight").at(wall, doorTop).scale(side, 1);
    }
    // A lamp post out on the pavement each side, its lamp lit.
    for (int side : {-1, 1}) {
        double x = side < 0 ? whole.x - 330 : whole.right() + 330, foot = whole.bottom() - 30;
        auto post = shape();
        post->rect(-5, -250, 10, 250).fill(0x2a2a38).stroke(pal::OUTLINE, 2);
        post->rect(-12, -16, 24, 16).fill(0x2a2a38).stroke(pal::OUTLINE, 2);
        post->circle(0, -270, 60).fill(Paint::radial(0, -270, 60, {{0, t.glow, 0.5}, {1, t.glow, 0}}));
        post->polygon({{-14, -290}, {14, -290}, {10, -252}, {-10, -252}})
            .fill(t.glow)
            .stroke(pal::OUTLINE, 2.5);
        post->polygon({{-18, -290}, {18, -290}, {0, -306}}).fill(0x2a2a38).stroke(pal::OUTLINE, 2);
        post->path().moveTo(-18, -290).lineTo(18, -290).stroke(SNOW, 4);
        art.roomsBG2->add(post, side < 0 ? "lampPostLeft" : "lampPostRight").at(x, foot);
    }
}

// Snow on the roof, the name board and the canopies, icicles along the eaves, drifts on the pavement and a
// string of lights along the parapet that twinkles.
void snowAndLights(BuildingArt& art, const BuildingLayout&, const Rectangle& whole, const BuildingTheme&) {
    // This is the top of the parapet blocks: storeFront sets them on whole.y - 24 and they are 22
    // high.
    double roof = whole.y - 46;
    double w = whole.width + 60;
    for (double x0 = 0; x0 < w; x0 += 800) {
        double x1 = std::min(w, x0 + 800);
        auto cap = shape();
        Path& p = cap->path().moveTo(0, 8);
        // The ripple is worked out from x0 + x, the place along the whole roof, so slices do not
        // simply repeat one pattern. The end is held to the slice's width when that is no multiple
        // of 30.
        for (double x = 0; x < x1 - x0; x += 30)
            p.quadTo(x + 15, -6 - std::fmod((x0 + x) * 0.37, 6), std::min(x1 - x0, x + 30), 2);
        p.lineTo(x1 - x0, 12).lineTo(0, 12).close().fill(SNOW).stroke(pal::OUTLINE, 2);
        for (double x = 24; x < x1 - x0; x += 53)
            cap->polygon({{x - 4, 12}, {x + 4, 12}, {x, 26 + std::fmod((x0 + x) * 0.61, 14)}})
                .fill(ICE, 0.9)
                .stroke(pal::OUTLINE, 1.2);
        art.foreground->add(cap, "roofSnow" + std::to_string(static_cast<int>(x0)))
            .at(whole.x - 30 + x0, roof);
    }
    for (int side : {-1, 1}) {
        double wall = side < 0 ? whole.x : whole.right(), top = whole.bottom() - 30 - 130 - 66;
        auto cap = shape();
        cap->path()
            .moveTo(0, 6)
            .quadTo(40, -8, 80, 2)
            .quadTo(120, -6, 160, 6)
            .lineTo(160, 10)
            .lineTo(0, 10)
            .close()
            .fill(SNOW)
            .stroke(pal::OUTLINE, 2);
        // Counted from 66 above the canopy's lower edge, y = 74 starts the icicles 8 below that
        // edge, by the scallops.
        for (double x = 20; x < 160; x += 34)
            cap->polygon({{x - 3, 74}, {x + 3, 74}, {x, 88}}).fill(ICE, 0.9).stroke(pal::OUTLINE, 1);
        art.foreground->add(cap, side < 0 ? "canopySnowLeft" : "canopySnowRight")
            .at(wall, top)
            .scale(side, 1);
        // A drift heaped against the wall on the pavement.
        auto drift = shape();
        drift->path()
            .moveTo(0, 0)
            .quadTo(60, -34, 160, -18)
            .quadTo(260, -8, 320, 0)
            .close()
            .fill(SNOW)
            .stroke(pal::OUTLINE, 2);
        drift->path().moveTo(40, -10).quadTo(110, -26, 200, -12).stroke(SNOW_SHADE, 4);
        art.foreground->add(drift, side < 0 ? "driftLeft" : "driftRight")
            .at(wall, whole.bottom() - 28)
            .scale(side, 1);
    }
    // The lights along the parapet, in two sets that take turns.
    for (int set = 0; set < 2; ++set) {
        auto bulbs = shape();
        // Set 0 takes the even bulbs and set 1 the odd ones. A front 380 wide has ten, five in
        // each set; as the colours go by i % 4, each set shows two of the four.
        for (int i = set, n = static_cast<int>(whole.width / 38); i < n; i += 2) {
            double x = 19 + i * 38, y = 8 + 6 * std::sin(i * 0.8);
            bulbs->circle(x, y, 4.5).fill(BULBS[i % 4]).stroke(pal::OUTLINE, 1.2);
            bulbs->circle(x, y, 10).fill(
                Paint::radial(x, y, 10, {{0, BULBS[i % 4], 0.45}, {1, BULBS[i % 4], 0}}));
        }
        // The two sets hold opposite brightness at each key, and each ends as it began, so a
        // repeat has no jump.
        art.foreground->add(bulbs, "lights" + std::to_string(set))
            .at(whole.x, roof + 24)
            .alpha(set ? 0.35 : 1)
            .tweenTo(60)
            .alpha(set ? 1 : 0.35)
            .tweenTo(120)
            .alpha(set ? 0.35 : 1);
    }
}

// An escalator: a steel truss under moving steps, a glass balustrade and a black handrail.
std::shared_ptr<Shape> escalator(double dx, double dy, bool front, const BuildingTheme& theme) {
    auto s = shape();
    // A flight with dx of 0 counts as running left.
    double dir = dx > 0 ? 1 : -1;
    // The truss: from the foot's landing to the top's, 34 deep below the steps.
    s->polygon({{-dir * 30, 0},
                {0, 0},
                {dx, dy},
                {dx + dir * 30, dy},
                {dx + dir * 30, dy + 34},
                {dx, dy + 34},
                {0, 34},
                {-dir * 30, 34}})
        .fill(front ? STEEL : 0x5a6070)
        .stroke(pal::OUTLINE, 2.5);
    // One step for each 18 of height, at least three, which also keeps the divisions by steps away
    // from zero: a rise of 260 gives 14.
    int steps = std::max(3, static_cast<int>(std::abs(dy) / 18));
    Path& treads = s->path().moveTo(0, 0);
    for (int i = 0; i < steps; ++i) {
        double x = dx * (i + 1) / steps, y = dy * (i + 1) / steps;
        // Rises first and then runs across, so the steps stand above the truss's sloping top and
        // touch it at each tread's far end.
        treads.lineTo(x - dx / steps, y).lineTo(x, y);
    }
    treads.stroke(0xc0c8d8, 2.5);
    // Balustrade glass and the handrail 44 above the treads.
    s->polygon({{0, -4}, {dx, dy - 4}, {dx, dy - 44}, {0, -44}})
        .fill(0x9fd8e8, 0.22)
        .stroke(pal::OUTLINE, 1.5);
    // The wide dark pass goes first and the rubber on top, leaving an edge of 2 on each side.
    for (auto [colour, width] : {std::pair{pal::OUTLINE, 9.0}, std::pair{RUBBER, 5.0}})
        s->path()
            .moveTo(-dir * 34, -30)
            .quadTo(-dir * 44, -44, 0, -46)
            .lineTo(dx, dy - 46)
            .quadTo(dx + dir * 44, dy - 44, dx + dir * 34, dy - 30)
            .stroke(colour, width);
    s->path().moveTo(0, 34).lineTo(dx, dy + 34).stroke(theme.colours.accent, 3);
    return s;
}

// The doors of the lift at one of its floors: a brass frame round two steel doors, the dial above.
void liftDoors(BuildingArt& art, Point end, const std::string& name, const BuildingTheme& theme) {
    const BuildingColours& t = theme.colours;
    const double w = 84, h = 140;
    auto s = shape();
    s->rect(-w / 2 - 10, -h - 10, w + 20, h + 10).fill(t.accent).stroke(pal::OUTLINE, 2.5);
    for (int side : {-1, 1}) {
        // Each door is 41 wide, from -42 to -1 and from 1 to 42, which leaves a slit of 2 between
        // them.
        double x0 = side < 0 ? -w / 2 : 1;
        s->rect(x0, -h, w / 2 - 1, h).fill(STEEL).stroke(pal::OUTLINE, 2);
        s->rect(x0 + 6, -h + 10, w / 2 - 13, h * 0.4).fill(0x6a7080).stroke(pal::OUTLINE, 1.2);
        s->rect(x0 + 6, -h * 0.5, w / 2 - 13, h * 0.4).fill(0x6a7080).stroke(pal::OUTLINE, 1.2);
    }
    s->path().circle(0, -h - 34, 20).fill(t.furnitureDark).stroke(pal::OUTLINE, 2.5);
    s->path().moveTo(-16, -h - 34).quadTo(0, -h - 54, 16, -h - 34).stroke(t.accent, 2);
    s->path().moveTo(0, -h - 34).lineTo(10, -h - 46).stroke(BERRY, 3);
    s->circle(w / 2 + 22, -h * 0.5, 6).fill(t.glow).stroke(pal::OUTLINE, 2);
    // The origin is the middle of the doors' foot, so the shape goes straight to the edge's end
    // point.
    art.roomsBG->add(s, name).at(end.x, end.y);
}

} // namespace

const BuildingTheme STORE_THEME = {
    .name = "store",
    .colours = {.facade = 0x2e1c34,
                .facadeTrim = 0x8a6078,
                .wall = 0x4a2c46,
                .wallPattern = 0x58344f,
                .floor = 0x6e4a34,
                .floorEdge = 0x4a3020,
                .furniture = 0x9a6a3e,
                .furnitureDark = 0x5e3c28,
                .accent = 0xe0b050,
                .glow = 0xffdca0},
    .window = WindowKind::Shop,
    .plinth = false,
    .decorateFacade = storeFront,
    .decorateRoom = dressDepartment,
    .decorateFront = snowAndLights,
    .stairs = escalator,
    .decorateTeleport = liftDoors,
};

} // namespace gw::content
