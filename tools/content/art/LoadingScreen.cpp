#include "content/art/Art.h"

#include "content/art/Palette.h"
#include "platform/vector/Builders.h"

namespace gw::content {

using namespace vector;
namespace pal = palette;

std::shared_ptr<MovieClip> loadingScreenClip() {
    auto c = clip(LOADING_FRAMES);

    auto halo = shape();
    halo->circle(0, 0, 120).fill(Paint::radial(
        0, 0, 120, {{0, pal::MOON_GLOW, 0.45}, {0.55, pal::LAVENDER, 0.18}, {1, pal::VIOLET, 0}}));
    c->add(halo, "halo").at(0, -46);

    // A round window on the night sky with a crescent moon, for the ghost to float in front of.
    auto sky = shape();
    sky->circle(0, 0, 66)
        .fill(Paint::radial(10, -16, 0, 0, 70, {{0, pal::VIOLET}, {0.6, pal::DUSK}, {1, pal::NIGHT}}))
        .stroke(pal::OUTLINE, 3);
    sky->circle(0, 0, 60).stroke(pal::LAVENDER, 1.5, 0.6);
    sky->path().circle(30, -28, 17).circle(38, -34, 15).evenOdd().fill(pal::MOON).stroke(pal::OUTLINE, 2);
    for (Point p :
         std::initializer_list<Point>{{-40, -22}, {-22, -44}, {44, 6}, {-46, 18}, {12, -50}, {36, 34}}) {
        double r = (static_cast<int>(p.x * 7 + p.y) & 1) ? 2.2 : 3.2;
        sky->polygon({{p.x, p.y - r * 2},
                      {p.x + r * 0.6, p.y - r * 0.6},
                      {p.x + r * 2, p.y},
                      {p.x + r * 0.6, p.y + r * 0.6},
                      {p.x, p.y + r * 2},
                      {p.x - r * 0.6, p.y + r * 0.6},
                      {p.x - r * 2, p.y},
                      {p.x - r * 0.6, p.y - r * 0.6}})
            .fill(pal::MOON, 0.9);
    }
    c->add(sky, "sky").at(0, -46);

    // The ghost drifts down and up again once per loop, leaning into the motion.
    c->add(ghostFigure(), "ghost")
        .at(-4, -58)
        .rotate(-4)
        .tweenTo(LOADING_FRAMES / 2, Ease::QuadInOut)
        .at(4, -38)
        .rotate(4)
        .tweenTo(LOADING_FRAMES, Ease::QuadInOut)
        .at(-4, -58)
        .rotate(-4);

    auto word = text("Loading", 30, Font::SansBold);
    word->fill(pal::TEXT).outline(pal::OUTLINE, 3);
    Rect wb = word->bounds();
    double wordX = -(wb.x + wb.width / 2) - 14;
    c->add(word, "text").at(wordX, 42);

    // Three dots hop one after another after the word.
    auto dot = shape();
    dot->circle(0, 0, 4.5).fill(pal::GHOST).stroke(pal::OUTLINE, 2.5);
    double dotY = 42 + wb.y + wb.height - 6;
    for (int i = 0; i < 3; ++i) {
        double x = wordX + wb.x + wb.width + 10 + i * 13;
        int start = 4 + i * 8;
        c->add(dot, "dot" + std::to_string(i))
            .at(x, dotY)
            .keyAt(start)
            .tweenTo(start + 6, Ease::QuadOut)
            .at(x, dotY - 10)
            .tweenTo(start + 12, Ease::QuadIn)
            .at(x, dotY);
        // The one drawing is shared; each further dot is its own copy of it.
        dot = std::static_pointer_cast<Shape>(dot->clone());
    }
    return c;
}

} // namespace gw::content
