#pragma once

#include "platform/display/RgbaImage.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace gw::atf {

// Our compressed texture file: a 16-byte header, then the blocks of every mip level, largest first.
//   bytes 0-3   magic "GATF"
//   bytes 4-7   width in pixels (little-endian)
//   bytes 8-11  height in pixels (little-endian)
//   byte  12    format (FORMAT_BC3)
//   byte  13    mip levels (1 = the base image only)
//   bytes 14-15 zero
// BC3 blocks hold premultiplied colour, 16 bytes per 4×4 block, rows of blocks from the top; a level of
// w×h pixels has ceil(w/4)·ceil(h/4) blocks and level n is max(1, w >> n) by max(1, h >> n).
constexpr uint8_t MAGIC[4] = {'G', 'A', 'T', 'F'};
constexpr size_t HEADER_SIZE = 16;
constexpr uint8_t FORMAT_BC3 = 1;
constexpr uint32_t MAX_SIDE = 16384;

struct Header {
    uint32_t width = 0;
    uint32_t height = 0;
    uint8_t format = FORMAT_BC3;
    uint8_t mipLevels = 1;
};

size_t levelBytes(uint32_t width, uint32_t height, int level);
// Header plus every level; 0 for a header that describes no valid file.
size_t fileBytes(const Header& header);

void writeHeader(const Header& header, uint8_t* out);
// The header of a complete, consistent file; nothing for a short, damaged or oversized one.
std::optional<Header> readHeader(const uint8_t* data, size_t size);

// Compresses a straight-alpha image into a whole ".atf" file, with mip levels down to 1×1 when asked.
std::vector<uint8_t> encode(const RgbaImage& image, bool mipMaps);

// Decodes one level back into premultiplied pixels (for tests and tools; the game uploads the blocks as they
// are).
std::optional<RgbaImage> decodeLevel(const uint8_t* data, size_t size, int level = 0);

} // namespace gw::atf
