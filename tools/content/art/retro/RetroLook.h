#pragma once

#include "platform/display/RgbaImage.h"

#include <cstdint>
#include <span>

// The retro mansion's look: every picture of the mode is drawn as usual and then coarsened into square blocks
// of a few flat colours, as an old home computer would have shown it.
namespace gw::content::retro {

// The side of one block in picture pixels.
constexpr int BLOCK = 4;

// The mode's colours, 0xRRGGBB: every block takes the nearest of them.
std::span<const uint32_t> colours();

// Each BLOCK-square block of the picture becomes one flat colour of colours(), opaque where the block was
// mostly covered and clear elsewhere, so edges step instead of fading.
void retroLook(RgbaImage& image);
// With blocks half the size, for pictures that carry writing, which must stay readable; soft: shades between
// two colours are dithered and what is see-through stays so, in three steps.
void retroLookFine(RgbaImage& image);
// The same with blocks of `block` pixels, hard or soft.
void retroLook(RgbaImage& image, int block, bool soft);

} // namespace gw::content::retro
