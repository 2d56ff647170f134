/*
 * Builds the six-frame film of the title pages: frame 1 is the title, frame 2 the choice of mode,
 * and frames 3 to 6 are the pages of Train, Murkholm, Holidays and Retro. titleFilm creates every
 * piece at once and gives it the frames it shows on, so changing page is only a change of frame.
 * The helpers draw about their own origin and leave the placing to the caller. Two orders of the
 * modes meet here: the game type, 1 to 4, picks names and emblems, while cards and pages start
 * with Train.
 */
#include "content/art/ShellArt.h"

#include "content/art/Art.h"
#include "content/art/Palette.h"
#include "platform/vector/Builders.h"

#include <cmath>

namespace gw::content {

using namespace vector;
namespace pal = palette;
using namespace shell;

namespace {

// The moonlit town behind every page, wider than the design area for wide screens.
std::shared_ptr<Shape> nightTown() {
    auto s = shape();
    s->rect(-760, -420, 1520, 840)
        .fill(Paint::linear(0, -420, 0, 420, {{0, pal::NIGHT}, {0.55, pal::DUSK}, {1, pal::VIOLET}}));
    s->circle(-250, -170, 140)
        .fill(Paint::radial(-250, -170, 140, {{0, pal::MOON_GLOW, 0.4}, {1, pal::MOON_GLOW, 0}}));
    s->circle(-250, -170, 48).fill(pal::MOON).stroke(pal::OUTLINE, 3);
    for (int i = 0; i < 60; ++i) {
        // The remainders scatter the stars without a random source, so the sky is the same on each
        // run. Star 1 lands at -740 + 467 = -273 and -400 + 211 = -189; the radius goes from 1 to
        // 3.
        double x = -740 + (i * 467) % 1480, y = -400 + (i * 211) % 420;
        s->circle(x, y, 1 + i % 3).fill(pal::MOON, 0.35 + (i % 4) * 0.12);
    }
    // Rooftops and the clock tower along the bottom.
    Path& roofs = s->path();
    // The outline starts at the bottom left corner, walks along the roofs and is closed along the
    // bottom, so the whole row of houses is one filled silhouette.
    roofs.moveTo(-760, 420).lineTo(-760, 170);
    double x = -760;
    for (int i = 0; x < 760; ++i) {
        // Widths run from 70 to 129 and heights from 140 to 229, repeatable like the stars. House
        // 0 is 70 wide with its eaves at 270 - 140 = 130 and its ridge 40 higher, at 90.
        double w = 70 + (i * 37) % 60, h = 140 + (i * 53) % 90;
        // The tenth building is the tower. It starts at x 122 and sets w to 60, so that the next
        // house begins where its wall ends.
        if (i == 9) {
            roofs.lineTo(x, 20).lineTo(x + 30, -40).lineTo(x + 60, 20);
            w = 60;
        } else {
            roofs.lineTo(x, 270 - h).lineTo(x + w / 2, 230 - h).lineTo(x + w, 270 - h);
        }
        x += w;
    }
    roofs.lineTo(760, 420).close().fill(0x120f2c).stroke(pal::OUTLINE, 3);
    for (int i = 0; i < 26; ++i) {
        // Windows start at y 160, below the lowest eaves at 130, so none of them floats in the
        // sky.
        double wx = -700 + i * 55 + (i % 3) * 7, wy = 160 + (i * 29) % 70;
        s->rect(wx, wy, 10, 14).fill(pal::GOLD, 0.55 + (i % 2) * 0.3);
    }
    return s;
}

// Draws the picture for a game type about the origin. Parts drawn later cover earlier ones, so the
// order within a case matters. Mode 3 has no case of its own and is drawn by the default.
std::shared_ptr<Shape> modeEmblem(int mode) {
    auto s = shape();
    switch (mode) {
    case 4: // a locomotive
        s->rect(-40, -10, 60, 34).fill(0x6a2f38).stroke(pal::OUTLINE, 3);
        s->rect(10, -34, 26, 58).fill(0x7c3a44).stroke(pal::OUTLINE, 3);
        s->rect(-34, -30, 12, 20).fill(0x3a3148).stroke(pal::OUTLINE, 2.5);
        for (double wx : {-26.0, 0.0, 24.0})
            s->circle(wx, 30, 10).fill(0x3a3a48).stroke(pal::OUTLINE, 2.5);
        s->circle(-28, -44, 9).fill(pal::GHOST, 0.8);
        s->circle(-16, -56, 12).fill(pal::GHOST, 0.6);
        break;
    case 1: // houses and the clock tower
        s->rect(-12, -50, 24, 90).fill(0x4e4860).stroke(pal::OUTLINE, 3);
        s->polygon({{-16, -50}, {0, -72}, {16, -50}}).fill(0x3a3148).stroke(pal::OUTLINE, 3);
        s->circle(0, -30, 9).fill(pal::MOON).stroke(pal::OUTLINE, 2);
        s->rect(-50, 0, 34, 40).fill(0x5a4a3e).stroke(pal::OUTLINE, 3);
        s->rect(16, 6, 36, 34).fill(0x5a4a3e).stroke(pal::OUTLINE, 3);
        s->rect(-40, 12, 8, 10).fill(pal::GOLD);
        s->rect(28, 16, 8, 10).fill(pal::GOLD);
        break;
    case 2: // a wrapped present under snow
        s->rect(-36, -16, 72, 56).fill(0xc0444c).stroke(pal::OUTLINE, 3);
        s->rect(-6, -16, 12, 56).fill(pal::GOLD);
        s->rect(-40, -28, 80, 14).fill(0xd85a60).stroke(pal::OUTLINE, 3);
        s->ellipse(-12, -36, 12, 8).stroke(pal::GOLD, 4);
        s->ellipse(12, -36, 12, 8).stroke(pal::GOLD, 4);
        for (int i = 0; i < 8; ++i)
            s->circle(-44 + i * 13, -60 + (i * 17) % 30, 3).fill(pal::MOON);
        break;
    default: // an old arcade ghost in square pixels
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) {
                // One character is one square of 10 units: 'o' and 'p' make the eyes, a dot is
                // left open and anything else is body. Row 3, column 2 is 'p', a dark square at
                // -20, -14. The squares have no outline, so neighbours join into one figure.
                static const char* ROWS[] = {"..####..", ".######.", "#oo##oo#", "#op##op#",
                                             "########", "########", "########", "##.##.##"};
                char ch = ROWS[y][x];
                if (ch == '.') continue;
                uint32_t col = ch == 'o' ? pal::MOON : ch == 'p' ? pal::NIGHT : pal::GHOST_SHADE;
                s->rect(-40 + x * 10, -44 + y * 10, 10, 10).fill(col);
            }
        break;
    }
    return s;
}

// Indexed by game type minus 1, so Train, type 4, is the last entry. The order must follow the
// game types, not the order of the cards.
const char* const MODE_NAMES[] = {"Murkholm", "Holidays", "Retro", "Train"};

// A mode's card on the select and mode pages; `mode` is the game type.
std::shared_ptr<Sprite> modeCard(int mode) {
    auto c = sprite();
    c->addChild(panel(138, 172, mode == 1 ? 0x4a3c8c : pal::VIOLET, pal::NIGHT));
    auto e = modeEmblem(mode);
    shift(*e, 0, -20);
    c->addChild(e);
    // The mode must be 1 to 4, or the index leaves the array.
    auto name = label(MODE_NAMES[mode - 1], 18, pal::TEXT);
    shift(*name, 0, 50);
    c->addChild(name);
    return c;
}

// A rim of 152 by 186, which is 7 beyond each side of the 138 by 172 card, so it stays visible
// around it.
std::shared_ptr<Shape> cardGlow() {
    auto s = shape();
    s->roundRect(-76, -93, 152, 186, 18).stroke(pal::GHOST_GLOW, 5, 0.85);
    return s;
}

// The swinging sign that carries the game's name; it swings in on every page change.
std::shared_ptr<MovieClip> sign() {
    auto board = sprite();
    auto s = shape();
    s->path().moveTo(-120, -70).lineTo(-100, -30).moveTo(120, -70).lineTo(100, -30).stroke(pal::OUTLINE, 3);
    s->roundRect(-180, -32, 360, 70, 12).fill(0x5a4a3e).stroke(pal::OUTLINE, 3);
    s->roundRect(-172, -24, 344, 54, 8).stroke(0x8a7256, 2);
    board->addChild(s);
    auto word = label("GLOOMWICK", 40, pal::GHOST);
    shift(*word, 0, 4);
    board->addChild(word);
    // The swing dies down over 24 frames: the angles go -14, 6, -2 and 0, each nearer to rest than
    // the one before. Lines and lettering are children of one board, so they turn together.
    auto c = clip(24);
    c->add(board, "board")
        .rotate(-14)
        .tweenTo(8, Ease::QuadOut)
        .rotate(6)
        .tweenTo(16, Ease::QuadInOut)
        .rotate(-2)
        .tweenTo(24, Ease::QuadInOut)
        .rotate(0);
    return c;
}

// The figure grows and fades in until frame 14, then only drifts the last stretch to the origin by
// frame 30. That origin is the resting place which the film gives the whole clip.
std::shared_ptr<MovieClip> swoopingGhost() {
    auto c = clip(30);
    c->add(ghostFigure(), "figure")
        .at(-140, 40)
        .scale(0.5)
        .alpha(0)
        .tweenTo(14, Ease::QuadOut)
        .at(-20, -10)
        .scale(1)
        .alpha(1)
        .tweenTo(30, Ease::QuadInOut)
        .at(0, 0)
        .scale(1)
        .alpha(1);
    return c;
}

} // namespace

// Puts the pages together from back to front. Pieces without frames, such as the town and the
// dialogues, are there on all six pages; the names given to add tell the pieces apart.
std::shared_ptr<MovieClip> titleFilm() {
    auto film = clip(6);
    film->add(nightTown(), "back");
    film->add(sign(), "sign").at(0, -205);
    film->add(swoopingGhost(), "ghost").at(-300, 40);

    // The title page.
    {
        auto maker = sprite();
        auto s = shape();
        s->roundRect(-80, -62, 160, 124, 16).fill(0x2a2456).stroke(pal::OUTLINE, 3);
        maker->addChild(s);
        maker->addChild(label("Gloomwick\nteam", 22, pal::TEXT_DIM));
        film->add(maker, "qorButtonNone").at(-365, -130).rotate(-11).frames(1, 1);
    }
    {
        auto play = clip(2);
        auto disc = shape();
        disc->circle(0, 0, 58)
            .fill(Paint::radial(-16, -16, 0, 0, 58, {{0, 0x6a58c8}, {1, pal::VIOLET}}))
            .stroke(pal::OUTLINE, 3);
        disc->polygon({{-14, -24}, {26, 0}, {-14, 24}}).fill(pal::GHOST).stroke(pal::OUTLINE, 3);
        play->add(disc, "disc");
        auto glow = shape();
        glow->circle(0, 0, 64).stroke(pal::GHOST_GLOW, 5, 0.9);
        // The glowing ring is on frame 2 of the button only, while disc and key have no frame and
        // so show on both.
        play->add(glow, "lit").frame(2);
        play->add(keyGlyph(), "key").at(0, 76).scale(0.55);
        film->add(play, "playBtn").at(0, 0).frames(1, 1);
    }
    film->add(button("Options", 150, 80), "optionsBtn").at(385, -140).rotate(11).frames(1, 1);
    film->add(button("Awards", 170, 80), "achieveBtn").at(375, -45).rotate(11).frames(1, 1);
    film->add(button("Scores", 130, 80), "hiscoresBtn").at(385, 65).rotate(11).frames(1, 1);
    {
        auto logo = shape();
        logo->circle(0, 0, 30).fill(pal::DUSK).stroke(pal::OUTLINE, 3);
        logo->circle(0, 0, 14).fill(pal::GHOST_SHADE);
        film->add(logo, "gamecenter").at(444, 235);
    }

    // The mode cards, from the select page on; a mode's page lights its own card.
    const int CARD_MODES[] = {4, 1, 2, 3};
    // These arrays run in step with CARD_MODES and CARD_X: entry i is the card whose page is frame
    // 3 + i. Reordering one means reordering all four, and the names in the new game dialogue as
    // well.
    const char* const CARD_NAMES[] = {"train", "murkholm", "holidays", "retro"};
    const char* const RANK_NAMES[] = {"rankTrain", "rankMurkholm", "rankHolidays", "rankRetro"};
    const double CARD_X[] = {-147, 2, 147, 297};
    for (int i = 0; i < 4; ++i) {
        // The glow goes in before its card and so lies behind it. Card 1, Murkholm, is lit on
        // frame 4 alone, while the cards themselves stay from frame 2 to 6.
        film->add(cardGlow(), std::string(CARD_NAMES[i]) + "Glow").at(CARD_X[i], 20).frame(3 + i);
        film->add(modeCard(CARD_MODES[i]), CARD_NAMES[i]).at(CARD_X[i], 20).frames(2, 6);
        film->add(rank(20), RANK_NAMES[i]).at(CARD_X[i] + 46, -52).frame(2);
    }
    film->add(button("Back", 140, 64), "backBtn").at(400, -125).rotate(11).frames(2, 6);
    film->add(label("Choose a town", 26, pal::TEXT), "chooseText").at(70, -110).frame(2);

    // The mode pages: best time, achievements, new game and continue.
    film->add(label("Best time", 18, pal::TEXT_DIM), "bestTimeText").at(-330, -110).frames(3, 6);
    addDigits(*film, "mins", 3, -410, -80, 20, 22, 3, 6);
    // The colon and the dot are placed by hand between the digit groups, so moving a group means
    // moving them too.
    film->add(label(":", 22, pal::MOON), "colon1").at(-347, -80).frames(3, 6);
    addDigits(*film, "secs", 2, -333, -80, 20, 22, 3, 6);
    film->add(label(".", 22, pal::MOON), "dot").at(-300, -76).frames(3, 6);
    addDigits(*film, "ms", 3, -286, -80, 20, 22, 3, 6);
    // Achievements 1 to 5 show on all four mode pages, 6 to 10 only on frame 4, Murkholm's. The
    // icons stand 46 apart, from -220 to 194.
    for (int i = 1; i <= 10; ++i)
        film->add(achievementIcon("ach" + std::to_string(i), 17), "ach" + std::to_string(i))
            .at(-220 + (i - 1) * 46, 140)
            .frames(i <= 5 ? 3 : 4, i <= 5 ? 6 : 4);
    // Their areas reach below the design area; the buttons keep to its visible part.
    film->add(button("New game", 200, 76, true, 24), "newGameBtn").at(-112, 218).frames(3, 6);
    film->add(button("Continue", 200, 76, true, 24), "continueBtn").at(102, 218).frames(3, 6);
    // Shown on the page of a mode that this build cannot play yet.
    film->add(label("Not playable yet", 26, pal::GOLD), "notPlayable").at(70, -110).frames(3, 6);

    // The dialogues and the dimming behind them, on every page.
    auto blackout = shape();
    blackout->rect(-760, -420, 1520, 840).fill(pal::NIGHT, 0.72);
    // Added after the pages and before the dialogues, so it dims the former and leaves the latter
    // bright.
    film->add(blackout, "blackout");
    film->add(dialogue("Continue your saved game?"), "continueDialogue");
    {
        auto d = dialogue("Start a new game of");
        auto where = clip(4);
        // Turns the card order into the index of MODE_NAMES: frame 1 gives (1 + 2) % 4 = 3, Train,
        // and frame 2 gives 0, Murkholm.
        for (int f = 1; f <= 4; ++f)
            where
                ->add(label(std::string(MODE_NAMES[(f + 2) % 4]) + "?", 26, pal::GOLD),
                      "name" + std::to_string(f))
                .frame(f);
        d->add(where, "location").at(0, -14);
        film->add(d, "newDialogue");
    }
    {
        auto d = clip(2);
        d->add(panel(520, 220, pal::DUSK, pal::NIGHT), "panel").at(0, -10);
        // Both messages share one spot, and the clip's frame decides which of them is seen.
        d->add(label("Signing in...", 26, pal::TEXT), "signing").at(0, -40).frame(1);
        d->add(label("Signing in failed", 26, pal::EMBER), "failed").at(0, -40).frame(2);
        // The centre is worked out from the button's corner at -231, 27 plus about half its size
        // of 103 by 41. The slot on the next line uses the same centre.
        d->add(button("Back", 103, 41, true, 16), "backBtn").at(-231 + 52, 27 + 20);
        d->add(infoBackSlot(), "infoBack").at(-231 + 52, 27 + 20);
        film->add(d, "loggingIn");
    }
    return film;
}

} // namespace gw::content
