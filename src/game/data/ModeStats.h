#pragma once

#include "game/data/OruGameSave.h"

#include <cstdint>

// One mode's own statistics: whether a game of it can be continued or was just completed, its best rank and
// time, and how often each of its hauntable kinds was used. The save record keeps them under the mode's
// own member names (GameModes maps them).
struct ModeStats {
    static constexpr int32_t NO_RANK = 2147483647;
    static constexpr uint32_t NO_TIME = 4294967295u;

    bool started = false;
    // Set by the mode's game screen; cleared by the next save.
    bool completed = false;
    // 1 best; NO_RANK before the first finished game.
    int32_t bestRank = NO_RANK;
    // Milliseconds; NO_TIME before the first finished game.
    uint32_t bestTime = NO_TIME;
    OruGameSave::Usage hauntableUsage;
};
