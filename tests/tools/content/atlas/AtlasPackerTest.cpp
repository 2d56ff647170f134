/*
 * Follows pictures on their way into texture atlases: placing rectangles in bins, trimming
 * pictures and describing their frames, writing numbered parts in several formats and sizes, and
 * shrinking a texture. Descriptions are read back with the display layer's own parser, so writer
 * and reader are checked against each other. The large packing test looks at distance, alignment
 * and repeatability instead of fixed positions, which leaves the packer free to choose its layout.
 * Image pixels here are RGBA with alpha in the lowest byte.
 */
#include "content/atlas/AtlasPacker.h"
#include "content/atlas/MaxRectsPacker.h"
#include "platform/display/AtfFormat.h"
#include "platform/display/TextureAtlas.h"

#include <gtest/gtest.h>

#include <map>
#include <random>

using namespace gw;
using namespace gw::content;

namespace {

struct Sub {
    int x, y, w, h;
    // These stay 0 when the region has no frame, which is how a test recognises an untrimmed
    // picture.
    int frameX = 0, frameY = 0, frameW = 0, frameH = 0;
};

// What the display layer reads of the description, by sub-texture name.
std::map<std::string, Sub> parseSubs(const std::string& xml) {
    std::map<std::string, Sub> out;
    auto regions = TextureAtlas::parseXml(xml);
    // ASSERT macros cannot be used in a function that returns a value, so a parse failure is
    // recorded here and the caller gets an empty map.
    EXPECT_TRUE(regions);
    if (!regions) return out;
    for (const AtlasRegion& r : *regions) {
        Sub s{int(r.region.x), int(r.region.y), int(r.region.width), int(r.region.height)};
        if (r.frame) {
            s.frameX = int(r.frame->x);
            s.frameY = int(r.frame->y);
            s.frameW = int(r.frame->width);
            s.frameH = int(r.frame->height);
        }
        out[r.name] = s;
    }
    return out;
}

// A picture with a coloured block at (bx, by) of bw × bh inside transparent borders.
RgbaImage block(int w, int h, int bx, int by, int bw, int bh, uint32_t rgba) {
    // A new image is transparent, so only the block is written. The block must lie inside the
    // image.
    RgbaImage img(w, h);
    for (int y = by; y < by + bh; ++y)
        for (int x = bx; x < bx + bw; ++x)
            img.setPixel(x, y, rgba);
    return img;
}

} // namespace

TEST(MaxRectsPacker, PlacesEveryRectangleApartAlignedAndInsideItsBin) {
    // The fixed seed gives the same sizes on each run, so a failure can be repeated.
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> side(1, 300);
    std::vector<MaxRectsPacker::Size> sizes;
    for (int i = 0; i < 300; ++i)
        sizes.push_back({side(rng), side(rng)});
    // Each of these fills a bin alone and leaves no room for a gap, so they also show that the gap
    // is not demanded at the bin's outer edge.
    sizes.push_back({1024, 1024});
    sizes.push_back({1024, 1024});
    MaxRectsPacker packer(1024, 1024, 4, 4);
    auto placed = packer.pack(sizes);
    ASSERT_EQ(placed.size(), sizes.size());
    // The small rectangles average about 150 x 150, so 300 of them cover some 6.8 million pixels
    // against about one million per bin; 4 bins is a loose lower limit.
    EXPECT_GE(packer.bins().size(), 4u); // two full bins and the small ones
    for (size_t i = 0; i < sizes.size(); ++i) {
        const auto& p = placed[i];
        ASSERT_GE(p.bin, 0);
        EXPECT_EQ(p.x % 4, 0);
        EXPECT_EQ(p.y % 4, 0);
        // A bin may be smaller than the 1024 limit, so the fit is checked against the size it
        // reports.
        const auto& bin = packer.bins()[p.bin];
        EXPECT_LE(p.x + sizes[i].width, bin.width);
        EXPECT_LE(p.y + sizes[i].height, bin.height);
        EXPECT_LE(bin.width, 1024);
        EXPECT_EQ(bin.width % 4, 0);
        // Looking only at earlier rectangles compares each pair once. Rectangles in different bins
        // may share coordinates.
        for (size_t j = 0; j < i; ++j) {
            const auto& q = placed[j];
            if (q.bin != p.bin) continue;
            // Apart by the gap in at least one direction.
            bool apart = p.x >= q.x + sizes[j].width + 4 || q.x >= p.x + sizes[i].width + 4 ||
                         p.y >= q.y + sizes[j].height + 4 || q.y >= p.y + sizes[i].height + 4;
            ASSERT_TRUE(apart) << i << " and " << j;
        }
    }
    // A second packer given the same sizes must repeat the layout exactly, or unchanged pictures
    // could yield a different atlas.
    MaxRectsPacker again(1024, 1024, 4, 4);
    auto second = again.pack(sizes);
    for (size_t i = 0; i < sizes.size(); ++i)
        EXPECT_TRUE(second[i].bin == placed[i].bin && second[i].x == placed[i].x &&
                    second[i].y == placed[i].y);
}

TEST(MaxRectsPacker, RefusesOnlyWhatIsLargerThanABin) {
    MaxRectsPacker packer(256, 256);
    // The results keep the order of the input. One pixel too wide is refused, an exact fit is
    // taken, and a rectangle without width gets bin -1 as well.
    auto placed = packer.pack({{257, 10}, {256, 256}, {0, 5}});
    EXPECT_EQ(placed[0].bin, -1);
    EXPECT_EQ(placed[1].bin, 0); // a full-size picture fits without its gap
    EXPECT_EQ(placed[2].bin, -1);
}

TEST(AtlasPacker, TrimsPicturesAndDescribesTheirUntrimmedFrames) {
    std::vector<RgbaImage> library = {
        block(40, 30, 10, 5, 8, 12, 0xff0000ff), // a red block inside wide transparent borders
        block(16, 16, 0, 0, 16, 16, 0x00ff00ff), // fully opaque: no frame
        RgbaImage(12, 9),                        // nothing drawn at all
    };
    // libraryImages names the pictures by their position: i0, i1 and i2.
    auto parts = packAtlas(libraryImages(library), "pics");
    ASSERT_TRUE(parts);
    ASSERT_EQ(parts->size(), 1u);
    const AtlasPart& part = (*parts)[0];
    EXPECT_NE(part.xml.find("imagePath=\"pics.png\""), std::string::npos);
    auto subs = parseSubs(part.xml);
    ASSERT_EQ(subs.size(), 3u);

    Sub red = subs["i0"];
    EXPECT_EQ(red.w, 8 + 2); // the content and one transparent pixel each side
    EXPECT_EQ(red.h, 12 + 2);
    // The block starts at (10, 5) and the kept border moves the region's corner to (9, 4). The
    // frame is given relative to the region, hence the negative values.
    EXPECT_EQ(red.frameX, -9);
    EXPECT_EQ(red.frameY, -4);
    EXPECT_EQ(red.frameW, 40);
    EXPECT_EQ(red.frameH, 30);
    // Every pixel of the region is the source pixel at the same place of the untrimmed frame.
    for (int y = 0; y < red.h; ++y)
        for (int x = 0; x < red.w; ++x)
            ASSERT_EQ(part.texture.pixel(red.x + x, red.y + y),
                      library[0].pixel(x - red.frameX, y - red.frameY));

    Sub green = subs["i1"];
    EXPECT_EQ(green.frameW, 0);
    EXPECT_EQ(green.w, 16);
    EXPECT_EQ(part.texture.pixel(green.x + 15, green.y + 15), 0x00ff00ffu);

    // A picture with nothing drawn still gets a one-pixel-wide region, so its name can be looked
    // up, and its frame keeps the full 12 x 9.
    Sub empty = subs["i2"];
    EXPECT_EQ(empty.w, 1);
    EXPECT_EQ(empty.frameW, 12);
    EXPECT_EQ(empty.frameH, 9);
}

TEST(AtlasPacker, RefusesAPictureLargerThanATextureButNotItsTransparentBorder) {
    std::string error;
    // The first number limits the texture side to 256, and this picture is opaque over its whole
    // 300 pixels. The error has to name the picture.
    EXPECT_FALSE(
        packAtlas({{"big", block(300, 20, 0, 0, 300, 20, 0xffffffff)}}, "a", {256, 4, true}, &error));
    EXPECT_NE(error.find("big"), std::string::npos);
    // As wide as the refused one, but trimming leaves only the 10 x 10 block and its border to be
    // placed.
    EXPECT_TRUE(packAtlas({{"framed", block(300, 20, 140, 5, 10, 10, 0xffffffff)}}, "a", {256, 4, true}));
}

TEST(AtlasPacker, SpreadsOverNumberedPartsWithEveryVariant) {
    std::vector<RgbaImage> library;
    // The index is added to the red byte, 0x20 to 0x24, so no two pictures are alike.
    for (int i = 0; i < 5; ++i)
        library.push_back(block(100, 100, 0, 0, 100, 100, 0x204080ff + (i << 24)));
    // Two pictures of 100 side by side need over 200 pixels, so a texture of 128 holds one and
    // five parts result, numbered from 0.
    auto parts = packAtlas(libraryImages(library, "b"), "many", {128, 4, true});
    ASSERT_TRUE(parts);
    ASSERT_EQ(parts->size(), 5u);
    EXPECT_NE((*parts)[3].xml.find("imagePath=\"many3.png\""), std::string::npos);

    auto files = atlasFiles(*parts, "screens/many/many", TextureFormats::Both, 4);
    // The map points into files, which must stay unchanged while it is used.
    std::map<std::string, const AssetFile*> byPath;
    for (const AssetFile& f : files)
        byPath[f.path] = &f;
    // Each part gives one description, three ATF sizes and three PNG sizes.
    EXPECT_EQ(files.size(), 5u * 7);
    ASSERT_TRUE(byPath.count("xml/screens/many/many4.xml"));
    // With several parts no file goes without a number; a single part, as in "pics.png" above, has
    // none.
    EXPECT_FALSE(byPath.count("xml/screens/many/many.xml"));
    const int full = (*parts)[2].texture.width;
    for (auto [suffix, factor] : {std::pair{"FULL", 1}, {"HALF", 2}, {"QURT", 4}}) {
        // Looking up a missing path yields a null pointer, which the ASSERT below catches before
        // it is used.
        const AssetFile* atf = byPath[std::string("atf-dsk/screens/many/many2") + suffix + ".atf"];
        const AssetFile* png = byPath[std::string("png-and/screens/many/many2") + suffix + ".png"];
        ASSERT_TRUE(atf && png) << suffix;
        auto header = atf::readHeader(atf->bytes.data(), atf->bytes.size());
        ASSERT_TRUE(header);
        EXPECT_EQ(static_cast<int>(header->width) * factor, full);
        auto img = decodePng(png->bytes);
        ASSERT_TRUE(img);
        EXPECT_EQ(img->width * factor, full);
    }
    auto atfOnly = atlasFiles(*parts, "x", TextureFormats::Atf, 1);
    // Without the PNG files each part leaves one description and three ATF sizes.
    EXPECT_EQ(atfOnly.size(), 5u * 4);
}

TEST(AtlasPacker, DownsamplingLendsNoColourFromTransparentPixels) {
    RgbaImage img(4, 2);
    img.setPixel(0, 0, 0xff000080); // half-transparent red beside transparent black
    img.setPixel(2, 0, 0x00ff00ff);
    img.setPixel(3, 0, 0x00ff00ff);
    img.setPixel(2, 1, 0x0000ffff);
    img.setPixel(3, 1, 0x0000ffff);
    RgbaImage half = downsample(img, 2);
    ASSERT_EQ(half.width, 2);
    ASSERT_EQ(half.height, 1);
    // Colours are weighted by alpha. The one red pixel decides the colour alone, while its alpha
    // is shared among four pixels: 0x80 / 4 = 0x20. A plain average would have darkened the red to
    // about 0x40.
    EXPECT_EQ(half.pixel(0, 0), 0xff000020u); // red stays red, a quarter of its alpha
    // Two green and two blue opaque pixels average to about 0x80 in each channel, still fully
    // opaque.
    EXPECT_EQ(half.pixel(1, 0), 0x008080ffu);
    RgbaImage odd = downsample(RgbaImage(5, 5), 4);
    // Sizes round up: 5 / 4 gives 2, so the last column is not lost.
    EXPECT_EQ(odd.width, 2);
}
