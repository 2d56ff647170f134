#pragma once

#include "platform/display/RgbaImage.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace gw::content {

// One picture to pack, straight alpha.
struct AtlasImage {
    std::string name;
    RgbaImage image;
};

// One texture of an atlas and its description: the atlas XML of the display layer, with rectangles on this
// full-size texture and, for trimmed pictures, the untrimmed frame.
struct AtlasPart {
    RgbaImage texture;
    std::string xml;
};

struct AtlasOptions {
    int maxSide = 2048;
    // Free pixels around every picture; with positions on multiples of 4 the quartered texture still keeps
    // the pictures a pixel apart.
    int gap = 4;
    // Transparent borders are cut down to one pixel and given back as the untrimmed frame.
    bool trim = true;
};

// A file of an atlas, relative to the asset folder ("xml/...", "atf-dsk/...", "png-and/...").
struct AssetFile {
    std::string path;
    std::vector<uint8_t> bytes;
};

enum class TextureFormats : unsigned { Atf = 1, Png = 2, Both = 3 };

// Names an image library's pictures "<prefix><index>", so that a player's image list under that prefix is in
// library order.
std::vector<AtlasImage> libraryImages(const std::vector<RgbaImage>& library, const std::string& prefix = "i");

// Packs the pictures on as few textures as they need; nothing, with the reason in `error`, when one is larger
// than a texture. The XML's imagePath names `imageName` plus the part number when there are several parts.
std::optional<std::vector<AtlasPart>> packAtlas(const std::vector<AtlasImage>& images,
                                                const std::string& imageName,
                                                const AtlasOptions& options = {},
                                                std::string* error = nullptr);

// Every file of an atlas under its stem (such as "framework/loadingScreen/loadingScreen"): the description
// "xml/<stem>.xml" for one part, else "xml/<stem><n>.xml" per part; the textures "<stem>[n]FULL", "HALF" and
// "QURT", as ".atf" in "atf-dsk/" and as ".png" in "png-and/". Variants are encoded on up to `threads`
// threads.
std::vector<AssetFile> atlasFiles(const std::vector<AtlasPart>& parts, const std::string& stem,
                                  TextureFormats formats = TextureFormats::Both, int threads = 1);

// A box filter over factor × factor pixels, weighted by alpha so transparent pixels lend no colour. The size
// is rounded up; pixels past the edge count as transparent.
RgbaImage downsample(const RgbaImage& image, int factor);

} // namespace gw::content
