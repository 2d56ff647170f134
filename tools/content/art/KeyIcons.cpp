/*
 * Draws the icons of keys, pad buttons, touch and the remote as vector shapes and lays them out in
 * clips. keyIconClip carries one running frame number through the helpers, and each helper puts a
 * button and its glyph on the frame it is given, the button first so that the glyph lies on top.
 * The order of those calls is therefore what ties a frame number to its glyph. arrowKeysClip
 * instead spreads four keys over one picture.
 */
#include "content/art/KeyIcons.h"

#include "content/art/Palette.h"
#include "platform/vector/Builders.h"

#include <cmath>
#include <string>

namespace gw::content {

using namespace vector;
namespace pal = palette;

namespace {

constexpr double KEY = 40; // the keycap's side

// The side slab runs from y -17 to 23 and the face over it from -21 to 17, so 6 units of the side
// show below. The middle of the face is y -2, which is why glyphs on a keycap are centred there
// and not on 0.
std::shared_ptr<Shape> keycap() {
    auto s = shape();
    double h = KEY / 2;
    s->roundRect(-h, -h + 3, KEY, KEY, 7).fill(pal::KEY_SIDE).stroke(pal::OUTLINE, pal::OUTLINE_WIDTH);
    s->roundRect(-h, -h - 1, KEY, KEY - 2, 7)
        .fill(Paint::linear(0, -h, 0, h, {{0, 0xffffff}, {1, pal::KEY_FACE}}))
        .stroke(pal::OUTLINE, pal::OUTLINE_WIDTH);
    s->roundRect(-h + 5, -h + 3, KEY - 10, KEY - 12, 5).fill(0xffffff, 0.35);
    return s;
}

std::shared_ptr<StaticText> label(const std::string& s, double size, uint32_t rgb) {
    auto t = text(s, size, Font::SansBold);
    t->fill(rgb).align(TextAlign::Centre);
    return t;
}

// Places a text centred on (x, y) by its ink.
void centreText(MovieClip& c, const std::shared_ptr<StaticText>& t, double x, double y, int frame) {
    // The bounds need not start at the text's origin, so their own offset is taken off too: ink
    // from x 2 with a width of 10 has its middle at 7 and is placed at x - 7.
    Rect b = t->bounds();
    c.add(t).frame(frame).at(x - (b.x + b.width / 2), y - (b.y + b.height / 2));
}

void letterKey(MovieClip& c, int frame, char letter) {
    c.add(keycap()).frame(frame);
    centreText(c, label(std::string(1, letter), 22, pal::KEY_INK), 0, -2, frame);
}

// The arrow is drawn pointing up and turned clockwise about its own origin, so 90 points right and
// 270 left.
void arrowKey(MovieClip& c, int frame, double degrees) {
    c.add(keycap()).frame(frame);
    auto arrow = shape();
    arrow->polygon({{0, -10}, {9, 0}, {4, 0}, {4, 9}, {-4, 9}, {-4, 0}, {-9, 0}})
        .fill(pal::KEY_INK)
        .stroke(pal::KEY_INK, 1.5);
    c.add(arrow).frame(frame).at(0, -2).rotate(degrees);
}

// The face sits 3 units above the rim and is 1 smaller in radius, so 4 units of rim show below it.
// Its middle is y -1, where the pad letters are centred.
std::shared_ptr<Shape> roundButton(uint32_t rim, uint32_t face) {
    auto s = shape();
    s->circle(0, 2, 19).fill(rim).stroke(pal::OUTLINE, pal::OUTLINE_WIDTH);
    s->circle(0, -1, 18)
        .fill(Paint::radial(-5, -8, 0, -1, 20, {{0, 0xffffff, 1}, {0.35, face}, {1, face}}))
        .stroke(pal::OUTLINE, pal::OUTLINE_WIDTH);
    return s;
}

void padButton(MovieClip& c, int frame, char letter, uint32_t face, uint32_t ink) {
    c.add(roundButton(0x3a3650, face)).frame(frame);
    centreText(c, label(std::string(1, letter), 20, ink), 0, -1, frame);
}

// Blends a colour toward black by `k` (0 none, 1 black).
uint32_t darker(uint32_t rgb, double k) {
    // Each channel is cut out, scaled and put back in its place, with fractions dropped: 0x80 at a
    // k of 0.75 becomes 0x20. Keep k from 0 to 1, or a channel could spill into its neighbour.
    auto ch = [&](int shift) { return static_cast<uint32_t>(((rgb >> shift) & 0xff) * (1 - k)) << shift; };
    return ch(16) | ch(8) | ch(0);
}

// The symbol runs from 0 to 3 in the order of the colours: cross, circle, square, triangle. The
// triangle is the default case, so it has no number of its own in the switch.
void playstationButton(MovieClip& c, int frame, int symbol) {
    c.add(roundButton(0x15142a, 0x2c2a48)).frame(frame);
    auto s = shape();
    const uint32_t colours[4] = {pal::PS_CROSS, pal::PS_CIRCLE, pal::PS_SQUARE, pal::PS_TRIANGLE};
    switch (symbol) {
    case 0:
        s->path().moveTo(-7, -8).lineTo(7, 6).moveTo(7, -8).lineTo(-7, 6).stroke(Paint::solid(colours[0]),
                                                                                 3.5);
        break;
    case 1:
        s->circle(0, -1, 8).stroke(Paint::solid(colours[1]), 3.5);
        break;
    case 2:
        s->rect(-7, -8, 14, 14).stroke(Paint::solid(colours[2]), 3.5, LineCap::Butt, LineJoin::Miter);
        break;
    default:
        s->polygon({{0, -10}, {8.5, 5}, {-8.5, 5}})
            .stroke(Paint::solid(colours[3]), 3.5, LineCap::Round, LineJoin::Miter);
    }
    c.add(s).frame(frame);
}

void touchIcon(MovieClip& c, int frame) {
    auto ring = shape();
    ring->circle(0, 0, 20).fill(pal::VIOLET, 0.9).stroke(pal::OUTLINE, pal::OUTLINE_WIDTH);
    // Both rings are centred on (-2, -6), just under the top of the fingertip drawn below, so they
    // seem to spread from the touch. The finger is added after them and covers their middle.
    ring->circle(-2, -6, 9).fill(Paint::none()).stroke(pal::GHOST_GLOW, 2);
    ring->circle(-2, -6, 14).fill(Paint::none()).stroke(pal::GHOST_GLOW, 1.5, 0.5);
    c.add(ring).frame(frame);
    auto finger = shape();
    finger->path()
        .moveTo(-6, -6)
        .quadTo(-6, -10, -2, -10)
        .quadTo(2, -10, 2, -6)
        .lineTo(2, 1)
        .quadTo(10, 0, 11, 6)
        .lineTo(10, 14)
        .quadTo(8, 18, 2, 18)
        .lineTo(-4, 18)
        .quadTo(-9, 17, -11, 11)
        .lineTo(-13, 5)
        .quadTo(-13, 2, -10, 3)
        .lineTo(-6, 7)
        .close()
        .fill(pal::KEY_FACE)
        .stroke(pal::OUTLINE, 2);
    c.add(finger).frame(frame);
}

// The face runs from y -19 to 15 over a base that reaches 19, which puts its middle at -2, the
// height the remote's glyphs are built around.
std::shared_ptr<Shape> remoteButton() {
    auto s = shape();
    s->roundRect(-20, -17, 40, 36, 11).fill(0x24223a).stroke(pal::OUTLINE, pal::OUTLINE_WIDTH);
    s->roundRect(-20, -19, 40, 34, 11)
        .fill(Paint::linear(0, -19, 0, 15, {{0, 0x4a4670}, {1, 0x2e2b4c}}))
        .stroke(pal::OUTLINE, pal::OUTLINE_WIDTH);
    return s;
}

void remoteIcon(MovieClip& c, int frame, int kind) {
    c.add(remoteButton()).frame(frame);
    auto s = shape();
    uint32_t ink = pal::TEXT;
    // Draws a triangle with its upright edge at x and its tip 9 units away, to the right for a dir
    // of 1 and to the left for -1. Rewind's pair at 0 and 9 thus spans -9 to 9.
    auto tri = [&](double x, double dir) {
        s->polygon({{x, -9}, {x + 9 * dir, -2}, {x, 5}}).fill(ink).stroke(ink, 1);
    };
    switch (kind) {
    case 0:
        tri(0, -1), tri(9, -1);
        break; // rewind
    case 1:
        tri(-8, 1), s->rect(3, -9, 3, 14).fill(ink), s->rect(8, -9, 3, 14).fill(ink);
        break; // play/pause
    case 2:
        tri(-9, 1), tri(0, 1);
        break; // fast forward
    case 3:    // back: a curled arrow
        s->path().moveTo(8, 4).quadTo(8, -6, -2, -6).lineTo(-5, -6).stroke(Paint::solid(ink), 3);
        s->polygon({{-10, -6}, {-3, -12}, {-3, 0}}).fill(ink);
        break;
    default:
        centreText(c, label("OK", 14, ink), 0, -2, frame);
        break;
    }
    // OK is text that centreText has already put on the clip, so the shape is still empty and is
    // left out.
    if (kind != 4) c.add(s).frame(frame);
}

} // namespace

std::shared_ptr<MovieClip> arrowKeysClip() {
    auto c = clip(KEY_ICON_FRAMES);
    // Up stands above down, with left and right on either side of down. Steps of 44 leave a gap of
    // 4 between caps 40 wide.
    const struct { double x, y, degrees; } KEYS[] = {{0, -44, 0}, {-44, 0, 270}, {0, 0, 180}, {44, 0, 90}};
    for (const auto& k : KEYS) {
        // The pieces are placed here directly because arrowKey would tie them to a single frame
        // and to the origin.
        c->add(keycap()).at(k.x, k.y);
        auto arrow = shape();
        arrow->polygon({{0, -10}, {9, 0}, {4, 0}, {4, 9}, {-4, 9}, {-4, 0}, {-9, 0}})
            .fill(pal::KEY_INK)
            .stroke(pal::KEY_INK, 1.5);
        c->add(arrow).at(k.x, k.y - 2).rotate(k.degrees);
    }
    return c;
}

std::shared_ptr<MovieClip> keyIconClip() {
    auto c = clip(KEY_ICON_FRAMES);
    // The runs below add 26, 4, 4, 4, 4, 1 and 5 glyphs, 48 in all, which must equal
    // KEY_ICON_FRAMES. A glyph put in anywhere but at the end moves all later ones to other
    // frames.
    int f = 1;
    for (char l = 'A'; l <= 'Z'; ++l)
        letterKey(*c, f++, l);
    // The angles follow the frame order up, down, left, right, not the order of turning.
    for (double deg : {0.0, 180.0, 270.0, 90.0})
        arrowKey(*c, f++, deg);
    // Plain pads: grey buttons with their letters.
    for (char l : {'A', 'B', 'X', 'Y'})
        padButton(*c, f++, l, 0xc9c6d8, pal::KEY_INK);
    const uint32_t xbox[4] = {pal::PAD_GREEN, pal::PAD_RED, pal::PAD_BLUE, pal::PAD_YELLOW};
    const char letters[4] = {'A', 'B', 'X', 'Y'};
    // The letter takes its button's own colour at a quarter of the brightness, so it stays in the
    // same hue.
    for (int i = 0; i < 4; ++i)
        padButton(*c, f++, letters[i], xbox[i], darker(xbox[i], 0.75));
    for (int s = 0; s < 4; ++s)
        playstationButton(*c, f++, s);
    touchIcon(*c, f++);
    for (int k = 0; k < 5; ++k)
        remoteIcon(*c, f++, k);
    return c;
}

} // namespace gw::content
