/*
 * Draws the achievement banner as a clip with one frame per entry of OruConfig::ACHIEVEMENTS. The
 * panel, badge, star and caption are placed once with no frame of their own, while the loop adds a
 * label, an emblem and a title to each frame. A title passes from achievementTitle, which turns
 * the name into words, through wrapTitle, which breaks it into lines, to titleText, which styles
 * it. Children are added from back to front, so the panel has to come first.
 */
#include "content/art/Art.h"
#include "content/art/Palette.h"
#include "game/data/OruConfig.h"
#include "platform/vector/Builders.h"

#include <cctype>
#include <cmath>
#include <sstream>
#include <vector>

namespace gw::content {

using namespace vector;
namespace pal = palette;

namespace {

constexpr double W = 220, H = 84;
// A full line of 140 from x -38 ends at 102, just inside the panel's inner rim at 105. Moving the
// title or widening it has to keep that margin.
constexpr double TITLE_X = -38, TITLE_WIDTH = 140, TITLE_SIZE = 15;

std::shared_ptr<Shape> panel() {
    auto s = shape();
    // A shadow of the same size, 3 units lower and drawn first, so only its bottom edge shows
    // below the panel.
    s->roundRect(-W / 2, -H / 2 + 3, W, H, 14).fill(pal::OUTLINE, 0.55);
    s->roundRect(-W / 2, -H / 2, W, H, 14)
        .fill(Paint::linear(0, -H / 2, 0, H / 2, {{0, pal::DUSK}, {1, pal::NIGHT}}))
        .stroke(pal::OUTLINE, 3);
    s->roundRect(-W / 2 + 5, -H / 2 + 5, W - 10, H - 10, 10).stroke(pal::LAVENDER, 1.5, 0.55);
    return s;
}

std::shared_ptr<Shape> badgeDisc() {
    auto s = shape();
    s->circle(0, 0, 29)
        .fill(Paint::radial(-8, -10, 0, 0, 32, {{0, pal::LAVENDER}, {1, pal::VIOLET}}))
        .stroke(pal::OUTLINE, 3);
    s->circle(0, 0, 24).stroke(pal::GOLD, 2, 0.9);
    return s;
}

std::shared_ptr<Shape> snowflake() {
    // Each arm is 15 long with two twigs leaving it at 9, turned 0.7 radians to either side. A
    // twig of 6 reaches about 13.6 along the arm, short of the tip.
    auto s = shape();
    Path& p = s->path();
    for (int i = 0; i < 6; ++i) {
        double a = i * M_PI / 3, ca = std::cos(a), sa = std::sin(a);
        p.moveTo(0, 0).lineTo(15 * ca, 15 * sa);
        for (double side : {-1.0, 1.0}) {
            double b = a + side * 0.7;
            p.moveTo(9 * ca, 9 * sa).lineTo(9 * ca + 6 * std::cos(b), 9 * sa + 6 * std::sin(b));
        }
    }
    // The whole figure is stroked wide and dark, then again at 2.5 in a pale colour, which leaves
    // a rim of 1.5 on both sides. Outlining arm by arm would lay dark strokes across the pale ones
    // at the centre.
    p.stroke(Paint::solid(pal::OUTLINE), 5.5);
    Path& q = s->path();
    for (int i = 0; i < 6; ++i) {
        double a = i * M_PI / 3, ca = std::cos(a), sa = std::sin(a);
        q.moveTo(0, 0).lineTo(15 * ca, 15 * sa);
        for (double side : {-1.0, 1.0}) {
            double b = a + side * 0.7;
            q.moveTo(9 * ca, 9 * sa).lineTo(9 * ca + 6 * std::cos(b), 9 * sa + 6 * std::sin(b));
        }
    }
    q.stroke(Paint::solid(0xeaf8ff), 2.5);
    return s;
}

// A ghost of square pixels, as an old arcade would draw it: '#' body, 'o' eye white, 'p' pupil.
std::shared_ptr<Shape> pixelGhost() {
    // The loops read eight rows of eight characters, so a redrawn figure must keep that size or
    // change the loops and the offsets with it.
    static const char* ROWS[] = {"..####..", ".######.", "#oo##oo#", "#op##op#",
                                 "########", "########", "########", "##.##.##"};
    auto s = shape();
    const double px = 3.4, x0 = -4 * px, y0 = -4 * px;
    // The outline first: every pixel grown, so it rings the whole figure.
    for (int pass = 0; pass < 2; ++pass)
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) {
                char ch = ROWS[y][x];
                if (ch == '.') continue;
                double gx = x0 + x * px, gy = y0 + y * px;
                // A grown pixel is 6.4 wide and overlaps its neighbours, so with a single pass the
                // dark squares would cover body pixels already drawn.
                if (pass == 0)
                    s->rect(gx - 1.5, gy - 1.5, px + 3, px + 3).fill(pal::OUTLINE);
                else
                    s->rect(gx, gy, px, px)
                        .fill(ch == 'o'   ? 0xffffff
                              : ch == 'p' ? pal::NIGHT
                                          : pal::GHOST_GLOW);
            }
    return s;
}

std::shared_ptr<Shape> wheel() {
    auto s = shape();
    s->circle(0, 0, 15).fill(0x3b3552).stroke(pal::OUTLINE, 3);
    s->circle(0, 0, 11).fill(Paint::none()).stroke(pal::EMBER, 2.5);
    Path& spokes = s->path();
    for (int i = 0; i < 8; ++i) {
        double a = i * M_PI / 4;
        spokes.moveTo(0, 0).lineTo(11 * std::cos(a), 11 * std::sin(a));
    }
    spokes.stroke(Paint::solid(pal::EMBER), 2);
    // The hub goes on last to hide the point where the spokes meet.
    s->circle(0, 0, 4).fill(pal::GOLD).stroke(pal::OUTLINE, 2);
    return s;
}

std::shared_ptr<Shape> star() {
    auto s = shape();
    std::vector<Point> pts;
    for (int i = 0; i < 10; ++i) {
        // Starts straight up and steps by 36 degrees, with even points at radius 8 and odd ones at
        // 3.5, which makes five tips.
        double a = -M_PI / 2 + i * M_PI / 5, r = i % 2 ? 3.5 : 8;
        pts.push_back({r * std::cos(a), r * std::sin(a)});
    }
    s->polygon(pts).fill(pal::GOLD).stroke(pal::OUTLINE, 2);
    return s;
}

// Serves both for measuring in wrapTitle and for the final title, so a change of size or font
// keeps the line breaks right.
std::shared_ptr<StaticText> titleText(const std::string& s) {
    auto t = text(s, TITLE_SIZE, Font::SansBold);
    t->fill(pal::TEXT).outline(pal::OUTLINE, 2.5).leading(1.05);
    return t;
}

// Breaks the title into lines no wider than the banner leaves for it.
std::string wrapTitle(const std::string& title) {
    std::istringstream words(title);
    std::string lines, line;
    for (std::string w; words >> w;) {
        std::string tried = line.empty() ? w : line + " " + w;
        // A word is tested only against a line that already has one, so a single word wider than
        // the limit stays whole on its own line instead of leaving an empty line before it.
        if (!line.empty() && titleText(tried)->bounds().width > TITLE_WIDTH) {
            lines += (lines.empty() ? "" : "\n") + line;
            line = w;
        } else {
            line = tried;
        }
    }
    // The loop stores a line only when the next word overflows it, so the last line is still
    // pending here.
    return lines + (lines.empty() ? "" : "\n") + line;
}

} // namespace

std::string achievementTitle(const std::string& name) {
    std::string rest = name;
    // The prefix goes only when a capital follows: "holidaysColdBlooded" becomes "ColdBlooded",
    // while a name such as "trainer" would stay whole.
    for (const char* prefix : {"holidays", "retro", "train"}) {
        std::string p(prefix);
        if (rest.size() > p.size() && rest.compare(0, p.size(), p) == 0 && std::isupper(rest[p.size()])) {
            rest = rest.substr(p.size());
            break;
        }
    }
    std::string out;
    for (size_t i = 0; i < rest.size(); ++i) {
        char ch = rest[i];
        // Every capital after the first letter starts a new word, so a run of capitals would be
        // spaced out letter by letter.
        if (i > 0 && std::isupper(static_cast<unsigned char>(ch))) out += ' ';
        out += i == 0 ? static_cast<char>(std::toupper(static_cast<unsigned char>(ch))) : ch;
    }
    return out;
}

std::shared_ptr<MovieClip> achievementPopupClip() {
    const int n = static_cast<int>(OruConfig::ACHIEVEMENTS.size());
    auto c = clip(n);
    c->add(panel(), "panel");
    c->add(badgeDisc(), "badge").at(-72, 0);
    c->add(star(), "star").at(-48, -26);

    auto caption = text("ACHIEVEMENT UNLOCKED", 9.5, Font::SansBold);
    caption->fill(pal::GOLD);
    c->add(caption, "caption").at(TITLE_X, -31);

    // Indexed by the game type's number less one, so the order here must follow those numbers,
    // which have to run from 1 to 4. The first slot is empty because that mode gets a ghostFigure
    // instead.
    std::shared_ptr<DisplayObject> emblems[4] = {nullptr, snowflake(), pixelGhost(), wheel()};
    for (int i = 0; i < n; ++i) {
        const OruConfig::Achievement& a = OruConfig::ACHIEVEMENTS[i];
        int f = i + 1;
        c->addLabel(f, std::string(a.name));
        int mode = typeNumber(a.gameType) - 1;
        if (mode == 0) {
            c->add(ghostFigure(), "emblem" + std::to_string(f)).frame(f).at(-70, 1).scale(0.42);
        } else {
            // Frames of one mode share a drawing, so each places its own copy.
            auto emblem = emblems[mode]->clone();
            c->add(emblem, "emblem" + std::to_string(f)).frame(f).at(-72, 0);
        }
        auto title = titleText(wrapTitle(achievementTitle(std::string(a.name))));
        // Bounds from -14 with height 20 have their middle at -4, so the title is placed at 12 and
        // its middle lands on 8.
        Rect b = title->bounds();
        // Centred on the banner's lower part, whether one line or two.
        c->add(title, "title" + std::to_string(f)).frame(f).at(TITLE_X, 8 - (b.y + b.height / 2));
    }
    return c;
}

} // namespace gw::content
