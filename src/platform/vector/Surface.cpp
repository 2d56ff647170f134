/*
 * Wraps a cairo image surface and gives direct access to its pixels. They are stored as 32-bit
 * ARGB with the colours premultiplied by alpha; fromRgba and rgba convert from and to straight
 * RGBA bytes, while pixel, setPixel and countPixels use the stored form. Code that touches the
 * memory flushes cairo's pending drawing first and marks the surface dirty after writing, so that
 * cairo and the direct access agree.
 */
#include "platform/vector/Surface.h"

#include "platform/runtime/Log.h"
#include "platform/vector/DisplayObject.h"
#include "platform/vector/internal/Painter.h"

#include <algorithm>
#include <cstring>

namespace gw::vector {

namespace {

uint32_t* pixels(cairo_surface_t* s) {
    return reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(s));
}
// Cairo gives the stride in bytes; the callers step through 32-bit pixels.
int strideOf(cairo_surface_t* s) {
    return cairo_image_surface_get_stride(s) / 4;
}

} // namespace

Surface::Surface(std::unique_ptr<Impl> impl) : _impl(std::move(impl)) {}
// After a move the source has no _impl, so it may only be assigned to or destroyed.
Surface::Surface(Surface&&) noexcept = default;
Surface& Surface::operator=(Surface&&) noexcept = default;
Surface::~Surface() = default;

std::optional<Surface> Surface::create(int width, int height) {
    // The product is taken in 64 bits so that it cannot overflow before the comparison.
    if (width < 1 || height < 1 || width > MAX_SIDE || height > MAX_SIDE ||
        static_cast<int64_t>(width) * height > MAX_PIXELS)
        return std::nullopt;
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    // Cairo reports failure through an error surface and not a null pointer, hence the status
    // check.
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(s);
        return std::nullopt;
    }
    auto impl = std::make_unique<Impl>();
    impl->surface = s;
    return Surface(std::move(impl));
}

std::optional<Surface> Surface::fromRgba(int width, int height, const std::vector<uint8_t>& rgba) {
    // The data must hold exactly four bytes per pixel, with no row padding.
    if (width < 1 || height < 1 || rgba.size() != static_cast<size_t>(width) * height * 4)
        return std::nullopt;
    auto s = create(width, height);
    if (!s) return std::nullopt;
    cairo_surface_t* cs = s->_impl->surface;
    uint32_t* data = pixels(cs);
    int stride = strideOf(cs);
    const uint8_t* p = rgba.data();
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x, p += 4) {
            uint32_t a = p[3];
            // Multiplies by alpha and rounds to the nearest: 200 at alpha 128 becomes 100.
            auto pm = [a](uint32_t c) { return (c * a + 127) / 255; };
            data[y * stride + x] = a << 24 | pm(p[0]) << 16 | pm(p[1]) << 8 | pm(p[2]);
        }
    cairo_surface_mark_dirty(cs);
    return s;
}

Surface Surface::copy() const {
    Surface s = *create(width(), height());
    s.copyPixels(*this, {0, 0, width(), height()}, 0, 0);
    return s;
}

int Surface::width() const {
    return cairo_image_surface_get_width(_impl->surface);
}
int Surface::height() const {
    return cairo_image_surface_get_height(_impl->surface);
}

uint32_t Surface::pixel(int x, int y) const {
    // Outside the surface the result is 0, the same value as a fully transparent pixel.
    if (x < 0 || y < 0 || x >= width() || y >= height()) return 0;
    cairo_surface_flush(_impl->surface);
    return pixels(_impl->surface)[y * strideOf(_impl->surface) + x];
}

void Surface::setPixel(int x, int y, uint32_t argb) {
    if (x < 0 || y < 0 || x >= width() || y >= height()) return;
    cairo_surface_flush(_impl->surface);
    // Stored as given, so the caller passes colours already premultiplied.
    pixels(_impl->surface)[y * strideOf(_impl->surface) + x] = argb;
    cairo_surface_mark_dirty(_impl->surface);
}

void Surface::draw(const DisplayObject& object, const Matrix& matrix, const ColorTransform& colour) {
    Painter::draw(_impl->surface, object, matrix, colour);
}

bool Surface::samePixels(const Surface& other) const {
    if (width() != other.width() || height() != other.height()) return false;
    cairo_surface_flush(_impl->surface);
    cairo_surface_flush(other._impl->surface);
    const uint32_t *a = pixels(_impl->surface), *b = pixels(other._impl->surface);
    int sa = strideOf(_impl->surface), sb = strideOf(other._impl->surface);
    // Compared row by row over the visible width, so stride padding plays no part.
    for (int y = 0; y < height(); ++y)
        if (std::memcmp(a + y * sa, b + y * sb, static_cast<size_t>(width()) * 4) != 0) return false;
    return true;
}

// Counts exact matches of the stored premultiplied value, alpha included.
int64_t Surface::countPixels(uint32_t argb) const {
    cairo_surface_flush(_impl->surface);
    const uint32_t* p = pixels(_impl->surface);
    int stride = strideOf(_impl->surface);
    int64_t n = 0;
    for (int y = 0; y < height(); ++y)
        n += std::count(p + y * stride, p + y * stride + width(), argb);
    return n;
}

IntRect Surface::alphaBounds() const {
    cairo_surface_flush(_impl->surface);
    const uint32_t* p = pixels(_impl->surface);
    int stride = strideOf(_impl->surface);
    // Starts inside out, so the first pixel found sets all four edges; r still at -1 means that no
    // pixel has any alpha. Pixels at (3, 2) and (5, 2) alone give x 3, y 2, width 3, height 1.
    int l = width(), t = height(), r = -1, b = -1;
    for (int y = 0; y < height(); ++y)
        for (int x = 0; x < width(); ++x)
            if (p[y * stride + x] >> 24) {
                l = std::min(l, x);
                r = std::max(r, x);
                t = std::min(t, y);
                b = std::max(b, y);
            }
    if (r < 0) return {};
    return {l, t, r - l + 1, b - t + 1};
}

// Overwrites the target pixels, alpha included, without blending. Parts outside either surface are
// left out.
void Surface::copyPixels(const Surface& source, const IntRect& sourceRect, int destX, int destY) {
    // Copying rows within one surface could overwrite rows still to be read, so a separate copy
    // serves as the source.
    if (&source == this) {
        Surface from = copy();
        copyPixels(from, sourceRect, destX, destY);
        return;
    }
    // Clip the rectangle to the source, then the moved rectangle to this surface.
    int sx = std::max(sourceRect.x, 0), sy = std::max(sourceRect.y, 0);
    int ex = std::min(sourceRect.x + sourceRect.width, source.width());
    int ey = std::min(sourceRect.y + sourceRect.height, source.height());
    // Moves the target by as much as was cut from the source: a rectangle starting at x -2 and
    // sent to 0 is read from 0 and written at 2.
    int dx = destX + (sx - sourceRect.x), dy = destY + (sy - sourceRect.y);
    // The source start has to move before dx is reset. With dx -3 the first three columns are
    // skipped and writing starts at 0.
    if (dx < 0) sx -= dx, dx = 0;
    if (dy < 0) sy -= dy, dy = 0;
    // Cuts the right and bottom edges to the room left in this surface.
    ex = std::min(ex, sx + (width() - dx));
    ey = std::min(ey, sy + (height() - dy));
    if (ex <= sx || ey <= sy) return;
    cairo_surface_flush(source._impl->surface);
    cairo_surface_flush(_impl->surface);
    const uint32_t* from = pixels(source._impl->surface);
    uint32_t* to = pixels(_impl->surface);
    int fs = strideOf(source._impl->surface), ts = strideOf(_impl->surface);
    for (int y = sy; y < ey; ++y)
        std::memmove(to + (dy + y - sy) * ts + dx, from + y * fs + sx, static_cast<size_t>(ex - sx) * 4);
    cairo_surface_mark_dirty(_impl->surface);
}

std::vector<uint8_t> Surface::rgba() const {
    cairo_surface_flush(_impl->surface);
    const uint32_t* p = pixels(_impl->surface);
    int stride = strideOf(_impl->surface);
    std::vector<uint8_t> out(static_cast<size_t>(width()) * height() * 4);
    uint8_t* o = out.data();
    for (int y = 0; y < height(); ++y)
        for (int x = 0; x < width(); ++x, o += 4) {
            uint32_t v = p[y * stride + x], a = v >> 24;
            auto straight = [a](uint32_t c) {
                // Undoes the premultiplication with rounding, and gives 0 for zero alpha to avoid
                // the division. Low alpha loses precision: 200 at alpha 128 is stored as 100 and
                // comes back as 199. The limit of 255 matters when a stored colour exceeds its
                // alpha, as setPixel permits.
                return a ? std::min<uint32_t>(255, (c * 255 + a / 2) / a) : 0;
            };
            o[0] = straight((v >> 16) & 0xff);
            o[1] = straight((v >> 8) & 0xff);
            o[2] = straight(v & 0xff);
            o[3] = a;
        }
    return out;
}

bool Surface::savePng(const std::string& path) const {
    // A failed write is logged with cairo's reason and reported as false, not thrown.
    cairo_status_t st = cairo_surface_write_to_png(_impl->surface, path.c_str());
    if (st == CAIRO_STATUS_SUCCESS) return true;
    logLine("[Surface.savePng] cannot write \"" + path + "\": " + cairo_status_to_string(st));
    return false;
}

} // namespace gw::vector
