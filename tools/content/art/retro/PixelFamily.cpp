#include "content/art/families/FamilyDrawing.h"

#include <algorithm>
#include <cstring>
#include <set>
#include <stdexcept>
#include <string>

// The retro mansion's own objects, each a small picture of square cells stretched over the kind's box, as
// the old machines drew their sprites. One table row per style; the letters name the cell's colour:
//   . clear   o outline   c the kind's colour   d its shade   l its light   t the trim   T the trim's shade
//   w pale    g flame     k black
// A style may set a lid row range (the rows a haunt opens) and where the object lights up.

namespace gw::content::family {

namespace {

struct Sprite {
    const char* style;
    std::initializer_list<const char*> rows;
    int lidFrom = -1, lidTo = -1;    // rows of the part that opens, inclusive
    double lightX = -1, lightY = -1; // where it glows, in cells from the top-left; -1 for none
    double faceX = -1, faceY = -1;   // where the ghost's face shows, in cells; -1 for the middle
};

const Sprite SPRITES[] = {
    {"bookcase",
     {"oooooooooo", "otttttttto", "ocwdlcdwco", "ocwdlcdwco", "otttttttto", "oldcwdclwo", "oldcwdclwo",
      "otttttttto", "odwclwdlco", "odwclwdlco", "otttttttto", "oTTTTTTTTo", "oo......oo"},
     1,
     4,
     -1,
     -1,
     5,
     6},
    {"candle",
     {"...g...", "..ggg..", "..gwg..", "...o...", "..owo..", "..owo..", "..owo..", "..owo..", ".ottto.",
      "otttttto"},
     -1,
     -1,
     3.5,
     1.5,
     3.5,
     6},
    {"cauldron",
     {"....g.g.g...", "...gdgdgd...", "oooooooooooo", "occccccccco.", "ocllccccddco", ".ocllcccddo.",
      ".occcccccdo.", "..occccddo..", "..oooooooo..", "..o......o.."},
     0,
     1,
     6,
     1,
     6,
     5},
    {"crystal",
     {"...oooo...", "..owllco..", ".owlcccdo.", ".olccccdo.", ".occccddo.", "..occddo..", "...oooo...",
      "..otttto..", ".otTTTTto.", "oooooooooo"},
     -1,
     -1,
     5,
     3,
     5,
     3.5},
    {"coffin",
     {"..oooooo..", ".occcccco.", "occccccccco", "occcttccco", "occcttccco", "octtttttco", "occcttccco",
      "occcttccco", "occcttccco", ".occcccco.", ".occcccco.", "..oooooo.."},
     0,
     11,
     -1,
     -1,
     5,
     5},
    {"pumpkin",
     {".....tt.....", "....oTo.....", "..oooooooo..", ".occlccclcco", "occkkcckkcco", "occccccccco.",
      "ocdkkkkkkdco", ".odckdkdkdo.", "..oooooooo.."},
     -1,
     -1,
     6,
     5,
     6,
     5},
    {"radio",
     {"......o.....", ".......o....", "oooooooooooo", "otttttttttto", "otkwkwkotgto", "otwkwkwotTto",
      "otkwkwkotgto", "otttttttttto", "oooooooooooo", ".o........o."},
     -1,
     -1,
     9,
     4,
     4,
     5},
    {"television",
     {"...o....o...", "....o..o....", "oooooooooooo", "occcccccccco", "ocwllllldtco", "ocllllllltco",
      "ocllllllltco", "ocldddddltco", "occcccccccco", "oooooooooooo", ".o........o."},
     -1,
     -1,
     5,
     5,
     5,
     5.5},
    {"teapot",
     {"....oo....", "...otto...", ".oooooooo.", "ocllcccco.", "ollccccccoo", "occcccccco.o", "occccccdco.o",
      ".occcccdoo.", "..oooooo.."},
     0,
     1,
     -1,
     -1,
     4.5,
     5},
    {"plant",
     {"..l...l...", ".lcl.lcl..", "..lcllc...", ".l.lcl.l..", "lcl.c.lcl.", ".l..c..l..", "...oooo...",
      "..otttto..", "..oTTTTo..", "...oooo..."},
     -1,
     -1,
     -1,
     -1,
     4.5,
     2.5},
    {"gamepad",
     {"..oooooooooo..", ".occcccccccco.", "ockcccccctgtco", "okkkcccccgtgco", "ockccTTcctgtco",
      ".occcccccccco.", "..ooo....ooo.."},
     -1,
     -1,
     10,
     3,
     7,
     3.5},
    {"jukebox",
     {"...oooooo...", ".oolllllloo.", "oolggggggloo", "olgoooooogol", "olgowwwwogol", "olgowwwwogol",
      "olgoooooogol", "olctctctctco", "olcdcdcdcdco", "olctctctctco", "oooooooooooo"},
     -1,
     -1,
     6,
     2,
     6,
     5},
};

uint32_t colourOf(char cell, const Ctx& x) {
    switch (cell) {
    case 'o':
        return pal::OUTLINE;
    case 'c':
        return x.c;
    case 'd':
        return shade(x.c, 0.65);
    case 'l':
        return shade(x.c, 1.4);
    case 't':
        return x.trim;
    case 'T':
        return shade(x.trim, 0.65);
    case 'w':
        return 0xf4f0dc;
    case 'g':
        return FLAME;
    default:
        return 0x0c0a18;
    }
}

} // namespace

void pixelSprite(Ctx& x) {
    const Sprite* sprite = nullptr;
    for (const Sprite& s : SPRITES)
        if (x.k.style == s.style) sprite = &s;
    if (!sprite)
        throw std::runtime_error("kind " + std::to_string(x.k.id) + ": the pixel family has no style " +
                                 x.k.style);
    const int rows = static_cast<int>(sprite->rows.size());
    size_t cols = 0;
    for (const char* row : sprite->rows)
        cols = std::max(cols, std::strlen(row));
    const double cw = x.w / double(cols), ch = x.h / double(rows);
    int r = 0;
    for (const char* row : sprite->rows) {
        const bool lid = r >= sprite->lidFrom && r <= sprite->lidTo;
        Shape& into = lid ? x.lid() : x.s();
        for (size_t c = 0; row[c]; ++c) {
            const char cell = row[c];
            if (cell == '.') continue;
            // Each cell a little over its size, so neighbours meet without a seam.
            into.rect(x.l + c * cw, x.t + r * ch, cw + 0.6, ch + 0.6).fill(colourOf(cell, x));
        }
        ++r;
    }
    if (sprite->lidFrom >= 0) {
        x.d.lidPivot = {x.l, x.t + (sprite->lidTo + 1) * ch};
        x.d.lidAngle = -25;
        x.d.lidShift = {0, -ch};
    }
    if (sprite->lightX >= 0) {
        x.d.lights.push_back({x.l + sprite->lightX * cw, x.t + sprite->lightY * ch});
        x.d.lightRadius = std::max(cw, ch) * 3;
    }
    if (sprite->faceX >= 0) x.d.face = {x.l + sprite->faceX * cw, x.t + sprite->faceY * ch};
    x.d.faceScale = std::min(1.0, x.w / 90);
}

// The styles the family map lists for it.
std::set<std::string, std::less<>> pixelSpriteStyles() {
    std::set<std::string, std::less<>> styles;
    for (const Sprite& s : SPRITES)
        styles.insert(s.style);
    return styles;
}

} // namespace gw::content::family
