/*
 * Stores an RGBA image as a small header followed by BC3 blocks, with an optional chain of mip
 * levels, and reads single levels back. encode premultiplies a copy of the image, then compresses
 * each level and halves it for the next. levelBytes and fileBytes define the layout: readHeader
 * uses them to check the size, and decodeLevel to find a level. Levels lie largest first without
 * gaps, so writer and reader must agree on these sizes.
 */
#include "platform/display/AtfFormat.h"

#include <algorithm>
#include <cstring>

#define STB_DXT_STATIC
#define STB_DXT_IMPLEMENTATION
#include <stb/stb_dxt.h>

namespace gw::atf {

namespace {

uint32_t readLe32(const uint8_t* p) {
    // The top byte is widened first, since shifting a value of 128 or more by 24 would overflow an
    // int.
    return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24);
}
void writeLe32(uint8_t* p, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<uint8_t>(v >> (8 * i));
}

uint32_t levelSide(uint32_t side, int level) {
    // The shorter side reaches 1 before the longer one and must stay there: 4 at level 3 would
    // otherwise be 0.
    return std::max<uint32_t>(1, side >> level);
}

// Counts levels down to 1x1, the full size included. A 5x3 image has three: 5x3, 2x1 and 1x1.
int maxLevels(uint32_t w, uint32_t h) {
    int n = 1;
    while ((w >> n) > 0 || (h >> n) > 0)
        ++n;
    return n;
}

// Averages 2x2 pixels. Sides round down as in levelSide, so the result has the size that the
// layout expects; an odd last row or column is left out.
RgbaImage halve(const RgbaImage& src) {
    RgbaImage dst(std::max(1, src.width / 2), std::max(1, src.height / 2));
    for (int y = 0; y < dst.height; ++y)
        for (int x = 0; x < dst.width; ++x)
            for (int k = 0; k < 4; ++k) {
                unsigned sum = 0;
                for (int dy = 0; dy < 2; ++dy)
                    for (int dx = 0; dx < 2; ++dx) {
                        // The clamp matters only when a side is already 1: the single row or
                        // column is then counted twice.
                        int sx = std::min(src.width - 1, x * 2 + dx),
                            sy = std::min(src.height - 1, y * 2 + dy);
                        sum += src.pixels[(static_cast<size_t>(sy) * src.width + sx) * 4 + k];
                    }
                // Adding 2 rounds to nearest: a sum of 10 gives 3 rather than 2.
                dst.pixels[(static_cast<size_t>(y) * dst.width + x) * 4 + k] =
                    static_cast<uint8_t>((sum + 2) / 4);
            }
    return dst;
}

void compressLevel(const RgbaImage& img, std::vector<uint8_t>& out) {
    uint8_t block[64];
    for (int by = 0; by < img.height; by += 4)
        for (int bx = 0; bx < img.width; bx += 4) {
            // Edge blocks repeat the last row and column so the padding does not bleed colour.
            for (int y = 0; y < 4; ++y)
                for (int x = 0; x < 4; ++x) {
                    int sx = std::min(img.width - 1, bx + x), sy = std::min(img.height - 1, by + y);
                    std::memcpy(block + (y * 4 + x) * 4,
                                &img.pixels[(static_cast<size_t>(sy) * img.width + sx) * 4], 4);
                }
            uint8_t dest[16];
            // The 1 asks for alpha as well, which makes the block 16 bytes. Blocks go out row by
            // row, the order in which decodeLevel reads them.
            stb_compress_dxt_block(dest, block, 1, STB_DXT_HIGHQUAL);
            out.insert(out.end(), dest, dest + 16);
        }
}

// Widens 5, 6 and 5 bits to bytes so that the largest value becomes exactly 255; a 5-bit 16
// becomes 131.
void decodeColours(uint16_t c, uint8_t* rgb) {
    rgb[0] = static_cast<uint8_t>(((c >> 11) & 31) * 255 / 31);
    rgb[1] = static_cast<uint8_t>(((c >> 5) & 63) * 255 / 63);
    rgb[2] = static_cast<uint8_t>((c & 31) * 255 / 31);
}

// The first 8 bytes hold alpha (two end values and 3-bit indices), the last 8 hold colour (two end
// colours and 2-bit indices).
void decodeBlock(const uint8_t* b, uint8_t out[16][4]) {
    uint8_t alpha[8] = {b[0], b[1]};
    // The order of the end values picks the table. If the first is larger, six steps lie between
    // them: 255 and 0 give 218 as the first. Otherwise, equal values included, four steps are
    // followed by fixed 0 and 255.
    if (alpha[0] > alpha[1])
        for (int i = 1; i < 7; ++i)
            alpha[i + 1] = static_cast<uint8_t>(((7 - i) * alpha[0] + i * alpha[1]) / 7);
    else {
        for (int i = 1; i < 5; ++i)
            alpha[i + 1] = static_cast<uint8_t>(((5 - i) * alpha[0] + i * alpha[1]) / 5);
        alpha[6] = 0;
        alpha[7] = 255;
    }
    uint64_t abits = 0;
    for (int i = 0; i < 6; ++i)
        abits |= uint64_t(b[2 + i]) << (8 * i);
    uint16_t c0 = b[8] | (b[9] << 8), c1 = b[10] | (b[11] << 8);
    uint8_t col[4][3];
    decodeColours(c0, col[0]);
    decodeColours(c1, col[1]);
    for (int k = 0; k < 3; ++k) {
        // Colour uses this four-entry table whichever end colour is larger, unlike alpha.
        col[2][k] = static_cast<uint8_t>((2 * col[0][k] + col[1][k]) / 3);
        col[3][k] = static_cast<uint8_t>((col[0][k] + 2 * col[1][k]) / 3);
    }
    uint32_t cbits = readLe32(b + 12);
    // Pixels run row by row from the lowest bits. Pixel 5 (second row, second column) takes colour
    // bits 10-11 and alpha bits 15-17.
    for (int i = 0; i < 16; ++i) {
        int ci = (cbits >> (2 * i)) & 3;
        std::memcpy(out[i], col[ci], 3);
        out[i][3] = alpha[(abits >> (3 * i)) & 7];
    }
}

} // namespace

size_t levelBytes(uint32_t width, uint32_t height, int level) {
    size_t w = levelSide(width, level), h = levelSide(height, level);
    // Partial blocks count as whole ones: 5x3 takes 2 by 1 blocks, 32 bytes, and even 1x1 takes
    // 16.
    return ((w + 3) / 4) * ((h + 3) / 4) * 16;
}

// Returns 0 for a header that is not acceptable, which readHeader turns into a refusal. An 8x8
// image with four levels needs 64 + 16 + 16 + 16 bytes after the header.
size_t fileBytes(const Header& h) {
    if (h.format != FORMAT_BC3 || h.width == 0 || h.height == 0 || h.width > MAX_SIDE || h.height > MAX_SIDE)
        return 0;
    if (h.mipLevels < 1 || h.mipLevels > maxLevels(h.width, h.height)) return 0;
    size_t total = HEADER_SIZE;
    for (int l = 0; l < h.mipLevels; ++l)
        total += levelBytes(h.width, h.height, l);
    return total;
}

void writeHeader(const Header& h, uint8_t* out) {
    std::memcpy(out, MAGIC, 4);
    writeLe32(out + 4, h.width);
    writeLe32(out + 8, h.height);
    out[12] = h.format;
    out[13] = h.mipLevels;
    out[14] = out[15] = 0;
}

std::optional<Header> readHeader(const uint8_t* data, size_t size) {
    if (size < HEADER_SIZE || std::memcmp(data, MAGIC, 4) != 0) return std::nullopt;
    Header h;
    h.width = readLe32(data + 4);
    h.height = readLe32(data + 8);
    h.format = data[12];
    h.mipLevels = data[13];
    size_t need = fileBytes(h);
    // Extra bytes after the last level are accepted; too few are not.
    if (need == 0 || size < need) return std::nullopt;
    return h;
}

std::vector<uint8_t> encode(const RgbaImage& image, bool mipMaps) {
    Header h;
    h.width = static_cast<uint32_t>(image.width);
    h.height = static_cast<uint32_t>(image.height);
    h.mipLevels = static_cast<uint8_t>(mipMaps ? maxLevels(h.width, h.height) : 1);
    std::vector<uint8_t> out(HEADER_SIZE);
    writeHeader(h, out.data());
    RgbaImage level = image;
    // Done once, before any halving, so that every smaller level is averaged from the
    // premultiplied pixels. decodeLevel does not undo it.
    premultiplyAlpha(level);
    for (int l = 0; l < h.mipLevels; ++l) {
        if (l > 0) level = halve(level);
        compressLevel(level, out);
    }
    return out;
}

std::optional<RgbaImage> decodeLevel(const uint8_t* data, size_t size, int level) {
    auto h = readHeader(data, size);
    // readHeader has already checked that the data covers every level, so the block reads below
    // need no bounds check.
    if (!h || level < 0 || level >= h->mipLevels) return std::nullopt;
    size_t offset = HEADER_SIZE;
    for (int l = 0; l < level; ++l)
        offset += levelBytes(h->width, h->height, l);
    RgbaImage img(static_cast<int>(levelSide(h->width, level)),
                  static_cast<int>(levelSide(h->height, level)));
    const uint8_t* block = data + offset;
    uint8_t px[16][4];
    // The block pointer moves on by a whole block even at the edges, while the inner limits drop
    // the padding pixels that lie outside the image.
    for (int by = 0; by < img.height; by += 4)
        for (int bx = 0; bx < img.width; bx += 4, block += 16) {
            decodeBlock(block, px);
            for (int y = 0; y < 4 && by + y < img.height; ++y)
                for (int x = 0; x < 4 && bx + x < img.width; ++x)
                    std::memcpy(&img.pixels[(static_cast<size_t>(by + y) * img.width + bx + x) * 4],
                                px[y * 4 + x], 4);
        }
    return img;
}

} // namespace gw::atf
