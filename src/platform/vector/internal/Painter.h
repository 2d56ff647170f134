#pragma once

#include "platform/vector/DisplayObject.h"
#include "platform/vector/Path.h"
#include "platform/vector/StaticText.h"
#include "platform/vector/Surface.h"

#include <cairo.h>

#include <string>
#include <vector>

namespace gw::vector {

// The cairo side of the display list: drawing objects, and the measuring that their bounds need.
class Painter {
public:
    static cairo_surface_t* cairoSurface(const Surface& s);

    // Draws the object's content and own filters through `m` onto `target`, `ct` applied to it as one group.
    static void draw(cairo_surface_t* target, const DisplayObject& o, const Matrix& m,
                     const ColorTransform& ct);

    // A context on a 1×1 surface for measuring, one per thread.
    static cairo_t* scratch();
    // cairo refuses a matrix that flattens space; such a drawing covers nothing.
    static bool drawable(const Matrix& m);
    static void setMatrix(cairo_t* cr, const Matrix& m);
    static void addPath(cairo_t* cr, const Path& p);
    static void setSource(cairo_t* cr, const Paint& p);
    static void setStrokeStyle(cairo_t* cr, const Stroke& s);

    struct TextLine {
        std::string text;
        double x = 0;
        double baseline = 0;
    };
    // Selects the text's face and size on `cr` and places its lines; false when the face is missing.
    static bool layoutText(cairo_t* cr, const StaticText& t, std::vector<TextLine>& lines);
};

struct Surface::Impl {
    cairo_surface_t* surface = nullptr;
    ~Impl() {
        if (surface) cairo_surface_destroy(surface);
    }
};

} // namespace gw::vector
