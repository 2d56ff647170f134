#pragma once

#include <vector>

namespace gw::content {

// Places rectangles on as few bins of at most maxWidth × maxHeight as it can (MaxRects, best short side fit).
// Every position is a multiple of `align` and every rectangle keeps `gap` free pixels to its right and below,
// so that halved and quartered textures keep the pictures apart.
class MaxRectsPacker {
public:
    struct Size {
        int width = 0;
        int height = 0;
    };
    struct Placement {
        int bin = -1; // -1: larger than a bin
        int x = 0;
        int y = 0;
    };
    struct Bin {
        int width = 0; // the used area, rounded up to a multiple of `align`
        int height = 0;
    };

    MaxRectsPacker(int maxWidth, int maxHeight, int gap = 4, int align = 4);

    // One placement per size, in the order given. The result does not depend on the order of equal sizes.
    std::vector<Placement> pack(const std::vector<Size>& sizes);
    const std::vector<Bin>& bins() const { return _bins; }

private:
    struct Rect {
        int x, y, w, h;
        bool contains(const Rect& o) const {
            return o.x >= x && o.y >= y && o.x + o.w <= x + w && o.y + o.h <= y + h;
        }
    };
    struct Free {
        std::vector<Rect> rects;
    };
    bool place(Free& bin, int w, int h, Rect& out) const;
    static void split(Free& bin, const Rect& used);
    static void prune(Free& bin);

    int _maxWidth, _maxHeight, _gap, _align;
    std::vector<Bin> _bins;
};

} // namespace gw::content
