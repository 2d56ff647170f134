/*
 * Holds the settings as mutable static fields and the achievements as compile-time constants. One
 * macro table feeds two expansions, the declarations here and the assignments in `resetDefaults`,
 * so a setting's type, name and default are written once. The achievement names tie two lists
 * together: `ACHIEVEMENTS` gives each name its game type and local id in registration order, while
 * `AWARD_BADGES` repeats the names in page order. The statistics look an achievement up by its
 * name when they unlock it, so a renamed one must still match what the achievements service was
 * given.
 */
#pragma once

#include "game/data/GameType.h"

#include <array>
#include <string>
#include <string_view>

// The game's process-wide settings. Each build's application class overwrites the defaults at start-up, the
// most general class first; the game reads them at the moment of use. Nothing here is saved.
class OruConfig {
public:
    // Each setting with its type and default, declared from this one table so that `resetDefaults` can
    // never miss one.
#define ORU_CONFIG_SETTINGS(X)                                                                               \
    X(bool, TARGETING_30_FPS, false)                                                                         \
    X(bool, TOUCH_CONTROLS, false)                                                                           \
    X(bool, CHEATS_ON, false)                                                                                \
    X(bool, SHORT_GAME, false)                                                                               \
    X(bool, SHOW_API_LOGO, false)                                                                            \
    X(bool, IDLE_MODE_ENABLED, false)                                                                        \
    X(bool, QUICK_DEMO_ENABLED, false)                                                                       \
    X(bool, CAN_BACK_OUT, false)                                                                             \
    X(bool, HIGH_SPEC, true)                                                                                 \
    X(double, MASTER_VOLUME, 1)                                                                              \
    X(std::string, HISCORE_BOARD_ID, "main")                                                                 \
    X(std::string, MAIN_HISCORE_BOARD_ID, "main")                                                            \
    X(std::string, HOLIDAYS_HISCORE_BOARD_ID, "holidays")                                                    \
    X(std::string, RETRO_HISCORE_BOARD_ID, "retro")                                                          \
    X(std::string, TRAIN_HISCORE_BOARD_ID, "train")                                                          \
    X(int, HISCORE_DIVIDER, 1)                                                                               \
    X(std::string, WRENFOLD_URL, "https://www.wrenfold.example/")                                            \
    X(std::string, QORFEN_URL, "https://social.example/qorfen")                                              \
    X(std::string, QORLIX_URL, "https://social.example/qorlix")                                              \
    X(double, SNOW_QUALITY, 1)                                                                               \
    X(bool, MURKHOLM_ACHIEVS, true)                                                                          \
    X(bool, HOLIDAYS_ACHIEVS, true)                                                                          \
    X(bool, RETRO_ACHIEVS, true)                                                                             \
    X(bool, TRAIN_ACHIEVS, true)
// Turns each row into a field: `X(int, HISCORE_DIVIDER, 1)` becomes `static inline int
// HISCORE_DIVIDER = 1;`. `inline` lets many source files include the header and still share one
// variable, with no separate definition. This helper macro is dropped after use, but the table
// itself stays defined because `resetDefaults` expands it again. A type with a bare comma in it,
// such as a map's, would split into extra macro arguments and not compile.
#define ORU_CONFIG_DECLARE(type, name, value) static inline type name = value;
    ORU_CONFIG_SETTINGS(ORU_CONFIG_DECLARE)
#undef ORU_CONFIG_DECLARE

    static constexpr const char* ACHIEV_GHOST_TOWN = "ghostTown";
    // The first ten names stand in three different orders: here, in `ACHIEVEMENTS` and in
    // `AWARD_BADGES`. This one is second here, seventh to be registered and badge "achiev1", so a
    // position in one list must not be used as an index into another.
    static constexpr const char* ACHIEV_ZAZOV_THE_ZOMBIE_ZEBRA = "zazovTheZombieZebra";
    static constexpr const char* ACHIEV_GRIM_DETECTIVE = "grimDetective";
    static constexpr const char* ACHIEV_SPIRIT_LEVEL = "spiritLevel";
    static constexpr const char* ACHIEV_MASS_HYSTERIA = "massHysteria";
    static constexpr const char* ACHIEV_NEXT_OF_KIN = "nextOfKin";
    // Registered first, yet shown as badge "achiev7"; seventh in the order of these declarations
    // too.
    static constexpr const char* ACHIEV_THE_FINAL_CURTAIN = "theFinalCurtain";
    static constexpr const char* ACHIEV_NINE_TENTHS_OF_THE_LAW = "nineTenthsOfTheLaw";
    static constexpr const char* ACHIEV_SPICE_OF_LIFE = "spiceOfLife";
    static constexpr const char* ACHIEV_THE_FRIENDLY_GHOST = "theFriendlyGhost";
    // From here on the declaration, registration and badge orders agree: this one is eleventh in
    // each, so it is badge "achiev11" and index 10 in both arrays. The mode's prefix is part of
    // the name and of the local id, whereas the ten names before it carry none.
    static constexpr const char* ACHIEV_HOLIDAYS_NORTH_POLE_GOAL = "holidaysNorthPoleGoal";
    static constexpr const char* ACHIEV_HOLIDAYS_COLD_BLOODED = "holidaysColdBlooded";
    static constexpr const char* ACHIEV_HOLIDAYS_FROZEN_ASSETS = "holidaysFrozenAssets";
    static constexpr const char* ACHIEV_HOLIDAYS_LEAVE_SNOW_STONE = "holidaysLeaveSnowStone";
    static constexpr const char* ACHIEV_HOLIDAYS_LONG_LOST_ZARIV = "holidaysLongLostZariv";
    // The five retro names take badges "achiev16" to "achiev20". Their game type comes from the
    // `ACHIEVEMENTS` entry and not from the prefix, so a name given to another mode needs its
    // entry changed.
    static constexpr const char* ACHIEV_RETRO_HOUSE_HAUNTED = "retroHouseHaunted";
    static constexpr const char* ACHIEV_RETRO_AT_MOST_FEAR = "retroAtMostFear";
    static constexpr const char* ACHIEV_RETRO_FINDERS_KEEPERS = "retroFindersKeepers";
    static constexpr const char* ACHIEV_RETRO_SPOOKING_GLASS = "retroSpookingGlass";
    static constexpr const char* ACHIEV_RETRO_FEELIN_BLUE = "retroFeelinBlue";
    // The five train names close both arrays, at indices 20 to 24. A new name has to be added to
    // both arrays and both sizes raised from 25. One entry too many does not compile, but a size
    // too large does, and leaves an empty name at the end of `ACHIEVEMENTS` or a null pointer at
    // the end of `AWARD_BADGES`.
    static constexpr const char* ACHIEV_TRAIN_FULL_STEAM_AHEAD = "trainFullSteamAhead";
    static constexpr const char* ACHIEV_TRAIN_FRIGHT_TRAIN = "trainFrightTrain";
    static constexpr const char* ACHIEV_TRAIN_STOPPING_AT_ALL = "trainStoppingAtAll";
    static constexpr const char* ACHIEV_TRAIN_RAILROAD_TYCOON = "trainRailroadTycoon";
    static constexpr const char* ACHIEV_TRAIN_SCREAMIN_SASQUATCH = "trainScreaminSasquatch";

    // One achievement with the game type it belongs to and the id the local achievements service keeps it
    // under.
    struct Achievement {
        // Views one of the string literals above. A literal lives as long as the program, so the
        // view cannot dangle; a view built from a temporary string would.
        std::string_view name;
        // Ten entries belong to Murkholm and five to each of the other modes: 10 + 5 + 5 + 5 = 25.
        // No entry has TYPE_NONE.
        GameType gameType;
        // The name in upper case with its words parted by underscores: `ghostTown` is kept as
        // `GHOST_TOWN`. It is spelled out and not derived in code, so a changed name does not
        // carry over to it. Changing an id cuts the link to whatever the local service has kept
        // under the old one.
        std::string_view localID;
    };

    // Every achievement, in the order they are registered; the pop-up has one frame for each, labelled with
    // its name, and the content builder reads this same list.
    static constexpr std::array<Achievement, 25> ACHIEVEMENTS = {{
        {ACHIEV_THE_FINAL_CURTAIN, GameType::TYPE_MURKHOLM, "THE_FINAL_CURTAIN"},
        {ACHIEV_MASS_HYSTERIA, GameType::TYPE_MURKHOLM, "MASS_HYSTERIA"},
        {ACHIEV_NINE_TENTHS_OF_THE_LAW, GameType::TYPE_MURKHOLM, "NINE_TENTHS_OF_THE_LAW"},
        {ACHIEV_SPICE_OF_LIFE, GameType::TYPE_MURKHOLM, "SPICE_OF_LIFE"},
        {ACHIEV_SPIRIT_LEVEL, GameType::TYPE_MURKHOLM, "SPIRIT_LEVEL"},
        {ACHIEV_NEXT_OF_KIN, GameType::TYPE_MURKHOLM, "NEXT_OF_KIN"},
        {ACHIEV_ZAZOV_THE_ZOMBIE_ZEBRA, GameType::TYPE_MURKHOLM, "ZAZOV_THE_ZOMBIE_ZEBRA"},
        {ACHIEV_GRIM_DETECTIVE, GameType::TYPE_MURKHOLM, "GRIM_DETECTIVE"},
        {ACHIEV_GHOST_TOWN, GameType::TYPE_MURKHOLM, "GHOST_TOWN"},
        {ACHIEV_THE_FRIENDLY_GHOST, GameType::TYPE_MURKHOLM, "THE_FRIENDLY_GHOST"},
        {ACHIEV_HOLIDAYS_NORTH_POLE_GOAL, GameType::TYPE_HOLIDAYS, "HOLIDAYS_NORTH_POLE_GOAL"},
        {ACHIEV_HOLIDAYS_COLD_BLOODED, GameType::TYPE_HOLIDAYS, "HOLIDAYS_COLD_BLOODED"},
        {ACHIEV_HOLIDAYS_FROZEN_ASSETS, GameType::TYPE_HOLIDAYS, "HOLIDAYS_FROZEN_ASSETS"},
        {ACHIEV_HOLIDAYS_LEAVE_SNOW_STONE, GameType::TYPE_HOLIDAYS, "HOLIDAYS_LEAVE_SNOW_STONE"},
        {ACHIEV_HOLIDAYS_LONG_LOST_ZARIV, GameType::TYPE_HOLIDAYS, "HOLIDAYS_LONG_LOST_ZARIV"},
        {ACHIEV_RETRO_HOUSE_HAUNTED, GameType::TYPE_RETRO, "RETRO_HOUSE_HAUNTED"},
        {ACHIEV_RETRO_AT_MOST_FEAR, GameType::TYPE_RETRO, "RETRO_AT_MOST_FEAR"},
        {ACHIEV_RETRO_FINDERS_KEEPERS, GameType::TYPE_RETRO, "RETRO_FINDERS_KEEPERS"},
        {ACHIEV_RETRO_SPOOKING_GLASS, GameType::TYPE_RETRO, "RETRO_SPOOKING_GLASS"},
        {ACHIEV_RETRO_FEELIN_BLUE, GameType::TYPE_RETRO, "RETRO_FEELIN_BLUE"},
        {ACHIEV_TRAIN_FULL_STEAM_AHEAD, GameType::TYPE_TRAIN, "TRAIN_FULL_STEAM_AHEAD"},
        {ACHIEV_TRAIN_FRIGHT_TRAIN, GameType::TYPE_TRAIN, "TRAIN_FRIGHT_TRAIN"},
        {ACHIEV_TRAIN_STOPPING_AT_ALL, GameType::TYPE_TRAIN, "TRAIN_STOPPING_AT_ALL"},
        {ACHIEV_TRAIN_RAILROAD_TYCOON, GameType::TYPE_TRAIN, "TRAIN_RAILROAD_TYCOON"},
        {ACHIEV_TRAIN_SCREAMIN_SASQUATCH, GameType::TYPE_TRAIN, "TRAIN_SCREAMIN_SASQUATCH"},
    }};

    // The badges "achiev1" to "achiev25" of the awards pages, in the order the pages show them.
    static constexpr std::array<const char*, 25> AWARD_BADGES = {ACHIEV_ZAZOV_THE_ZOMBIE_ZEBRA,
                                                                 ACHIEV_THE_FRIENDLY_GHOST,
                                                                 ACHIEV_GHOST_TOWN,
                                                                 ACHIEV_GRIM_DETECTIVE,
                                                                 ACHIEV_NEXT_OF_KIN,
                                                                 ACHIEV_SPIRIT_LEVEL,
                                                                 ACHIEV_THE_FINAL_CURTAIN,
                                                                 ACHIEV_NINE_TENTHS_OF_THE_LAW,
                                                                 ACHIEV_MASS_HYSTERIA,
                                                                 ACHIEV_SPICE_OF_LIFE,
                                                                 ACHIEV_HOLIDAYS_NORTH_POLE_GOAL,
                                                                 ACHIEV_HOLIDAYS_COLD_BLOODED,
                                                                 ACHIEV_HOLIDAYS_FROZEN_ASSETS,
                                                                 ACHIEV_HOLIDAYS_LEAVE_SNOW_STONE,
                                                                 ACHIEV_HOLIDAYS_LONG_LOST_ZARIV,
                                                                 ACHIEV_RETRO_HOUSE_HAUNTED,
                                                                 ACHIEV_RETRO_AT_MOST_FEAR,
                                                                 ACHIEV_RETRO_FINDERS_KEEPERS,
                                                                 ACHIEV_RETRO_SPOOKING_GLASS,
                                                                 ACHIEV_RETRO_FEELIN_BLUE,
                                                                 ACHIEV_TRAIN_FULL_STEAM_AHEAD,
                                                                 ACHIEV_TRAIN_FRIGHT_TRAIN,
                                                                 ACHIEV_TRAIN_STOPPING_AT_ALL,
                                                                 ACHIEV_TRAIN_RAILROAD_TYCOON,
                                                                 ACHIEV_TRAIN_SCREAMIN_SASQUATCH};

    // Puts every setting back to its default: what each test and each build's class start from.
    static void resetDefaults();
};
