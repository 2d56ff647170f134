/*
 * Stores a text and its style, and measures it on demand. The setters only record values and
 * return the object for chaining; layout is done anew in each bounds() call, so there is no cached
 * size to refresh.
 */
#include "platform/vector/StaticText.h"

#include "platform/vector/internal/Painter.h"

namespace gw::vector {

StaticText::StaticText(std::string text, double size, Font font)
    : DisplayObject(ObjectKind::StaticText), _text(std::move(text)), _size(size), _font(font) {}

StaticText& StaticText::setText(std::string text) {
    _text = std::move(text);
    return *this;
}

StaticText& StaticText::font(Font f) {
    _font = f;
    return *this;
}

StaticText& StaticText::size(double s) {
    _size = s;
    return *this;
}

StaticText& StaticText::fill(const Paint& p) {
    _fill = p;
    return *this;
}

StaticText& StaticText::outline(uint32_t rgb, double width, double alpha) {
    _outline = {Paint::solid(rgb, alpha), width, LineCap::Round, LineJoin::Round};
    return *this;
}

StaticText& StaticText::align(TextAlign a) {
    _align = a;
    return *this;
}

StaticText& StaticText::leading(double factor) {
    _leading = factor;
    return *this;
}

Rect StaticText::bounds() const {
    if (_text.empty()) return {};
    cairo_t* cr = Painter::scratch();
    std::vector<Painter::TextLine> lines;
    if (!Painter::layoutText(cr, *this, lines)) return {};
    cairo_font_extents_t fe;
    // Reads the context's current font, so it has to follow layoutText.
    cairo_font_extents(cr, &fe);
    Rect r;
    for (auto& l : lines) {
        if (l.text.empty()) continue;
        cairo_text_extents_t te;
        cairo_text_extents(cr, l.text.c_str(), &te);
        // The line box, from ascent to descent: a baseline at 20 with ascent 18 and descent 5
        // gives y from 2 to 25. The ink box is joined next because letters can reach outside their
        // advance width.
        r = r.united({l.x, l.baseline - fe.ascent, te.x_advance, fe.ascent + fe.descent});
        r = r.united({l.x + te.x_bearing, l.baseline + te.y_bearing, te.width, te.height});
    }
    // The outline is centred on the letter edges, so half its width lies outside.
    if (!r.isEmpty() && _outline.width > 0 && !_outline.paint.isNone())
        r = r.grown(_outline.width / 2, _outline.width / 2);
    return r;
}

std::shared_ptr<DisplayObject> StaticText::clone() const {
    // The constructor takes three of the fields; the others are copied one by one below, so a new
    // field needs its own line here.
    auto t = std::make_shared<StaticText>(_text, _size, _font);
    copyPropertiesTo(*t);
    t->_fill = _fill;
    t->_outline = _outline;
    t->_align = _align;
    t->_leading = _leading;
    return t;
}

} // namespace gw::vector
