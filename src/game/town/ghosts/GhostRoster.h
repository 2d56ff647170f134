#pragma once

#include <array>
#include <string_view>

// The fixed tables of the ghosts: their type ids and names, and the rows each mode's roster is made from.
// Header-only, so the content builder draws and voices exactly the ghosts the game creates.
namespace GhostRoster {

constexpr int GHOST_BOY = 1;
constexpr int GHOST_THIEF = 2;
constexpr int GHOST_ACTOR = 3;
constexpr int GHOST_PHANTOM = 4;
constexpr int GHOST_CAPTAIN = 5;
constexpr int GHOST_NURSE = 6;
constexpr int GHOST_CLOWN = 7;
constexpr int GHOST_DIVER = 8;
constexpr int GHOST_CHEF = 9;
constexpr int GHOST_PHARAOH = 10;
constexpr int GHOST_YUMO = 11;
constexpr int GHOST_ZIBBET = 12;
constexpr int GHOST_KWELL = 13;
constexpr int GHOST_TILK = 14;
constexpr int GHOST_JORRIN = 15;
constexpr int GHOST_GIRL = 16;
constexpr int GHOST_ORIGINAL = 17;
constexpr int GHOST_PUFF = 18;

// Entry 0 is no ghost.
constexpr std::array<std::string_view, 19> GHOST_NAMES = {
    "",        "boy",  "thief",  "actor", "phantom", "captain", "nurse", "clown",    "diver", "chef",
    "pharaoh", "yumo", "zibbet", "kwell", "tilk",    "jorrin",  "girl",  "original", "puff"};

// The frame of the face at which a moan ends, unless the roster sets another.
constexpr int DEFAULT_MOAN_LENGTH = 21;

// Positions in building units before the roster's scale.
struct Row {
    int type;
    double homeX, homeY;
    double leaveX, leaveY;
    double humanX, humanY;
    int hauntableTrigger;
    int hauntableFace;
    int moans;
};

// The main town's fifteen ghosts in roster order: the boy, the nine the player finds, the five guests.
constexpr std::array<Row, 15> MURKHOLM = {{
    {GHOST_BOY, 0, -850, 0, 0, 0, 0, 0, 1, 5},
    {GHOST_CAPTAIN, 120, -865, -2000, -400, 867, -327, 127, 5, 3},
    {GHOST_NURSE, -100, -865, 2000, -400, -233, -504, 36, 8, 3},
    {GHOST_THIEF, 230, -730, 2000, -400, 499, -268, 30, 7, 2},
    {GHOST_CHEF, -210, -730, -2000, -400, 734, -65, 136, 9, 3},
    {GHOST_DIVER, 200, -585, -2000, -400, 601, 362, 139, 6, 3},
    {GHOST_CLOWN, -180, -585, 2000, -400, 130, -115, 59, 10, 3},
    {GHOST_PHANTOM, 130, -465, -2000, -400, 455, 588, 96, 4, 3},
    {GHOST_ACTOR, -115, -465, -2000, -400, 321, -61, 81, 2, 3},
    {GHOST_PHARAOH, 10, -425, 2000, -400, 105, -431, 9, 3, 3},
    {GHOST_YUMO, 0, -100000, 0, 0, 0, 0, 0, 11, 1},
    {GHOST_ZIBBET, 0, -100000, 0, 0, 0, 0, 0, 12, 1},
    {GHOST_KWELL, 0, -100000, 0, 0, 0, 0, 0, 13, 1},
    {GHOST_TILK, 0, -100000, 0, 0, 0, 0, 0, 14, 1},
    {GHOST_JORRIN, 0, -100000, 0, 0, 0, 0, 0, 15, 1},
}};

// The guests' moan lengths; they are the main town's bonus ghosts.
struct Guest {
    int type;
    int moanLength;
};
constexpr std::array<Guest, 5> GUESTS = {
    {{GHOST_YUMO, 70}, {GHOST_ZIBBET, 28}, {GHOST_KWELL, 20}, {GHOST_TILK, 15}, {GHOST_JORRIN, 32}}};

constexpr Row HOLIDAYS = {GHOST_GIRL, 0, -100000, 0, 0, 0, 0, 0, 1, 6};
constexpr Row RETRO = {GHOST_ORIGINAL, 0, -100000, 0, 0, 0, 0, 0, 1, 3};
constexpr Row TRAIN = {GHOST_PUFF, 0, -100000, 0, 0, 0, 0, 0, 1, 5};

constexpr int moanLength(int type) {
    for (const Guest& g : GUESTS)
        if (g.type == type) return g.moanLength;
    return DEFAULT_MOAN_LENGTH;
}

} // namespace GhostRoster
