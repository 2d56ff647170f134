#pragma once

#include "platform/vector/MovieClip.h"

#include <memory>

namespace gw::content {

// The glyphs of the keys and buttons that trigger a control, one per frame: 1 to 26 the letter keys, 27 to 30
// the arrows up, down, left, right, 31 to 34 plain pad buttons A, B, X, Y, 35 to 38 the Xbox ones, 39 to 42
// the PlayStation cross, circle, square and triangle, 43 touch, 44 to 48 the remote's rewind, play/pause,
// fast forward, back and OK. About 44 units across, centred on the origin. Clips place it as their "key"
// children.
std::shared_ptr<vector::MovieClip> keyIconClip();

constexpr int KEY_ICON_FRAMES = 48;

// The four arrow keys in a cross, on each of KEY_ICON_FRAMES frames: a slot that control icons may step
// through and that always shows the keys that fly the ghost.
std::shared_ptr<vector::MovieClip> arrowKeysClip();

} // namespace gw::content
