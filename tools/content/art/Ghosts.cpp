/*
 * Draws the ghosts' heads and their trail pictures, and packs them into the clip and atlas files
 * the game loads. A head is layered from an optional back, the shared pale head, a face with its
 * own moan timeline and the costume that lookOf picks by type. ghostHeadsClip puts a set's heads
 * on the frames numbered by their types, and ghostFiles converts that clip, adds the set's trail
 * images and any shared pictures, and writes one atlas. A GhostSet ties together the types, the
 * two file stems and the trail, so another set goes through the same path.
 */
#include "content/art/Ghosts.h"

#include "content/art/Palette.h"
#include "framework/kavu/data/KavuClip.h"
#include "framework/kavu/data/KavuFormatter.h"
#include "framework/kavu/export/KavuExporter.h"
#include "game/town/ghosts/GhostRoster.h"
#include "platform/vector/Builders.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace gw::content {

using namespace vector;
namespace pal = palette;
namespace roster = GhostRoster;

namespace {

constexpr uint32_t INK = pal::OUTLINE;
constexpr double LINE = pal::OUTLINE_WIDTH;

// The pale head every ghost shares: a dome toward the front that narrows behind into the tail.
std::shared_ptr<Shape> headShape(uint32_t tint = pal::GHOST, uint32_t shade = pal::GHOST_SHADE) {
    // The head reaches from about -26 to 26 across and from -28 to 32 down around its origin. The
    // costumes below are drawn to these numbers, so a change of outline means refitting them.
    auto s = shape();
    s->path()
        .moveTo(-26, 2)
        .cubicTo(-27, -17, -14, -28, 0, -28)
        .cubicTo(14, -28, 27, -17, 26, 2)
        .cubicTo(25, 16, 14, 26, 0, 32)
        .cubicTo(-14, 26, -25, 16, -26, 2)
        .close()
        .fill(Paint::radial(-6, -12, 0, -4, 40, {{0, 0xffffff}, {0.45, tint}, {1, shade}}))
        .stroke(INK, LINE);
    s->path().moveTo(-16, -16).quadTo(-8, -24, 4, -24).stroke(Paint::solid(0xffffff, 0.85), 2.5);
    return s;
}

// Spread is the distance of either eye from the middle. At 0 the two eyes fall exactly on each
// other and show as one, which is how GHOST_ZIBBET gets its single eye. The shape is drawn about y
// 0 because faceClip sets the height.
std::shared_ptr<Shape> eyesShape(double spread = 9, double size = 1) {
    auto s = shape();
    for (double side : {-1.0, 1.0}) {
        s->ellipse(side * spread, 0, 4.8 * size, 6.5 * size).fill(pal::NIGHT);
        s->circle(side * spread - 1.4 * size, -2.2 * size, 1.6 * size).fill(0xffffff);
    }
    return s;
}

// Drawn about its own middle, so that the scale keys in faceClip open and close it in place.
std::shared_ptr<Shape> mouthShape(uint32_t lips = pal::VIOLET) {
    auto s = shape();
    s->ellipse(0, 0, 5, 6).fill(pal::NIGHT).stroke(lips, 1.5);
    return s;
}

// What each town ghost kept of the person it was, and the guests' own looks; drawn around the head.
void dressBoy(MovieClip& h) {
    // Like the other costumes, this draws in the head's coordinates and adds named children
    // straight to the head clip, where a later child lies over an earlier one.
    auto cap = shape();
    cap->path().moveTo(-22, -14).cubicTo(-20, -34, 20, -34, 22, -14).close().fill(0x4a6fd8).stroke(INK, LINE);
    cap->path()
        .moveTo(4, -22)
        .quadTo(22, -30, 34, -20)
        .quadTo(22, -16, 8, -16)
        .close()
        .fill(0x3452a8)
        .stroke(INK, 2);
    cap->circle(0, -30, 3).fill(pal::GOLD).stroke(INK, 1.5);
    h.add(cap, "cap");
    auto freckles = shape();
    for (double x : {-13.0, -10.0, 10.0, 13.0})
        freckles->circle(x, 9, 1.1).fill(0xc08a70, 0.8);
    h.add(freckles, "freckles");
}

void dressThief(MovieClip& h) {
    auto hat = shape();
    hat->path().moveTo(-24, -12).cubicTo(-22, -36, 22, -36, 24, -12).close().fill(0x2e2a3a).stroke(INK, LINE);
    hat->rect(-24, -15, 48, 5).fill(0x5a2438).stroke(INK, 1.5);
    h.add(hat, "hat");
    // The holes at x -9 and 9, y -2 follow the thief's eye spread of 9 and eyesY of -2 in lookOf.
    // At eye size 0.8 an eye has radii 3.84 by 5.2 and fits the 6.5 by 7 hole; move the eyes and
    // the holes together.
    auto mask = shape();
    // Eye holes, so the ghost still looks out through its mask.
    mask->path()
        .roundRect(-23, -9, 46, 14, 6)
        .ellipse(-9, -2, 6.5, 7)
        .ellipse(9, -2, 6.5, 7)
        .evenOdd()
        .fill(0x161420)
        .stroke(INK, 1.5);
    h.add(mask, "mask");
}

void dressActor(MovieClip& h) {
    auto ruff = shape();
    for (int i = 0; i < 9; ++i) {
        // The angle runs from 0.15 to 0.85 of pi, the lower part of a flat ellipse where y points
        // down, so the ruff hangs under the chin: its middle circle is at (0, 24).
        double a = M_PI * (0.15 + 0.7 * i / 8.0);
        ruff->circle(std::cos(a) * 24, 18 + std::sin(a) * 6, 6).fill(0xf6f0ff).stroke(INK, 1.5);
    }
    h.add(ruff, "ruff");
    auto wig = shape();
    // The distance from the middle curl bends the row into an arc, from y -24 at the centre to
    // -16.5 at the ends.
    for (int i = 0; i < 7; ++i)
        wig->circle(-18 + i * 6, -24 + std::abs(i - 3) * 2.5, 6).fill(0xb58ce0).stroke(INK, 1.5);
    h.add(wig, "wig");
}

void dressPhantom(MovieClip& h) {
    auto hair = shape();
    hair->path()
        .moveTo(-26, -4)
        .cubicTo(-28, -30, 10, -40, 24, -14)
        .quadTo(4, -26, -26, -4)
        .close()
        .fill(0x1c1830)
        .stroke(INK, 2);
    h.add(hair, "hair");
    auto mask = shape();
    mask->path()
        .moveTo(1, -12)
        .cubicTo(12, -16, 22, -10, 20, 4)
        .cubicTo(16, 14, 6, 12, 1, 6)
        .close()
        .fill(0xffffff)
        .stroke(INK, 2);
    h.add(mask, "mask");
}

void dressCaptain(MovieClip& h) {
    auto beard = shape();
    beard->path()
        .moveTo(-24, 8)
        .cubicTo(-22, 30, 22, 30, 24, 8)
        .quadTo(0, 18, -24, 8)
        .close()
        .fill(0xe8eef6)
        .stroke(INK, 2);
    h.add(beard, "beard");
    auto hat = shape();
    hat->path().moveTo(-25, -14).cubicTo(-26, -34, 26, -34, 25, -14).close().fill(0x1f2c5c).stroke(INK, LINE);
    hat->roundRect(-27, -17, 54, 6, 3).fill(0x101830).stroke(INK, 1.5);
    hat->path().moveTo(-6, -26).lineTo(0, -31).lineTo(6, -26).lineTo(0, -22).close().fill(pal::GOLD).stroke(
        INK, 1.2);
    h.add(hat, "hat");
}

void dressNurse(MovieClip& h) {
    auto cap = shape();
    cap->path()
        .moveTo(-20, -16)
        .lineTo(-14, -34)
        .lineTo(14, -34)
        .lineTo(20, -16)
        .quadTo(0, -21, -20, -16)
        .close()
        .fill(0xffffff)
        .stroke(INK, 2);
    // Both bars of the cross are centred on y -25 and have no stroke, so they merge into one red
    // shape without a line through it.
    cap->rect(-2.5, -31, 5, 12).fill(0xe0524a);
    cap->rect(-6, -27.5, 12, 5).fill(0xe0524a);
    h.add(cap, "cap");
}

void dressClown(MovieClip& h) {
    auto tufts = shape();
    for (double side : {-1.0, 1.0})
        for (int i = 0; i < 3; ++i)
            tufts->circle(side * (24 + i * 2), -10 + i * 7, 6).fill(0xf0603a).stroke(INK, 1.5);
    h.add(tufts, "tufts");
    auto hat = shape();
    hat->polygon({{-8, -25}, {8, -25}, {0, -44}}).fill(0x5cc45a).stroke(INK, 2);
    hat->circle(0, -44, 3.5).fill(pal::GOLD).stroke(INK, 1.2);
    h.add(hat, "hat");
    // The nose fills y 0 to 10, which is why the clown's eyes sit as high as -6 and its mouth as
    // low as 15 in lookOf.
    auto nose = shape();
    nose->circle(0, 5, 5).fill(0xe0243a).stroke(INK, 1.5);
    h.add(nose, "nose");
}

void dressDiver(MovieClip& h) {
    auto helmet = shape();
    // The glass is drawn over the finished face, so its fill is kept at 0.22 opacity to let the
    // face show through.
    helmet->circle(0, -2, 31).fill(Paint::solid(0x9ad8ff, 0.22)).stroke(0xb07a3a, 5);
    helmet->path().moveTo(-20, -20).quadTo(-10, -28, 2, -28).stroke(Paint::solid(0xffffff, 0.7), 3);
    // Six bolts stand a sixth of a turn apart on the rim, turned by 0.3 radians so that none sits
    // exactly at the side.
    for (int i = 0; i < 6; ++i) {
        double a = M_PI * 2 * i / 6 + 0.3;
        helmet->circle(std::cos(a) * 31, -2 + std::sin(a) * 31, 3).fill(0xd8a860).stroke(INK, 1.2);
    }
    helmet->circle(0, -2, 33).stroke(INK, 2);
    h.add(helmet, "helmet");
}

void dressChef(MovieClip& h) {
    auto toque = shape();
    toque->rect(-16, -30, 32, 12).fill(0xffffff).stroke(INK, 2);
    for (double x : {-12.0, 0.0, 12.0})
        toque->circle(x, -38, 10).fill(0xffffff).stroke(INK, 2);
    // A second, unstroked fill hides the outlines where the three puffs meet the band, so the hat
    // reads as one piece.
    toque->rect(-15, -30, 30, 10).fill(0xffffff);
    h.add(toque, "toque");
    auto moustache = shape();
    moustache->path()
        .moveTo(0, 4)
        .cubicTo(-6, 0, -14, 2, -16, 8)
        .cubicTo(-10, 6, -4, 8, 0, 6)
        .cubicTo(4, 8, 10, 6, 16, 8)
        .cubicTo(14, 2, 6, 0, 0, 4)
        .close()
        .fill(0x3a2a20)
        .stroke(INK, 1);
    h.add(moustache, "moustache");
}

void dressPharaoh(MovieClip& h) {
    auto nemes = shape();
    nemes->path()
        .moveTo(-22, -16)
        .cubicTo(-20, -34, 20, -34, 22, -16)
        .lineTo(32, 18)
        .lineTo(20, 20)
        .lineTo(16, -6)
        .lineTo(-16, -6)
        .lineTo(-20, 20)
        .lineTo(-32, 18)
        .close()
        .fill(pal::GOLD)
        .stroke(INK, LINE);
    // The stripes climb the left flap in steps of 8, from y 14 up to -10, and move inward as the
    // flap narrows. The next loop is the same with x mirrored, so edit both.
    for (int i = 0; i < 4; ++i)
        nemes->path().moveTo(-30 + i * 2, 14 - i * 8).lineTo(-19 + i, 14 - i * 8).stroke(0x2a3aa0, 3);
    for (int i = 0; i < 4; ++i)
        nemes->path().moveTo(30 - i * 2, 14 - i * 8).lineTo(19 - i, 14 - i * 8).stroke(0x2a3aa0, 3);
    nemes->circle(0, -24, 3.5).fill(0x2a3aa0).stroke(INK, 1.2);
    h.add(nemes, "nemes");
}

void dressYumo(MovieClip& h) { // two stubby horns
    // lookOf draws these behind the head, so the open-looking base between x 2 and 10 is hidden by
    // the dome. The side factor mirrors one horn into the other.
    auto horns = shape();
    for (double side : {-1.0, 1.0})
        horns->path()
            .moveTo(side * 10, -24)
            .quadTo(side * 22, -36, side * 20, -46)
            .quadTo(side * 12, -34, side * 2, -27)
            .close()
            .fill(0xffb0d8)
            .stroke(INK, 2);
    h.add(horns, "horns");
}

void dressZibbet(MovieClip& h) { // a crown of three spikes and a spiral on the brow
    auto crown = shape();
    crown->polygon({{-18, -22}, {-14, -38}, {-6, -26}, {0, -42}, {6, -26}, {14, -38}, {18, -22}})
        .fill(0xa0f0c0)
        .stroke(INK, 2);
    h.add(crown, "crown");
}

void dressKwell(MovieClip& h) { // antennae with glowing tips
    auto ant = shape();
    for (double side : {-1.0, 1.0}) {
        ant->path().moveTo(side * 6, -26).quadTo(side * 8, -40, side * 18, -46).stroke(INK, 2.5);
        ant->circle(side * 18, -46, 4).fill(pal::GOLD).stroke(INK, 1.5);
    }
    h.add(ant, "antennae");
}

void dressTilk(MovieClip& h) { // floppy ears
    // Also drawn behind the head: an ear covers x 21 to 35, and the part inside the head's edge
    // near 26 disappears, so the ears seem to grow from it.
    auto ears = shape();
    for (double side : {-1.0, 1.0})
        ears->ellipse(side * 28, -6, 7, 14).fill(0xd8c8ff).stroke(INK, 2);
    h.add(ears, "ears");
}

void dressJorrin(MovieClip& h) { // a star on the crown and a spiral beard
    auto star = shape();
    std::vector<Point> pts;
    // Ten points a tenth of a turn apart alternate between radius 11 and 5, starting straight up
    // at (0, -43), which makes a five-pointed star.
    for (int i = 0; i < 10; ++i) {
        double a = -M_PI / 2 + M_PI * i / 5, r = (i % 2) ? 5 : 11;
        pts.push_back({std::cos(a) * r, -32 + std::sin(a) * r});
    }
    star->polygon(pts).fill(0xfff08a).stroke(INK, 2);
    h.add(star, "star");
}

void dressGirl(MovieClip& h) { // a bobble hat and braids for the snow, and rosy cheeks
    auto braids = shape();
    for (double side : {-1.0, 1.0}) {
        // Three beads hang 9 apart, each 1.5 further out and slightly smaller than the one above,
        // so the braid tapers.
        for (int i = 0; i < 3; ++i)
            braids->ellipse(side * (25 + i * 1.5), -2 + i * 9, 6 - i * 0.6, 6.5 - i * 0.5)
                .fill(0xf0c878)
                .stroke(INK, 2);
        // The bow is two triangles in one path that meet at the knot (29, 22), so they share a
        // single fill and outline.
        braids->path()
            .moveTo(side * 29, 22)
            .lineTo(side * 36, 18)
            .lineTo(side * 34, 27)
            .close()
            .moveTo(side * 29, 22)
            .lineTo(side * 22, 20)
            .lineTo(side * 25, 28)
            .close()
            .fill(0xd8343e)
            .stroke(INK, 1.5);
    }
    h.add(braids, "braids");
    auto cheeks = shape();
    for (double side : {-1.0, 1.0})
        cheeks->ellipse(side * 15, 7, 4.5, 3).fill(0xff8fa8, 0.55);
    h.add(cheeks, "cheeks");
    auto hat = shape();
    hat->path()
        .moveTo(-24, -13)
        .cubicTo(-24, -40, 24, -40, 24, -13)
        .close()
        .fill(Paint::linear(0, -36, 0, -13, {{0, 0xe0444c}, {1, 0xb02a36}}))
        .stroke(INK, LINE);
    for (double x : {-12.0, 0.0, 12.0})
        hat->path().moveTo(x, -31).lineTo(x * 1.15, -16).stroke(0x8a1c28, 2, 0.7);
    // The brim comes after the ribs and covers their lower ends at y -16; its own short strokes go
    // on top of it.
    hat->roundRect(-26, -18, 52, 9, 4).fill(0xf4f0e8).stroke(INK, 2);
    for (double x = -20; x <= 20; x += 6)
        hat->path().moveTo(x, -17).lineTo(x, -10).stroke(0xc8c4d0, 1.2);
    hat->circle(0, -38, 8).fill(Paint::radial(-2, -40, 9, {{0, 0xffffff}, {1, 0xd8d8e8}})).stroke(INK, 2);
    h.add(hat, "hat");
}

void dressPuff(MovieClip& h) { // a striped driver's cap and a whistle's curl of steam over the brow
    auto cap = shape();
    cap->path()
        .moveTo(-23, -12)
        .cubicTo(-22, -36, 22, -36, 23, -12)
        .close()
        .fill(Paint::linear(0, -34, 0, -12, {{0, 0x4a6fb0}, {1, 0x2e4a80}}))
        .stroke(INK, LINE);
    // The top of a stripe drops by a quarter of its distance from the middle, -31 at x 0 and -27
    // at x 16, to follow the dome; the lower ends spread by a tenth.
    for (double x = -16; x <= 16; x += 8)
        cap->path().moveTo(x, -31 + std::abs(x) * 0.25).lineTo(x * 1.1, -14).stroke(0xe8eef6, 2.2, 0.9);
    cap->path()
        .moveTo(-4, -14)
        .quadTo(16, -20, 32, -10)
        .quadTo(18, -7, -2, -9)
        .close()
        .fill(0x1f2c5c)
        .stroke(INK, 2);
    h.add(cap, "cap");
    auto curl = shape();
    curl->path()
        .moveTo(-20, -34)
        .cubicTo(-30, -44, -18, -56, -8, -48)
        .cubicTo(-2, -44, -10, -38, -14, -42)
        .stroke(0xffffff, 3, 0.85);
    h.add(curl, "curl");
}

// The cloud of steam the puff ghost trails from: soft billows behind its head, under the puffs it leaves.
void backPuff(MovieClip& h) {
    auto cloud = shape();
    // Entries are x, y and radius. The gradients fade to zero opacity at the edge and there is no
    // stroke, so the overlapping billows blend into one soft cloud.
    const double lumps[][3] = {{-20, 14, 16}, {0, 22, 18}, {20, 14, 16}, {-12, 30, 13}, {12, 30, 13}};
    for (const auto& l : lumps)
        cloud->circle(l[0], l[1], l[2])
            .fill(Paint::radial(l[0] - 4, l[1] - 4, l[2],
                                {{0, 0xffffff, 0.8}, {0.7, 0xd8e4ee, 0.6}, {1, 0xa8bccc, 0}}));
    h.add(cloud, "back");
}

// lookOf fills this by position, so a new or moved field must be matched in its return lines; a
// field added at the end with a default leaves them valid.
struct Look {
    // Called once per head with the head clip, to which it adds its own children.
    void (*dress)(MovieClip&);
    bool dressBehind; // drawn before the head (a helmet sits over it, hair and hats on top)
    // The middle and edge colours of the head's gradient.
    uint32_t tint, shade;
    // Passed to eyesShape as half the gap between the eyes and their size factor.
    double eyeSpread, eyeSize;
    // Heights of the eyes and the mouth in the head's coordinates, larger being lower; faceClip
    // moves the features from and back to these.
    double eyesY, mouthY;
    // Drawn first of all as the head's child "back", when the ghost has one.
    void (*back)(MovieClip&) = nullptr;
};

Look lookOf(int type) {
    const uint32_t G = pal::GHOST, S = pal::GHOST_SHADE;
    switch (type) {
    case roster::GHOST_BOY:
        return {dressBoy, false, G, S, 9, 1, -4, 12};
    case roster::GHOST_THIEF:
        return {dressThief, false, G, S, 9, 0.8, -2, 13};
    case roster::GHOST_ACTOR:
        return {dressActor, false, G, S, 9, 1, -4, 11};
    case roster::GHOST_PHANTOM:
        return {dressPhantom, false, G, S, 9, 1, -2, 14};
    case roster::GHOST_CAPTAIN:
        return {dressCaptain, false, G, S, 9, 1, -4, 12};
    case roster::GHOST_NURSE:
        return {dressNurse, false, G, S, 9, 1, -3, 12};
    case roster::GHOST_CLOWN:
        return {dressClown, false, G, S, 10, 1, -6, 15};
    case roster::GHOST_DIVER:
        return {dressDiver, false, G, S, 9, 1, -4, 12};
    case roster::GHOST_CHEF:
        return {dressChef, false, G, S, 9, 1, -6, 14};
    case roster::GHOST_PHARAOH:
        return {dressPharaoh, false, G, S, 8, 0.9, -2, 12};
    case roster::GHOST_YUMO:
        return {dressYumo, true, 0xffe0f4, 0xe8a0d0, 10, 1.2, -4, 13};
    case roster::GHOST_ZIBBET:
        return {dressZibbet, false, 0xe0ffe8, 0x90e0b0, 0, 1.6, -4, 14};
    case roster::GHOST_KWELL:
        return {dressKwell, false, 0xfff6d0, 0xe0c880, 11, 0.9, -2, 12};
    case roster::GHOST_TILK:
        return {dressTilk, true, 0xeee6ff, 0xb0a0f0, 8, 1.4, -4, 13};
    case roster::GHOST_GIRL:
        return {dressGirl, false, G, S, 9, 1.05, -2, 13};
    case roster::GHOST_PUFF:
        return {dressPuff, false, 0xf4f8fc, 0xb8c8d8, 9, 1.1, -3, 13, backPuff};
    default:
        // A type without a case above ends here instead of failing, GHOST_JORRIN among them.
        return {dressJorrin, false, 0xd8f0ff, 0x90b8f0, 9, 1, -4, 12};
    }
}

// With a moan length of 1 the face only rests.
std::shared_ptr<MovieClip> faceClip(const Look& look, int moanLength) {
    auto face = clip(moanLength);
    auto eyes = eyesShape(look.eyeSpread, look.eyeSize);
    auto mouth = mouthShape();
    // The placements are kept because the moan adds its keys to them below. At rest the 10 by 12
    // mouth is squeezed to 8 by 4.2.
    Placement eyesAt = face->add(eyes, "eyes").at(0, look.eyesY);
    Placement mouthAt = face->add(mouth, "mouth").at(0, look.mouthY).scale(0.8, 0.35);
    if (moanLength < 2) return face;
    // The moan peaks halfway, at frame 10 of 20. The floor of 3 keeps the peak after the key on
    // frame 2, and a moan needs at least 4 frames for the closing tween to end after it.
    int mid = std::max(3, moanLength / 2);
    // Rest at frame 1; the moan opens the mouth wide and lets the eyes droop, then closes again.
    eyesAt.keyAt(2)
        .at(0, look.eyesY)
        .tweenTo(mid, Ease::QuadOut)
        .at(0, look.eyesY + 2)
        .scale(1.05, 0.6)
        .tweenTo(moanLength, Ease::QuadIn)
        .at(0, look.eyesY)
        .scale(1, 1);
    // At the peak the mouth is 13 wide and 20.4 high. The last key returns to the resting scale of
    // frame 1, so a moan that ends or starts again does not leave the mouth open.
    mouthAt.keyAt(2)
        .scale(0.9, 0.6)
        .tweenTo(mid, Ease::QuadOut)
        .scale(1.3, 1.7)
        .tweenTo(moanLength, Ease::QuadIn)
        .scale(0.8, 0.35);
    return face;
}

// The head with its speed stages and moan, or with `stages` 1 a still of it at rest.
std::shared_ptr<MovieClip> headClip(int type, int stages = SPEED_FRAMES) {
    Look look = lookOf(type);
    auto head = clip(stages);
    // The order of these calls sets the layers: back, costume if behind, head, face, costume if in
    // front. Swapping them would, for instance, put a hat under the head.
    if (look.back) look.back(*head);
    if (look.dressBehind) look.dress(*head);
    auto body = headShape(look.tint, look.shade);
    head->add(body, "body");
    // The moan lives on the face's own timeline, so it can play while the head stands on any speed
    // frame. A one-stage head gets a length of 1 and thus a face without keys.
    auto face = faceClip(look, stages > 1 ? roster::moanLength(type) : 1);
    head->add(face, "face");
    if (!look.dressBehind) look.dress(*head);
    // Faster stages stretch the head along its flight and blow the features back a little.
    for (int f = 2; f <= stages; ++f) {
        // The factor is 0 for the first stage and 1 for frame SPEED_FRAMES, where the body is 0.9
        // as wide, 1.22 as high and 3 lower. Costume children get no keys here. With one stage the
        // loop does not run, so the divisor matters only for moving heads.
        double k = (f - 1) / double(SPEED_FRAMES - 1);
        head->placement(*body).keyAt(f).scale(1 - 0.1 * k, 1 + 0.22 * k).at(0, 3 * k);
        head->placement(*face).keyAt(f).at(0, 4 * k).scale(1 - 0.06 * k, 1 - 0.08 * k);
    }
    return head;
}

} // namespace

std::shared_ptr<MovieClip> ghostHeadsClip(const std::vector<int>& types) {
    // The frame number is the ghost's type, so the clip is as long as the largest type and numbers
    // missing from the list stay blank: a list of just 20 gives 19 empty frames before it. The
    // list must not be empty, as the largest element is read without a check, and a type listed
    // twice would put two heads on one frame.
    auto root = clip(std::max(1, *std::max_element(types.begin(), types.end())));
    for (int type : types)
        root->add(headClip(type), "head").frame(type).glow(pal::GHOST_GLOW, 8, 0.6, 0.6);
    return root;
}

std::shared_ptr<MovieClip> ghostPortrait(int type) {
    auto c = clip(1);
    // One stage asks headClip for the resting head, with no speed stretch or moan, under the same
    // glow as in the game's clip.
    c->add(headClip(type, 1), "head").glow(pal::GHOST_GLOW, 8, 0.6, 0.6);
    return c;
}

const GhostSet& townGhosts() {
    // Built on the first call and kept for the rest of the program, so the returned reference
    // stays valid; the language makes this first call safe between threads.
    static const GhostSet set = [] {
        GhostSet s{"town/ghost/ghost", "town/peopleghosts/peopleghosts", {}};
        for (const roster::Row& row : roster::MURKHOLM)
            s.types.push_back(row.type);
        return s;
    }();
    return set;
}

const GhostSet& holidaysGhosts() {
    // A set of one ghost. Its trail is left at the GhostSet default, unlike trainGhosts, which
    // names its own.
    static const GhostSet set{"town/holidaysGhost/holidaysGhost",
                              "town/holidayspeopleghosts/holidayspeopleghosts",
                              {roster::HOLIDAYS.type}};
    return set;
}

namespace {

// A picture `side` pixels square of the shape drawn about its middle.
RgbaImage centredSquare(const Shape& picture, int side) {
    auto surface = Surface::create(side, side);
    if (!surface) throw std::runtime_error("no surface for a " + std::to_string(side) + " pixel square");
    // Shapes are drawn around (0, 0) while the surface starts at its corner, so without this shift
    // three quarters of the picture would fall outside. Dividing by 2.0 keeps the half pixel of an
    // odd side.
    surface->draw(picture, vector::Matrix::translation(side / 2.0, side / 2.0));
    RgbaImage img(side, side);
    img.pixels = surface->rgba();
    return img;
}

} // namespace

const GhostSet& trainGhosts() {
    // The fourth entry is the function itself, not its pictures; ghostFiles calls it when it
    // builds the atlas.
    static const GhostSet set{"town/trainGhost/trainGhost",
                              "town/trainpeopleghosts/trainpeopleghosts",
                              {roster::TRAIN.type},
                              steamPuffImages};
    return set;
}

std::vector<RgbaImage> steamPuffImages() {
    std::vector<RgbaImage> out;
    // Two pixels are kept free around the nominal radius, so that soft edges are not cut by the
    // square.
    const double r = STEAM_PUFF_SIDE / 2.0 - 2;
    for (int i = 0; i < TAIL_IMAGES; ++i) {
        // Dense and small at first, then billowing out and thinning away to nothing.
        double t = i / double(TAIL_IMAGES - 1), grow = 0.45 + 0.55 * std::sqrt(t), fade = 1 - t;
        auto puff = shape();
        // Entries are x, y and radius as fractions of the puff's radius, so the lumps grow along
        // with it.
        const double lumps[][3] = {{0, 0, 0.62},      {-0.34, 0.12, 0.42}, {0.34, 0.1, 0.44},
                                   {-0.1, -0.3, 0.4}, {0.22, -0.24, 0.36}, {0.05, 0.32, 0.38}};
        for (int k = 0; k < 6; ++k) {
            // The lumps part at three rates by index: at the end 0 and 3 have not drifted, 1 and 4
            // are 1.35 times as far out, and 2 and 5 are 1.7 times.
            double drift = 1 + 0.35 * t * (k % 3);
            double x = lumps[k][0] * r * grow * drift, y = lumps[k][1] * r * grow * drift;
            double lr = lumps[k][2] * r * grow;
            puff->circle(x, y, lr).fill(
                Paint::radial(x - lr * 0.3, y - lr * 0.35, x, y, lr,
                              {{0, 0xffffff, 0.8 * fade}, {0.6, 0xe4ecf2, 0.6 * fade}, {1, 0xb0c0cc, 0}}));
        }
        out.push_back(centredSquare(*puff, STEAM_PUFF_SIDE));
    }
    return out;
}

std::vector<RgbaImage> ghostTailImages() {
    std::vector<RgbaImage> out;
    const double r = TAIL_SIDE / 2.0 - 2;
    for (int i = 0; i < TAIL_IMAGES; ++i) {
        double t = i / double(TAIL_IMAGES - 1);
        auto puff = shape();
        // The size stays the same along the trail and the opacity alone falls, at the centre from
        // 1 to 0.5 and at the rim from 0.9 to 0.4, so even the last picture is still visible.
        puff->circle(0, 0, r).fill(Paint::radial(-r * 0.3, -r * 0.3, 0, 0, r,
                                                 {{0, 0xffffff, 1 - 0.5 * t},
                                                  {0.55, pal::GHOST, 1 - 0.45 * t},
                                                  {0.9, pal::GHOST_SHADE, 0.95 - 0.5 * t},
                                                  {1, 0x4aa8c8, 0.9 - 0.5 * t}}));
        out.push_back(centredSquare(*puff, TAIL_SIDE));
    }
    return out;
}

std::vector<AssetFile> ghostFiles(const GhostSet& set, int threads, std::vector<AtlasImage> sharedImages,
                                  std::vector<AssetFile> sharedFiles) {
    KavuExporter::ImageLibrary library;
    // The export also fills the library with the pictures it draws, so the library can be read
    // only after this call.
    std::shared_ptr<KavuClip> exported = KavuExporter::exportMovieClip(ghostHeadsClip(set.types), library);
    if (!exported) throw std::runtime_error("the ghost faces could not be converted");
    std::vector<uint8_t> amf = KavuFormatter::getAmfFile(*exported);
    if (amf.empty()) throw std::runtime_error("the ghost faces could not be encoded");

    std::vector<RgbaImage> faces;
    for (KavuImage& img : library)
        faces.push_back(std::move(img.image));
    // The face pictures take the prefix "g" and the trail below "t0", "t1" and so on, which keeps
    // the two groups apart in one atlas.
    std::vector<AtlasImage> images = libraryImages(faces, "g");
    // The loop below reads TAIL_IMAGES entries without a check, so a set's trail function must
    // return at least that many.
    std::vector<RgbaImage> tails = set.trailImages();
    for (int i = 0; i < TAIL_IMAGES; ++i)
        images.push_back({"t" + std::to_string(i), std::move(tails[i])});
    // Shared pictures keep the names they came with. They arrive by value, so they can be moved
    // out without touching the caller's copy.
    for (AtlasImage& img : sharedImages)
        images.push_back(std::move(img));
    std::string error;
    // The part after the last slash: "town/peopleghosts/peopleghosts" gives "peopleghosts".
    // Without a slash rfind returns npos, which wraps to 0 when 1 is added, and the whole stem is
    // used.
    const std::string name = set.atlasStem.substr(set.atlasStem.rfind('/') + 1);
    auto parts = packAtlas(images, name, {}, &error);
    if (!parts) throw std::runtime_error("the ghosts' atlas " + set.atlasStem + ": " + error);
    std::vector<AssetFile> files = atlasFiles(*parts, set.atlasStem, TextureFormats::Both, threads);
    // The clip file goes to the front, so the result is the clip, then the atlas files, then the
    // shared files in their given order.
    files.insert(files.begin(), AssetFile{"amf/" + set.clipStem + ".amf", std::move(amf)});
    for (AssetFile& f : sharedFiles)
        files.push_back(std::move(f));
    return files;
}

} // namespace gw::content
