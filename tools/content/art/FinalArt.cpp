/*
 * Builds the results film that closes a mode, and the overlay that lists the best rank of the four
 * modes. finalFilm picks a FinalLook by mode and stacks a backdrop, a panel, counts, small picture
 * clips and buttons; the helpers above it draw those parts. What varies with a result sits on
 * frames of nested clips (sky, sign, ghost face, haunt), so the code that shows the film picks
 * frames by child name instead of redrawing. Draw order is the order of the add calls.
 */
#include "content/art/ShellArt.h"

#include "content/art/Art.h"
#include "content/art/Ghosts.h"
#include "content/art/Palette.h"
#include "content/art/holidays/HolidaysArt.h"
#include "game/town/ghosts/GhostRoster.h"
#include "platform/vector/Builders.h"

#include <algorithm>

namespace gw::content {

using namespace vector;
namespace pal = palette;
using namespace shell;

namespace {

// The sky behind the results darkens with a poorer rank; frame 6 is the sky of no rank.
std::shared_ptr<MovieClip> rankSky() {
    // One colour per frame, read as TOP[f - 1], so the table needs at least RANK_FRAMES entries;
    // the same holds for WORDS in rankSign.
    static const uint32_t TOP[] = {0x3a2c74, 0x2f2a66, 0x262458, 0x1e1c48, 0x16143a, 0x101030};
    auto c = clip(RANK_FRAMES);
    for (int f = 1; f <= RANK_FRAMES; ++f) {
        auto s = shape();
        s->rect(-760, -420, 1520, 840)
            .fill(Paint::linear(0, -420, 0, 420, {{0, TOP[f - 1]}, {1, pal::NIGHT}}));
        // A fuller, brighter moon for a better rank, in the open sky right of the results.
        const double r = 26 + (6 - f) * 6;
        // The radius falls from 56 on frame 1 to 26 on frame 6, and the halo reaches 2.2 times as
        // far, 123.2 at the largest. It is drawn before the disc so that the disc covers its
        // middle.
        s->circle(190, -80, r * 2.2)
            .fill(Paint::radial(190, -80, r * 2.2, {{0, pal::MOON_GLOW, 0.35}, {1, pal::MOON_GLOW, 0}}));
        s->circle(190, -80, r).fill(pal::MOON).stroke(pal::OUTLINE, 3);
        c->add(s, "sky" + std::to_string(f)).frame(f);
    }
    return c;
}

// A board with the rank that drops in and stops on its last frame.
std::shared_ptr<MovieClip> rankSign() {
    // The word has a timeline of its own inside the falling board, so its frame can be set to the
    // rank while the outer 20 frames play the drop.
    auto inner = clip(RANK_FRAMES);
    static const char* const WORDS[] = {"Legendary!", "Terrifying!", "Spooky", "Eerie", "Timid", "-"};
    for (int f = 1; f <= RANK_FRAMES; ++f)
        inner->add(label(WORDS[f - 1], 22, pal::GOLD), "word" + std::to_string(f)).frame(f);
    auto c = clip(20);
    auto board = shape();
    board->roundRect(-110, -26, 220, 52, 10).fill(0x5a4a3e).stroke(pal::OUTLINE, 3);
    // The board falls past its resting place to y 8 by frame 14, then settles back to 0 by frame
    // 20. The word below repeats the same keys and easing; change both together or it slides off
    // the board.
    c->add(board, "board").at(0, -200).tweenTo(14, Ease::QuadIn).at(0, 8).tweenTo(20, Ease::QuadOut).at(0, 0);
    c->add(inner, "sign").at(0, -200).tweenTo(14, Ease::QuadIn).at(0, 8).tweenTo(20, Ease::QuadOut).at(0, 0);
    return c;
}

// A piggy bank of haunts that fills and stops.
std::shared_ptr<MovieClip> piggy() {
    auto body = shape();
    body->ellipse(0, 0, 36, 26).fill(0xe89aa8).stroke(pal::OUTLINE, 3);
    body->circle(30, -4, 9).fill(0xf0b0bc).stroke(pal::OUTLINE, 2.5);
    body->rect(-8, -27, 16, 4).fill(pal::OUTLINE);
    body->circle(12, -10, 3).fill(pal::OUTLINE);
    auto coin = shape();
    coin->circle(0, 0, 8).fill(pal::GOLD).stroke(pal::OUTLINE, 2);
    auto c = clip(24);
    c->add(body, "body");
    // The coin starts 70 above the middle and reaches y -28 on frame 18, level with the slot drawn
    // at y -27, then is gone by frame 19. It is added after the body, so it must fade out rather
    // than slip behind it.
    c->add(coin, "coin")
        .at(0, -70)
        .alpha(1)
        .tweenTo(18, Ease::QuadIn)
        .at(0, -28)
        .tweenTo(19)
        .alpha(0)
        .at(0, -28);
    return c;
}

// What sets one mode's results apart: its heading, whether it snows, and the ghost of its own (0 for the
// main town's) whose head its "ghostFace" shows on that ghost's frame.
struct FinalLook {
    const char* heading;
    bool snow;
    int ghost;
};
// Indexed by mode - 1, so the rows must stay in mode order: mode 2 is the snowy one.
const FinalLook FINAL_LOOKS[] = {{"Murkholm is haunted!", false, 0},
                                 {"Plenk's is haunted!", true, GhostRoster::GHOST_GIRL},
                                 {"The mansion is haunted!", false, GhostRoster::GHOST_ORIGINAL},
                                 {"The train is haunted!", false, GhostRoster::GHOST_PUFF}};

std::shared_ptr<MovieClip> ghostFaces(int ownGhost) {
    // A mode's own ghost past the town's fifteen has a frame of its own after them.
    auto c = clip(std::max(GHOST_FACE_FRAMES, ownGhost));
    // With a ghost of its own the shared figure stops one frame early, so that the portrait stands
    // alone on frame ownGhost; with 0 it stays to the last frame.
    const int last = ownGhost ? ownGhost - 1 : GHOST_FACE_FRAMES;
    // One figure serves these frames and is told apart by its tint. Odd frames take lavender and
    // even ones the glow colour, at a strength from 0.1 (frame 7) to 0.28 (frame 6).
    Placement p = c->add(ghostFigure(), "face");
    p.scale(0.8).frames(1, last);
    for (int f = 2; f <= last; ++f)
        p.keyAt(f).tint(f % 2 ? pal::LAVENDER : pal::GHOST_GLOW, 0.1 + 0.03 * (f % 7));
    if (ownGhost) c->add(ghostPortrait(ownGhost), "own").frame(ownGhost).scale(0.9);
    return c;
}

// Snow falling over the sky and lying along the foot of the screen.
std::shared_ptr<Shape> snowfall() {
    auto s = shape();
    addSnowflakes(*s, -760, -420, 1520, 760, 160, 5, 3.5, 0.85);
    Path& drift = s->path();
    drift.moveTo(-760, 420).lineTo(-760, 250);
    // Eight humps of 190 span the 1520 width. The control height alternates because x is a
    // multiple of 380 at every second step: -760 gives 212, -570 gives 230, and so on.
    for (double x = -760; x < 760; x += 190)
        drift.quadTo(x + 95, 222 + (int(x) % 380 ? 8 : -10), x + 190, 250);
    drift.lineTo(760, 420)
        .close()
        .fill(Paint::linear(0, 222, 0, 420, {{0, 0xf4f6ff}, {1, 0xb8c4e8}}))
        .stroke(pal::OUTLINE, 3);
    return s;
}

std::shared_ptr<MovieClip> hauntObject() {
    // One crate picture, placed without a frame range or further keys, stands for the haunt
    // whichever of the HAUNT_FRAMES frames is chosen.
    auto c = clip(HAUNT_FRAMES);
    auto s = shape();
    s->rect(-26, -20, 52, 44).fill(0x6a5a48).stroke(pal::OUTLINE, 3);
    s->rect(-30, -28, 60, 10).fill(0x7c6a56).stroke(pal::OUTLINE, 3);
    s->circle(0, 2, 7).fill(pal::GOLD).stroke(pal::OUTLINE, 2);
    c->add(s, "object");
    return c;
}

void addCount(MovieClip& film, const std::string& what, const std::string& base, int digits, double y) {
    // The digits take the bare base name and the caption takes base + "Text", so "scared" and
    // "scaredText" can be reached separately.
    film.add(label(what, 18, pal::TEXT_DIM, false), base + "Text").at(-300, y);
    addDigits(film, base, digits, -190, y, 20);
}

} // namespace

std::shared_ptr<MovieClip> finalFilm(int mode) {
    bool rightColumn = mode == 1 || mode == 2;
    // There is no range check, so the mode must be 1 to 4.
    const FinalLook& look = FINAL_LOOKS[mode - 1];
    auto film = clip(1);
    // Sky, snow and sign share one child, which keeps them together behind the panel added next;
    // the snow lies over the sky and the sign over both.
    auto back = clip(1);
    back->add(rankSky(), "sky");
    if (look.snow) back->add(snowfall(), "snow");
    back->add(rankSign(), "sign").at(250, -190);
    film->add(back, "back");
    film->add(panel(460, 440, pal::DUSK, pal::NIGHT), "sheet").at(-180, 20);
    film->add(label(look.heading, 26, pal::GHOST), "heading").at(-180, -165);
    addCount(*film, "Scared off", "scared", 2, -115);
    addCount(*film, "Killed", "killed", 2, -80);
    addCount(*film, "Jumped", "jumped", 2, -45);
    film->add(label("Time", 18, pal::TEXT_DIM, false), "timeText").at(-300, -5);
    addDigits(*film, "mins", 3, -190, -5, 20);
    film->add(label(":", 20, pal::MOON), "colon").at(-137, -5);
    addDigits(*film, "secs", 2, -124, -5, 20);
    film->add(label(".", 20, pal::MOON), "dot").at(-92, -1);
    addDigits(*film, "ms", 3, -78, -5, 20);
    film->add(label("Haunts", 18, pal::TEXT_DIM, false), "spookText").at(-300, 35);
    addDigits(*film, "spook", 3, -190, 35, 20);
    film->add(label("of", 16, pal::TEXT_DIM, false), "ofText").at(-118, 35);
    addDigits(*film, "outof", 3, -92, 35, 20);
    film->add(label("Top ghost", 16, pal::TEXT_DIM, false), "ghostText").at(-300, 110);
    film->add(ghostFaces(look.ghost), "ghostFace").at(-300, 170);
    film->add(label("Top haunt", 16, pal::TEXT_DIM, false), "hauntText").at(-180, 110);
    film->add(hauntObject(), "haunt").at(-180, 170);
    film->add(piggy(), "piggy").at(-60, 170);
    film->add(rank(44), "rank").at(-10, -80);

    // Modes 1 and 2 have the buttons lower and in two columns, the others in a loose column up the
    // right side. The child names are the same in both layouts, so code that looks the buttons up
    // need not know the mode.
    if (rightColumn) {
        film->add(button("Menu", 125, 120, true, 24), "menuBtn").at(395, 34).rotate(11);
        film->add(button("Awards", 128, 70), "achieveBtn").at(397, 187).rotate(11);
        film->add(button("Scores", 100, 70), "hiscoresBtn").at(271, 191).rotate(11);
    } else {
        film->add(button("Menu", 125, 120, true, 24), "menuBtn").at(402, -176).rotate(11);
        film->add(button("Awards", 128, 70), "achieveBtn").at(364, -60).rotate(11);
        film->add(button("Scores", 100, 70), "hiscoresBtn").at(390, 35).rotate(11);
    }
    return film;
}

std::shared_ptr<MovieClip> finalOverlayFilm() {
    auto film = clip(1);
    auto blackout = shape();
    // The screen moves the panel and its dimming left for some modes; the dimming reaches far enough right
    // to cover the whole screen either way.
    blackout->rect(-760, -420, 2200, 840).fill(pal::NIGHT, 0.72);
    // The rectangle runs from x -760 to 1440, so it can move left by as much as 680 and still
    // reach the right edge at 760.
    film->add(blackout, "blackout");
    film->add(panel(380, 330, pal::DUSK, pal::NIGHT), "panel").at(0, 10);
    film->add(label("Best ranks", 28, pal::GHOST), "heading").at(0, -120);
    static const char* const NAMES[] = {"murkholm", "holidays", "retro", "train"};
    static const char* const TITLES[] = {"Murkholm", "Holidays", "Retro", "Train"};
    for (int i = 0; i < 4; ++i) {
        // The four ranks stand 80 apart at x -120, -40, 40 and 120, centred on the panel. NAMES
        // gives the child names and TITLES the words shown, so both lists must keep the same
        // order.
        double x = -120 + i * 80;
        film->add(rank(26), NAMES[i]).at(x, -30);
        film->add(label(TITLES[i], 14, pal::TEXT, false), std::string(NAMES[i]) + "Text").at(x, 14);
    }
    // The added 42.5 and 17.5 are half the button's 85 by 35 size, so (-120, 150) is the top left
    // corner of a button drawn about its middle.
    film->add(button("Back", 85, 35, true, 15), "backBtn").at(-120 + 42.5, 150 + 17.5);
    film->add(infoBackSlot(), "infoBack").at(30, 167);
    return film;
}

} // namespace gw::content
