#include "content/art/retro/RetroArt.h"

#include "content/art/ClipFiles.h"
#include "content/art/LevelArt.h"
#include "content/art/Palette.h"
#include "content/art/holidays/HolidaysArt.h"
#include "content/art/retro/RetroLook.h"
#include "platform/vector/Builders.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace gw::content::retro {

using namespace vector;
namespace pal = palette;

RgbaImage skyImage() {
    auto sky = shape();
    // Bands of night, darkest at the top, as a few-colour screen draws a gradient.
    const uint32_t BANDS[] = {0x0c0a18, 0x2b2348, 0x2b2348, 0x4d3f7a};
    for (int i = 0; i < 4; ++i)
        sky->rect(0, SKY_HEIGHT * i / 5.0, SKY_WIDTH, SKY_HEIGHT / 5.0 + 2).fill(BANDS[i]);
    sky->rect(0, SKY_HEIGHT * 0.8, SKY_WIDTH, SKY_HEIGHT * 0.2).fill(0x4d3f7a);
    // Stars in a fixed scatter, each one block or a cross of five.
    for (int i = 0; i < 140; ++i) {
        const double x = (i * 733) % SKY_WIDTH, y = (i * 389) % int(SKY_HEIGHT * 0.65);
        const uint32_t c = i % 5 ? 0xd8f4f8 : 0xf8e070;
        sky->rect(x, y, 8, 8).fill(c);
        if (i % 7 == 0) {
            sky->rect(x - 8, y, 24, 8).fill(c);
            sky->rect(x, y - 8, 8, 24).fill(c);
        }
    }
    // The moon, a stepped disc with two craters.
    const double mx = 1320, my = 240, r = 88;
    for (double y = -r; y < r; y += 8) {
        const double half = std::sqrt(std::max(0.0, r * r - (y + 4) * (y + 4)));
        sky->rect(mx - half, my + y, half * 2, 8).fill(0xf4f0dc);
    }
    sky->rect(mx - 40, my - 24, 24, 24).fill(0xd8c890);
    sky->rect(mx + 16, my + 24, 16, 16).fill(0xd8c890);
    // Low hills along the foot, and a bare tree on one of them.
    Path& hills = sky->path();
    hills.moveTo(0, SKY_HEIGHT);
    for (int x = 0; x <= SKY_WIDTH; x += 40)
        hills.lineTo(x, SKY_HEIGHT * 0.82 - 60 * std::sin(x / 260.0) - 30 * std::sin(x / 97.0));
    hills.lineTo(SKY_WIDTH, SKY_HEIGHT).close().fill(0x2b2348);
    sky->rect(420, SKY_HEIGHT * 0.66, 16, 120).fill(0x0c0a18);
    for (int k = 0; k < 4; ++k)
        sky->rect(420 + (k % 2 ? 16 : -48), SKY_HEIGHT * 0.66 + 16 + k * 20, 48, 8).fill(0x0c0a18);
    RgbaImage img = exactPicture(*sky, SKY_WIDTH, SKY_HEIGHT);
    retroLook(img);
    return img;
}

RgbaImage groundImage() {
    auto ground = shape();
    ground->rect(0, 0, GROUND_WIDTH, GROUND_HEIGHT).fill(0x2b2348);
    ground->rect(0, 0, GROUND_WIDTH, 40).fill(0x3a6a3e);
    for (int x = 0; x < GROUND_WIDTH; x += 24)
        ground->rect(x, (x / 24) % 3 ? 0 : -4, 8, 12).fill(0x84b84c);
    // A flagged path at the foot of the mansion's door.
    ground->rect(0, 60, GROUND_WIDTH, 28).fill(0x8c8c9c);
    for (int x = 8; x < GROUND_WIDTH; x += 64)
        ground->rect(x, 64, 52, 20).fill(0x4d3f7a);
    // Earth in layers down to the colour the level goes on with.
    ground->rect(0, 120, GROUND_WIDTH, 140).fill(0x2b1a30);
    ground->rect(0, 260, GROUND_WIDTH, GROUND_HEIGHT - 260).fill(EARTH);
    RgbaImage img = exactPicture(*ground, GROUND_WIDTH, GROUND_HEIGHT);
    retroLook(img);
    // The blocks take the nearest of the mode's colours: the foot is put back to the earth's own.
    for (int y = 260; y < GROUND_HEIGHT; ++y)
        for (int x = 0; x < GROUND_WIDTH; ++x)
            img.setPixel(x, y, (EARTH << 8) | 0xff);
    return img;
}

std::vector<AssetFile> skyGroundSignsFiles(int threads) {
    std::vector<AtlasImage> images;
    images.push_back({"sky", skyImage()});
    images.push_back({"ground", groundImage()});
    // The vignette fades in and out through its own soft edge: it keeps its smooth drawing.
    images.push_back({"vig0", stillImage(vignettePicture())});
    auto sign = shape();
    sign->rect(-6, -20, 12, 200).fill(0x5a3424).stroke(pal::OUTLINE, 3);
    sign->rect(-110, -64, 220, 56).fill(0xa06838).stroke(pal::OUTLINE, 3);
    auto post = sprite();
    post->addChild(sign);
    auto words = text("Hollow Hall", 22, Font::SansBold);
    words->fill(0xf4f0dc).outline(pal::OUTLINE, 2.5);
    const Rect b = words->bounds();
    words->setMatrix(vector::Matrix::translation(-(b.x + b.width / 2), -36 - (b.y + b.height / 2)));
    post->addChild(words);
    RgbaImage signImage = stillImage(post);
    retroLookFine(signImage);
    images.push_back({"sig0", std::move(signImage)});
    std::string error;
    auto parts = packAtlas(images, "retroskygroundsigns", {}, &error);
    if (!parts) throw std::runtime_error("the retro sky and ground: " + error);
    return atlasFiles(*parts, "town/retroskygroundsigns/retroskygroundsigns", TextureFormats::Both, threads);
}

} // namespace gw::content::retro
