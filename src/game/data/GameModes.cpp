/*
 * Holds the table that describes each game mode and the lookups into it by game type, title page
 * and achievements page. A row stores mostly addresses, function pointers and conditions instead
 * of current values, so one constant table serves the whole run while the statistics, save record
 * and settings it refers to change. Lookups by type index the table directly and the others search
 * it. The badge and building lists are put together anew at each call.
 */
#include "game/data/GameModes.h"

#include "game/data/OruConfig.h"
#include "game/data/OruGameStats.h"
#include "game/screens/AbstractPauseOverlay.h"
#include "game/town/buildings/BuildingDef.h"
#include "platform/runtime/DebugCheck.h"

#include <algorithm>
#include <array>
#include <string>

namespace {
using S = OruGameStats;
using Record = std::shared_ptr<BuildingStats>;
using Condition = GameMode::Condition;

// The test for a total above 0 keeps the condition from holding when there is nothing to possess,
// since 0 >= 0 is true. With 12 hauntables, 11 possessed fails and 12 holds.
bool allPossessed() {
    return S::totalHauntables > 0 && S::totalHauntablesPossessed >= S::totalHauntables;
}
// Guards against an empty total in the same way as allPossessed.
bool allHauntsUsed() {
    return S::totalHaunts > 0 && S::totalHauntsUsed >= S::totalHaunts;
}
// The level is copied into the returned function, which outlives this call, while the atmosphere
// is read afresh at each evaluation. For a level of 400, 399.5 fails and 400 holds.
std::function<bool()> atmosphereAtLeast(double level) {
    return [level] { return S::totalAtmosphere >= level; };
}
// Power `powerID` of kind `hauntableID` was used in the building.
std::function<bool()> haunt(const Record& stats, int hauntableID, int powerID) {
    // Captures the shared pointer by reference, so the condition follows the static to whatever
    // record it holds when evaluated; a copy would stay with the record present when the table was
    // built. The argument must therefore outlive the table, as the statics of OruGameStats do, and
    // a temporary must not be passed. An empty pointer makes the condition false. For example,
    // haunt(S::museum, 15, 3) holds once the museum's record has power 3 of kind 15 marked.
    return [&stats, hauntableID, powerID] { return stats && stats->isHauntUsed(hauntableID, powerID); };
}

// Views a single row as a roster of length 1, for the modes with one ghost row. The span only
// points at the row, so the row must live as long as the table.
std::span<const GhostRoster::Row> one(const GhostRoster::Row& row) {
    return {&row, 1};
}

// Rows must stand in the order of their type numbers, starting at 1, because of() takes the row at
// the number minus 1. The title pages form a ring through `left` and `right`: Murkholm, Holidays,
// Retro, Train and back to Murkholm. Putting a mode into the ring means changing both neighbours,
// or the way back would skip it. Title states and achievements pages must differ between rows,
// since the searches below return the first match.
const std::array<GameMode, GAME_TYPES>& table() {
    // Built at the first call and kept until the program ends, so it does not depend on when the
    // static objects of other source files are initialised. The hauntable ranges 0 to 199, 200 to
    // 299, 300 to 399 and 400 to 499 do not overlap and end below BuildingStats::HAUNTABLE_IDS,
    // 500; the marks refuse an id from there on. A kind named in a condition lies in its own
    // mode's range, as 366 does in the Retro row. The clock takes part as a building with a
    // record, but with no people and not haunted.
    static const std::array<GameMode, GAME_TYPES> modes = {{
        {
            .type = GameType::TYPE_MURKHOLM,
            .buildings =
                {{.stats = &S::museum,
                  .name = "museum",
                  .saved = &OruGameSave::museum,
                  .people = 20,
                  .special = 2},
                 {.stats = &S::hospital,
                  .name = "hospital",
                  .saved = &OruGameSave::hospital,
                  .people = 20,
                  .special = 2},
                 {.stats = &S::theatre,
                  .name = "theatre",
                  .saved = &OruGameSave::theatre,
                  .people = 20,
                  .special = 2},
                 {.stats = &S::ship, .name = "ship", .saved = &OruGameSave::ship, .people = 20, .special = 3},
                 {.stats = &S::clock,
                  .name = "clock",
                  .saved = &OruGameSave::clock,
                  .people = 0,
                  .special = 0,
                  .haunted = false}},
            .firstHauntableID = 0,
            .lastHauntableID = 199,
            .saved = {.started = &OruGameSave::hasStarted,
                      .bestRank = &OruGameSave::bestRankMurkholm,
                      .bestTime = &OruGameSave::bestTimeMurkholm,
                      .hauntableUsage = &OruGameSave::hauntableUsage,
                      .hauntableUsageName = "hauntableUsage"},
            .ghostHunt = true,
            .shortGame = true,
            // The main town's achievements are always evaluated, whatever OruConfig::MURKHOLM_ACHIEVS says.
            .achievementsSwitch = nullptr,
            .conditions = {{OruConfig::ACHIEV_GHOST_TOWN, [] { return S::hasCompletedGame; }},
                           {OruConfig::ACHIEV_THE_FRIENDLY_GHOST,
                            [] { return S::hasCompletedGame && S::totalJumped == 0; }},
                           {OruConfig::ACHIEV_THE_FINAL_CURTAIN, [] { return S::totalJumped >= 10; }},
                           {OruConfig::ACHIEV_MASS_HYSTERIA, [] { return S::currentFreaked >= 5; }},
                           {OruConfig::ACHIEV_NINE_TENTHS_OF_THE_LAW, allPossessed},
                           {OruConfig::ACHIEV_SPICE_OF_LIFE, allHauntsUsed},
                           {OruConfig::ACHIEV_SPIRIT_LEVEL, atmosphereAtLeast(400)},
                           {OruConfig::ACHIEV_NEXT_OF_KIN, [] { return S::ghostsUsed() >= 10; }},
                           {OruConfig::ACHIEV_ZAZOV_THE_ZOMBIE_ZEBRA, haunt(S::museum, 15, 3)},
                           {OruConfig::ACHIEV_GRIM_DETECTIVE, haunt(S::museum, 35, 2)}},
            .achievementsPage = AbstractPauseOverlay::PAGE_ACHIEVMENTS_MURKHOLM,
            .hiscoreBoardID = &OruConfig::MAIN_HISCORE_BOARD_ID,
            .title = {.state = 4,
                      .left = GameType::TYPE_TRAIN,
                      .right = GameType::TYPE_HOLIDAYS,
                      .button = "murkholm",
                      .rankClip = "rankMurkholm",
                      .irisX = -6.5,
                      .locationFrame = 2,
                      .moanPrefix = "voices/ghosts specials/Boy Moan ",
                      .moans = 5},
            .hudType = "Murkholm",
            .finalScreen = {.film = "screens/final/final",
                            .layout = GameMode::FinalLayout::BUTTONS_LOW,
                            .menuMusic = true,
                            .panelRankClip = "murkholm"},
            .startingGhost = GhostRoster::GHOST_BOY,
            .roster = GhostRoster::MURKHOLM,
            .guests = GhostRoster::GUESTS,
            .newGame = ModeScreens::murkholmNewGame,
            .continueGame = ModeScreens::murkholmContinued,
            .buildingDefs = ModeScreens::murkholmBuildings,
        },
        {
            .type = GameType::TYPE_HOLIDAYS,
            .buildings = {{.stats = &S::store,
                           .name = "store",
                           .saved = &OruGameSave::store,
                           .people = 30,
                           .special = 0}},
            .firstHauntableID = 200,
            .lastHauntableID = 299,
            .saved = {.started = &OruGameSave::hasStartedHolidays,
                      .bestRank = &OruGameSave::bestRankHolidays,
                      .bestTime = &OruGameSave::bestTimeHolidays,
                      .hauntableUsage = &OruGameSave::hauntableUsageHolidays,
                      .hauntableUsageName = "hauntableUsageHolidays"},
            .shortGame = true,
            .achievementsSwitch = &OruConfig::HOLIDAYS_ACHIEVS,
            .conditions = {{OruConfig::ACHIEV_HOLIDAYS_NORTH_POLE_GOAL,
                            [] { return S::hasCompletedGameHolidays; }},
                           {OruConfig::ACHIEV_HOLIDAYS_COLD_BLOODED, atmosphereAtLeast(100)},
                           {OruConfig::ACHIEV_HOLIDAYS_FROZEN_ASSETS, allPossessed},
                           {OruConfig::ACHIEV_HOLIDAYS_LEAVE_SNOW_STONE, allHauntsUsed},
                           {OruConfig::ACHIEV_HOLIDAYS_LONG_LOST_ZARIV, haunt(S::store, 205, 2)}},
            .achievementsPage = AbstractPauseOverlay::PAGE_ACHIEVMENTS_HOLIDAYS,
            .hiscoreBoardID = &OruConfig::HOLIDAYS_HISCORE_BOARD_ID,
            .title = {.state = 5,
                      .left = GameType::TYPE_MURKHOLM,
                      .right = GameType::TYPE_RETRO,
                      .button = "holidays",
                      .rankClip = "rankHolidays",
                      .irisX = 185.9,
                      .locationFrame = 3,
                      .moanPrefix = "voices/ghosts specials/Girl Moan ",
                      .moans = 6},
            .hudType = "Holidays",
            .finalScreen = {.film = "screens/holidaysFinal/holidaysFinal",
                            .layout = GameMode::FinalLayout::BUTTONS_LOW,
                            .menuMusic = false,
                            .panelRankClip = "holidays"},
            .startingGhost = GhostRoster::GHOST_GIRL,
            .roster = one(GhostRoster::HOLIDAYS),
            .newGame = ModeScreens::sideModeNewGame,
            .continueGame = ModeScreens::holidaysContinued,
            .buildingDefs = ModeScreens::holidaysBuildings,
        },
        {
            .type = GameType::TYPE_RETRO,
            .buildings = {{.stats = &S::mansion,
                           .name = "mansion",
                           .saved = &OruGameSave::mansion,
                           .people = 30,
                           .special = 0}},
            .firstHauntableID = 300,
            .lastHauntableID = 399,
            .saved = {.started = &OruGameSave::hasStartedRetro,
                      .bestRank = &OruGameSave::bestRankRetro,
                      .bestTime = &OruGameSave::bestTimeRetro,
                      .hauntableUsage = &OruGameSave::hauntableUsageRetro,
                      .hauntableUsageName = "hauntableUsageRetro"},
            .shortGame = true,
            .achievementsSwitch = &OruConfig::RETRO_ACHIEVS,
            .conditions = {{OruConfig::ACHIEV_RETRO_HOUSE_HAUNTED, [] { return S::hasCompletedGameRetro; }},
                           {OruConfig::ACHIEV_RETRO_AT_MOST_FEAR, atmosphereAtLeast(100)},
                           {OruConfig::ACHIEV_RETRO_FINDERS_KEEPERS, allPossessed},
                           {OruConfig::ACHIEV_RETRO_SPOOKING_GLASS, allHauntsUsed},
                           {OruConfig::ACHIEV_RETRO_FEELIN_BLUE, haunt(S::mansion, 366, 2)}},
            .achievementsPage = AbstractPauseOverlay::PAGE_ACHIEVMENTS_RETRO,
            .hiscoreBoardID = &OruConfig::RETRO_HISCORE_BOARD_ID,
            .title = {.state = 6,
                      .left = GameType::TYPE_HOLIDAYS,
                      .right = GameType::TYPE_TRAIN,
                      .button = "retro",
                      .rankClip = "rankRetro",
                      .irisX = 383.5,
                      .locationFrame = 4,
                      .moanPrefix = "voices/ghosts specials/Original Moan ",
                      .moans = 3},
            .hudType = "Retro",
            .finalScreen = {.film = "screens/retroFinal/retroFinal",
                            .layout = GameMode::FinalLayout::BUTTONS_HIGH,
                            .menuMusic = false,
                            .panelRankClip = "retro"},
            .startingGhost = GhostRoster::GHOST_ORIGINAL,
            .roster = one(GhostRoster::RETRO),
            .newGame = ModeScreens::sideModeNewGame,
            .continueGame = ModeScreens::retroContinued,
            .buildingDefs = ModeScreens::retroBuildings,
        },
        {
            .type = GameType::TYPE_TRAIN,
            .buildings = {{.stats = &S::train,
                           .name = "train",
                           .saved = &OruGameSave::train,
                           .people = 40,
                           .special = 0,
                           .haunted = true,
                           .packedAtmosphere = true}},
            .firstHauntableID = 400,
            .lastHauntableID = 499,
            .saved = {.started = &OruGameSave::hasStartedTrain,
                      .bestRank = &OruGameSave::bestRankTrain,
                      .bestTime = &OruGameSave::bestTimeTrain,
                      .hauntableUsage = &OruGameSave::hauntableUsageTrain,
                      .hauntableUsageName = "hauntableUsageTrain"},
            .shortGame = true,
            .achievementsSwitch = &OruConfig::TRAIN_ACHIEVS,
            .conditions = {{OruConfig::ACHIEV_TRAIN_FULL_STEAM_AHEAD,
                            [] { return S::hasCompletedGameTrain; }},
                           {OruConfig::ACHIEV_TRAIN_FRIGHT_TRAIN, atmosphereAtLeast(100)},
                           {OruConfig::ACHIEV_TRAIN_STOPPING_AT_ALL, allPossessed},
                           {OruConfig::ACHIEV_TRAIN_RAILROAD_TYCOON, allHauntsUsed},
                           {OruConfig::ACHIEV_TRAIN_SCREAMIN_SASQUATCH, haunt(S::train, 440, 2)}},
            .achievementsPage = AbstractPauseOverlay::PAGE_ACHIEVMENTS_TRAIN,
            .hiscoreBoardID = &OruConfig::TRAIN_HISCORE_BOARD_ID,
            .title = {.state = 3,
                      .left = GameType::TYPE_RETRO,
                      .right = GameType::TYPE_MURKHOLM,
                      .button = "train",
                      .rankClip = "rankTrain",
                      .irisX = -198.9,
                      .locationFrame = 1,
                      .moanPrefix = "voices/ghosts specials/Puff Moan ",
                      .moans = 5},
            .hudType = "Train",
            .finalScreen = {.film = "screens/trainFinal/trainFinal",
                            .layout = GameMode::FinalLayout::BUTTONS_HIGH,
                            .menuMusic = false,
                            .panelRankClip = "train"},
            .startingGhost = GhostRoster::GHOST_PUFF,
            .roster = one(GhostRoster::TRAIN),
            .newGame = ModeScreens::sideModeNewGame,
            .continueGame = ModeScreens::trainContinued,
            .buildingDefs = ModeScreens::trainBuildings,
        },
    }};
    // Handed out by reference, so pointers and spans into the table stay valid for the rest of the
    // run.
    return modes;
}
} // namespace

// A view of the shared table, without copying its rows.
std::span<const GameMode> GameModes::all() {
    return table();
}

const GameMode* GameModes::of(GameType type) {
    const int n = typeNumber(type);
    // Type numbers count from 1 and rows from 0: number 1 gives row 0 and GAME_TYPES gives the
    // last row. Anything outside, such as 0 or GAME_TYPES + 1, gives null, so callers must test
    // the result or use shown().
    return n >= 1 && n <= GAME_TYPES ? &table()[n - 1] : nullptr;
}

// For callers that need a row in any case: unlike of(), it returns a reference and leaves nothing
// to test.
const GameMode& GameModes::shown(GameType type, const char* where) {
    const GameMode* mode = of(type);
    // The caller's text opens the message. With a type number of 9 it reads: `where`, then "the
    // game type 9 names no mode; the main town's stands in".
    gw::debugCheck(mode != nullptr, std::string(where) + " the game type " +
                                        std::to_string(typeNumber(type)) +
                                        " names no mode; the main town's stands in");
    // The fallback is dereferenced without a test, which relies on TYPE_MURKHOLM having a row in
    // the table.
    return mode ? *mode : *of(GameType::TYPE_MURKHOLM);
}

// Finds the mode whose title page has this state: 5 gives the Holidays row, and a state that
// belongs to no mode's page gives null.
const GameMode* GameModes::ofTitlePage(int state) {
    // Iterates by reference because the address of the element is returned; the address of a copy
    // would be invalid after the loop.
    for (const GameMode& m : table())
        if (m.title.state == state) return &m;
    return nullptr;
}

// The reverse of achievementsPageOf for the pages in the table; a page that shows no mode's
// achievements gives null.
const GameMode* GameModes::ofAchievementsPage(int page) {
    for (const GameMode& m : table())
        if (m.achievementsPage == page) return &m;
    return nullptr;
}

int GameModes::achievementsPageOf(GameType type) {
    const GameMode* mode = of(type);
    // Falls back without a debug check, unlike shown(), because having no mode is an accepted case
    // here.
    return mode ? mode->achievementsPage : AbstractPauseOverlay::PAGE_ACHIEVMENTS_MURKHOLM;
}

// Joins two lists of OruConfig: AWARD_BADGES gives the order, and ACHIEVEMENTS tells which mode
// each badge belongs to. A type without achievements gives an empty list.
std::vector<const char*> GameModes::badges(GameType type) {
    std::vector<const char*> names;
    // The badges form the outer loop so that the result keeps their order, not that of the
    // achievements.
    for (const char* badge : OruConfig::AWARD_BADGES) {
        auto a = std::find_if(OruConfig::ACHIEVEMENTS.begin(), OruConfig::ACHIEVEMENTS.end(),
                              [badge](const OruConfig::Achievement& a) { return a.name == badge; });
        // The end test must come first, as the iterator may not be dereferenced there; a badge
        // that matches no achievement is left out. The list receives the pointer from AWARD_BADGES
        // and owns no text.
        if (a != OruConfig::ACHIEVEMENTS.end() && a->gameType == type) names.push_back(badge);
    }
    return names;
}

// Calls each mode's maker again every time, so the caller gets definitions of its own that it may
// change or move from.
std::vector<BuildingDef> GameModes::buildingDefs() {
    std::vector<BuildingDef> defs;
    // Modes come in table order, and within a mode its buildings keep the order of its maker. A
    // mode without a maker is skipped, since calling a null function pointer is undefined. The
    // list a maker returns lives until its inner loop ends and nobody else holds it, so its
    // elements can be moved out instead of copied.
    for (const GameMode& mode : all())
        if (mode.buildingDefs)
            for (BuildingDef& def : mode.buildingDefs())
                defs.push_back(std::move(def));
    return defs;
}
