/*
 * Renders a tree of display objects with cairo, and supplies the path, paint and text set-up this
 * needs. Painter::draw opens a context on the target and hands the root to drawObject, which
 * either draws straight on or builds a separate group surface for filters and colour. drawContent
 * picks the routine for the object's kind and, for containers, recurses into the children, going
 * back through drawObject for a child that needs a group. Matrices are multiplied on the way down,
 * so each leaf receives its full mapping to the canvas it is drawn on.
 */
#include "platform/vector/internal/Painter.h"

#include "platform/runtime/Log.h"
#include "platform/vector/Bitmap.h"
#include "platform/vector/Container.h"
#include "platform/vector/Shape.h"
#include "platform/vector/internal/Fonts.h"
#include "platform/vector/internal/PixelOps.h"

#include <algorithm>
#include <cmath>

namespace gw::vector {

namespace {

// The size is that of the surface behind `cr`, in pixels; drawObject uses it to limit group
// surfaces. Whoever creates `cr` also destroys it.
struct Canvas {
    cairo_t* cr;
    int width;
    int height;
};

void drawObject(Canvas& cv, const DisplayObject& o, const Matrix& m, const ColorTransform& ct,
                const std::vector<Filter>& filters);

// Paths are painted in order, later ones on top, and within a path the stroke goes over the fill.
void drawShape(Canvas& cv, const Shape& s, const Matrix& m) {
    cairo_t* cr = cv.cr;
    for (const Path& p : s.paths()) {
        if (p.commands().empty()) continue;
        cairo_save(cr);
        // Set before the path and the paint: coordinates, line width and gradient positions are
        // all taken through this matrix.
        Painter::setMatrix(cr, m);
        Painter::addPath(cr, p);
        if (!p.fillPaint().isNone()) {
            cairo_set_fill_rule(cr, p.isEvenOdd() ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
            Painter::setSource(cr, p.fillPaint());
            cairo_fill_preserve(cr);
        }
        if (p.hasStroke()) {
            Painter::setStrokeStyle(cr, p.strokeStyle());
            Painter::setSource(cr, p.strokeStyle().paint);
            cairo_stroke_preserve(cr);
        }
        // The current path is not part of what cairo_save and cairo_restore keep, so it has to be
        // cleared by hand.
        cairo_new_path(cr);
        cairo_restore(cr);
    }
}

void drawText(Canvas& cv, const StaticText& t, const Matrix& m) {
    cairo_t* cr = cv.cr;
    cairo_save(cr);
    Painter::setMatrix(cr, m);
    std::vector<Painter::TextLine> lines;
    if (Painter::layoutText(cr, t, lines)) {
        cairo_new_path(cr);
        for (auto& l : lines) {
            cairo_move_to(cr, l.x, l.baseline);
            cairo_text_path(cr, l.text.c_str());
        }
        // The outline is stroked before the fill, so the fill covers the half of the stroke that
        // falls inside the letters.
        if (t.outlineStyle().width > 0 && !t.outlineStyle().paint.isNone()) {
            Painter::setStrokeStyle(cr, t.outlineStyle());
            Painter::setSource(cr, t.outlineStyle().paint);
            cairo_stroke_preserve(cr);
        }
        if (!t.fillPaint().isNone()) {
            Painter::setSource(cr, t.fillPaint());
            cairo_fill_preserve(cr);
        }
        cairo_new_path(cr);
    }
    cairo_restore(cr);
}

void drawBitmap(Canvas& cv, const Bitmap& b, const Matrix& m) {
    if (!b.pixels()) return;
    cairo_t* cr = cv.cr;
    cairo_save(cr);
    Painter::setMatrix(cr, m);
    cairo_set_source_surface(cr, Painter::cairoSurface(*b.pixels()), 0, 0);
    // The filter belongs to the source pattern, so it is set after the surface has become the
    // source.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_rectangle(cr, 0, 0, b.pixels()->width(), b.pixels()->height());
    cairo_fill(cr);
    cairo_restore(cr);
}

void drawContent(Canvas& cv, const DisplayObject& o, const Matrix& m) {
    // An unusable matrix would put the cairo context into an error state that lasts, and
    // everything drawn after it would be lost too.
    if (!Painter::drawable(m)) return;
    switch (o.kind()) {
    case ObjectKind::Shape:
        drawShape(cv, static_cast<const Shape&>(o), m);
        break;
    case ObjectKind::StaticText:
        drawText(cv, static_cast<const StaticText&>(o), m);
        break;
    case ObjectKind::Bitmap:
        drawBitmap(cv, static_cast<const Bitmap&>(o), m);
        break;
    case ObjectKind::MovieClip:
    case ObjectKind::Sprite:
        for (auto& c : static_cast<const Container&>(o).children()) {
            // The child's own matrix applies first, then the parent's.
            Matrix cm = c->matrix().then(m);
            // A child with nothing to apply as a group is drawn directly, which saves a scratch
            // surface.
            if (c->colorTransform().isIdentity() && c->filters().empty())
                drawContent(cv, *c, cm);
            else
                drawObject(cv, *c, cm, c->colorTransform(), c->filters());
        }
        break;
    }
}

// How far, in device pixels, the filters can spread the drawing on each axis.
void filterSpread(const std::vector<Filter>& filters, const Matrix& m, int& sx, int& sy) {
    // Spreads add up because each filter works on the result of the one before. A blur of 12
    // device pixels has radius 2, and its three passes reach 3 × 2 = 6 pixels each way.
    sx = sy = 0;
    for (auto& f : filters) {
        sx += 3 * boxRadius(f.blurX * m.scaleX());
        sy += 3 * boxRadius(f.blurY * m.scaleY());
    }
}

Rect intersect(const Rect& a, const Rect& b) {
    double l = std::max(a.x, b.x), t = std::max(a.y, b.y);
    double r = std::min(a.right(), b.right()), btm = std::min(a.bottom(), b.bottom());
    // Rectangles that do not meet give a zero size, not a negative one.
    return {l, t, std::max(0.0, r - l), std::max(0.0, btm - t)};
}

// The object is drawn alone into a scratch surface covering its part of the canvas, filtered and coloured
// there, and then composited: so overlaps inside it never show through its alpha.
void drawObject(Canvas& cv, const DisplayObject& o, const Matrix& m, const ColorTransform& ct,
                const std::vector<Filter>& filters) {
    if (!Painter::drawable(m)) return;
    // With neither a positive multiplier nor a positive offset, every resulting alpha is 0, so
    // there is nothing to draw.
    if (ct.alphaMultiplier <= 0 && ct.alphaOffset <= 0) return;
    if (ct.isIdentity() && filters.empty()) return drawContent(cv, o, m);
    Rect b = o.bounds();
    if (b.isEmpty()) return;
    int sx, sy;
    filterSpread(filters, m, sx, sy);
    // The canvas is grown as well, because content just outside its edge can still be blurred into
    // view. Clipping to it keeps the scratch surface small when the object is far larger than the
    // canvas.
    Rect area = intersect(m.apply(b).grown(sx + 1, sy + 1),
                          Rect{0, 0, double(cv.width), double(cv.height)}.grown(sx, sy));
    if (area.isEmpty()) return;
    // Rounds outwards to whole pixels: an area from 2.3 to 7.6 gives ix = 2 and iw = 8 - 2 = 6.
    int ix = int(std::floor(area.x)), iy = int(std::floor(area.y));
    int iw = int(std::ceil(area.right())) - ix, ih = int(std::ceil(area.bottom())) - iy;
    cairo_surface_t* tmp = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, iw, ih);
    if (cairo_surface_status(tmp) != CAIRO_STATUS_SUCCESS) {
        logLine("[Surface.draw] no room for a " + std::to_string(iw) + "x" + std::to_string(ih) + " group");
        cairo_surface_destroy(tmp);
        return;
    }
    Canvas inner{cairo_create(tmp), iw, ih};
    // The added shift comes last and is in device pixels, so the point (ix, iy) of the outer
    // canvas lands on (0, 0) of the scratch surface.
    drawContent(inner, o, m.then(Matrix::translation(-ix, -iy)));
    cairo_destroy(inner.cr);
    // cairo must finish its pending drawing before the pixels are touched directly, and must be
    // told with cairo_surface_mark_dirty before it reads them again.
    cairo_surface_flush(tmp);
    PixelView px{reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(tmp)), iw, ih,
                 cairo_image_surface_get_stride(tmp) / 4};
    // Filters run in list order, each on the output of the last. The colour transform follows
    // them, so it also affects a glow.
    for (auto& f : filters) {
        int rx = boxRadius(f.blurX * m.scaleX()), ry = boxRadius(f.blurY * m.scaleY());
        if (f.kind == Filter::Kind::Blur)
            blurPixels(px, rx, ry);
        else
            glowPixels(px, rx, ry, f.color, f.alpha, f.strength);
    }
    // A transform that only scales alpha needs no pass over the pixels; the scaling is done while
    // compositing.
    bool onlyAlpha = ct.onlyAlpha();
    if (!onlyAlpha) transformPixels(px, ct);
    cairo_surface_mark_dirty(tmp);

    cairo_save(cv.cr);
    // The scratch pixels are already in device space, so `m` must not be applied a second time.
    cairo_identity_matrix(cv.cr);
    cairo_set_source_surface(cv.cr, tmp, ix, iy);
    if (onlyAlpha)
        cairo_paint_with_alpha(cv.cr, std::min(1.0, ct.alphaMultiplier));
    else
        cairo_paint(cv.cr);
    cairo_restore(cv.cr);
    cairo_surface_destroy(tmp);
}

// `surface` has to be declared before `cr`, since members are initialised in that order and `cr`
// is created on it.
struct Scratch {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
    cairo_t* cr = cairo_create(surface);
    ~Scratch() {
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
    }
};

} // namespace

void Painter::draw(cairo_surface_t* target, const DisplayObject& o, const Matrix& m,
                   const ColorTransform& ct) {
    Canvas cv{cairo_create(target), cairo_image_surface_get_width(target),
              cairo_image_surface_get_height(target)};
    // The object's filters are passed on, while its own matrix and colour transform are left to
    // the caller.
    drawObject(cv, o, m, ct, o.filters());
    cairo_destroy(cv.cr);
    cairo_surface_flush(target);
}

cairo_t* Painter::scratch() {
    // Each call on a thread returns the same context with path and matrix reset, so a path built
    // by an earlier caller is gone. Other state, such as font or line width, carries over and must
    // be set before use.
    thread_local Scratch s;
    cairo_new_path(s.cr);
    cairo_identity_matrix(s.cr);
    return s.cr;
}

bool Painter::drawable(const Matrix& m) {
    // The determinant is 0 when an axis collapses: a = 0 and b = 0 give 0 × d - 0 × c = 0. A NaN
    // among the four factors makes it NaN, which isfinite rejects.
    double det = m.a * m.d - m.b * m.c;
    return std::isfinite(det) && det != 0 && std::isfinite(m.tx) && std::isfinite(m.ty);
}

// Replaces the context's matrix and does not multiply into it, so `m` must be the complete
// mapping.
void Painter::setMatrix(cairo_t* cr, const Matrix& m) {
    cairo_matrix_t cm;
    cairo_matrix_init(&cm, m.a, m.b, m.c, m.d, m.tx, m.ty);
    cairo_set_matrix(cr, &cm);
}

// Starts by dropping any path already on the context. Coordinates go through the matrix current at
// this moment, so setMatrix comes first.
void Painter::addPath(cairo_t* cr, const Path& p) {
    using Op = Path::Command::Op;
    cairo_new_path(cr);
    for (auto& c : p.commands()) {
        switch (c.op) {
        case Op::Move:
            cairo_move_to(cr, c.p[0].x, c.p[0].y);
            break;
        case Op::Line:
            cairo_line_to(cr, c.p[0].x, c.p[0].y);
            break;
        case Op::Quad: {
            double x0 = 0, y0 = 0;
            // cairo has only cubic curves, so the quadratic is raised to one, with each control
            // point two thirds of the way from an end to `k`. From (0,0) with k = (3,3) and e =
            // (6,0), they are (2,2) and (4,2).
            cairo_get_current_point(cr, &x0, &y0);
            const Point &k = c.p[0], &e = c.p[1];
            cairo_curve_to(cr, x0 + 2.0 / 3 * (k.x - x0), y0 + 2.0 / 3 * (k.y - y0),
                           e.x + 2.0 / 3 * (k.x - e.x), e.y + 2.0 / 3 * (k.y - e.y), e.x, e.y);
            break;
        }
        case Op::Cubic:
            cairo_curve_to(cr, c.p[0].x, c.p[0].y, c.p[1].x, c.p[1].y, c.p[2].x, c.p[2].y);
            break;
        case Op::Close:
            cairo_close_path(cr);
            break;
        }
    }
}

// Gradient positions are fixed to the matrix in force when the source is set, so call this after
// setMatrix. A paint of kind None becomes a fully transparent source.
void Painter::setSource(cairo_t* cr, const Paint& p) {
    auto rgb = [](uint32_t v, int shift) { return ((v >> shift) & 0xff) / 255.0; };
    if (p.kind == Paint::Kind::Solid || p.kind == Paint::Kind::None) {
        cairo_set_source_rgba(cr, rgb(p.rgb, 16), rgb(p.rgb, 8), rgb(p.rgb, 0),
                              p.kind == Paint::Kind::None ? 0 : p.alpha);
        return;
    }
    cairo_pattern_t* pat = p.kind == Paint::Kind::Linear
                               ? cairo_pattern_create_linear(p.x0, p.y0, p.x1, p.y1)
                               : cairo_pattern_create_radial(p.x0, p.y0, 0, p.x1, p.y1, p.radius);
    // Stop alpha and paint alpha multiply: 0.5 and 0.5 give 0.25.
    for (auto& s : p.stops)
        cairo_pattern_add_color_stop_rgba(pat, std::clamp(s.offset, 0.0, 1.0), rgb(s.rgb, 16), rgb(s.rgb, 8),
                                          rgb(s.rgb, 0), s.alpha * p.alpha);
    cairo_pattern_set_extend(pat, CAIRO_EXTEND_PAD);
    cairo_set_source(cr, pat);
    // The context holds its own reference to the pattern, so this releases just the local one.
    cairo_pattern_destroy(pat);
}

void Painter::setStrokeStyle(cairo_t* cr, const Stroke& s) {
    cairo_set_line_width(cr, s.width);
    switch (s.cap) {
    case LineCap::Butt:
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
        break;
    case LineCap::Round:
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        break;
    case LineCap::Square:
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_SQUARE);
        break;
    }
    switch (s.join) {
    case LineJoin::Miter:
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
        break;
    case LineJoin::Round:
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        break;
    case LineJoin::Bevel:
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_BEVEL);
        break;
    }
}

// Also false for a size of 0 or less, and then `lines` is left as it was. On success the font
// stays selected on `cr`, which drawText relies on when it turns the lines into outlines.
bool Painter::layoutText(cairo_t* cr, const StaticText& t, std::vector<TextLine>& lines) {
    cairo_font_face_t* face = fontFace(t.fontFace());
    if (!face || t.fontSize() <= 0) return false;
    cairo_set_font_face(cr, face);
    cairo_set_font_size(cr, t.fontSize());
    // Unhinted outlines scale exactly, so a drawing at any scale matches the one at scale 1.
    cairo_font_options_t* fo = cairo_font_options_create();
    cairo_font_options_set_hint_style(fo, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(fo, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(fo, CAIRO_ANTIALIAS_GRAY);
    cairo_set_font_options(cr, fo);
    cairo_font_options_destroy(fo);
    cairo_font_extents_t fe;
    cairo_font_extents(cr, &fe);
    lines.clear();
    size_t start = 0;
    int i = 0;
    const std::string& s = t.text();
    // The test is <= so that an empty text still gives one line and a trailing newline gives an
    // empty last one. After the final line, start is s.size() + 1, which ends the loop.
    while (start <= s.size()) {
        size_t end = s.find('\n', start);
        if (end == std::string::npos) end = s.size();
        TextLine l;
        l.text = s.substr(start, end - start);
        cairo_text_extents_t te;
        cairo_text_extents(cr, l.text.c_str(), &te);
        // x = 0 is the anchor of the alignment: an advance of 30 starts at 0, -15 or -30 for left,
        // centre and right.
        l.x = t.alignment() == TextAlign::Left     ? 0
              : t.alignment() == TextAlign::Centre ? -te.x_advance / 2
                                                   : -te.x_advance;
        // y = 0 is the top of the first line. With ascent 10, height 12 and leading 1.5, the third
        // line sits at 10 + 2 × 12 × 1.5 = 46.
        l.baseline = fe.ascent + i * fe.height * t.leadingFactor();
        lines.push_back(std::move(l));
        ++i;
        start = end + 1;
    }
    return true;
}

// The pointer is borrowed: the Surface's Impl destroys it, so callers must neither destroy it nor
// keep it longer than the Surface.
cairo_surface_t* Painter::cairoSurface(const Surface& s) {
    return s._impl->surface;
}

} // namespace gw::vector
