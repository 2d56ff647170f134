/*
 * Draws the pause and options film, a clip of nine frames in which each frame is one page: the
 * pause menu, two yes or no questions, the options, the controls and four pages of awards. The
 * helpers build small clips whose frames are the looks of one control, and optionsFilm places them
 * on their pages under instance names. An element added without a frame range, such as the dimmed
 * background, the panel or the back button, stays on every page. Moving a page means changing its
 * title's place in the table and the frame numbers of its elements together.
 */
#include "content/art/ShellArt.h"

#include "content/art/Art.h"
#include "content/art/Palette.h"
#include "game/data/OruConfig.h"
#include "platform/vector/Builders.h"

#include <cmath>

namespace gw::content {

using namespace vector;
namespace pal = palette;
using namespace shell;

namespace {

// A row of the options page behind its control: plain, selected (or pointed at) and pressed.
std::shared_ptr<Shape> rowBack(int look) {
    // look indexes this table unchecked, so it has to be 0, 1 or 2.
    static const uint32_t FILL[] = {pal::DUSK, 0x4a3c8c, 0x6a58c8};
    auto s = shape();
    s->roundRect(-250, -20, 500, 40, 10).fill(FILL[look], look ? 0.95 : 0.6).stroke(pal::OUTLINE, 2.5);
    // The glowing ring lies 4 units outside the row on each side and is left out of the plain
    // look.
    if (look) s->roundRect(-254, -24, 508, 48, 13).stroke(pal::GHOST_GLOW, 2.5, 0.8);
    return s;
}

// Slider frames: 1 + 6 × look + step, the step lighting that many of five notches.
std::shared_ptr<MovieClip> slider(const std::string& name) {
    auto c = clip(18);
    // The steps run inside the looks, so look 1 with step 3 lands on frame 1 + 6 + 3 = 10, and
    // look 2 with step 5 on frame 18, the last.
    for (int look = 0; look < 3; ++look)
        for (int step = 0; step <= 5; ++step) {
            auto row = sprite();
            row->addChild(rowBack(look));
            auto t = label(name, 18, pal::TEXT);
            shift(*t, -170, 0);
            row->addChild(t);
            auto track = shape();
            // Each notch stands in the middle of the stretch of the row that a click turns into its step.
            track->roundRect(-32, -4, 195, 8, 4).fill(pal::NIGHT).stroke(pal::OUTLINE, 2);
            // Notches stand 37.5 apart, from -7.5 to 142.5. Step 0 lights none and step 5 all of
            // them.
            for (int k = 1; k <= 5; ++k)
                track->circle(-7.5 + (k - 1) * 37.5, 0, 9)
                    .fill(k <= step ? pal::GHOST : 0x2a2850)
                    .stroke(pal::OUTLINE, 2.5);
            row->addChild(track);
            c->add(row, "s" + std::to_string(look * 6 + step)).frame(1 + look * 6 + step);
        }
    return c;
}

// The full-screen switch: 1 + w plain, 3 + w selected, 5 pressed; w is 1 when windowed.
std::shared_ptr<MovieClip> windowedSwitch() {
    auto c = clip(5);
    for (int f = 1; f <= 5; ++f) {
        auto row = sprite();
        row->addChild(rowBack(f <= 2 ? 0 : f <= 4 ? 1 : 2));
        bool windowed = f == 2 || f == 4;
        auto t = label(windowed ? "Display: window" : "Display: full screen", 18, pal::TEXT);
        row->addChild(t);
        c->add(row, "w" + std::to_string(f)).frame(f);
    }
    return c;
}

// Breaks a name at the space nearest its middle when it is too long for one row under a badge.
std::string twoRows(std::string s) {
    // The length counts bytes, and a name of exactly 12 still stays on one row.
    if (s.size() <= 12) return s;
    size_t best = std::string::npos;
    // Of two spaces equally near the middle the first wins. "Scare the whole town" has 20
    // characters and spaces at 5, 9 and 15; 9 is nearest to 10, so the rows are "Scare the" and
    // "whole town". A name without a space stays on one row.
    for (size_t i = 0; i < s.size(); ++i)
        if (s[i] == ' ' &&
            (best == std::string::npos || std::abs(static_cast<double>(i) - s.size() / 2.0) <
                                              std::abs(static_cast<double>(best) - s.size() / 2.0)))
            best = i;
    if (best != std::string::npos) s[best] = '\n';
    return s;
}

// Frame 1 is the plain button and frame 2 the highlighted one, with a brighter fill, edge and
// text.
std::shared_ptr<MovieClip> pageButton(const std::string& name) {
    auto c = clip(2);
    for (int f = 1; f <= 2; ++f) {
        auto row = sprite();
        auto s = shape();
        s->roundRect(-190, -19, 380, 38, 10)
            .fill(f == 2 ? 0x6a58c8 : pal::DUSK, 0.9)
            .stroke(f == 2 ? pal::GHOST_GLOW : pal::OUTLINE, 2.5);
        row->addChild(s);
        row->addChild(label(name, 20, f == 2 ? pal::GHOST : pal::TEXT));
        c->add(row, "f" + std::to_string(f)).frame(f);
    }
    return c;
}

} // namespace

std::shared_ptr<MovieClip> optionsFilm() {
    auto film = clip(9);
    auto dim = shape();
    dim->rect(-760, -420, 1520, 840).fill(pal::OUTLINE, 0.6);
    film->add(dim, "dim");
    film->add(panel(560, 450, pal::DUSK, pal::NIGHT), "panel").at(0, 15);
    // The order is that of the pages: the title at index p - 1 shows on frame p.
    const char* const TITLES[] = {"Paused",          "Quit to title?", "Quit the game?",
                                  "Options",         "Controls",       "Murkholm awards",
                                  "Holidays awards", "Retro awards",   "Train awards"};
    for (int p = 1; p <= 9; ++p)
        film->add(label(TITLES[p - 1], 30, pal::GHOST), "title" + std::to_string(p)).at(0, -178).frame(p);

    // The three tables run in parallel: entry i of each describes the same button.
    const char* const PAUSE[] = {"continueBtn", "optionBtn",    "achievementsBtn",
                                 "hiscoresBtn", "quitTitleBtn", "quitGameBtn"};
    const char* const PAUSE_TEXT[] = {"Continue",    "Options",       "Awards",
                                      "High scores", "Quit to title", "Quit game"};
    const double PAUSE_Y[] = {-128, -80, -33, 16, 63, 111};
    // A button is drawn around its own middle, hence the 22.5 added to the table's y: "Continue"
    // is centred at -105.5 and covers -124.5 to -86.5.
    for (int i = 0; i < 6; ++i)
        film->add(pageButton(PAUSE_TEXT[i]), PAUSE[i]).at(0, PAUSE_Y[i] + 22.5).frame(1);
    // Both questions share one pair of buttons; only the title tells the pages apart.
    film->add(pageButton("Yes"), "yesBtn").at(0, -65 + 22.5).frames(2, 3);
    film->add(pageButton("No"), "noBtn").at(0, -5 + 22.5).frames(2, 3);

    // The switch and the menu size slider have the same place on this page, so they would overlap
    // if both were visible.
    film->add(windowedSwitch(), "windowed").at(0, -117.5).frame(4);
    film->add(slider("Menu size"), "uiScale").at(0, -117.5).frame(4);
    film->add(slider("Music"), "music").at(0, -27.5).frame(4);
    film->add(slider("Effects"), "sfx").at(0, 17.5).frame(4);
    film->add(slider("Voices"), "voice").at(0, 62.5).frame(4);
    film->add(pageButton("Controls"), "controls").at(0, 117.5).frame(4);
    film->add(label("Nothing to set here yet", 20, pal::TEXT_DIM), "noControls").at(0, 0).frame(5);

    // The awards of each mode, under their page.
    struct Page {
        // first and last are award numbers counted from 1, both included.
        int frame, first, last, perRow;
    };
    for (const Page& p : {Page{6, 1, 10, 5}, Page{7, 11, 15, 5}, Page{8, 16, 20, 5}, Page{9, 21, 25, 5}}) {
        for (int n = p.first; n <= p.last; ++n) {
            int k = n - p.first;
            // Whole-number division gives the row and the remainder the column: award 7 on the
            // first page has k = 6, so it stands in column 1 of row 1, at (-100, 40).
            double x = -200 + (k % p.perRow) * 100, y = -80 + (k / p.perRow) * 120;
            // The order of AWARD_BADGES decides which page an award lands on, and the table needs
            // at least 25 entries.
            std::string name(OruConfig::AWARD_BADGES[n - 1]);
            film->add(achievementIcon(name, 26), "achiev" + std::to_string(n)).at(x, y).frame(p.frame);
            // Two rows at most under the badge, hanging from just below it.
            std::string title = twoRows(achievementTitle(name));
            // The title is centred 40 below the badge's middle with one row and 48 with two.
            double rows = title.find('\n') == std::string::npos ? 1 : 2;
            film->add(label(title, 12, pal::TEXT, false), "achievName" + std::to_string(n))
                .at(x, y + 32 + rows * 8)
                .frame(p.frame);
        }
    }
    // Here the left and top edges are given, and half of the button's 103 by 41 is added to reach
    // its middle.
    film->add(button("Back", 103, 41, true, 16), "backBtn").at(-230 + 51.5, 165 + 20.5);
    // Shown on the award pages only, frames 6 to 9.
    film->add(button("Next", 124, 41, true, 16), "okBtn").at(104 + 62, 165 + 20.5).frames(6, 9);
    film->add(infoBackSlot(), "infoBack").at(-230 + 51.5, 165 + 20.5);
    return film;
}

} // namespace gw::content
