#pragma once

// Short makers for writing clips in code:
//   auto icon = clip(2);
//   icon->add(shape()).name("bg");
//   auto face = shape();
//   face->circle(0, 0, 30).fill(Paint::radial(0, 0, 30, {{0, 0xe8ffff}, {1, 0x7fd8e8}})).stroke(0x0d1430, 3);
//   icon->add(face, "face").at(40, 40).glow(0x9ff4ff, 12);
//   icon->addLabel(2, "lit");

#include "platform/vector/Bitmap.h"
#include "platform/vector/MovieClip.h"
#include "platform/vector/Shape.h"
#include "platform/vector/Sprite.h"
#include "platform/vector/StaticText.h"
#include "platform/vector/Surface.h"

namespace gw::vector {

inline std::shared_ptr<Shape> shape() {
    return std::make_shared<Shape>();
}
inline std::shared_ptr<MovieClip> clip(int frames = 1) {
    return std::make_shared<MovieClip>(frames);
}
inline std::shared_ptr<Sprite> sprite() {
    return std::make_shared<Sprite>();
}
inline std::shared_ptr<StaticText> text(std::string s, double size = 24, Font font = Font::Sans) {
    return std::make_shared<StaticText>(std::move(s), size, font);
}
inline std::shared_ptr<Bitmap> bitmap(Surface pixels) {
    return std::make_shared<Bitmap>(std::make_shared<const Surface>(std::move(pixels)));
}

} // namespace gw::vector
