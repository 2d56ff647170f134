#pragma once

namespace gw {

// How an object's premultiplied colour meets what lies under it. Auto takes the parent's mode.
enum class BlendMode { Auto, Normal, None, Add, Multiply, Screen, Erase };

} // namespace gw
