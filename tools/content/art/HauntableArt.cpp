/*
 * Turns a hauntable kind into vector clips and pictures: a possessed clip with one root frame per
 * state, a still image, and the rope and base images. hauntedClip draws the kind once, then has
 * innerClip build the animation of each state by sampling a pose function into a list of Move
 * values and placing body, lid, lights, eyes and ghost face from that same list, which keeps the
 * parts together. Poses come from poseOf for powers and movePose for the moving state. The kind's
 * number selects a row of MODE_FACES, which decides both the ghost faces and the optional pixel
 * treatment. Coordinates have y pointing down, with the origin at the middle of the object's foot,
 * or of its top when it is anchored there.
 */
#include "content/art/HauntableArt.h"

#include "content/art/HauntableDrawing.h"
#include "content/art/Palette.h"
#include "content/art/retro/RetroLook.h"
#include "framework/kavu/export/KavuExporter.h"
#include "platform/vector/Builders.h"

#include <cmath>
#include <cstdio>
#include <iterator>
#include <numbers>
#include <set>
#include <stdexcept>
#include <vector>

namespace gw::content {

using namespace vector;
namespace pal = palette;

namespace {

constexpr double PI = std::numbers::pi;

// ---- ghost faces

struct FaceLook {
    double eyeW, eyeH, tilt; // tilt > 0 slants the brows down inward (cross), < 0 worried
    int mouth;               // 0 O, 1 grin, 2 smile, 3 wavy, 4 fangs, 5 flat
    // A face carries one extra, because the values are compared and not combined as bits. Value 6
    // also draws the lashes of 3.
    int extra; // 0 none, 1 moustache, 2 monocle, 3 lashes, 4 hat brim, 5 patch, 6 bow and cheeks
};

// In the order of the ghosts' face frames: the boy, the actor, the pharaoh, the phantom, the captain, the
// diver, the thief, the nurse, the chef, the clown and the five that are found late.
const FaceLook FACES[GHOST_FACE_FRAMES] = {
    {6, 8, 0, 0, 0}, {5, 7, -0.3, 2, 2}, {6, 6, 0.4, 5, 0},   {7, 9, 0.5, 4, 0}, {5, 6, 0.2, 2, 1},
    {8, 8, 0, 0, 0}, {6, 4, 0.3, 1, 5},  {5, 7, -0.2, 2, 3},  {5, 5, 0, 1, 1},   {7, 7, -0.4, 1, 0},
    {4, 9, 0, 3, 0}, {8, 5, 0.6, 4, 0},  {6, 10, -0.5, 0, 3}, {9, 6, 0, 3, 4},   {5, 5, 0.5, 5, 2},
};
// The holiday store's one ghost, the girl: lashes, a bow in her hair, rosy cheeks and a small smile.
const FaceLook GIRL_FACE = {6, 8, -0.15, 2, 6};
// The retro mansion's original ghost: wide round eyes and a round moaning mouth.
const FaceLook ORIGINAL_FACE = {7, 8, 0, 0, 0};
// The train's steam-puff ghost: wide round eyes and a whistling O.
const FaceLook PUFF_FACE = {7, 7, -0.1, 0, 0};

// Paints one face around the origin from back to front: glow, eyes, mouth, then the extra. The
// order matters because later shapes cover earlier ones; the patch hides an eye that has already
// been drawn in full.
std::shared_ptr<Shape> faceShape(const FaceLook& f) {
    auto s = shape();
    s->ellipse(0, 0, 22, 17)
        .fill(Paint::radial(0, 0, 24, {{0, pal::GHOST_GLOW, 0.45}, {1, pal::GHOST_GLOW, 0}}));
    // The eyes sit at x = -9 and x = 9. The monocle and the patch further down repeat those
    // positions as plain numbers, so moving the eyes means moving them too.
    for (int side : {-1, 1}) {
        double ex = side * 9;
        s->ellipse(ex, -3, f.eyeW, f.eyeH).fill(pal::GHOST).stroke(pal::OUTLINE, 2);
        // The smaller eye dimension sets the pupil, so a narrow eye gets a small one: 6 by 4 gives
        // a radius of 4 * 0.45 = 1.8. The pupil is shifted outward by 1.2 on each side.
        s->circle(ex + side * 1.2, -2, std::min(f.eyeW, f.eyeH) * 0.45).fill(pal::NIGHT);
        // The highlight is shifted left by 1 on both eyes instead of being mirrored, so the light
        // seems to come from one side.
        s->circle(ex + side * 1.2 - 1, -3.5, 1.1).fill(0xffffff);
        if (f.tilt != 0)
            s->path()
                .moveTo(ex - side * f.eyeW, -3 - f.eyeH - 2 - f.tilt * 3 * side * side)
                .lineTo(ex + side * f.eyeW, -3 - f.eyeH - 2 + f.tilt * 3)
                .stroke(pal::OUTLINE, 2.2);
        if (f.extra == 3 || f.extra == 6)
            for (int i = -1; i <= 1; ++i)
                s->path()
                    .moveTo(ex + i * 3, -3 - f.eyeH)
                    .lineTo(ex + i * 4, -3 - f.eyeH - 3)
                    .stroke(pal::OUTLINE, 1.5);
    }
    // Mouths 0, 1 and 4 are dark filled openings, while the others are pale lines. Any value
    // outside 0 to 4 ends up as the flat line.
    switch (f.mouth) {
    case 0:
        s->ellipse(0, 10, 3.5, 4.5).fill(pal::NIGHT).stroke(pal::OUTLINE, 1.5);
        break;
    case 1:
        s->path().moveTo(-8, 8).quadTo(0, 16, 8, 8).close().fill(pal::NIGHT).stroke(pal::OUTLINE, 1.5);
        break;
    case 2:
        s->path().moveTo(-6, 9).quadTo(0, 13, 6, 9).stroke(pal::GHOST, 2.2);
        break;
    case 3:
        s->path().moveTo(-8, 10).quadTo(-4, 7, 0, 10).quadTo(4, 13, 8, 10).stroke(pal::GHOST, 2.2);
        break;
    case 4:
        s->path()
            .moveTo(-7, 8)
            .lineTo(7, 8)
            .quadTo(0, 15, -7, 8)
            .close()
            .fill(pal::NIGHT)
            .stroke(pal::OUTLINE, 1.5);
        s->polygon({{-5, 8}, {-3, 8}, {-4, 11}}).fill(0xffffff);
        s->polygon({{3, 8}, {5, 8}, {4, 11}}).fill(0xffffff);
        break;
    default:
        s->path().moveTo(-5, 10).lineTo(5, 10).stroke(pal::GHOST, 2.2);
    }
    if (f.extra == 1) s->path().moveTo(-9, 7).quadTo(0, 2, 9, 7).stroke(pal::GHOST_SHADE, 3);
    if (f.extra == 2) s->circle(9, -3, f.eyeW + 2.5).fill(Paint::none()).stroke(pal::GOLD, 1.5);
    if (f.extra == 4) s->rect(-16, -17, 32, 3).fill(pal::GHOST_SHADE).stroke(pal::OUTLINE, 1.2);
    if (f.extra == 5) s->ellipse(-9, -3, f.eyeW + 1, f.eyeH + 1).fill(pal::OUTLINE);
    if (f.extra == 6) {
        for (int side : {-1, 1})
            s->ellipse(side * 15, 6, 4.5, 3).fill(0xf4a0c0, 0.7);
        for (int side : {-1, 1})
            s->path()
                .moveTo(8, -19)
                .cubicTo(8 + side * 4, -27, 8 + side * 11, -26, 8 + side * 10, -19)
                .cubicTo(8 + side * 9, -15, 8 + side * 4, -16, 8, -19)
                .close()
                .fill(0xe070a0)
                .stroke(pal::OUTLINE, 1.5);
        // The knot is drawn after both loops because it covers the point (8, -19) where they meet.
        s->circle(8, -19, 2.2).fill(0xc05080).stroke(pal::OUTLINE, 1.2);
    }
    return s;
}

// ---- poses

// Where a haunt frame puts the whole object: turned and scaled about `pivot`, then moved.
struct Move {
    // The defaults describe an object at rest: no shift, no turn, full size, closed, unlit and
    // without eyes. A pose sets just what differs from that.
    Point pivot;
    double dx = 0, dy = 0, rot = 0, sx = 1, sy = 1;
    double lid = 0;   // how far the opening part is open, 0 to 1
    double glow = 0;  // light or glow, 0 to 1
    double look = -1; // the eyes' direction in turns, or −1 when the eyes do not show

    // Gives the place where a point of the resting object lands in this pose: scaled about the
    // pivot, then turned, then shifted. With the pivot at (0, 0) and rot 90, the point (10, 0)
    // goes to (0, 10), so positive angles turn clockwise on screen.
    Point apply(Point q) const {
        double c = std::cos(rot * PI / 180), s = std::sin(rot * PI / 180);
        double x = (q.x - pivot.x) * sx, y = (q.y - pivot.y) * sy;
        return {pivot.x + dx + x * c - y * s, pivot.y + dy + x * s + y * c};
    }
};

// The object's resting box, with t as its upper edge. The three points serve as pivots for the
// poses.
struct Frame {
    double l, t, w, h;
    Point foot() const { return {l + w / 2, t + h}; }
    Point centre() const { return {l + w / 2, t + h / 2}; }
    Point top() const { return {l + w / 2, t}; }
};

// With a whole number of cycles the value is 0 at u = 0 and again at u = 1, so a motion built on
// it begins and ends at rest. For one cycle it peaks at 1 when u is 0.25.
double wave(double u, double cycles) {
    return std::sin(u * cycles * 2 * PI);
}
// 0 at both ends, 1 in the middle.
double hump(double u) {
    // Clamping keeps the result from going negative when a caller's u runs outside 0 to 1.
    return std::sin(std::clamp(u, 0.0, 1.0) * PI);
}

// Gives the pose of a power at progress u, from 0 to 1; f is the frame counted from 0 and matters
// to "flicker" alone. A name that matches no branch leaves the resting pose, so a new branch needs
// its name in isHauntAnim as well.
Move poseOf(const std::string& anim, double u, int f, const Frame& b, const HauntableKindSpec& k,
            const HauntableDrawing& d) {
    Move m;
    bool top = k.anchoredAtTop();
    m.pivot = top ? b.top() : b.foot();
    double fade = hump(std::min(1.0, u * 4)) * (u < 0.25 ? 1 : 1) * (u > 0.85 ? (1 - u) / 0.15 : 1);
    if (u < 0.25) fade = u / 0.25;
    if (anim == "rear") {
        m.pivot = {b.l + b.w, b.t + b.h};
        // The first half of the power is a single tilt about the lower right corner, strongest at
        // u = 0.25. The second half is four bounces whose height shrinks from 14 towards 0.
        double lift = u < 0.5 ? hump(u * 2) : 0;
        m.rot = -22 * lift;
        if (u >= 0.5) m.dy = -14 * std::abs(wave(u, 4)) * (1 - u) * 2;
    } else if (anim == "stamp" || anim == "hop") {
        double cycles = anim == "stamp" ? 3 : 4;
        // ph is the progress within the current jump. With three stamps, u = 0.5 gives 1.5 and so
        // ph = 0.5, the middle of the second jump. The squash below applies near ph 0 and 1,
        // around take-off and landing.
        double ph = std::fmod(u * cycles, 1.0);
        m.dy = -(anim == "stamp" ? 16 : 28) * hump(ph) * fade;
        if (ph < 0.12 || ph > 0.92) {
            m.sy = 0.88;
            m.sx = 1.08;
        }
    } else if (anim == "spin") {
        m.pivot = b.centre();
        // Speeds up to the halfway point and slows down after it: u = 0.25 gives 0.125, or 45
        // degrees, and u = 0.5 gives 180. The full 360 at the end looks the same as the start.
        double e = u < 0.5 ? 2 * u * u : 1 - 2 * (1 - u) * (1 - u);
        m.rot = 360 * e;
        m.dy = -20 * hump(u);
    } else if (anim == "shake") {
        m.rot = 6 * wave(u, 9) * fade;
        m.dx = 4 * wave(u + 0.13, 13) * fade;
    } else if (anim == "rock") {
        m.rot = 14 * wave(u, 3) * fade;
    } else if (anim == "swing") {
        m.pivot = b.top();
        m.rot = 24 * wave(u, 2) * fade;
        m.glow = 0.5 * fade;
    } else if (anim == "tip") {
        m.pivot = b.top();
        m.rot = 16 * hump(u) + 3 * wave(u, 6) * fade;
    } else if (anim == "stretch") {
        // At the middle of the power the object is 1.35 times as tall and 0.85 times as wide. The
        // pivot stays at the foot or top anchor, so that point holds still while the rest
        // stretches.
        double s = hump(u);
        m.sy = 1 + 0.35 * s;
        m.sx = 1 - 0.15 * s;
    } else if (anim == "pulse") {
        m.pivot = b.centre();
        double s = std::abs(wave(u, 4)) * fade;
        m.sx = m.sy = 1 + 0.08 * s;
        m.glow = s;
    } else if (anim == "flap") {
        m.sx = 1 - 0.12 * std::abs(wave(u, 5)) * fade;
        m.lid = std::abs(wave(u, 5)) * fade;
        m.rot = 3 * wave(u, 5) * fade;
    } else if (anim == "flicker") {
        // A stuttering light: on and off at irregular frames.
        static const int PATTERN[] = {1, 1, 0, 1, 0, 0, 1, 1, 1, 0, 1, 0, 1, 1, 0, 0};
        // The frame number picks the entry, not u, so a longer power repeats the 16 steps instead
        // of slowing them down.
        m.glow = PATTERN[f % 16] * fade;
        m.rot = 2 * wave(u, 7) * fade;
    } else if (anim == "glow") {
        // The light reaches full strength at u = 0.4, holds until 0.85 and then falls in a
        // straight line, so it is at half strength at u = 0.925 and out at the end.
        m.glow = std::min(1.0, u * 2.5) * (u > 0.85 ? (1 - u) / 0.15 : 1);
        m.pivot = b.centre();
        m.sx = m.sy = 1 + 0.05 * hump(u) + 0.02 * wave(u, 8) * fade;
    } else if (anim == "open") {
        // The lid opens over the first quarter, stays open until u = 0.7 and is shut again by
        // 0.78. The small bounce and shudder below start once it has closed.
        m.lid = u < 0.7 ? std::min(1.0, u / 0.25) : std::max(0.0, 1 - (u - 0.7) / 0.08);
        if (u > 0.78) m.dy = -6 * hump((u - 0.78) / 0.22);
        m.rot = u > 0.78 ? 3 * wave(u, 6) : 0;
    } else if (anim == "eyes") {
        // Two full turns of the gaze over the power. Setting look to 0 or more is also what makes
        // innerClip show the eyes.
        m.look = u * 2;
        m.rot = 2 * wave(u, 2) * fade;
    }
    if (!d.lid && m.lid > 0 && anim == "open") {
        // Nothing opens: it jumps and shudders instead.
        m.dy = -18 * hump(u);
        m.rot = 5 * wave(u, 6) * fade;
    }
    return m;
}

// The idle motion of a kind that moves. Each term runs through whole cycles, so the pose at u = 1
// equals the one at u = 0 and the animation can repeat without a jump. Type 2 starts already
// tilted by 3 degrees, because its turn runs a quarter cycle ahead of its rise and fall.
Move movePose(double u, const Frame& b, const HauntableKindSpec& k) {
    Move m;
    m.pivot = k.anchoredAtTop() ? b.top() : b.foot();
    switch (k.moveType) {
    case 1:
        m.rot = 2.5 * wave(u, 2);
        m.dy = -2 * std::abs(wave(u, 2));
        break;
    case 2:
        m.dy = -4 * wave(u, 1);
        m.rot = 3 * wave(u + 0.25, 1);
        break;
    default:
        m.rot = 4 * wave(u, 1);
    }
    return m;
}

// A still clip holding `drawing`, moved so that `pivot` lands on the clip's origin.
std::shared_ptr<MovieClip> around(const std::shared_ptr<DisplayObject>& drawing, Point pivot) {
    // A pivot of (10, -40) puts the drawing at (-10, 40), which brings that point to (0, 0).
    // Turning the holder then turns the drawing about its pivot.
    auto holder = clip(1);
    holder->add(drawing).at(-pivot.x, -pivot.y);
    return holder;
}

// The gradient reaches zero opacity exactly at radius r, so the edge of the circle does not show.
std::shared_ptr<Shape> haloShape(double r) {
    auto s = shape();
    s->circle(0, 0, r).fill(
        Paint::radial(0, 0, r, {{0, 0xfff6c8, 0.85}, {0.4, 0xffe08a, 0.45}, {1, 0xffc75a, 0}}));
    return s;
}

std::shared_ptr<Shape> eyeShape(double size, bool pupil) {
    auto s = shape();
    if (pupil)
        s->circle(0, 0, size * 0.5).fill(pal::NIGHT);
    else
        s->ellipse(0, 0, size, size * 1.1).fill(0xfdf8e8).stroke(pal::OUTLINE, 1.5);
    return s;
}

// One "inner" animation: the object's parts keyed frame by frame from the poses.
template <class PoseAt>
std::shared_ptr<MovieClip> innerClip(const HauntableDrawing& d, int frames, PoseAt poseAt,
                                     const std::shared_ptr<MovieClip>& faces) {
    auto inner = clip(frames);
    // The body keeps the group's origin as its own whatever the pivot of a pose: the converter shares one
    // image among drawings with the same pixels, so every use of the body must place it from the same point.
    Point bodyPivot{0, 0};
    // The drawing is cloned because hauntedClip passes the same one to the inner clip of every
    // state.
    auto body = around(d.body->clone(), bodyPivot);
    std::shared_ptr<MovieClip> lid = d.lid ? around(d.lid->clone(), d.lidPivot) : nullptr;
    std::vector<std::shared_ptr<Shape>> halos;
    for (size_t i = 0; i < d.lights.size(); ++i)
        halos.push_back(haloShape(d.lightRadius));
    auto eyeL = eyeShape(d.eyeSize, false), eyeR = eyeShape(d.eyeSize, false);
    auto pupL = eyeShape(d.eyeSize, true), pupR = eyeShape(d.eyeSize, true);

    auto key = [&](Placement& p, int f, Point at, double rot, double sx, double sy, double alpha) {
        // Frame 1 uses the placement as it was added; each later frame opens a key of its own
        // before its values are set.
        if (f > 1) p.keyAt(f);
        p.at(at.x, at.y).rotate(rot).scale(sx, sy).alpha(alpha);
    };
    // The poses are worked out once, before any part is placed, and every part reads this list.
    // With 5 frames u takes the values 0, 0.25, 0.5, 0.75 and 1; a single frame gets 0, which also
    // avoids dividing by zero.
    std::vector<Move> moves;
    for (int f = 1; f <= frames; ++f)
        moves.push_back(poseAt(frames > 1 ? (f - 1.0) / (frames - 1) : 0.0, f - 1));
    // Every part follows the body: its anchor goes where the body's pose takes that point.
    auto bodyAt = inner->add(body, "body");
    for (int f = 1; f <= frames; ++f) {
        const Move& m = moves[f - 1];
        // The pose may turn or scale about another point than the body's origin, and apply
        // accounts for that by moving the origin. For a standing object 100 high, a scale of 1.08
        // about its centre at (0, -50) puts the origin at y = 4.
        key(bodyAt, f, m.apply(bodyPivot), m.rot, m.sx, m.sy, 1);
    }
    if (lid) {
        auto lidAt = inner->add(lid, "lid");
        for (int f = 1; f <= frames; ++f) {
            const Move& m = moves[f - 1];
            // The hinge slides by lidShift in step with the opening and is then carried along by
            // the body's pose. The lid's own angle is added to the body's, so a half-open lid has
            // turned by half of lidAngle.
            Point anchor{d.lidPivot.x + d.lidShift.x * m.lid, d.lidPivot.y + d.lidShift.y * m.lid};
            key(lidAt, f, m.apply(anchor), m.rot + d.lidAngle * m.lid, m.sx, m.sy, 1);
        }
    }
    for (size_t i = 0; i < halos.size(); ++i) {
        auto haloAt = inner->add(halos[i], "light" + std::to_string(i + 1));
        for (int f = 1; f <= frames; ++f) {
            const Move& m = moves[f - 1];
            // A light follows its point on the body but is neither turned nor scaled. The glow
            // value is its opacity, so in poses without glow it is there but invisible.
            key(haloAt, f, m.apply(d.lights[i]), 0, 1, 1, m.glow);
        }
    }
    if (d.hasEyes) {
        int s = 0;
        for (auto [eye, pupil] : {std::pair{eyeL, pupL}, std::pair{eyeR, pupR}}) {
            double side = s++ ? 1 : -1;
            if (d.eyeSpread < 1 && side > 0) break; // one eye in profile
            Point at{d.eyes.x + side * d.eyeSpread, d.eyes.y};
            auto eyeAt = inner->add(eye, side < 0 ? "eyeLeft" : "eyeRight");
            auto pupilAt = inner->add(pupil, side < 0 ? "pupilLeft" : "pupilRight");
            for (int f = 1; f <= frames; ++f) {
                const Move& m = moves[f - 1];
                // The eyes are placed in every frame of every state and hidden through their
                // opacity unless the pose sets a gaze.
                double shown = m.look >= 0 ? 1 : 0;
                double a = (m.look >= 0 ? m.look : 0) * 2 * PI;
                Point p = m.apply(at);
                key(eyeAt, f, p, m.rot, 1, 1, shown);
                // A gaze of 0 looks straight up and 0.25 looks to the right. The pupil's centre
                // moves 0.45 of eyeSize and its radius is 0.5, so it reaches at most 0.95 of
                // eyeSize from the centre of the eye.
                key(pupilAt, f, {p.x + std::sin(a) * d.eyeSize * 0.45, p.y - std::cos(a) * d.eyeSize * 0.45},
                    0, 1, 1, shown);
            }
        }
    }
    // The name "$face" also appears in the path "inner.$face" in hauntedClipOptions, so the two
    // have to change together.
    auto faceAt = inner->add(faces, "$face");
    for (int f = 1; f <= frames; ++f) {
        const Move& m = moves[f - 1];
        // The face moves and turns with the body but keeps its own constant scale, so squashing or
        // stretching the body does not distort it.
        key(faceAt, f, m.apply(d.face), m.rot, d.faceScale, d.faceScale, 1);
    }
    return inner;
}

// For a kind 80 wide and 120 high this gives left -40 and top -120, with the foot at (0, 0).
// Anchored at the top, the box starts at y = 0 and hangs down from the origin.
Frame frameOf(const HauntableKindSpec& k) {
    return {-k.width / 2, k.anchoredAtTop() ? 0 : -k.height, k.width, k.height};
}

// The faces of each mode's roster, by the kinds of its buildings; the first row's for every other kind.
struct ModeFaces {
    // Both ends of the range belong to the mode.
    int firstKind, lastKind;
    std::vector<FaceLook> looks;
    // What the mode's pictures go through once drawn; none keeps them as drawn.
    void (*look)(RgbaImage&) = nullptr;
};
const ModeFaces MODE_FACES[] = {{1, 199, {std::begin(FACES), std::end(FACES)}},
                                {200, 299, {GIRL_FACE}},
                                {300, 399, {ORIGINAL_FACE}, retro::retroLook},
                                {400, 499, {PUFF_FACE}}};

// Kind 250 gives row 1. A kind outside all the ranges, such as 0 or 500, gives row 0 instead of an
// error.
size_t modeOf(int kind) {
    for (size_t i = 0; i < std::size(MODE_FACES); ++i)
        if (kind >= MODE_FACES[i].firstKind && kind <= MODE_FACES[i].lastKind) return i;
    return 0;
}

// Each mode's faces drawn once: every possessed clip of the mode shares their images.
std::shared_ptr<MovieClip> facesOnce(int kind) {
    // Filled on the first call, in the order of MODE_FACES, so that modeOf can index both. Each
    // row's firstKind lies in its own range, which makes ghostFacesClip draw that row's faces.
    static const std::vector<std::shared_ptr<MovieClip>> DRAWN = [] {
        std::vector<std::shared_ptr<MovieClip>> out;
        for (const ModeFaces& m : MODE_FACES)
            out.push_back(ghostFacesClip(m.firstKind));
        return out;
    }();
    // Each caller receives a clone, so the stored clip is not itself placed in several parents.
    return std::static_pointer_cast<MovieClip>(DRAWN[modeOf(kind)]->clone());
}

} // namespace

bool isHauntAnim(std::string_view anim) {
    // The haunts poseOf acts out; any other name would leave the object standing still through its power.
    static const std::set<std::string_view> ANIMS = {"eyes", "flap",  "flicker", "glow",  "hop",
                                                     "open", "pulse", "rear",    "rock",  "shake",
                                                     "spin", "stamp", "stretch", "swing", "tip"};
    return ANIMS.count(anim) > 0;
}

// One frame per face in the order of the mode's looks: "face1" on frame 1, "face2" on frame 2 and
// so on. Reordering the looks changes which ghost a frame shows.
std::shared_ptr<MovieClip> ghostFacesClip(int kind) {
    const std::vector<FaceLook>& faces = MODE_FACES[modeOf(kind)].looks;
    auto c = clip(static_cast<int>(faces.size()));
    for (size_t i = 0; i < faces.size(); ++i)
        c->add(faceShape(faces[i]), "face" + std::to_string(i + 1)).frame(static_cast<int>(i) + 1);
    return c;
}

// Returns the function that reworks a finished picture of this kind's mode, or null when the mode
// has none, so test the result before calling it.
void (*hauntedLook(int kind))(RgbaImage&) {
    return MODE_FACES[modeOf(kind)].look;
}

// Reads the same list as ghostFacesClip and therefore matches that clip's frame count. The modes
// that start at 200, 300 and 400 have one frame each.
int ghostFaceFrames(int kind) {
    return static_cast<int>(MODE_FACES[modeOf(kind)].looks.size());
}

// Builds the root clip with the resting states first, then the optional "move" frame, then one
// frame per power in the order of k.powers. A moving kind with three powers has 6 frames: "still"
// on 2, "move" on 3 and the haunts on 4 to 6. Each frame holds its own child under the shared name
// "inner".
std::shared_ptr<MovieClip> hauntedClip(const HauntableKindSpec& k) {
    HauntableDrawing d = drawHauntable(k);
    Frame b = frameOf(k);
    bool moves = k.moveType != 0;
    int frames = 2 + (moves ? 1 : 0) + static_cast<int>(k.powers.size());
    auto root = clip(frames);
    auto still = [&](double, int) {
        Move m;
        m.pivot = k.anchoredAtTop() ? b.top() : b.foot();
        return m;
    };
    // Frame 1 is where the player rests before any state is shown; "still" is frame 2.
    root->add(innerClip(d, 1, still, facesOnce(k.id)), "inner").frame(1);
    root->add(innerClip(d, 1, still, facesOnce(k.id)), "inner").frame(2);
    root->addLabel(2, "still");
    int f = 3;
    if (moves) {
        root->add(
                innerClip(
                    d, HAUNT_MOVE_FRAMES, [&](double u, int) { return movePose(u, b, k); }, facesOnce(k.id)),
                "inner")
            .frame(f);
        root->addLabel(f++, "move");
    }
    for (const HauntablePowerSpec& p : k.powers) {
        root->add(innerClip(
                      d, p.length, [&](double u, int i) { return poseOf(p.anim, u, i, b, k, d); },
                      facesOnce(k.id)),
                  "inner")
            .frame(f);
        // The label carries the power's id, not its position in the list, so look a haunt up by
        // label instead of counting frames.
        root->addLabel(f++, "haunt" + std::to_string(p.id));
    }
    return root;
}

std::vector<std::string> hauntableArtSources() {
    return {HAUNTABLE_CATALOGUE_DIR,
            "tools/content/art/HauntableCatalogue.cpp",
            "tools/content/art/HauntableArt.cpp",
            "tools/content/art/HauntableDrawing.h",
            "tools/content/art/HauntableFamilies.cpp",
            "tools/content/art/families",
            "tools/content/art/retro"};
}

// These paths follow the names given in hauntedClip and innerClip: "inner" on the root and "$face"
// inside it. Renaming either child means changing the path here.
KavuExportOptions hauntedClipOptions() {
    KavuExportOptions options;
    options.addBreakApart("inner");
    options.addBreakApart("inner.$face");
    return options;
}

std::string hauntedAtlasStem(int id) {
    return "town/hauntables/haunt" + std::to_string(id);
}

// The resting object without lights, eyes or ghost face. The lid needs no offset because it is
// drawn in the body's coordinates, in its closed place.
std::shared_ptr<DisplayObject> hauntableStillDrawing(const HauntableKindSpec& k) {
    HauntableDrawing d = drawHauntable(k);
    auto s = sprite();
    s->addChild(d.body);
    if (d.lid) s->addChild(d.lid);
    return s;
}

// Renders the still drawing with its origin at (stillCentreX, stillCentreY) times scale from the
// upper left corner. Those two values fix the room to the left and above, so anything reaching
// further out is cut off; the room to the right and below grows with the drawing.
AtlasImage hauntableStillImage(const HauntableKindSpec& k, double scale) {
    auto drawing = hauntableStillDrawing(k);
    Rect bounds = drawing->bounds();
    // At least half the kind's width is kept on the right, plus a margin of 2. If the drawing ends
    // at 38 and the kind is 80 wide, right is 42; with stillCentreX 50 and scale 2 the image is
    // 184 pixels wide.
    double right = std::max(bounds.x + bounds.width, k.width / 2) + 2;
    double bottom = std::max(bounds.y + bounds.height, 2.0) + 2;
    int w = static_cast<int>(std::ceil((right + k.stillCentreX) * scale));
    int h = static_cast<int>(std::ceil((bottom + k.stillCentreY) * scale));
    // A size of zero or less is raised to 1 pixel, so the failure handled below concerns sizes
    // that the surface cannot provide.
    auto surface = Surface::create(std::max(1, w), std::max(1, h));
    if (!surface)
        throw std::runtime_error("the still image of kind " + std::to_string(k.id) + " is too large");
    surface->draw(*drawing,
                  vector::Matrix::fromPose(k.stillCentreX * scale, k.stillCentreY * scale, scale, scale, 0));
    RgbaImage img;
    img.width = surface->width();
    img.height = surface->height();
    img.pixels = surface->rgba();
    if (auto look = hauntedLook(k.id)) look(img);
    return {"u" + std::to_string(k.id), std::move(img)};
}

std::string ropeSuffix(uint32_t colour) {
    // Six digits and the closing zero fit because the mask drops the top byte. Leading zeros are
    // kept, so 0x00ff0a becomes "00ff0a" and every suffix has the same length.
    char buf[8];
    std::snprintf(buf, sizeof buf, "%06x", colour & 0xffffffu);
    return buf;
}

// Returns the rope and then its base, both named with the same suffix, such as "rope00ff0a" and
// "base00ff0a". With ghost set, the colour is ignored and the suffix is "ghost". The colour
// changes the rope's core but not the base.
std::vector<AtlasImage> ropeImages(uint32_t colour, bool ghost) {
    std::string suffix = ghost ? "ghost" : ropeSuffix(colour);
    uint32_t c = ghost ? pal::GHOST : colour;
    auto rope = shape();
    // The dark strip is 5 wide and the coloured one 3, which leaves an outline of 1 on either
    // side.
    rope->rect(0, 0, 5, 200).fill(pal::OUTLINE);
    rope->rect(1, 0, 3, 200).fill(c);
    // The slanted strokes suggest twisted strands. The last one runs from y = 192 to 197, so it
    // ends within the rope's 200.
    for (int y = 0; y < 200; y += 8)
        rope->path().moveTo(1, y).lineTo(4, y + 5).stroke(ghost ? pal::GHOST_SHADE : 0x000000, 1, 0.35);
    auto base = shape();
    // The offset of (4, 2) leaves room for the outline, which reaches 1.25 beyond the shape. The
    // surface below starts at (0, 0), so anything at negative coordinates would be lost.
    base->roundRect(4, 2, 72, 10, 4).fill(ghost ? pal::GHOST_SHADE : 0x4a4c58).stroke(pal::OUTLINE, 2.5);
    base->circle(40, 10, 5).fill(ghost ? pal::GHOST : 0x9aa0ae).stroke(pal::OUTLINE, 2);
    std::vector<AtlasImage> out;
    // The game draws the rope at half its width, stretched from its 200 to its length and turned about its
    // middle 2.5 pixels in, and the base unscaled.
    for (auto [name, obj, sy, s] : {std::tuple{"rope", rope, 1.0, 1.0}, std::tuple{"base", base, 1.0, 1.0}}) {
        Rect b = obj->bounds();
        auto surface = Surface::create(static_cast<int>(std::ceil((b.x + b.width) * s)),
                                       static_cast<int>(std::ceil((b.y + b.height) * sy)));
        surface->draw(*obj, vector::Matrix::scaling(s, sy));
        RgbaImage img;
        img.width = surface->width();
        img.height = surface->height();
        img.pixels = surface->rgba();
        out.push_back({std::string(name) + suffix, std::move(img)});
    }
    return out;
}

} // namespace gw::content
