/*
 * Measures and copies a list of vector paths. The bounds come from cairo's own fill and stroke
 * extents on a scratch context, joined over all paths that have something to paint.
 */
#include "platform/vector/Shape.h"

#include "platform/vector/internal/Painter.h"

namespace gw::vector {

Rect Shape::bounds() const {
    cairo_t* cr = Painter::scratch();
    Rect r;
    for (const Path& p : _paths) {
        if (p.commands().empty()) continue;
        Painter::addPath(cr, p);
        double x1, y1, x2, y2;
        if (!p.fillPaint().isNone()) {
            cairo_fill_extents(cr, &x1, &y1, &x2, &y2);
            r = r.united({x1, y1, x2 - x1, y2 - y1});
        }
        if (p.hasStroke()) {
            // Stroke extents depend on the context's current line settings, so the style has to be
            // set first.
            Painter::setStrokeStyle(cr, p.strokeStyle());
            cairo_stroke_extents(cr, &x1, &y1, &x2, &y2);
            r = r.united({x1, y1, x2 - x1, y2 - y1});
        }
        // Measuring leaves the path in the context. Without this, the next path would be added to
        // it and measured together with it.
        cairo_new_path(cr);
    }
    return r;
}

std::shared_ptr<DisplayObject> Shape::clone() const {
    auto s = std::make_shared<Shape>();
    copyPropertiesTo(*s);
    s->_paths = _paths;
    return s;
}

} // namespace gw::vector
