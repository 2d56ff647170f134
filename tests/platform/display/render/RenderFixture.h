/*
 * Gives the render tests their fixture, a tolerant pixel check and a small atlas whose four solid
 * cells tell by colour which region was drawn. The image and the XML describe the same 32 × 8
 * layout and have to change together.
 */
#pragma once

#include "fakes/OffscreenGlTest.h"
#include "platform/display/Renderer.h"
#include "platform/display/RgbaImage.h"
#include "platform/display/Texture.h"
#include "platform/display/TextureAtlas.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

// The shared offscreen window and renderer, under the name the render tests use.
class RenderTest : public OffscreenGlTest {};

// Channels of a 0xRRGGBBAA pixel, each within tolerance.
inline ::testing::AssertionResult pixelNear(const gw::RgbaImage& img, int x, int y, uint32_t want,
                                            int tolerance = 3) {
    uint32_t got = img.pixel(x, y);
    // Channels are compared one by one, because a difference of 1 in red would count as 0x01000000
    // in the whole number.
    for (int shift = 0; shift < 32; shift += 8) {
        int a = (got >> shift) & 0xFF, b = (want >> shift) & 0xFF;
        if (std::abs(a - b) > tolerance) {
            char buf[96];
            std::snprintf(buf, sizeof buf, "pixel (%d, %d) is %08X, expected %08X", x, y, got, want);
            return ::testing::AssertionFailure() << buf;
        }
    }
    return ::testing::AssertionSuccess();
}

// A 32×8 atlas of four 8×8 cells: red, green, blue, white.
inline gw::RgbaImage colourCells() {
    gw::RgbaImage img(32, 8);
    const uint32_t colours[4] = {0xFF0000FF, 0x00FF00FF, 0x0000FFFF, 0xFFFFFFFF};
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 32; ++x)
            img.setPixel(x, y, colours[x / 8]);
    return img;
}

// The trimmed entry reuses the blue cell but places it at (4, 2) in a 16 × 12 frame, so it covers
// x 4..12 and y 2..10.
inline const char* COLOUR_CELLS_XML = R"(<TextureAtlas imagePath="cells.png">
  <SubTexture name="red" x="0" y="0" width="8" height="8"/>
  <SubTexture name="green" x="8" y="0" width="8" height="8"/>
  <SubTexture name="blue" x="16" y="0" width="8" height="8"/>
  <SubTexture name="white" x="24" y="0" width="8" height="8"/>
  <SubTexture name="blueTrimmed" x="16" y="0" width="8" height="8" frameX="-4" frameY="-2" frameWidth="16" frameHeight="12"/>
</TextureAtlas>)";

inline std::unique_ptr<gw::TextureAtlas> colourAtlas(std::shared_ptr<gw::Texture> texture) {
    // The regions are taken unscaled, so the texture has to be 32 × 8 points.
    auto regions = gw::TextureAtlas::parseXml(COLOUR_CELLS_XML);
    return std::make_unique<gw::TextureAtlas>(std::move(texture), *regions);
}
