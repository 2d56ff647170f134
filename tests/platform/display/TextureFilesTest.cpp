/*
 * Covers the ways texture data comes in: PNG and ATF bytes, images in memory and atlas
 * descriptions in XML. Damaged input has to come back as an empty result, so each decoder is fed
 * both good and broken data. Textures here have no GL context, so their pixels stay pending, yet
 * sizes and regions can already be measured in points, which are pixels divided by the scale.
 */
#include "platform/display/AtfFormat.h"
#include "platform/display/RgbaImage.h"
#include "platform/display/Texture.h"
#include "platform/display/TextureAtlas.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace gw;

namespace {
// Red rises from 0 to 255 with x and green with y, while blue stays 0x40 and alpha 0xFF. The
// divisor is kept at 1 or more so that an image one pixel wide or high does not divide by zero.
RgbaImage gradient(int w, int h) {
    RgbaImage img(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.setPixel(x, y,
                         (uint32_t(x * 255 / std::max(1, w - 1)) << 24) |
                             (uint32_t(y * 255 / std::max(1, h - 1)) << 16) | 0x40FF);
    return img;
}
} // namespace

TEST(TextureFiles, PngRoundTripAndDamagedData) {
    RgbaImage img = gradient(13, 7);
    img.setPixel(3, 3, 0x12345600); // transparent pixels keep their colour in the file
    auto bytes = encodePng(img);
    ASSERT_TRUE(bytes);
    auto back = decodePng(*bytes);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->width, 13);
    EXPECT_EQ(back->height, 7);
    EXPECT_EQ(back->pixels, img.pixels);

    // Half a file still starts with a valid signature, so this reaches further into the decoder
    // than the garbage below, which fails at its first bytes.
    std::vector<uint8_t> truncated(bytes->begin(), bytes->begin() + bytes->size() / 2);
    EXPECT_FALSE(decodePng(truncated));
    std::vector<uint8_t> garbage(100, 0x7F);
    EXPECT_FALSE(decodePng(garbage));
    EXPECT_FALSE(decodePng(std::vector<uint8_t>{}));
    EXPECT_FALSE(ConcreteTexture::fromPng(garbage));
}

TEST(TextureFiles, AtfHeaderSizesAndValidation) {
    RgbaImage img = gradient(10, 6); // not a multiple of 4: edge blocks are padded
    auto file = atf::encode(img, true);
    auto h = atf::readHeader(file.data(), file.size());
    ASSERT_TRUE(h);
    EXPECT_EQ(h->width, 10u);
    EXPECT_EQ(h->height, 6u);
    EXPECT_EQ(h->mipLevels, 4); // 10x6, 5x3, 2x1, 1x1
    // Each level is rounded up to whole 4 × 4 blocks of 16 bytes: 10x6 takes 3 * 2, 5x3 takes 2 *
    // 1, and the last two take one each, so 10 blocks or 160 bytes follow the header.
    EXPECT_EQ(file.size(), atf::HEADER_SIZE + (3 * 2 + 2 * 1 + 1 + 1) * 16);

    struct Damage {
        const char* what;
        size_t offset;
        uint8_t value;
    } damages[] = {{"magic", 0, 'X'},
                   {"format", 12, 7},
                   {"mip levels beyond 1x1", 13, 9},
                   {"zero mips", 13, 0},
                   {"huge width", 7, 0x7F}};
    for (auto& d : damages) {
        // A fresh copy for each case keeps one damaged byte from hiding the effect of the next.
        auto bad = file;
        bad[d.offset] = d.value;
        EXPECT_FALSE(atf::readHeader(bad.data(), bad.size())) << d.what;
        EXPECT_FALSE(ConcreteTexture::fromAtf(bad)) << d.what;
    }
    auto shortFile = file;
    // The header is still intact here, but the last block is one byte short of its 16.
    shortFile.pop_back();
    EXPECT_FALSE(ConcreteTexture::fromAtf(shortFile));
}

TEST(TextureFiles, AtfBlocksDecodeCloseToTheImage) {
    RgbaImage img = gradient(16, 8);
    auto file = atf::encode(img, false);
    auto decoded = atf::decodeLevel(file.data(), file.size());
    ASSERT_TRUE(decoded);
    RgbaImage premultiplied = img;
    // The decoded level is compared as premultiplied. The gradient is opaque, so this leaves its
    // values as they are, but the comparison would stay right for an image with alpha.
    premultiplyAlpha(premultiplied);
    int worst = 0;
    for (size_t i = 0; i < img.pixels.size(); ++i)
        worst = std::max(worst, std::abs(int(decoded->pixels[i]) - int(premultiplied.pixels[i])));
    EXPECT_LE(worst, 32); // BC3 loses a little colour
}

TEST(TextureFiles, TexturesMeasureInPointsWithoutAContext) {
    TextureOptions half;
    half.scale = 0.5;
    auto t = ConcreteTexture::fromImage(gradient(64, 32), half);
    // 64 pixels / 0.5 = 128 points; the native width stays at 64 pixels.
    EXPECT_DOUBLE_EQ(t->width(), 128);
    EXPECT_DOUBLE_EQ(t->height(), 64);
    EXPECT_EQ(t->nativeWidth(), 64);
    EXPECT_FALSE(t->uploaded());
    EXPECT_EQ(t->pendingBytes(), 64u * 32 * 4);
    EXPECT_FALSE(t->upload()); // no context: stays pending
    t->dispose();
    EXPECT_TRUE(t->disposed());
    EXPECT_EQ(t->pendingBytes(), 0u);
}

TEST(TextureAtlasXml, ParsesRegionsFramesAndScale) {
    const char* xml = R"(<?xml version="1.0" encoding="utf-8"?>
<TextureAtlas imagePath="a.png">
  <SubTexture name="a1" x="0" y="0" width="20" height="10"/>
  <SubTexture name="a0" x="20" y="0" width="10" height="10" frameX="-2" frameY="-4" frameWidth="14" frameHeight="18"/>
  <SubTexture name="" x="0" y="0" width="5" height="5"/>
  <SubTexture name="zero" x="0" y="0" width="0" height="5"/>
  <SubTexture name="b" x="0" y="10" width="4" height="4"/>
</TextureAtlas>)";
    // A scale of 2 halves every coordinate. The entry with an empty name and the one of zero width
    // are dropped, which leaves a1, a0 and b in document order.
    auto regions = TextureAtlas::parseXml(xml, 2);
    ASSERT_TRUE(regions);
    ASSERT_EQ(regions->size(), 3u);
    EXPECT_EQ((*regions)[1].name, "a0");
    EXPECT_DOUBLE_EQ((*regions)[1].region.x, 10);
    EXPECT_DOUBLE_EQ((*regions)[1].region.width, 5);
    ASSERT_TRUE((*regions)[1].frame);
    EXPECT_DOUBLE_EQ((*regions)[1].frame->x, -1);
    EXPECT_DOUBLE_EQ((*regions)[1].frame->height, 9);
    EXPECT_FALSE((*regions)[0].frame);

    TextureOptions o;
    o.scale = 2; // the texture's scale matches the description's
    TextureAtlas atlas(ConcreteTexture::fromColor(40, 20, 0xFFFFFFFF, o), *regions);
    // Names come back sorted, although a1 precedes a0 in the description.
    EXPECT_EQ(atlas.getNames("a"), (std::vector<std::string>{"a0", "a1"}));
    auto a0 = atlas.getTexture("a0");
    ASSERT_TRUE(a0);
    // The width is that of the frame, 14 / 2 = 7, not of the 5-point region. The texture measures
    // 40 / 2 = 20 points, so the region maps to 10 / 20 = 0.5 and 5 / 20 = 0.25.
    EXPECT_DOUBLE_EQ(a0->width(), 7);
    Rectangle uv = a0->rootRegion();
    EXPECT_DOUBLE_EQ(uv.x, 0.5);
    EXPECT_DOUBLE_EQ(uv.width, 0.25);
    EXPECT_EQ(atlas.getTexture("missing"), nullptr);

    EXPECT_FALSE(TextureAtlas::parseXml("not xml at all <"));
    EXPECT_FALSE(TextureAtlas::parseXml("<Other/>"));
    // An atlas without entries is valid and gives an empty list, unlike bad XML or a wrong root
    // element, which give no list at all.
    auto empty = TextureAtlas::parseXml("<TextureAtlas/>");
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->empty());
}
