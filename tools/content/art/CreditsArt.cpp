#include "content/art/ShellArt.h"

#include "content/art/Art.h"
#include "content/art/Palette.h"
#include "platform/vector/Builders.h"

namespace gw::content {

using namespace vector;
namespace pal = palette;
using namespace shell;

namespace {

struct Card {
    const char* heading;
    const char* body;
    int first, last;
};

// The people who made this game are its own team; the cards say so and name no one else.
const Card CARDS[] = {
    {"The Gloomwick team", "presents", 20, 110},
    {"A ghostly tale", "of the town of Murkholm", 120, 210},
    {"Game design", "the Gloomwick team", 220, 300},
    {"Programming", "the Gloomwick developers", 310, 390},
    {"Art, music and sounds", "drawn and composed in code\nby the Gloomwick team", 400, 470},
};

// A card fades in over ten frames, holds, and fades out over ten.
void addCard(MovieClip& film, const Card& card, int index) {
    auto c = sprite();
    auto head = label(card.heading, 40, pal::GHOST);
    shift(*head, 0, -30);
    c->addChild(head);
    auto body = label(card.body, 24, pal::TEXT, false);
    shift(*body, 0, 34);
    c->addChild(body);
    film.add(c, "card" + std::to_string(index))
        .frames(card.first, card.last)
        .at(0, -60)
        .alpha(0)
        .tweenTo(card.first + 10)
        .alpha(1)
        .keyAt(card.last - 10)
        .tweenTo(card.last)
        .alpha(0);
}

} // namespace

std::shared_ptr<MovieClip> creditsFilm() {
    auto film = clip(CREDITS_FRAMES);
    // The ghost drifts across the town while the cards play.
    film->add(ghostFigure(), "ghost")
        .at(-560, 120)
        .scale(0.9)
        .tweenTo(260, Ease::QuadInOut)
        .at(-60, 40)
        .scale(1.1)
        .tweenTo(CREDITS_END, Ease::QuadInOut)
        .at(560, 110)
        .scale(0.9);
    for (int i = 0; i < 5; ++i)
        addCard(*film, CARDS[i], i + 1);
    auto title = label("GLOOMWICK", 72, pal::GHOST);
    film->add(title, "title").frames(480, CREDITS_END).at(0, -40).alpha(0).tweenTo(500).alpha(1);
    auto dark = shape();
    dark->rect(-760, -420, 1520, 840).fill(pal::OUTLINE);
    film->add(dark, "end").frames(CREDITS_END + 1, CREDITS_FRAMES);

    // The skip button follows the bottom edge of the screen; its word is the film's "skip" child.
    auto btn = clip(1);
    auto back = shape();
    back->roundRect(-60, -20, 120, 40, 10).fill(pal::DUSK, 0.8).stroke(pal::OUTLINE, 2.5);
    btn->add(back, "back");
    btn->add(keyGlyph(), "key").at(-34, 0).scale(0.5);
    film->add(btn, "skipBtn").at(560, 320).frames(1, CREDITS_END);
    auto skip = clip(2);
    skip->add(label("Skip", 18, pal::TEXT), "word").frame(1);
    skip->add(label("...", 18, pal::TEXT_DIM), "wait").frame(2);
    film->add(skip, "skip").at(574, 320).frames(1, CREDITS_END);
    return film;
}

} // namespace gw::content
