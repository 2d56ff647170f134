/*
 * Builds the pieces the shell's films are assembled from: text, panels, buttons, digits, medals,
 * badges and a dialogue. The smaller pieces serve the larger ones: a button is made of panels, a
 * label and a key glyph, and a dialogue of a panel, a label and buttons. They are drawn around the
 * origin, so a caller places one by its centre. Clips with several looks keep one look per frame,
 * and a child added without a frame range, like a button's label, is shared by them.
 */
#include "content/art/ShellArt.h"

#include "content/art/Art.h"
#include "content/art/KeyIcons.h"
#include "content/art/Palette.h"
#include "platform/vector/Builders.h"

#include <cmath>

namespace gw::content::shell {

using namespace vector;
namespace pal = palette;

std::shared_ptr<MovieClip> keyGlyph() {
    return keyIconClip();
}

// The clip has as many frames as the key icon but no children, so it can be sent to the same
// frames.
std::shared_ptr<MovieClip> infoBackSlot() {
    return clip(KEY_ICON_FRAMES);
}

// The text is measured after its font, outline and alignment are set, then moved by minus the
// centre of its bounds. Bounds from (-40, -18), 80 by 24, have their centre at (0, -6), so the
// text moves down by 6.
std::shared_ptr<Sprite> label(const std::string& s, double size, uint32_t colour, bool bold) {
    auto t = text(s, size, bold ? Font::SansBold : Font::Sans);
    t->fill(colour).outline(pal::OUTLINE, size > 16 ? 3 : 2).align(TextAlign::Centre);
    Rect b = t->bounds();
    t->setMatrix(vector::Matrix::translation(-(b.x + b.width / 2), -(b.y + b.height / 2)));
    // The holder takes the pose a timeline gives, so the text stays centred wherever it is placed.
    auto holder = sprite();
    holder->addChild(t);
    return holder;
}

// The translation is applied last, so an object already scaled by half still moves by the full x
// and y.
void shift(DisplayObject& object, double x, double y) {
    object.setMatrix(object.matrix().then(vector::Matrix::translation(x, y)));
}

std::shared_ptr<Shape> panel(double w, double h, uint32_t top, uint32_t bottom) {
    auto s = shape();
    // The shadow, 3 to the right and 5 down, goes first so that the panel covers all but its edge.
    s->roundRect(-w / 2 + 3, -h / 2 + 5, w, h, 14).fill(pal::OUTLINE, 0.5);
    s->roundRect(-w / 2, -h / 2, w, h, 14)
        .fill(Paint::linear(0, -h / 2, 0, h / 2, {{0, top}, {1, bottom}}))
        .stroke(pal::OUTLINE, 3);
    s->roundRect(-w / 2 + 6, -h / 2 + 6, w - 12, h - 12, 10).stroke(pal::LAVENDER, 1.5, 0.5);
    return s;
}

std::shared_ptr<MovieClip> button(const std::string& text, double w, double h, bool key, double size,
                                  bool pressed) {
    auto c = clip(pressed ? 3 : 2);
    c->add(panel(w, h, pal::VIOLET, pal::DUSK), "plain").frame(1);
    auto lit = panel(w, h, 0x6a58c8, pal::VIOLET);
    lit->roundRect(-w / 2 - 4, -h / 2 - 4, w + 8, h + 8, 17).stroke(pal::GHOST_GLOW, 3, 0.8);
    c->add(lit, "lit").frame(2);
    if (pressed) {
        auto down = panel(w, h, pal::DUSK, 0x4a3c9c);
        down->roundRect(-w / 2 - 4, -h / 2 - 4, w + 8, h + 8, 17).stroke(pal::GOLD, 3, 0.8);
        c->add(down, "down").frame(3);
    }
    // The glyph stands left of the label when the button is wide enough for both, else under it.
    const bool beside = key && w >= 80, compact = w <= 110;
    // For a button 103 wide the glyph stands beside the label and the compact spacing applies: 30
    // are kept for the glyph, 63 remain for the text, the label sits at x 13 and the glyph at
    // -34.5.
    const double keyRoom = beside ? (compact ? 30 : 40) : 0;
    // The measuring below uses the bold font because label() draws bold by default; the two must
    // agree. It calls vector::text by its full name since the parameter `text` hides it. Shrinking
    // stops once the size is down to 10.
    const double room = w - keyRoom - (compact ? 10 : 14);
    // The label shrinks until it fits between the glyph and the button's edge.
    while (size > 10 && vector::text(text, size, Font::SansBold)->bounds().width > room)
        size -= 1;
    c->add(label(text, size, pal::TEXT), "label").at(keyRoom / 2 - (beside ? 2 : 0), key && !beside ? -8 : 0);
    if (key) {
        double kx = beside ? -w / 2 + (compact ? 17 : 24) : 0, ky = beside ? 0 : h / 2 - 4;
        c->add(keyGlyph(), "key").at(kx, ky).scale(beside && compact ? 0.5 : 0.55);
    }
    return c;
}

std::shared_ptr<MovieClip> digit(double size) {
    auto c = clip(DIGIT_FRAMES);
    // A value v from 0 to 9 is on frame v + 1.
    for (int f = 1; f <= DIGIT_FRAMES; ++f) {
        std::string s = f <= 10 ? std::to_string(f - 1) : "-";
        c->add(label(s, size, pal::MOON), "d" + std::to_string(f)).frame(f);
    }
    return c;
}

std::shared_ptr<MovieClip> rank(double r) {
    static const char* const LETTERS[] = {"A", "B", "C", "D", "E"};
    static const uint32_t COLOURS[] = {pal::GOLD, 0xd8dcef, 0xd59a5e, pal::LAVENDER, 0x6f6a90};
    auto c = clip(RANK_FRAMES);
    for (int f = 1; f <= RANK_FRAMES; ++f) {
        auto medal = sprite();
        auto disc = shape();
        // The tables hold five entries, so the tests for f <= 5 also keep the last frame from
        // reading past them.
        uint32_t colour = f <= 5 ? COLOURS[f - 1] : 0x2a2850;
        disc->circle(0, 0, r)
            .fill(Paint::radial(-r / 3, -r / 3, 0, 0, r, {{0, pal::MOON}, {1, colour}}))
            .stroke(pal::OUTLINE, 3);
        disc->circle(0, 0, r - 5).stroke(pal::OUTLINE, 1.5, 0.5);
        medal->addChild(disc);
        medal->addChild(label(f <= 5 ? LETTERS[f - 1] : "?", r * 1.1, f <= 5 ? pal::NIGHT : pal::TEXT_DIM));
        c->add(medal, "rank" + std::to_string(f)).frame(f);
    }
    return c;
}

std::shared_ptr<MovieClip> achievementIcon(const std::string& name, double r) {
    // Each badge has its own emblem: a star polygon whose points and turn come from the name.
    unsigned hash = 2166136261u;
    // The badge depends on the name alone, so renaming an achievement changes its emblem. The
    // unsigned product wraps on overflow, and the cast keeps bytes above 127 from being
    // sign-extended.
    for (char ch : name)
        hash = (hash ^ static_cast<unsigned char>(ch)) * 16777619u;
    // This gives 3 to 7 points; the turn uses higher bits of the hash, in whole degrees.
    int points = 3 + static_cast<int>(hash % 5);
    double turn = (hash >> 8) % 360 * M_PI / 180;
    auto emblem = [&](uint32_t fill) {
        std::vector<Point> pts;
        // Corners alternate between 0.62 and 0.28 of the radius. A star of 5 points has 10
        // corners, 36 degrees apart.
        for (int i = 0; i < points * 2; ++i) {
            double a = turn + i * M_PI / points, rr = (i % 2 ? 0.28 : 0.62) * r;
            pts.push_back({rr * std::cos(a), rr * std::sin(a)});
        }
        auto s = shape();
        s->polygon(pts).fill(fill).stroke(pal::OUTLINE, 2);
        return s;
    };
    auto c = clip(2);
    auto locked = shape();
    locked->circle(0, 0, r).fill(0x24214a).stroke(pal::OUTLINE, 3);
    locked->circle(0, 0, r - 4).stroke(0x4a4680, 1.5);
    c->add(locked, "lockedDisc").frame(1);
    c->add(emblem(0x4a4680), "lockedEmblem").frame(1);
    auto open = shape();
    open->circle(0, 0, r)
        .fill(Paint::radial(-r / 3, -r / 3, 0, 0, r, {{0, pal::LAVENDER}, {1, pal::VIOLET}}))
        .stroke(pal::OUTLINE, 3);
    open->circle(0, 0, r - 4).stroke(pal::GOLD, 2);
    c->add(open, "disc").frame(2);
    c->add(emblem(pal::GOLD), "emblem").frame(2);
    return c;
}

// With x 100 and step 20, three digits stand at 100, 120 and 140, the first leftmost.
void addDigits(MovieClip& film, const std::string& base, int digits, double x, double y, double step,
               double size, int first, int last) {
    for (int i = 1; i <= digits; ++i)
        film.add(digit(size), base + std::to_string(i)).at(x + (i - 1) * step, y).frames(first, last);
}

std::shared_ptr<MovieClip> dialogue(const std::string& question, bool ok) {
    auto c = clip(1);
    c->add(panel(520, 220, pal::DUSK, pal::NIGHT), "panel").at(0, -10);
    c->add(label(question, 24, pal::TEXT), "question").at(0, -50);
    // The buttons' own areas are written with their top-left corners, like every click area of the films.
    c->add(button("Back", 103, 41, true, 16), "backBtn").at(-231 + 52, 27 + 20);
    if (ok) c->add(button("OK", 105, 41, true, 16), "okBtn").at(104 + 52, 27 + 20);
    // The slot shares the Back button's centre, (-179, 47): the area's corner (-231, 27) plus
    // about half of 103 by 41. It is added with or without an OK button.
    c->add(infoBackSlot(), "infoBack").at(-231 + 52, 27 + 20);
    return c;
}

} // namespace gw::content::shell
