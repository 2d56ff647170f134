#pragma once

#include "platform/vector/DisplayObject.h"

#include <memory>

namespace gw::vector {

class Surface;

// A raster picture drawn with its top-left corner at the origin, one unit per pixel, smoothed when scaled.
class Bitmap : public DisplayObject {
public:
    explicit Bitmap(std::shared_ptr<const Surface> pixels);

    const Surface* pixels() const { return _pixels.get(); }
    Rect bounds() const override;
    std::shared_ptr<DisplayObject> clone() const override;

private:
    std::shared_ptr<const Surface> _pixels;
};

} // namespace gw::vector
