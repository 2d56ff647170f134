#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace gw {

// Pixels in rows from the top, four bytes per pixel (red, green, blue, alpha), straight (not premultiplied)
// alpha unless a function says otherwise.
struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;

    RgbaImage() = default;
    RgbaImage(int w, int h) : width(w), height(h), pixels(static_cast<size_t>(w) * h * 4, 0) {}
    uint32_t pixel(int x, int y) const; // 0xRRGGBBAA
    void setPixel(int x, int y, uint32_t rgba);
};

// PNG decoding and encoding (libpng). Decoding refuses images wider or taller than MAX_PNG_SIDE and returns
// nothing for damaged data.
constexpr int MAX_PNG_SIDE = 16384;
std::optional<RgbaImage> decodePng(const uint8_t* data, size_t size);
inline std::optional<RgbaImage> decodePng(const std::vector<uint8_t>& bytes) {
    return decodePng(bytes.data(), bytes.size());
}
std::optional<std::vector<uint8_t>> encodePng(const RgbaImage& image);

void premultiplyAlpha(RgbaImage& image);
void unpremultiplyAlpha(RgbaImage& image);

} // namespace gw
