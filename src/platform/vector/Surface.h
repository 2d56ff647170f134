#pragma once

#include "platform/vector/ColorTransform.h"
#include "platform/vector/Geometry.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace gw::vector {

class DisplayObject;

// A raster picture of premultiplied 0xAARRGGBB pixels (a half-transparent white is 0x80808080).
class Surface {
public:
    static constexpr int MAX_SIDE = 8192;
    static constexpr int64_t MAX_PIXELS = 16777216;

    // Transparent; none for a side below 1 or above MAX_SIDE, or more than MAX_PIXELS pixels.
    static std::optional<Surface> create(int width, int height);
    // From straight (not premultiplied) RGBA bytes, row by row; none when the size is refused or the bytes
    // are not width × height × 4.
    static std::optional<Surface> fromRgba(int width, int height, const std::vector<uint8_t>& rgba);

    Surface(Surface&&) noexcept;
    Surface& operator=(Surface&&) noexcept;
    ~Surface();
    Surface copy() const;

    int width() const;
    int height() const;
    // 0 outside the surface.
    uint32_t pixel(int x, int y) const;
    void setPixel(int x, int y, uint32_t argb);

    // Draws the object's content and its own filters through `matrix` (its own matrix and colour transform
    // are not used: pass them in), composited as one group after `colour` is applied.
    void draw(const DisplayObject& object, const Matrix& matrix = {}, const ColorTransform& colour = {});

    // Same size and every pixel equal.
    bool samePixels(const Surface& other) const;
    int64_t countPixels(uint32_t argb) const;
    // The smallest rectangle holding every pixel whose alpha is not 0; empty when there is none.
    IntRect alphaBounds() const;
    // Replaces the pixels at (destX, destY) with `source`'s under `sourceRect`; what lies outside either
    // surface is left out.
    void copyPixels(const Surface& source, const IntRect& sourceRect, int destX, int destY);

    // Straight RGBA bytes, row by row.
    std::vector<uint8_t> rgba() const;
    // For looking at a drawing; false (and one log line) when the file cannot be written.
    bool savePng(const std::string& path) const;

private:
    struct Impl;
    explicit Surface(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> _impl;
    friend class Painter;
};

} // namespace gw::vector
