#pragma once

#include "platform/vector/DisplayObject.h"
#include "platform/vector/Path.h"

#include <string>

namespace gw::vector {

// The bundled free faces (fonts-dejavu).
enum class Font {
    Sans,
    SansBold,
    SansOblique,
    SansCondensed,
    SansCondensedBold,
    Serif,
    SerifBold,
    Mono,
    MonoBold
};
enum class TextAlign { Left, Centre, Right };

// Fixed text, one line per "\n". The origin lies on the first line's top (its ascent above the baseline), at
// the line's left end, centre or right end by the alignment. An outline is drawn behind the letters.
class StaticText : public DisplayObject {
public:
    explicit StaticText(std::string text, double size = 24, Font font = Font::Sans);

    const std::string& text() const { return _text; }
    StaticText& setText(std::string text);
    StaticText& font(Font f);
    StaticText& size(double s);
    StaticText& fill(const Paint& p);
    StaticText& fill(uint32_t rgb, double alpha = 1) { return fill(Paint::solid(rgb, alpha)); }
    StaticText& outline(uint32_t rgb, double width, double alpha = 1);
    StaticText& align(TextAlign a);
    // Line spacing as a factor of the face's own.
    StaticText& leading(double factor);

    Font fontFace() const { return _font; }
    double fontSize() const { return _size; }
    const Paint& fillPaint() const { return _fill; }
    const Stroke& outlineStyle() const { return _outline; }
    TextAlign alignment() const { return _align; }
    double leadingFactor() const { return _leading; }

    // The letters' ink and their line boxes; empty when the face is missing or the text is.
    Rect bounds() const override;
    std::shared_ptr<DisplayObject> clone() const override;

private:
    std::string _text;
    double _size;
    Font _font;
    Paint _fill = Paint::solid(0xffffff);
    Stroke _outline;
    TextAlign _align = TextAlign::Left;
    double _leading = 1;
};

} // namespace gw::vector
