#pragma once

// The four modes of the game, as the statistics keep them in `OruGameStats::gameType`. TYPE_NONE stands
// until the title starts or continues a game; any value that names no mode makes every mode's branch do
// nothing.
enum class GameType : int {
    TYPE_NONE = 0,
    TYPE_MURKHOLM = 1,
    TYPE_HOLIDAYS = 2,
    TYPE_RETRO = 3,
    TYPE_TRAIN = 4,
};

// How many modes there are: the game types run from 1 to this.
constexpr int GAME_TYPES = 4;

constexpr int typeNumber(GameType type) {
    return static_cast<int>(type);
}
