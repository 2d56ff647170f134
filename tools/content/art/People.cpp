#include "content/art/People.h"

#include "content/art/Palette.h"
#include "framework/kavu/data/KavuClip.h"
#include "framework/kavu/data/KavuFormatter.h"
#include "framework/kavu/export/KavuExporter.h"
#include "platform/vector/Builders.h"

#include <cmath>
#include <cstdint>
#include <stdexcept>

namespace gw::content {

using namespace vector;
namespace pal = palette;

namespace {

constexpr uint32_t INK = pal::OUTLINE;
constexpr double LINE = pal::OUTLINE_WIDTH;

// The figure's joints, feet at (0, 0): the hips, the shoulders and the middle of the head.
constexpr double HIP_Y = -60, SHOULDER_Y = -98, HEAD_X = 3, HEAD_Y = -124, HEAD_R = 21;

// A small fixed generator, so every build draws the same town.
class Seeded {
public:
    explicit Seeded(uint32_t seed) : _s(seed * 2654435761u + 1) {}
    double next() {
        _s ^= _s << 13;
        _s ^= _s >> 17;
        _s ^= _s << 5;
        return (_s % 100000) / 100000.0;
    }
    template <class T> const T& pick(const std::vector<T>& v) {
        return v[size_t(next() * v.size()) % v.size()];
    }

private:
    uint32_t _s;
};

const std::vector<uint32_t> SKIN = {0xf6d5bd, 0xf1c7a4, 0xe6b08a, 0xd49a72, 0xb87c56, 0x93603f, 0x6e4630};
const std::vector<uint32_t> HAIR = {0x2a1a14, 0x4a2a18, 0x7a4420, 0xb4622c,
                                    0xd8a850, 0xe8d08a, 0x9a9490, 0x5a3a5a};
// Warm clothes against the night: reds, rusts, ochres and plums, with a few muted greens and browns.
const std::vector<uint32_t> CLOTH = {0xc0392b, 0xd35400, 0xe67e22, 0xd4a017, 0x9b2d4a, 0x8e4585, 0xb5651d,
                                     0x7b4a2a, 0xa0522d, 0xcc6f5e, 0x6b8e4e, 0xe0b060, 0xb03a5b, 0x8a5a44};
const std::vector<uint32_t> TRIM = {0xf4e8d0, 0xffd166, 0x3a2418, 0xf0c8a0, 0x5a1e2a, 0xe8e0f0};
// Coats, hats and scarves for the snow: deep reds, greens, plums and camels, trimmed with cream and gold.
const std::vector<uint32_t> COATS = {0x8e2a3a, 0xb0303a, 0x2e6a4a, 0x3f7a52, 0xb5823c, 0x7a3a6a,
                                     0x7b4a2a, 0xa0522d, 0xd4a017, 0x5e2a48, 0xc06030, 0x6a5a3a};
const std::vector<uint32_t> KNITS = {0xd8343e, 0x3a9a5a, 0xf0ece0, 0xffd166, 0xe07a30, 0x9a4a8a, 0xc8b070};

// How the people of a mode dress: the town's clothes, or winter coats with hats, scarves, mittens and boots.
struct Wardrobe {
    bool winter = false;
    uint32_t sleeveFront = 0x8a5a44, sleeveBack = 0x5e3e30;
};
const Wardrobe TOWN_CLOTHES{};
const Wardrobe WINTER_CLOTHES{true, 0x5a3e3a, 0x3e2a28};

uint32_t darker(uint32_t c, double f = 0.75) {
    auto ch = [&](int shift) { return uint32_t(((c >> shift) & 0xff) * f) << shift; };
    return ch(16) | ch(8) | ch(0);
}

// ---- heads ----

// A winter hat over the head's top: a bobble hat, earmuffs, a fur hat or a knitted hat with ear flaps.
void addWinterHat(Shape& s, int frame, double x, double y, double R) {
    Seeded r(uint32_t(frame) * 4111u + 3);
    const uint32_t knit = r.pick(KNITS), band = r.pick(KNITS);
    switch (int(r.next() * 4)) {
    case 0: // a bobble hat with a ribbed band
        s.path()
            .moveTo(x - R - 2, y - R * 0.3)
            .cubicTo(x - R - 2, y - R - 16, x + R + 2, y - R - 16, x + R + 1, y - R * 0.4)
            .close()
            .fill(knit)
            .stroke(INK, LINE);
        s.roundRect(x - R - 4, y - R * 0.55, 2 * R + 7, 9, 4).fill(band).stroke(INK, 2);
        s.circle(x - 1, y - R - 13, 6.5).fill(band).stroke(INK, 2);
        break;
    case 1: // earmuffs on a band
        s.path()
            .moveTo(x - 11, y)
            .cubicTo(x - R, y - R - 12, x + R, y - R - 12, x + R - 3, y - 8)
            .stroke(INK, 5);
        s.path()
            .moveTo(x - 11, y)
            .cubicTo(x - R, y - R - 12, x + R, y - R - 12, x + R - 3, y - 8)
            .stroke(band, 2.5);
        s.circle(x - 12, y + 3, 7.5).fill(knit).stroke(INK, 2);
        s.circle(x - 13.5, y + 1, 2.5).fill(0xffffff, 0.5);
        break;
    case 2: // a fur hat
        s.roundRect(x - R + 1, y - R - 12, 2 * R - 2, 18, 7).fill(darker(knit, 0.6)).stroke(INK, LINE);
        s.roundRect(x - R - 3, y - R + 1, 2 * R + 6, 10, 5).fill(0xe8dcc8).stroke(INK, 2);
        for (double k = -R; k < R; k += 6)
            s.path().moveTo(x + k, y - R + 3).lineTo(x + k + 3, y - R + 8).stroke(0xb8a890, 1.2);
        break;
    default: // a knitted hat with ear flaps, a zigzag round it and a tassel
        s.path()
            .moveTo(x - R - 1, y + 2)
            .lineTo(x - R + 1, y - R * 0.2)
            .cubicTo(x - R, y - R - 14, x + R, y - R - 14, x + R, y - R * 0.4)
            .lineTo(x + R - 2, y - 4)
            .quadTo(x + 2, y - R * 0.5, x - R + 6, y + 4)
            .close()
            .fill(knit)
            .stroke(INK, LINE);
        {
            Path& zigzag = s.path();
            zigzag.moveTo(x - R + 2, y - R * 0.55);
            for (int i = 1; i <= 7; ++i)
                zigzag.lineTo(x - R + 2 + i * (2 * R - 4) / 7, y - R * 0.55 - (i % 2 ? 5 : 0));
            zigzag.stroke(band, 2.2);
        }
        s.path().moveTo(x - 1, y - R - 9).lineTo(x - 3, y - R - 15).stroke(INK, 2);
        s.circle(x - 3, y - R - 17, 4).fill(band).stroke(INK, 1.5);
        break;
    }
}

// Frames 1 to 12 are girls' and women's long hair, 13 to 24 short cuts that suit boys and women alike,
// 25 to 40 men's cuts, beards and bald heads; in winter each wears a hat over it.
std::shared_ptr<Shape> headShape(int frame, const Wardrobe& wear = TOWN_CLOTHES) {
    Seeded r(uint32_t(frame) * 7919u);
    uint32_t skin = r.pick(SKIN), hair = r.pick(HAIR);
    auto s = shape();
    double x = HEAD_X, y = HEAD_Y, R = HEAD_R;
    bool longHair = frame <= 12, man = frame > 24;
    int style = int(r.next() * 4);
    if (longHair) {
        // Hair that falls behind the head to the shoulders, or a bun, or plaits.
        if (style == 3) {
            s->circle(x - R * 0.7, y - R * 0.9, R * 0.5).fill(hair).stroke(INK, LINE);
        } else {
            double drop = style == 2 ? 30 : 24;
            s->path()
                .moveTo(x - R - 4, y)
                .cubicTo(x - R - 6, y + drop, x - 4, y + drop + 4, x + 6, y + R * 0.6)
                .lineTo(x + R * 0.2, y - R * 0.6)
                .close()
                .fill(hair)
                .stroke(INK, LINE);
        }
    }
    // The neck, in the head's skin, and the ears and the head itself.
    s->rect(x - 7, y + R - 6, 11, 12).fill(darker(skin, 0.85)).stroke(INK, 2);
    s->ellipse(x - 6, y + 2, 5, 7).fill(darker(skin, 0.9)).stroke(INK, 2);
    s->circle(x, y, R)
        .fill(Paint::radial(x + 5, y - 6, R * 1.4, {{0, skin}, {1, darker(skin, 0.85)}}))
        .stroke(INK, LINE);
    if (man && style == 0 && r.next() < 0.6) {
        // Bald on top, a fringe round the back.
        s->path().moveTo(x - R + 1, y - 2).quadTo(x - R + 4, y + 10, x - 6, y + 10).stroke(hair, 5);
    } else if (man) {
        double top = style == 1 ? 9 : 5;
        s->path()
            .moveTo(x - R - 1, y + 4)
            .cubicTo(x - R - 3, y - R - top, x + R + 2, y - R - top, x + R - 1, y - 6)
            .quadTo(x + 4, y - R * 0.5, x - R * 0.5, y - 2)
            .close()
            .fill(hair)
            .stroke(INK, LINE);
        if (style == 3 || r.next() < 0.25) // a beard
            s->path()
                .moveTo(x - 6, y + 8)
                .cubicTo(x - 4, y + R + 6, x + R + 2, y + R, x + R - 2, y + 6)
                .quadTo(x + 8, y + 12, x - 6, y + 8)
                .close()
                .fill(hair)
                .stroke(INK, 2);
    } else {
        double fringe = frame > 12 ? 0.2 : 0.4 + 0.1 * style;
        s->path()
            .moveTo(x - R - 2, y + 6)
            .cubicTo(x - R - 4, y - R - 8, x + R + 4, y - R - 8, x + R, y - R * fringe)
            .quadTo(x + 6, y - R * 0.45, x - R * 0.3, y - R * 0.35)
            .quadTo(x - R * 0.6, y, x - R - 2, y + 6)
            .close()
            .fill(hair)
            .stroke(INK, LINE);
        if (frame <= 12 && style == 1) // a bow
            s->path()
                .moveTo(x - 8, y - R - 2)
                .lineTo(x - 16, y - R - 8)
                .lineTo(x - 16, y - R + 4)
                .close()
                .moveTo(x - 8, y - R - 2)
                .lineTo(x, y - R - 8)
                .lineTo(x, y - R + 4)
                .close()
                .fill(r.pick(CLOTH))
                .stroke(INK, 1.5);
    }
    // Shine on the hair.
    s->path()
        .moveTo(x - 8, y - R + 3)
        .quadTo(x, y - R - 1, x + 8, y - R + 4)
        .stroke(Paint::solid(0xffffff, 0.25), 2.5);
    if (wear.winter) addWinterHat(*s, frame, x, y, R);
    return s;
}

// ---- bodies ----

// A winter coat, long for women and to the hip for men, buttoned or belted, and a scarf with a loose end.
std::shared_ptr<Shape> winterCoat(int frame) {
    Seeded r(uint32_t(frame) * 7727u + 29);
    const uint32_t coat = r.pick(COATS), scarf = r.pick(KNITS), stripe = r.pick(KNITS);
    const bool woman = frame <= 20;
    auto s = shape();
    const double top = SHOULDER_Y - 4, w = woman ? 16 : 18;
    const double hem = woman ? HIP_Y + 22 + r.next() * 12 : HIP_Y + 8 + r.next() * 12;
    const double flare = woman ? 8 + r.next() * 4 : 2;
    s->path()
        .moveTo(-w, top + 3)
        .quadTo(0, top - 5, w, top + 3)
        .lineTo(w + flare, hem)
        .quadTo(0, hem + 4, -w - flare, hem)
        .close()
        .fill(Paint::linear(0, top, 0, hem, {{0, coat}, {1, darker(coat)}}))
        .stroke(INK, LINE);
    // The front edge and its buttons, or a belt.
    s->path().moveTo(7, top + 4).lineTo(8 + flare * 0.3, hem - 1).stroke(darker(coat, 0.55), 2);
    if (r.next() < 0.5) {
        s->roundRect(-w - flare * 0.4, HIP_Y - 12, 2 * w + flare * 0.8, 6, 2)
            .fill(darker(coat, 0.5))
            .stroke(INK, 1.5);
        s->rect(4, HIP_Y - 13, 7, 8).fill(pal::GOLD).stroke(INK, 1.2);
    } else {
        for (double yy = top + 14; yy < hem - 6; yy += 12)
            s->circle(11, yy, 2.2).fill(r.next() < 0.5 ? pal::GOLD : darker(coat, 0.45)).stroke(INK, 1);
    }
    if (r.next() < 0.45) // a fur hem
        s->roundRect(-w - flare - 1, hem - 4, 2 * (w + flare) + 2, 7, 3).fill(0xece2d0).stroke(INK, 1.5);
    // The scarf: wound round the neck, one end hanging down the front.
    s->path()
        .moveTo(2, top + 2)
        .lineTo(9, top + 2)
        .lineTo(11, top + 30)
        .lineTo(3, top + 30)
        .close()
        .fill(scarf)
        .stroke(INK, 2);
    s->path()
        .moveTo(3.5, top + 18)
        .lineTo(10.5, top + 18)
        .moveTo(4, top + 24)
        .lineTo(11, top + 24)
        .stroke(stripe, 2.5);
    for (double fx = 4; fx <= 10; fx += 3)
        s->path().moveTo(fx, top + 30).lineTo(fx + 0.5, top + 35).stroke(scarf, 1.6);
    s->roundRect(-11, top - 7, 24, 11, 5).fill(scarf).stroke(INK, 2);
    s->path().moveTo(-8, top - 2).lineTo(10, top - 2).stroke(stripe, 2.5);
    return s;
}

// Frames 1 to 20 are dresses and blouses, 21 to 40 coats, jackets and jumpers; children wear the same,
// drawn at half size.
std::shared_ptr<Shape> bodyShape(int frame, const Wardrobe& wear = TOWN_CLOTHES) {
    if (wear.winter) return winterCoat(frame);
    Seeded r(uint32_t(frame) * 104729u + 17);
    uint32_t cloth = r.pick(CLOTH), trim = r.pick(TRIM);
    bool woman = frame <= 20;
    auto s = shape();
    double top = SHOULDER_Y - 4, w = woman ? 15 : 17;
    if (woman) {
        double hem = HIP_Y + 12 + r.next() * 22;
        s->path()
            .moveTo(-w, top + 4)
            .quadTo(0, top - 4, w, top + 4)
            .lineTo(w - 3, HIP_Y - 8)
            .lineTo(w + 8 + r.next() * 6, hem)
            .quadTo(0, hem + 5, -w - 8 - r.next() * 6, hem)
            .lineTo(-w + 3, HIP_Y - 8)
            .close()
            .fill(Paint::linear(0, top, 0, hem, {{0, cloth}, {1, darker(cloth)}}))
            .stroke(INK, LINE);
        s->path().moveTo(-w + 3, HIP_Y - 10).lineTo(w - 3, HIP_Y - 10).stroke(trim, 3);
        if (r.next() < 0.5)
            for (int i = 0; i < 3; ++i) // dots on the skirt
                s->circle(-6 + i * 7, HIP_Y + 4 + (i % 2) * 6, 2).fill(trim);
        s->path().moveTo(-6, top + 1).quadTo(2, top + 8, 10, top + 1).stroke(trim, 2.5);
    } else {
        double hem = HIP_Y + 4 + r.next() * 16;
        bool jacket = r.next() < 0.6;
        s->path()
            .moveTo(-w, top + 3)
            .quadTo(0, top - 4, w, top + 3)
            .lineTo(w + 1, hem)
            .lineTo(-w - 1, hem)
            .close()
            .fill(Paint::linear(0, top, 0, hem, {{0, cloth}, {1, darker(cloth)}}))
            .stroke(INK, LINE);
        if (jacket) {
            // Shirt front, lapels and a tie or buttons.
            s->path()
                .moveTo(2, top)
                .lineTo(12, top)
                .lineTo(9, HIP_Y - 6)
                .lineTo(4, HIP_Y - 6)
                .close()
                .fill(trim)
                .stroke(INK, 1.5);
            if (r.next() < 0.5)
                s->path()
                    .moveTo(6, top + 2)
                    .lineTo(9, top + 2)
                    .lineTo(8, top + 24)
                    .lineTo(6, top + 20)
                    .close()
                    .fill(r.pick(CLOTH))
                    .stroke(INK, 1.2);
        } else {
            for (double yy = top + 10; yy < hem - 4; yy += 9) // a striped jumper
                s->path().moveTo(-w + 2, yy).lineTo(w - 1, yy).stroke(Paint::solid(trim, 0.6), 2);
        }
        s->path().moveTo(-w - 1, HIP_Y - 2).lineTo(w + 1, HIP_Y - 2).stroke(darker(cloth, 0.5), 3);
    }
    return s;
}

// ---- limbs ----

constexpr uint32_t TROUSERS = 0x3a2c3a, SHOES = 0x1e1418, HAND = 0xc89068;

// One leg from the hip (0, 0) down to the foot; in winter in a boot with a fur top.
std::shared_ptr<Shape> legShape(double length = 58, const Wardrobe& wear = TOWN_CLOTHES) {
    auto s = shape();
    s->roundRect(-6, -2, 12, length, 5).fill(TROUSERS).stroke(INK, LINE);
    if (wear.winter) {
        s->roundRect(-7, length - 20, 14, 16, 3).fill(0x4a2e22).stroke(INK, 2);
        s->roundRect(-8, length - 22, 16, 6, 3).fill(0xe8dcc8).stroke(INK, 1.5);
    }
    s->path()
        .moveTo(-6, length - 6)
        .lineTo(12, length - 6)
        .quadTo(16, length + 2, 8, length + 2)
        .lineTo(-6, length + 2)
        .close()
        .fill(SHOES)
        .stroke(INK, 2);
    return s;
}

// One arm from the shoulder (0, 0), hand at the end; in winter in a mitten.
std::shared_ptr<Shape> armShape(uint32_t sleeve, double length = 34, const Wardrobe& wear = TOWN_CLOTHES) {
    auto s = shape();
    s->roundRect(-5, -3, 10, length, 5).fill(sleeve).stroke(INK, LINE);
    if (wear.winter) {
        s->ellipse(0, length + 2, 6, 7).fill(0xd8343e).stroke(INK, 2);
        s->ellipse(-5, length, 2.5, 3.5).fill(0xd8343e).stroke(INK, 1.5);
        s->rect(-5, length - 4, 10, 3).fill(0xf0ece0).stroke(INK, 1);
    } else {
        s->circle(0, length + 2, 5.5).fill(HAND).stroke(INK, 2);
    }
    return s;
}

// Two legs swinging about the hips over `frames` frames, `swing` degrees each way (0: standing).
std::shared_ptr<MovieClip> legsClip(int frames, double swing, double spread, double bend = 0,
                                    const Wardrobe& wear = TOWN_CLOTHES) {
    auto c = clip(frames);
    for (int side = 0; side < 2; ++side) {
        double sign = side == 0 ? 1 : -1;
        auto p = c->add(legShape(58, wear), side == 0 ? "back" : "front");
        p.at(sign * -spread, HIP_Y).rotate(sign * swing + bend);
        if (frames > 1) {
            int mid = frames / 2 + 1;
            p.tweenTo(mid).at(sign * -spread, HIP_Y).rotate(-sign * swing + bend);
            p.tweenTo(frames).at(sign * -spread, HIP_Y).rotate(sign * swing * 0.8 + bend);
        }
    }
    return c;
}

// The arm of one side in one pose; `frames` above 1 swings it from `from` to `to` degrees and back.
std::shared_ptr<MovieClip> armClip(uint32_t sleeve, int frames, double from, double to, double length = 34,
                                   const Wardrobe& wear = TOWN_CLOTHES) {
    auto c = clip(frames);
    auto p = c->add(armShape(sleeve, length, wear), "arm");
    p.rotate(from);
    if (frames > 1) {
        p.tweenTo(frames / 2 + 1).rotate(to);
        p.tweenTo(frames).rotate(from * 0.9 + to * 0.1);
    }
    return c;
}

// The seven hand poses of one side: stand, nervous, walk, run, freak out, talk, climb. The back arm swings
// against the front one.
std::shared_ptr<MovieClip> handsClip(bool front, const Wardrobe& wear) {
    uint32_t sleeve = front ? wear.sleeveFront : wear.sleeveBack;
    double k = front ? 1 : -1;
    auto c = clip(HAND_FRAMES);
    auto place = [&](int frame, std::shared_ptr<MovieClip> arm) {
        c->add(arm, "pose").frame(frame).at(front ? 6 : -4, SHOULDER_Y + 4);
    };
    place(1, armClip(sleeve, 1, k * 6, 0, 34, wear));
    place(2, armClip(sleeve, 6, -70, -100, 30, wear));                          // hands up to the chest
    place(3, armClip(sleeve, 16, k * 28, -k * 28, 34, wear));                   // walking swing
    place(4, armClip(sleeve, 10, k * 50 - 40, -k * 50 - 40, 34, wear));         // running, bent forward
    place(5, armClip(sleeve, 4, -150, -185, 34, wear));                         // waving over the head
    place(6, armClip(sleeve, 20, front ? -60 : 10, front ? -95 : 0, 34, wear)); // gesturing while talking
    place(7, armClip(sleeve, 12, -170, -150, 34, wear));                        // reaching up a ladder
    return c;
}

std::shared_ptr<MovieClip> legsPoses(const Wardrobe& wear) {
    auto c = clip(LEG_FRAMES);
    auto place = [&](int frame, std::shared_ptr<MovieClip> legs) { c->add(legs, "pose").frame(frame); };
    place(1, legsClip(1, 0, 4, 0, wear));
    place(2, legsClip(6, 4, 5, 0, wear)); // shuffling on the spot
    place(3, legsClip(16, 24, 2, 0, wear));
    place(4, legsClip(10, 42, 2, -6, wear));
    place(5, legsClip(4, 30, 6, 0, wear));
    return c;
}

// ---- face ----

std::shared_ptr<Shape> eyesShape(double angle, bool ahead) {
    auto s = shape();
    double px = ahead ? 2.2 : std::sin(angle) * 2.4, py = ahead ? 0.6 : -std::cos(angle) * 2.4;
    for (double ex : {6.0, 16.0}) {
        s->ellipse(ex, 0, 4.6, 5.6).fill(0xffffff).stroke(INK, 1.6);
        s->circle(ex + px, py, 2.4).fill(pal::NIGHT);
    }
    return s;
}

std::shared_ptr<MovieClip> eyesClip() {
    auto c = clip(EYE_FRAMES);
    for (int f = 1; f <= EYE_FRAMES; ++f) {
        // The frame of a look: 1 + 10 a / pi, where a is the look's angle (0 up, clockwise) minus 0.3 plus
        // pi/2.
        double a = (f - 0.5) * M_PI / 10;
        c->add(eyesShape(a - M_PI / 2 + 0.3, f == 10), "look").frame(f);
    }
    return c;
}

std::shared_ptr<MovieClip> noseClip() {
    auto c = clip(NOSE_FRAMES);
    for (int f = 1; f <= NOSE_FRAMES; ++f) {
        Seeded r(uint32_t(f) * 613u);
        double len = 4 + r.next() * 6, h = 5 + r.next() * 5;
        auto s = shape();
        if (f % 3 == 0)
            s->circle(2, 0, 3 + r.next() * 2).fill(Paint::solid(0xc06050, 0.45)).stroke(INK, 1.6);
        else
            s->path().moveTo(0, -h * 0.6).quadTo(len + 2, h * 0.1, len * 0.3, h * 0.5).stroke(INK, 2);
        c->add(s, "shape").frame(f);
    }
    return c;
}

// The mouth and brows of each emotion: calm, nervous, scared, panicked, freaked, talking calm, talking
// nervous.
std::shared_ptr<DisplayObject> expression(int emotion) {
    auto s = shape();
    auto brow = [&](double tilt, double lift) {
        for (double ex : {6.0, 16.0})
            s->path().moveTo(ex - 4, -9 - lift - tilt).lineTo(ex + 4, -9 - lift + tilt).stroke(INK, 2.2);
    };
    const double mx = 12, my = 12;
    switch (emotion) {
    case 1:
        s->path().moveTo(mx - 5, my).quadTo(mx, my + 4, mx + 5, my - 1).stroke(INK, 2);
        break;
    case 2:
        brow(1.5, 0);
        s->path()
            .moveTo(mx - 5, my + 1)
            .quadTo(mx - 2, my - 1, mx, my + 1)
            .quadTo(mx + 2, my + 3, mx + 5, my)
            .stroke(INK, 2);
        break;
    case 3:
        brow(-2, 2);
        s->ellipse(mx, my + 1, 3.5, 4.5).fill(0x5a1a20).stroke(INK, 2);
        break;
    case 4:
        brow(-3, 4);
        s->ellipse(mx, my + 2, 5, 7).fill(0x5a1a20).stroke(INK, 2);
        break;
    default: {
        brow(-4, 6);
        s->ellipse(mx, my + 3, 7, 9).fill(0x5a1a20).stroke(INK, 2.2);
        s->rect(mx - 4, my - 5, 8, 3).fill(0xffffff);
        break;
    }
    case 6:
    case 7: {
        // Talking: the mouth opens and closes.
        auto talk = clip(8);
        if (emotion == 7) {
            auto b = shape();
            for (double ex : {6.0, 16.0})
                b->path().moveTo(ex - 4, -8).lineTo(ex + 4, -10).stroke(INK, 2.2);
            talk->add(b, "brows");
        }
        for (int f = 1; f <= 8; ++f) {
            auto m = shape();
            double open = (f % 4 == 1 || f % 4 == 2) ? 3.5 : 1;
            m->ellipse(mx, my + 1, 4.5, open).fill(0x5a1a20).stroke(INK, 1.8);
            talk->add(m, "mouth").frame(f);
        }
        return talk;
    }
    }
    return s;
}

std::shared_ptr<MovieClip> faceClip() {
    auto face = clip(FACE_FRAMES);
    auto inner = clip(1);
    inner->add(eyesClip(), "eyes").at(0, 0);
    inner->add(noseClip(), "nose").at(22, 6);
    face->add(inner, "inner");
    for (int f = 1; f <= FACE_FRAMES; ++f) {
        int emotion = (f - 1) % 7 + 1;
        auto e = expression(emotion);
        if (f > 7) {
            // Men's faces carry heavier brows.
            auto c = clip(1);
            c->add(e, "look");
            auto b = shape();
            for (double ex : {6.0, 16.0})
                b->path().moveTo(ex - 4, -10).lineTo(ex + 4, -10).stroke(INK, 1.2);
            c->add(b, "brows");
            face->add(c, "expression").frame(f);
        } else {
            face->add(e, "expression").frame(f);
        }
    }
    return face;
}

// ---- the whole figure ----

std::shared_ptr<MovieClip> figureClip(const Wardrobe& wear) {
    auto fig = clip(1);
    fig->add(handsClip(false, wear), "handBack");
    fig->add(legsPoses(wear), "legs");
    auto body = clip(PERSON_LOOKS);
    for (int f = 1; f <= PERSON_LOOKS; ++f)
        body->add(bodyShape(f, wear), "look").frame(f);
    fig->add(body, "body");
    auto head = clip(PERSON_LOOKS);
    for (int f = 1; f <= PERSON_LOOKS; ++f)
        head->add(headShape(f, wear), "look").frame(f);
    fig->add(head, "head");
    fig->add(faceClip(), "face").at(HEAD_X - 5, HEAD_Y + 2);
    fig->add(handsClip(true, wear), "handFront");
    return fig;
}

// Still, three shocks (recoil, cower, jump up) and the leap from a window.
std::shared_ptr<MovieClip> posesClip(const Wardrobe& wear) {
    auto poses = clip(BODY_POSES);
    auto p = poses->add(figureClip(wear), "inner");
    p.keyAt(2).at(-6, 0).rotate(-10);
    p.keyAt(3).at(0, 6).scale(1.08, 0.9);
    p.keyAt(4).at(0, -14).rotate(5);
    p.keyAt(5).at(0, -30).rotate(35);
    return poses;
}

// A person standing still in its calm pose, as one picture.
std::shared_ptr<MovieClip> standingFigure(int look) {
    auto fig = clip(1);
    fig->add(armClip(0x5e3e30, 1, -6, 0), "armBack").at(-4, SHOULDER_Y + 4);
    fig->add(legsClip(1, 0, 4), "legs");
    fig->add(bodyShape(look), "body");
    fig->add(headShape(look), "head");
    auto face = clip(1);
    face->add(eyesShape(0, true), "eyes");
    auto nose = shape();
    nose->path().moveTo(22, 1).quadTo(30, 6, 24, 10).stroke(INK, 2);
    face->add(nose, "nose");
    face->add(expression(1), "mouth");
    fig->add(face, "face").at(HEAD_X - 5, HEAD_Y + 2);
    fig->add(armClip(0x8a5a44, 1, 6, 0), "armFront").at(6, SHOULDER_Y + 4);
    return fig;
}

// The ghost leaving the body: a pale wisp with two dark eyes.
std::shared_ptr<Shape> risingGhost() {
    auto s = shape();
    s->path()
        .moveTo(-22, 0)
        .cubicTo(-24, -40, 24, -40, 22, 0)
        .quadTo(12, 30, 0, 44)
        .quadTo(-12, 30, -22, 0)
        .close()
        .fill(Paint::radial(-6, -14, 0, -6, 40, {{0, 0xffffff}, {0.5, pal::GHOST}, {1, pal::GHOST_SHADE}}))
        .stroke(INK, 2);
    s->ellipse(-8, -10, 4, 5.5).fill(pal::NIGHT);
    s->ellipse(8, -10, 4, 5.5).fill(pal::NIGHT);
    return s;
}

} // namespace

std::shared_ptr<MovieClip> specialPersonClip(int look) {
    auto alive = clip(1);
    alive->add(standingFigure(look), "figure");
    auto death = clip(SPECIAL_DEATH_FRAMES);
    // Clutches, sways and falls backward; then the ghost rises out of the body and fades upward.
    auto body = death->add(standingFigure(look), "figure");
    body.keyAt(1);
    body.tweenTo(10).rotate(6);
    body.tweenTo(18).rotate(-10);
    body.tweenTo(28, Ease::Linear).at(-20, 0).rotate(-88);
    body.keyAt(SPECIAL_DEATH_FRAMES).at(-20, 0).rotate(-88);
    auto ghost = death->add(risingGhost(), "ghost").frames(SPECIAL_GHOST_FROM);
    ghost.keyAt(SPECIAL_GHOST_FROM).at(-60, -40).alpha(0.4);
    ghost.tweenTo(SPECIAL_DEATH_FRAMES).at(-60, -150).alpha(1);
    auto person = clip(2);
    person->add(alive, "inner").frame(1);
    person->add(death, "inner").frame(2);
    person->addLabel(2, "death");
    return person;
}

const PeopleSet& townPeople() {
    static const PeopleSet set{"town/people/people", false};
    return set;
}

const PeopleSet& holidaysPeople() {
    static const PeopleSet set{"town/holidaysPeople/holidaysPeople", true};
    return set;
}

std::shared_ptr<MovieClip> peopleClip(const PeopleSet& set) {
    auto root = clip(2);
    auto p = root->add(posesClip(set.winter ? WINTER_CLOTHES : TOWN_CLOTHES), "inner");
    p.keyAt(2).scale(0.5);
    root->addLabel(1, "adult");
    root->addLabel(2, "child");
    return root;
}

PeopleFiles peopleFiles(const PeopleSet& set) {
    KavuExporter::ImageLibrary library;
    std::shared_ptr<KavuClip> exported = KavuExporter::exportMovieClip(peopleClip(set), library);
    if (!exported) throw std::runtime_error("the people of " + set.clipStem + " could not be converted");
    std::vector<uint8_t> amf = KavuFormatter::getAmfFile(*exported);
    if (amf.empty()) throw std::runtime_error("the people of " + set.clipStem + " could not be encoded");
    std::vector<RgbaImage> pictures;
    for (KavuImage& img : library)
        pictures.push_back(std::move(img.image));
    return {{"amf/" + set.clipStem + ".amf", std::move(amf)}, libraryImages(pictures, "p")};
}

} // namespace gw::content
