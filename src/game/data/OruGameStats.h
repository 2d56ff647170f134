#pragma once

#include "game/data/BuildingStats.h"
#include "game/data/GameType.h"
#include "game/data/ModeStats.h"
#include "game/data/OruGameSave.h"
#include "platform/signal/Signal.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

// The static hub of the game's progress: the current game type, the records of every building, the usage
// tables, scoring and ranks, the best rank and time of each mode, the achievement conditions, and load and
// save of the game record in its save slot. Everything runs on the frame thread.
class OruGameStats {
public:
    static constexpr GameType TYPE_NONE = GameType::TYPE_NONE;
    static constexpr GameType TYPE_MURKHOLM = GameType::TYPE_MURKHOLM;
    static constexpr GameType TYPE_HOLIDAYS = GameType::TYPE_HOLIDAYS;
    static constexpr GameType TYPE_RETRO = GameType::TYPE_RETRO;
    static constexpr GameType TYPE_TRAIN = GameType::TYPE_TRAIN;

    static constexpr int32_t NO_RANK = ModeStats::NO_RANK;
    static constexpr uint32_t NO_TIME = ModeStats::NO_TIME;
    // Ghosts found in the main town once it is complete.
    static constexpr int GHOSTS_TO_FIND = 10;

    using Usage = OruGameSave::Usage;

    static inline GameType gameType = TYPE_NONE;

    // The building records; none until a reset or a load. The game screens hand them to their buildings,
    // which update them in place.
    static inline std::shared_ptr<BuildingStats> museum, hospital, theatre, ship, clock, store, mansion,
        train;

    static inline int32_t ghostsFound = 0;
    static inline BuildingStats::Lookup ghostsFoundLookup;

    // One record per mode, in game-type order.
    static inline std::array<ModeStats, GAME_TYPES> modeStats;
    // The record of a mode's type (TYPE_MURKHOLM to TYPE_TRAIN).
    static ModeStats& statsOf(GameType type) { return modeStats[typeNumber(type) - 1]; }

    // The modes' records by the names the rest of the game knows them by.
    static inline bool& hasStartedGame = modeStats[0].started;
    static inline bool& hasStartedGameHolidays = modeStats[1].started;
    static inline bool& hasStartedGameRetro = modeStats[2].started;
    static inline bool& hasStartedGameTrain = modeStats[3].started;
    static inline bool& hasCompletedGame = modeStats[0].completed;
    static inline bool& hasCompletedGameHolidays = modeStats[1].completed;
    static inline bool& hasCompletedGameRetro = modeStats[2].completed;
    static inline bool& hasCompletedGameTrain = modeStats[3].completed;
    static inline int32_t& bestRankMurkholm = modeStats[0].bestRank;
    static inline int32_t& bestRankHolidays = modeStats[1].bestRank;
    static inline int32_t& bestRankRetro = modeStats[2].bestRank;
    static inline int32_t& bestRankTrain = modeStats[3].bestRank;
    static inline uint32_t& bestTimeMurkholm = modeStats[0].bestTime;
    static inline uint32_t& bestTimeHolidays = modeStats[1].bestTime;
    static inline uint32_t& bestTimeRetro = modeStats[2].bestTime;
    static inline uint32_t& bestTimeTrain = modeStats[3].bestTime;

    // The results of the last scored game.
    static inline uint32_t gameTime = 0;
    static inline int32_t gameRank = 0, topGhost = 0, topHaunt = 0;

    // The current mode's figures, refreshed by updateFigures.
    static inline int32_t totalScared = 0, totalJumped = 0, totalKilled = 0, totalHauntablesPossessed = 0,
                          totalHauntables = 0, totalHauntsUsed = 0, totalHaunts = 0;
    static inline double totalAtmosphere = 0;
    // People freaking out at this moment.
    static inline int32_t currentFreaked = 0;

    static inline int saveSlotID = 1;

    static inline gw::Signal<> onUIScale, onPreSave, onPostSave;

    static double uiScale() { return _uiScale; }
    // Dispatches onUIScale on every set, the same value too.
    static void setUIScale(double value);

    static void registerClasses();

    static void reportGhostFound(int ghostID);
    static void reportGhostUsage(int ghostID);
    static void reportHauntableUsage(int hauntableID);
    // Ghost types steered at least once in the main town since its last new game, in this run.
    static int32_t ghostsUsed() { return _ghostsUsed; }

    // Starts a new game of the current mode.
    static void reset();
    static void calcScore();
    // The index of the largest truthy entry, the lowest index on ties; 0 for none.
    static int getBest(const Usage& list);
    // The mode's completion test. A level that goes on without some of its buildings (they could not be
    // loaded) names their records, which need not be empty, and the ghosts still to find that they hold.
    static bool checkComplete(const std::vector<const BuildingStats*>& leftOut = {},
                              int ghostsOutOfReach = 0);

    // Building rank from its haunts (factor 4.49) and game rank from the mode's (factor 4): 1 best, 5 when
    // nothing was used.
    static int32_t buildingRank(int32_t hauntsTotal, int32_t hauntsUsed);
    static int32_t rankOf(int32_t total, int32_t used, double factor);

    // The game record in slot saveSlotID. A record that cannot be read is set aside and the game goes on
    // from what it holds in memory. A member of the record that is out of its range, of the wrong type or
    // unknown takes its default with a log line naming it, and the record is set aside as it was.
    static void load();
    // False when the record could not be stored.
    static bool save();
    // Whether the run has read the record yet (the title does at once): before that, a save would write the
    // start values over the stored game.
    static bool hasLoaded() { return _loaded; }
    // Writes a game just completed at once, so that a crash before the final screen's save cannot lose the
    // win: the record holds the best rank and time and can no longer be continued. The completed flags stay
    // set in memory until that next save, since the ending's achievement check still reads them.
    static bool saveCompleted();

    static void updateAchievements(bool force = false);

    // Every static back to its value at the start of a run (tests).
    static void resetRun();

protected:
    static void updateFigures();

    static inline int _achievementsTick = 0;

private:
    static void unlockAchiev(const std::string& achiev, bool completed);
    // Puts every member of a decoded record in its range; false when any was not, or `notes` had any.
    static bool checkLoaded(OruGameSave& rec, const std::vector<gw::AmfMemberNote>& notes);

    static inline int32_t _ghostsUsed = 0;
    static inline Usage _ghostUsage;
    static inline double _uiScale = 0.9;
    static inline bool _loaded = false;
    static inline std::map<std::string, int> _achievTimeout;
};
