/*
 * Draws the shop dummies and their furniture: mannequin() hands drawStyle a table that pairs style
 * names with the functions above it. They size their parts from the x box and paint them back to
 * front, so joints such as a pole's top or the hem over the legs are hidden by what comes later.
 * The hats of coat and bust and the raised arm of santa go to x.lid() instead of x.s(), together
 * with a pivot and an angle in x.d. stand and torso are shared building blocks, and each figure
 * ends by placing the face.
 */
#include "content/art/families/FamilyDrawing.h"

#include <algorithm>
#include <cmath>

// The shop dummies: dress forms, dressed figures, hat busts, rails, mirrors.

namespace gw::content::family {

namespace {

constexpr uint32_t DUMMY = 0xe8dcc8; // the pale lacquer of a shop dummy
// Also colours the dress form's knob and the slab under santa, so a change here reaches beyond the
// poles.
constexpr uint32_t STAND = 0x4a3a30;

// A pole on a three-footed stand, from `top` to the floor.
void stand(Ctx& x, double top) {
    // The pole stops 6 above x.b(), inside the 8 high block drawn last, which hides its end. top
    // has to be less than x.b() - 6 or the height is not positive.
    ink(x.s().rect(x.cx() - 3, top, 6, x.b() - top - 6), STAND, 2);
    for (int side : {-1, 1})
        inkedLine(x.s(), {{x.cx(), x.b() - 10}, {x.cx() + side * x.w * 0.4, x.b() - 2}}, STAND, 3);
    ink(x.s().rect(x.cx() - 4, x.b() - 8, 8, 8), STAND, 1.5);
}

// A torso of `colour` from the shoulders at `top` down to `bottom`, its waist pinched.
void torso(Ctx& x, double top, double bottom, double half, uint32_t colour) {
    // Runs down the left side and up the right, and close() draws the shoulder line. With half =
    // 40 the half-width is 34 at the top, 40 at 14 below it, about 26.5 at the waist and 28 at the
    // bottom. bottom must lie well below top + 14 for the waist to show.
    ink(x.s()
            .path()
            .moveTo(x.cx() - half * 0.85, top)
            .quadTo(x.cx() - half, top + 4, x.cx() - half, top + 14)
            .quadTo(x.cx() - half * 0.55, (top + bottom) * 0.5, x.cx() - half * 0.7, bottom)
            .lineTo(x.cx() + half * 0.7, bottom)
            .quadTo(x.cx() + half * 0.55, (top + bottom) * 0.5, x.cx() + half, top + 14)
            .quadTo(x.cx() + half, top + 4, x.cx() + half * 0.85, top)
            .close(),
        colour);
}

// A dress form: a torso in its dress on a stand, a knob for a head.
void dressForm(Ctx& x) {
    double top = x.t + 10, waist = x.t + x.h * 0.5;
    // Drawn first: the pole starts at half the height, and the skirt, which covers 0.38 to 0.68,
    // then hides its upper end.
    stand(x, waist);
    ink(x.s().circle(x.cx(), x.t + 5, 5), STAND, 1.5);
    ink(x.s()
            .path()
            .moveTo(x.cx() - x.w * 0.25, x.t + x.h * 0.38)
            .lineTo(x.cx() + x.w * 0.25, x.t + x.h * 0.38)
            .lineTo(x.cx() + x.w * 0.5, x.t + x.h * 0.68)
            .quadTo(x.cx(), x.t + x.h * 0.74, x.cx() - x.w * 0.5, x.t + x.h * 0.68)
            .close(),
        x.c);
    // Overlaps the skirt by 0.02 of the height. The torso's lower half-width is 0.7 * 0.36 = 0.252
    // of x.w, which meets the skirt's 0.25 almost exactly; changing one calls for changing the
    // other.
    torso(x, top, x.t + x.h * 0.4, x.w * 0.36, shade(x.c, 1.1));
    // The belt lies at 0.39, over the seam between skirt (from 0.38) and torso (to 0.4).
    x.s()
        .path()
        .moveTo(x.cx() - x.w * 0.2, x.t + x.h * 0.39)
        .lineTo(x.cx() + x.w * 0.2, x.t + x.h * 0.39)
        .stroke(x.trim, 4);
    for (int i = 0; i < 3; ++i)
        x.s().circle(x.cx(), x.t + 24 + i * 10, 2).fill(x.trim);
    x.d.face = {x.cx(), x.t + x.h * 0.22};
    x.d.faceScale = 0.6;
}

// A dressed figure on a stand: a pale egg of a head, a coat, a scarf and a woolly hat.
void coat(Ctx& x) {
    // head is the vertical radius of the head, so neck follows from twice that. At x.w = 60, head
    // is 12, the egg spans x.t + 6 to x.t + 30, neck is x.t + 34, and the scarf from 28 to 38
    // closes the gap.
    double head = x.w * 0.2, neck = x.t + head * 2 + 10;
    stand(x, x.t + x.h * 0.8);
    // Legs in trousers under the coat.
    for (int side : {-1, 1})
        ink(x.s().rect(x.cx() + side * x.w * 0.14 - 6, x.t + x.h * 0.62, 12, x.h * 0.2), 0x3a3a4a, 1.8);
    // Painted over the legs, whose tops at 0.62 of the height disappear behind the hem at 0.68.
    ink(x.s()
            .path()
            .moveTo(x.cx() - x.w * 0.32, neck)
            .lineTo(x.cx() + x.w * 0.32, neck)
            .lineTo(x.cx() + x.w * 0.42, x.t + x.h * 0.68)
            .lineTo(x.cx() - x.w * 0.42, x.t + x.h * 0.68)
            .close(),
        x.c);
    for (int side : {-1, 1})
        ink(x.s().roundRect(x.cx() + side * x.w * 0.36 - 6, neck + 4, 12, x.h * 0.32, 5), shade(x.c, 0.9),
            1.8);
    for (int i = 0; i < 4; ++i)
        x.s().circle(x.cx() + 4, neck + 14 + i * 16, 2.5).fill(GOLD).stroke(pal::OUTLINE, 1);
    ink(x.s().ellipse(x.cx(), x.t + head + 6, head * 0.85, head), DUMMY);
    ink(x.s().roundRect(x.cx() - x.w * 0.3, neck - 6, x.w * 0.6, 10, 4), x.trim, 1.8);
    ink(x.s().rect(x.cx() + x.w * 0.1, neck, 9, x.h * 0.2), x.trim, 1.8);
    ink(x.lid()
            .path()
            .moveTo(x.cx() - head, x.t + head * 0.7)
            .quadTo(x.cx(), x.t - head * 0.5, x.cx() + head, x.t + head * 0.7)
            .close(),
        x.trim, 1.8);
    ink(x.lid().circle(x.cx(), x.t + 2, 5), SNOW, 1.5);
    // Exactly the right lower corner of the hat path above, so the two have to be moved together.
    x.d.lidPivot = {x.cx() + head, x.t + head * 0.7};
    x.d.lidAngle = 20;
    x.d.lidShift = {2, -12};
    x.d.face = {x.cx(), x.t + head + 6};
    // Follows the head's size within limits: x.w = 60 gives 12 / 22, about 0.55. Below a head of
    // 9.9 it stays at 0.45, above 14.3 at 0.65.
    x.d.faceScale = std::clamp(head / 22, 0.45, 0.65);
}

// A figure in a red suit with a white beard and a bobble hat, its hand raised.
void santa(Ctx& x) {
    double head = x.w * 0.17, neck = x.t + head * 2 + 14;
    ink(x.s().rect(x.cx() - x.w * 0.3, x.b() - 8, x.w * 0.6, 8), STAND, 1.5);
    for (int side : {-1, 1})
        ink(x.s().roundRect(x.cx() + side * x.w * 0.15 - 9, x.t + x.h * 0.66, 18, x.h * 0.3, 4), 0x22222c,
            1.8);
    ink(x.s()
            .path()
            .moveTo(x.cx() - x.w * 0.3, neck)
            .quadTo(x.cx() - x.w * 0.5, x.t + x.h * 0.45, x.cx() - x.w * 0.38, x.t + x.h * 0.7)
            .lineTo(x.cx() + x.w * 0.38, x.t + x.h * 0.7)
            .quadTo(x.cx() + x.w * 0.5, x.t + x.h * 0.45, x.cx() + x.w * 0.3, neck)
            .close(),
        x.c);
    x.s().rect(x.cx() - x.w * 0.38, x.t + x.h * 0.66, x.w * 0.76, 8).fill(SNOW).stroke(pal::OUTLINE, 1.5);
    ink(x.s().rect(x.cx() - x.w * 0.44, x.t + x.h * 0.5, x.w * 0.88, 9), 0x22222c, 1.8);
    // One unit taller than the belt at both edges, so the buckle stands out from it.
    ink(x.s().rect(x.cx() - 7, x.t + x.h * 0.5 - 1, 14, 11), GOLD, 1.5);
    // One arm down, the other waving.
    ink(x.s().roundRect(x.cx() - x.w * 0.46, neck + 4, 14, x.h * 0.3, 6), shade(x.c, 0.9), 1.8);
    ink(x.s().circle(x.cx() - x.w * 0.46 + 7, neck + x.h * 0.3 + 4, 6), SNOW, 1.5);
    // Only this arm and its mitten go to the lid. The pivot below shares the arm's centre line and
    // lies near its lower end, at the shoulder, so the mitten is the far end.
    ink(x.lid().roundRect(x.cx() + x.w * 0.3, neck - x.h * 0.18, 14, x.h * 0.24, 6), shade(x.c, 0.9), 1.8);
    ink(x.lid().circle(x.cx() + x.w * 0.3 + 7, neck - x.h * 0.18, 6), SNOW, 1.5);
    x.d.lidPivot = {x.cx() + x.w * 0.3 + 7, neck + 4};
    x.d.lidAngle = 30;
    ink(x.s().ellipse(x.cx(), x.t + head + 8, head, head * 1.05), 0xf0c8a8);
    // The beard hangs from the cheeks, below the eyes and nose.
    double cheeks = x.t + head * 1.45 + 8;
    // The upper edge sags in the middle to 0.05 * head above cheeks, which leaves room for the
    // nose. At x.w = 100 the eyes are at x.t + 23, the nose ends near x.t + 31.1 and the beard
    // begins there at about x.t + 31.8.
    ink(x.s()
            .path()
            .moveTo(x.cx() - head * 1.05, cheeks - head * 0.3)
            .quadTo(x.cx() - head, neck + 26, x.cx(), neck + 30)
            .quadTo(x.cx() + head, neck + 26, x.cx() + head * 1.05, cheeks - head * 0.3)
            .quadTo(x.cx(), cheeks + head * 0.2, x.cx() - head * 1.05, cheeks - head * 0.3)
            .close(),
        SNOW, 2);
    ink(x.s().ellipse(x.cx(), cheeks - head * 0.25, head * 0.2, head * 0.16), 0xe08080, 1.2);
    // The tip flops to the right at 1.8 * head, the point where the bobble is set. The fur brim is
    // painted afterwards to cover the hat's lower edge.
    ink(x.s()
            .path()
            .moveTo(x.cx() - head * 1.1, x.t + head * 0.9)
            .quadTo(x.cx() + head * 0.4, x.t - head * 0.8, x.cx() + head * 1.8, x.t + head * 0.9)
            .lineTo(x.cx() + head * 1.1, x.t + head * 0.9)
            .close(),
        x.c, 2);
    ink(x.s().roundRect(x.cx() - head * 1.2, x.t + head * 0.7, head * 2.4, 8, 4), SNOW, 1.5);
    ink(x.s().circle(x.cx() + head * 1.8, x.t + head * 0.9, 5), SNOW, 1.5);
    x.s().circle(x.cx() - head * 0.35, x.t + head + 6, 1.8).fill(pal::OUTLINE);
    x.s().circle(x.cx() + head * 0.35, x.t + head + 6, 1.8).fill(pal::OUTLINE);
    // Uses the same centre and sideways offset as the two dots above; keep them in step.
    rollingEyes(x, {x.cx(), x.t + head + 6}, head * 0.35, 3.5);
    x.d.face = {x.cx(), x.t + head + 8};
    x.d.faceScale = std::clamp(head / 22, 0.45, 0.65);
}

// A bare head and neck on a stand, wearing a hat.
void bust(Ctx& x) {
    double head = x.w * 0.32, neckTop = x.t + x.h * 0.5;
    stand(x, x.t + x.h * 0.72);
    ink(x.s()
            .path()
            .moveTo(x.cx() - x.w * 0.45, x.t + x.h * 0.74)
            .quadTo(x.cx() - x.w * 0.4, neckTop + 8, x.cx() - 6, neckTop)
            .lineTo(x.cx() + 6, neckTop)
            .quadTo(x.cx() + x.w * 0.4, neckTop + 8, x.cx() + x.w * 0.45, x.t + x.h * 0.74)
            .close(),
        DUMMY);
    // The centre is 0.9 * head above neckTop and the radius is head, so the chin dips 0.1 * head
    // into the neck and no gap shows.
    ink(x.s().ellipse(x.cx(), neckTop - head * 0.9, head * 0.85, head), DUMMY);
    // The head's top is 1.9 * head above neckTop, so the hat covers the upper 0.35 * head. The
    // crown runs from here up to x.t + 2 and has height only while half of x.h exceeds 0.496 * x.w
    // + 2.
    double brim = neckTop - head * 1.55;
    ink(x.lid().ellipse(x.cx(), brim, x.w / 2, 5), x.c, 2);
    ink(x.lid()
            .path()
            .moveTo(x.cx() - head * 0.8, brim)
            .lineTo(x.cx() - head * 0.7, x.t + 2)
            .quadTo(x.cx(), x.t - 2, x.cx() + head * 0.7, x.t + 2)
            .lineTo(x.cx() + head * 0.8, brim)
            .close(),
        x.c, 2);
    x.lid().rect(x.cx() - head * 0.78, brim - 8, head * 1.56, 5).fill(x.trim);
    // The hat hinges at the left end of its brim, hence the negative angle, where coat uses the
    // right corner and a positive one.
    x.d.lidPivot = {x.cx() - x.w / 2, brim};
    x.d.lidAngle = -20;
    x.d.lidShift = {-2, -14};
    rollingEyes(x, {x.cx(), neckTop - head * 0.9}, head * 0.38, 4);
    x.d.face = {x.cx(), neckTop - head * 0.85};
    x.d.faceScale = std::clamp(head / 22, 0.45, 0.6);
}

// A clothes rail on castors with coats hanging from it.
void rack(Ctx& x) {
    double bar = x.t + 10;
    for (double px : {x.l + 6, x.r() - 6})
        ink(x.s().rect(px - 3, bar, 6, x.b() - bar - 12), STEEL, 1.8);
    ink(x.s().rect(x.l, x.b() - 16, x.w, 6), STEEL, 1.8);
    for (double px : {x.l + 6, x.r() - 6})
        ink(x.s().circle(px, x.b() - 5, 5), IRON, 1.5);
    // The minimum of 3 also keeps the division by coats - 1 below away from zero.
    int coats = std::max(3, static_cast<int>(x.w / 28));
    for (int i = 0; i < coats; ++i) {
        // A width of 140 gives 5 coats at offsets 18, 44, 70, 96 and 122. The step of 26 equals a
        // coat's width at the hem, so they just meet.
        double cx = x.l + 18 + i * (x.w - 36) / (coats - 1);
        // Odd coats take x.c and even ones x.trim. Each coat draws twice from x.rnd(), first for
        // its shade and then for its length.
        uint32_t colour = shade(i % 2 ? x.c : x.trim, 0.85 + x.rnd() * 0.3);
        double len = x.h * (0.45 + x.rnd() * 0.15);
        x.s().path().moveTo(cx, bar).quadTo(cx + 4, bar - 8, cx + 1, bar - 10).stroke(pal::OUTLINE, 2);
        ink(x.s()
                .path()
                .moveTo(cx - 10, bar + 4)
                .lineTo(cx + 10, bar + 4)
                .lineTo(cx + 13, bar + 4 + len)
                .lineTo(cx - 13, bar + 4 + len)
                .close(),
            colour, 1.8);
        x.s().path().moveTo(cx, bar + 6).lineTo(cx, bar + len).stroke(shade(colour, 0.7), 1.5);
    }
    // The bar is painted after the coats so that it passes in front of their hooks.
    ink(x.s().rect(x.l - 2, bar - 3, x.w + 4, 6), STEEL, 1.8);
    x.d.face = {x.cx(), bar + x.h * 0.22};
    x.d.faceScale = 0.6;
}

// A tall oval glass swinging in its frame; its glass glints.
void mirror(Ctx& x) {
    double gh = x.h * 0.62, gw = x.w * 0.72;
    Point c{x.cx(), x.t + gh / 2 + 4};
    for (int side : {-1, 1}) {
        // The post ends at x.b() - 4, the height where its foot line starts.
        ink(x.s().rect(x.cx() + side * (x.w / 2 - 4) - 3, x.t + gh * 0.4, 6, x.b() - x.t - gh * 0.4 - 4), x.c,
            1.8);
        inkedLine(x.s(), {{x.cx() + side * (x.w / 2 - 4), x.b() - 4}, {x.cx() + side * (x.w / 2 + 4), x.b()}},
                  x.c, 3);
    }
    // A filled oval 5 larger than the glass on every side; the glass painted over it leaves just a
    // rim.
    ink(x.s().ellipse(c.x, c.y, gw / 2 + 5, gh / 2 + 5), x.c);
    x.s()
        .ellipse(c.x, c.y, gw / 2, gh / 2)
        .fill(Paint::linear(c.x - gw / 2, c.y - gh / 2, c.x + gw / 2, c.y + gh / 2,
                            {{0, 0xdfe8f4}, {0.5, 0x9ab0d0}, {1, 0x6a7ca8}}))
        .stroke(pal::OUTLINE, 2);
    x.s()
        .path()
        .moveTo(c.x - gw * 0.3, c.y - gh * 0.2)
        .lineTo(c.x - gw * 0.1, c.y - gh * 0.38)
        .stroke(0xffffff, 3, 0.8);
    x.s()
        .path()
        .moveTo(c.x - gw * 0.28, c.y - gh * 0.05)
        .lineTo(c.x + gw * 0.05, c.y - gh * 0.32)
        .stroke(0xffffff, 2, 0.6);
    holly(x.s(), {c.x, c.y - gh / 2 - 4}, 9);
    x.d.lights.push_back(c);
    x.d.lightRadius = gw * 0.6;
    x.d.face = c;
    x.d.faceScale = 0.7;
}

} // namespace

void mannequin(Ctx& x) {
    // A new figure needs a function taking only Ctx& and a pair here.
    drawStyle(x, {{"dress", dressForm},
                  {"coat", coat},
                  {"santa", santa},
                  {"bust", bust},
                  {"rack", rack},
                  {"mirror", mirror}});
}

} // namespace gw::content::family
