#pragma once

#include <cstdint>

// The one look of the game: a moonlit night of deep blues and violets, pale cyan ghosts, warm townsfolk, and
// dark outlines of 2 to 3 units around everything.
namespace gw::content::palette {

constexpr uint32_t OUTLINE = 0x0a0818;
constexpr double OUTLINE_WIDTH = 2.5;

constexpr uint32_t NIGHT = 0x0b1030;
constexpr uint32_t DUSK = 0x1c2158;
constexpr uint32_t VIOLET = 0x3a2c74;
constexpr uint32_t LAVENDER = 0x8f7fe0;
constexpr uint32_t MOON = 0xf4f0d8;
constexpr uint32_t MOON_GLOW = 0x9aa8ff;

constexpr uint32_t GHOST = 0xdcfcff;
constexpr uint32_t GHOST_SHADE = 0x8ee6f2;
constexpr uint32_t GHOST_GLOW = 0x7ff4ff;

constexpr uint32_t KEY_FACE = 0xe6e3f2;
constexpr uint32_t KEY_SIDE = 0x8d88a8;
constexpr uint32_t KEY_INK = 0x1a1530;

constexpr uint32_t GOLD = 0xffd166;
constexpr uint32_t EMBER = 0xf08a4b;
constexpr uint32_t TEXT = 0xf3efff;
constexpr uint32_t TEXT_DIM = 0xb8b0e0;

constexpr uint32_t PAD_GREEN = 0x5cc45a;
constexpr uint32_t PAD_RED = 0xe0524a;
constexpr uint32_t PAD_BLUE = 0x4a8fe0;
constexpr uint32_t PAD_YELLOW = 0xf0c23a;
constexpr uint32_t PS_CROSS = 0x8fb8ff;
constexpr uint32_t PS_CIRCLE = 0xff7b7b;
constexpr uint32_t PS_SQUARE = 0xf29ee8;
constexpr uint32_t PS_TRIANGLE = 0x5fe0c0;

} // namespace gw::content::palette
