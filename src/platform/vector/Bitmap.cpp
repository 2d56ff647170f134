/*
 * Wraps a shared surface as a display object whose bounds are the surface's size in pixels, or
 * empty without one.
 */
#include "platform/vector/Bitmap.h"

#include "platform/vector/Surface.h"

namespace gw::vector {

Bitmap::Bitmap(std::shared_ptr<const Surface> pixels)
    : DisplayObject(ObjectKind::Bitmap), _pixels(std::move(pixels)) {}

Rect Bitmap::bounds() const {
    if (!_pixels) return {};
    return {0, 0, double(_pixels->width()), double(_pixels->height())};
}

// The copy shares the same constant pixels; only the display properties are duplicated.
std::shared_ptr<DisplayObject> Bitmap::clone() const {
    auto b = std::make_shared<Bitmap>(_pixels);
    copyPropertiesTo(*b);
    return b;
}

} // namespace gw::vector
