/*
 * Draws the plain ghost that the credits film and the results' face clip share, as a one-frame
 * clip of three shapes: body, arm and face. They are separate children so that the glow can be put
 * on the body alone and the features stay crisp.
 */
#include "content/art/Art.h"

#include "content/art/Palette.h"
#include "platform/vector/Builders.h"

namespace gw::content {

using namespace vector;
namespace pal = palette;

std::shared_ptr<MovieClip> ghostFigure() {
    auto body = shape();
    // Head and shoulders, then a tail that sweeps back to the left in three scallops.
    body->path()
        .moveTo(-30, 4)
        .cubicTo(-32, -24, -14, -38, 4, -38)
        .cubicTo(24, -38, 36, -22, 34, 0)
        .cubicTo(33, 18, 26, 30, 14, 38)
        .quadTo(8, 46, -2, 40)
        .quadTo(-8, 48, -18, 42)
        .quadTo(-28, 50, -38, 40)
        .quadTo(-30, 30, -30, 4)
        .close()
        .fill(Paint::radial(0, -14, 0, -6, 56, {{0, pal::GHOST}, {0.7, pal::GHOST}, {1, pal::GHOST_SHADE}}))
        .stroke(pal::OUTLINE, 3);
    // A sheen along the crown.
    body->path().moveTo(-18, -20).quadTo(-10, -32, 6, -32).stroke(Paint::solid(0xffffff, 0.8), 3);
    // Each eye's glint is drawn after the eye and a little above its middle; in the other order
    // the dark ellipse would hide it.
    auto face = shape();
    face->ellipse(4, -10, 5, 7).fill(pal::NIGHT);
    face->ellipse(20, -10, 4.5, 6.5).fill(pal::NIGHT);
    face->circle(5.5, -12.5, 1.6).fill(0xffffff);
    face->circle(21, -12.5, 1.4).fill(0xffffff);
    face->ellipse(13, 6, 5, 6).fill(pal::VIOLET).stroke(pal::NIGHT, 2);
    auto arm = shape();
    arm->path().moveTo(-8, 14).quadTo(-20, 18, -26, 10).stroke(pal::OUTLINE, 2.5);

    // The face is added last because the body's fill would otherwise cover it.
    auto g = clip(1);
    g->add(body, "body").glow(pal::GHOST_GLOW, 10, 0.9, 0.7);
    g->add(arm, "arm");
    g->add(face, "face");
    return g;
}

} // namespace gw::content
