#pragma once

// The static hub of the game's progress: the current game type, the records of every building, the usage
// tables, scoring and ranks, the best rank and time of each mode, the achievement conditions, and load and
// save of the game record in its save slot.
class OruGameStats {
public:
    static constexpr int TYPE_MURKHOLM = 1;
    static constexpr int TYPE_HOLIDAYS = 2;
    static constexpr int TYPE_RETRO = 3;
    static constexpr int TYPE_TRAIN = 4;

    // Registers the class aliases of the game record and the building records; once at start-up, before
    // any load.
    static void registerClasses();
};
