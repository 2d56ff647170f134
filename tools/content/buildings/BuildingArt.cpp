/*
 * Draws a building layout in the colours and style of its theme, as separate vector clips for the
 * layers from facade to foreground. drawBuilding unites the room and wall boxes into one outline,
 * indexes the nodes by id, then goes through rooms, edges, walls and specials, adding named shapes
 * to the layer each belongs to; furnish fills rooms without hauntables. Shapes are drawn about a
 * local origin and then placed in building coordinates, with y growing downwards. The theme's
 * callbacks run between these steps, so each finds only the layers made before it. Dust comes
 * last, after any single-layer folding.
 */
#include "content/buildings/BuildingArt.h"

#include "content/art/Palette.h"
#include "content/art/People.h"
#include "content/buildings/BuildingDrawing.h"
#include "content/buildings/BuildingTheme.h"
#include "game/town/graph/GraphVert.h"
#include "platform/vector/Builders.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace gw::content {

using namespace vector;
namespace pal = palette;

namespace {

// What stands on the floor of a room, by its style: (x, floor y) is the spot, w the room width available.
void furnish(MovieClip& c, const std::string& style, double x, double floorY, double w,
             const BuildingColours& t, int seed, const std::string& name) {
    // The whole set is one shape with its origin on the floor at the room's left edge: x runs from
    // 0 to w, and heights above the floor are negative y.
    auto s = shape();
    if (style == "hall" || style == "gallery") {
        // Pedestals with vases and a statue.
        for (int i = 0; i < 3; ++i) {
            // Centres at 0.2, 0.5 and 0.8 of the width: 80, 200 and 320 in a room 400 wide.
            double px = w * (0.2 + 0.3 * i);
            s->rect(px - 22, -70, 44, 70).fill(t.furniture).stroke(pal::OUTLINE, 2.5);
            s->rect(px - 28, -78, 56, 10).fill(t.facadeTrim).stroke(pal::OUTLINE, 2);
            // The seed flips the pattern between rooms: an even seed puts a vase on the middle
            // pedestal only, an odd seed on the two outer ones.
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
        // Ribs run from 0.22 to 0.78 of the width, so the spine drawn below, from 0.2 to 0.82,
        // reaches past both ends.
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
            // At no more than 0.36 of the width, a bed stays shorter than the 0.45 step between
            // the two, which keeps a gap even in a narrow room.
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
        // Both styles share this stand. The belfry's bell is added here, but the wheel of a
        // "gears" room is drawn on the back wall by drawBuilding.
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
        // Seats 44 wide at a pitch of 56; stopping at w - 50 keeps the last one inside the room. A
        // width of 300 gives seats at 30, 86, 142 and 198, the last ending at 242.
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
        // Any style without a branch of its own, an empty one included, gets a plain table.
        s->rect(w * 0.3, -60, w * 0.4, 12).fill(t.furniture).stroke(pal::OUTLINE, 2.5);
        s->rect(w * 0.32, -48, 8, 48).fill(t.furnitureDark);
        s->rect(w * 0.68 - 8, -48, 8, 48).fill(t.furnitureDark);
    }
    c.add(s, name).at(x, floorY);
}

} // namespace

// Throws LayoutError for an unknown theme before anything is drawn. Edges that name a missing node
// are skipped here, while compileBuilding refuses them. Callers must expect null layers: specials
// when the layout has none, and roomsBG2, roomsBG and foreground when the building is a single
// layer.
BuildingArt drawBuilding(const BuildingLayout& layout) {
    const BuildingTheme* found = findBuildingTheme(layout.theme);
    if (!found) throw LayoutError(layout.file + ": theme: unknown theme \"" + layout.theme + "\"");
    const BuildingTheme& theme = *found;
    const BuildingColours& t = theme.colours;
    BuildingArt art;

    // The facade: the building's own shape behind its rooms, with the theme's trim.
    art.roomsBG2 = clip(1);
    Rectangle whole;
    for (const auto& r : layout.rooms)
        whole = whole.united(r.box);
    for (const auto& w : layout.walls)
        whole = whole.united(w);
    // Behind see-through windows the facade is only the building's border: the rooms and walls cover the
    // rest.
    bool seeThrough = theme.window == WindowKind::Shop;
    // The top and foot strips take the corners, and the side strips fit between them. An outline
    // of 1000 by 600 gets strips of 1048 by 24 above and below and of 24 by 600 at the sides.
    if (seeThrough) {
        Rectangle outer = whole.grown(24, 24);
        tiledBox(*art.roomsBG2, {outer.x, outer.y, outer.width, 24}, t.facade, t.facadeTrim, "facadeTop");
        tiledBox(*art.roomsBG2, {outer.x, whole.bottom(), outer.width, 24}, t.facade, t.facadeTrim,
                 "facadeFoot");
        tiledBox(*art.roomsBG2, {outer.x, whole.y, 24, whole.height}, t.facade, t.facadeTrim, "facadeLeft");
        tiledBox(*art.roomsBG2, {whole.right(), whole.y, 24, whole.height}, t.facade, t.facadeTrim,
                 "facadeRight");
    } else {
        tiledBox(*art.roomsBG2, whole.grown(24, 24), t.facade, t.facadeTrim, "facade");
    }
    // A building raised above the street stands on a plinth down to the ground line.
    if (theme.plinth && whole.bottom() + 24 < 0)
        tiledBox(*art.roomsBG2,
                 {whole.x - 24, whole.bottom() + 24, whole.width + 48, -(whole.bottom() + 24) + 12},
                 t.furnitureDark, t.facade, "plinth");
    if (theme.decorateFacade) theme.decorateFacade(art, whole, theme);

    // The pointers lead into layout.nodes, so they hold only as long as the layout is left alone.
    // For a repeated id the last node wins.
    std::map<int, const BuildingLayout::Node*> nodes;
    for (const auto& n : layout.nodes)
        nodes[n.id] = &n;

    // The back walls of the rooms, with moonlit windows and the theme's hangings.
    art.roomsBG = clip(1);
    art.rooms = clip(1);
    // Counts only the rooms furnish has drawn, so that neighbouring sets vary even when bare or
    // furnished rooms lie between them.
    int seed = 0;
    for (const auto& r : layout.rooms) {
        std::string id = std::to_string(r.id);
        // A room that holds hauntables is furnished by them: drawn furniture and hangings would stand in
        // their way or pass for objects the ghost cannot enter.
        bool furnished = std::any_of(layout.hauntables.begin(), layout.hauntables.end(),
                                     [&](const BuildingLayout::Placement& p) { return p.room == r.id; });
        bool big = r.box.height > 200 && r.box.width > 260;
        // What stands at a teleport's ends (a lift's doors) takes the place of a window; it and the flights
        // of stairs that meet the room take their stretch of its wall.
        std::vector<double> clear;
        // These spans are measured from the room's left edge, whereas clear holds x in building
        // coordinates. Mixing the two shifts everything by r.box.x.
        WallSpans taken, overhead;
        for (const auto& e : layout.edges) {
            // Test before indexing: operator[] on the map would insert a null pointer for a
            // missing id, and the next lines would follow it.
            if (!nodes.count(e.a) || !nodes.count(e.b)) continue;
            const auto *a = nodes[e.a], *b = nodes[e.b];
            if (a->room != r.id && b->room != r.id) continue;
            if (e.type == GraphVert::TELEPORT)
                for (const auto* end : {a, b})
                    if (end->room == r.id) {
                        clear.push_back(end->x);
                        taken.push_back({end->x - r.box.x - 70, end->x - r.box.x + 70});
                    }
            if (e.type == GraphVert::STAIRS_FRONT || e.type == GraphVert::STAIRS_BACK) {
                // With the room at x 100 and a flight from 300 to 500, the span taken is 160 to
                // 440. It is not cut to the room's width.
                taken.push_back({std::min(a->x, b->x) - r.box.x - 40, std::max(a->x, b->x) - r.box.x + 40});
                // The larger y is the lower end, since y grows downwards.
                const auto *foot = a->y > b->y ? a : b, *head = foot == a ? b : a;
                double dir = head->x > foot->x ? 1 : -1, x = head->x - r.box.x;
                // Only the room a flight climbs out of gets an overhead span: 160 back from the
                // head towards the foot and 30 beyond it. A head at 500 gives 340 to 530 when
                // climbing to the right, and 470 to 660 when climbing to the left.
                if (foot->room == r.id && head->room != r.id)
                    overhead.push_back(
                        {std::min(x - dir * 160, x + dir * 30), std::max(x - dir * 160, x + dir * 30)});
            }
        }
        std::vector<Rectangle> panes =
            seeThrough && big ? shopWindowPanes(r.box, clear) : std::vector<Rectangle>();
        // The pane a mark of the wall at x (5 either side) would cross, if any.
        auto paneAt = [&](double x) {
            return std::find_if(panes.begin(), panes.end(),
                                [&](const Rectangle& p) { return x + 5 > p.left() && x - 5 < p.right(); });
        };
        auto back = shape();
        // The panes join the wall's rectangle in one path. Under the even-odd rule a point inside
        // both counts twice and stays unfilled, so each pane is a hole in the wall. Filling them
        // as separate shapes would cover the view instead.
        Path& wall = back->path().rect(0, 0, r.box.width, r.box.height);
        for (const Rectangle& p : panes)
            wall.rect(p.x, p.y, p.width, p.height);
        wall.evenOdd().fill(Paint::linear(0, 0, 0, r.box.height, {{0, t.wall}, {1, t.wallPattern}}));
        if (theme.wallMarks == WallMarks::Tiles)
            for (double y = r.box.height * 0.55; y < r.box.height; y += 26)
                for (double x = 0; x < r.box.width; x += 26) {
                    auto p = paneAt(x + 13);
                    // A tile in line with a pane is still drawn if it lies wholly above or below
                    // it.
                    if (p == panes.end() || y + 26 < p->top() || y > p->bottom())
                        back->rect(x + 1, y + 1, 24, 24).fill(t.facadeTrim, 0.18);
                }
        else
            for (double x = 30; x < r.box.width; x += 60) {
                // A stripe that meets a pane is drawn in two pieces. With a pane from y 60 to 300
                // in a room 400 high, they run from 0 to 60 and from 300 to 400.
                auto p = paneAt(x);
                double from = 0;
                if (p != panes.end()) {
                    back->path().moveTo(x, 0).lineTo(x, p->top()).stroke(t.wallPattern, 10, 0.7);
                    from = p->bottom();
                }
                back->path().moveTo(x, from).lineTo(x, r.box.height).stroke(t.wallPattern, 10, 0.7);
            }
        back->rect(0, r.box.height - 40, r.box.width, 40).fill(t.furnitureDark, 0.6);
        art.roomsBG->add(back, "wall" + id).at(r.box.x, r.box.y);
        if (big) {
            // Only the night window uses this size. A room of 800 by 300 gets one 120 by 135: the
            // width hits its cap, the height is 0.45 of the room's.
            double ww = std::min(120.0, r.box.width * 0.2), wh = std::min(200.0, r.box.height * 0.45);
            if (seeThrough)
                for (size_t k = 0; k < panes.size(); ++k)
                    art.roomsBG
                        ->add(shopWindow(panes[k].width, panes[k].height, t),
                              "window" + id + "_" + std::to_string(k))
                        .at(r.box.x + panes[k].x, r.box.y + panes[k].y);
            else if (theme.window == WindowKind::Porthole)
                art.roomsBG->add(porthole(t), "port" + id)
                    .at(r.box.x + r.box.width * 0.5, r.box.y + r.box.height * 0.4);
            else
                art.roomsBG->add(nightWindow(ww, wh, t, theme.window == WindowKind::Arched), "window" + id)
                    .at(r.box.x + r.box.width * 0.5 - ww * 0.5, r.box.y + r.box.height * 0.18);
            // Small rooms never reach the theme's hangings, as this sits inside the test for a big
            // room. The spans passed along tell the theme which stretches of wall are in use.
            if (theme.decorateRoom)
                theme.decorateRoom(art, ThemedRoom{r, id, furnished, panes, taken, overhead}, theme);
        }
        if (theme.gearsInEveryRoom || r.style == "gears") {
            // A room 300 high gives a radius of 90, and the cap of 110 applies from about 367 up.
            // At a height of 100 or less the radius is 30 or under and no gear is drawn.
            double gr = std::min(r.box.height * 0.3, 110.0);
            if (gr > 30)
                art.roomsBG->add(gear(gr, 12, t.furniture), "gear" + id)
                    .at(r.box.x + r.box.width * 0.25, r.box.y + r.box.height * 0.4);
        }
        auto floor = shape();
        // The slab lies inside the room's box, not below it. Its top edge, FLOOR_DEPTH above the
        // bottom of the box, is the line the furniture stands on.
        floor->rect(0, 0, r.box.width, FLOOR_DEPTH).fill(t.floor).stroke(pal::OUTLINE, 2.5);
        for (double x = 40; x < r.box.width; x += 80)
            floor->path().moveTo(x, 2).lineTo(x, FLOOR_DEPTH - 2).stroke(t.floorEdge, 2);
        art.rooms->add(floor, "floor" + id).at(r.box.x, r.box.bottom() - FLOOR_DEPTH);
        // The seed moves on only when this call is made, so a skipped room does not disturb the
        // alternation.
        if (r.box.width > 200 && !furnished)
            furnish(*art.rooms, r.style, r.box.x, r.box.bottom() - FLOOR_DEPTH, r.box.width, t, seed++,
                    "furniture" + id);
    }

    art.doors = clip(1);
    for (const auto& e : layout.edges) {
        const auto* a = nodes.count(e.a) ? nodes[e.a] : nullptr;
        const auto* b = nodes.count(e.b) ? nodes[e.b] : nullptr;
        if (!a || !b) continue;
        if (e.type == GraphVert::STAIRS_FRONT || e.type == GraphVert::STAIRS_BACK) {
            double dx = b->x - a->x, dy = b->y - a->y;
            bool front = e.type == GraphVert::STAIRS_FRONT;
            // A theme with its own stairs supplies the whole shape, and the steps and handrail
            // below are then left out. Front flights go into the rooms layer, back flights into
            // the wall layer behind it.
            std::shared_ptr<Shape> st = theme.stairs ? theme.stairs(dx, dy, front, theme) : shape();
            // One step for each full 22 of rise, and never fewer than two, which also keeps the
            // divisions below from dividing by zero. For dx 200 and dy -220 there are 10 steps,
            // each 32 wide and 24 high, set 20 along and 22 up from the last, so they overlap
            // without gaps.
            int steps = std::max(2, static_cast<int>(std::abs(dy) / 22));
            for (int i = 0; i < steps && !theme.stairs; ++i)
                st->rect(dx * i / steps - 6, dy * i / steps, std::abs(dx) / steps + 12,
                         std::abs(dy) / steps + 2)
                    .fill(front ? t.floor : t.floorEdge)
                    .stroke(pal::OUTLINE, 2);
            if (!theme.stairs) st->path().moveTo(0, -40).lineTo(dx, dy - 40).stroke(t.accent, 4);
            (e.type == GraphVert::STAIRS_FRONT ? art.rooms : art.roomsBG)
                ->add(st, "stairs" + std::to_string(e.a) + "_" + std::to_string(e.b))
                .at(a->x, a->y);
        } else if (e.type == GraphVert::LADDER) {
            auto ld = shape();
            // Drawn downwards from the upper end, whichever node that is. It hangs straight at a's
            // x; b's x is not used.
            double top = std::min(a->y, b->y), len = std::abs(b->y - a->y);
            ld->path().moveTo(-14, 0).lineTo(-14, len).stroke(t.furniture, 5);
            ld->path().moveTo(14, 0).lineTo(14, len).stroke(t.furniture, 5);
            for (double y = 12; y < len; y += 24)
                ld->path().moveTo(-14, y).lineTo(14, y).stroke(t.furniture, 4);
            art.rooms->add(ld, "ladder" + std::to_string(e.a) + "_" + std::to_string(e.b)).at(a->x, top);
        } else if (e.type == GraphVert::TELEPORT && theme.decorateTeleport) {
            std::string name = "teleport" + std::to_string(e.a) + "_" + std::to_string(e.b);
            theme.decorateTeleport(art, {a->x, a->y}, name + "a", theme);
            theme.decorateTeleport(art, {b->x, b->y}, name + "b", theme);
        } else if (e.type == GraphVert::DOOR) {
            // The door stands midway between its nodes, on the lower of their two floors: nodes at
            // x 480 and 540 put it at 510.
            double mx = (a->x + b->x) * 0.5, floorY = std::max(a->y, b->y);
            const double dw = 60, dh = 120;
            // This name is both the key into doorSounds and the child's name in the doors layer.
            // checkBuilding looks for a child under the name BuildingDoors::doorName gives the
            // edge, so the two spellings must agree.
            std::string name = "door_" + std::to_string(e.a) + "_" + std::to_string(e.b);
            // A door that sounds of metal looks it: a steel leaf with rivets; the others take the building's
            // wood.
            auto sound = layout.doorSounds.find(name);
            bool metal = sound != layout.doorSounds.end() && sound->second == "MetalDoor";
            uint32_t leaf = metal ? 0x7a8294 : t.furniture, inset = metal ? 0x5a6274 : t.furnitureDark;
            // x0 is the leaf's left edge, which differs between the two drawings: the closed leaf
            // is centred on its origin, the swinging panel starts at it.
            auto rivets = [&](Shape& s, double x0) {
                if (!metal) return;
                for (double y : {-dh + 6, -dh * 0.5, -8.0})
                    for (double x : {x0 + 5, x0 + dw - 5})
                        s.circle(x, y, 1.6).fill(0xc0c8d8).stroke(pal::OUTLINE, 0.8);
            };
            // The closed door belongs to the room; the door child plays the swing over it.
            auto closed = shape();
            closed->rect(-dw / 2, -dh, dw, dh).fill(leaf).stroke(pal::OUTLINE, 2.5);
            closed->rect(-dw / 2 + 8, -dh + 10, dw - 16, dh * 0.4).fill(inset).stroke(pal::OUTLINE, 1.5);
            closed->circle(dw / 2 - 12, -dh * 0.5, 4).fill(t.accent).stroke(pal::OUTLINE, 1.5);
            rivets(*closed, -dw / 2);
            // Cutting four letters leaves the underscore, so door_3_4 gives closed_3_4.
            art.rooms->add(closed, "closed" + name.substr(4)).at(mx, floorY);
            auto door = clip(DOOR_FRAMES);
            auto opening = shape();
            opening->rect(-dw / 2, -dh, dw, dh).fill(pal::NIGHT).stroke(pal::OUTLINE, 2.5);
            door->add(opening, "gap");
            // Drawn from x 0 rather than centred, so that scaling narrows it towards its left
            // edge, like a leaf turning on its hinge.
            auto panel = shape();
            panel->rect(0, -dh, dw, dh).fill(leaf).stroke(pal::OUTLINE, 2.5);
            panel->rect(8, -dh + 10, dw - 16, dh * 0.4).fill(inset).stroke(pal::OUTLINE, 1.5);
            panel->circle(dw - 12, -dh * 0.5, 4).fill(t.accent);
            rivets(*panel, 0);
            // The position is repeated at each key so that only the width changes: 60 at frame 1,
            // about 7 at frame 15 and 60 again at frame 30. These frames must stay in step with
            // DOOR_FRAMES.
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
    // All the layers except specials exist by now, so the theme may add to any of those.
    if (theme.decorateFront) theme.decorateFront(art, layout, whole, theme);

    // The living specials, by the ghost each becomes.
    if (!layout.specials.empty()) {
        art.specials = clip(1);
        int i = 0;
        // The person numbers stay within 21 to 40: 21, 28, 35, 22 and so on. As 7 and 20 share no
        // factor, the first twenty specials all differ, and the twenty-first repeats the first.
        // The increment follows the comma, so it happens after the number is used.
        for (const auto& s : layout.specials)
            art.specials->add(specialPersonClip(21 + (i * 7) % 20), s.ghost).at(s.x, s.y), ++i;
    }
    // A building made as one layer is registered with the rooms' and walls' images only: everything behind
    // the people is drawn as part of the rooms.
    if (layout.singleLayer) {
        // Hides the outline rectangle of the same name, which is not needed from here on. The
        // layers are added from back to front; doors, walls and specials stay separate.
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
        // Turning 2.4 radians each time scatters the nine specks round an ellipse of 22 by 14
        // instead of laying them in order. Their radii cycle through 3, 4 and 5.
        for (int k = 0; k < 9; ++k)
            dust->circle(std::cos(k * 2.4) * 22, std::sin(k * 2.4) * 14, 3 + (k % 3)).fill(pal::GHOST, 0.7);
        dust->circle(0, 0, 30).fill(
            Paint::radial(0, 0, 30, {{0, pal::GHOST_GLOW, 0.4}, {1, pal::GHOST_GLOW, 0}}));
        // After the folding above, rooms is the outer clip, so in a single-layer building the dust
        // lies over the front pieces too.
        art.rooms->add(dust, "$" + d.ghost + "Dust").at(d.x, d.y);
    }
    return art;
}

} // namespace gw::content
