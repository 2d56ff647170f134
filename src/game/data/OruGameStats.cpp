#include "game/data/OruGameStats.h"

#include "framework/apis/API.h"
#include "framework/apis/AbstractAchievements.h"
#include "framework/audio/Audio.h"
#include "framework/audio/AudioTrack.h"
#include "framework/control/ControlManager.h"
#include "framework/resize/ResizableStage.h"
#include "framework/save/SaveManager.h"
#include "game/data/OruConfig.h"
#include "game/data/OruSaveRanges.h"
#include "platform/bytes/AmfRecord.h"
#include "platform/runtime/Log.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <vector>

namespace {
using Usage = OruGameStats::Usage;
using Record = std::shared_ptr<BuildingStats>;

// Ghost and hauntable ids of every mode fall below this; a report past it is a caller's mistake, not a
// reason to grow a table.
constexpr int USAGE_IDS = BuildingStats::HAUNTABLE_IDS;
constexpr int SHORT_GAME_PEOPLE = 6;
constexpr double SHORT_GAME_ATMOSPHERE = 99;
constexpr int ACHIEV_CADENCE = 4;
constexpr int ACHIEV_PAUSE = 300;
constexpr double BUILDING_RANK_FACTOR = 4.49;
constexpr double GAME_RANK_FACTOR = 4;
constexpr int32_t BEST_RANK = 1, WORST_RANK = 5;

// What a save writes back that lives outside these statics, kept for when the run has no mixer or stage.
struct Kept {
    double musicVolume = 1, sfxVolume = 1, speechVolume = 1;
    bool fullscreen = false;
    // The stored record, unreadable or damaged, could not be kept aside: it is never written over this run.
    bool saveBlocked = false;
    // A blocked stretch says so once.
    bool notSavedLogged = false;
    std::set<std::string> unknownNames;
};
Kept& kept() {
    static Kept k;
    return k;
}

void setSaveBlocked(bool blocked) {
    if (blocked != kept().saveBlocked) kept().notSavedLogged = false;
    kept().saveBlocked = blocked;
}

// Keeps the stored record as it was where the next save cannot reach it; when it cannot be kept, saving stops
// for the run so that nothing overwrites it.
void keepRecordAside(int slotID, const std::string& what, const std::string& goesOn) {
    const bool keptAside = SaveManager::setAsideSlot(slotID);
    setSaveBlocked(!keptAside);
    gw::logLine("[OruGameStats.load] the game record " + what + "; " +
                (keptAside ? "it is kept aside and " + goesOn
                           : std::string("it cannot be kept aside, so it is not written over in this run")));
}

bool inRange(int id) {
    return id >= 0 && id < USAGE_IDS;
}

void markFound(BuildingStats::Lookup& lookup, int id) {
    if (!inRange(id)) return;
    if (lookup.size() <= static_cast<std::size_t>(id)) lookup.resize(id + 1);
    lookup[id] = true;
}

void markStartingGhosts() {
    for (int id : OruGameStats::STARTING_GHOSTS)
        markFound(OruGameStats::ghostsFoundLookup, id);
}

// The entry rises by 1, from 0 when it had no value; true when it had none.
bool countUsage(Usage& list, int id) {
    if (!inRange(id)) return false;
    if (list.size() <= static_cast<std::size_t>(id)) list.resize(id + 1);
    bool first = !list[id];
    list[id] = list[id].value_or(0) + 1;
    return first;
}

void zeroUsage(Usage& list, int first, int last) {
    if (list.size() <= static_cast<std::size_t>(last)) list.resize(last + 1);
    for (int i = first; i <= last; ++i)
        list[i] = 0;
}

// A stored volume outside 0 to 1 (or not a number) would reach the mixer as it is.
double volumeFrom(double stored) {
    return std::isfinite(stored) ? std::clamp(stored, 0.0, 1.0) : 1.0;
}

void setVolume(AudioTrack* track, double& keep, double stored) {
    keep = volumeFrom(stored);
    if (track) track->setVolume(keep);
}

double volumeOf(const AudioTrack* track, double kept) {
    return track ? track->volume() : kept;
}

// A copy owned here, with its lookups whole whatever the stored record lacked.
Record taken(const BuildingStats* stored) {
    if (!stored) return nullptr;
    auto s = std::make_shared<BuildingStats>(*stored);
    s->repairLookups();
    return s;
}
} // namespace

struct OruGameStats::Mode {
    struct Building {
        Record* stats;
        const char* name;
        BuildingStats* OruGameSave::*saved; // its place in the record
        int people, special;
        bool haunted; // scored, summed, and part of the short game
    };
    struct Condition {
        const char* name;
        std::function<bool()> holds;
    };

    int type;
    bool* started;
    bool* completed;
    int32_t* bestRank;
    uint32_t* bestTime;
    Usage* usage;
    int firstID, lastID; // the hauntable ids of the mode, cleared by a new game
    const char* usageName;
    Usage OruGameSave::*savedUsage;
    const bool* achievs; // the mode's achievement switch; null: always evaluated
    std::vector<Building> buildings;
    std::vector<Condition> conditions;

    // The record a new game makes for the building.
    Record fresh(const Building& b) const {
        const bool shortGame = OruConfig::SHORT_GAME && type == TYPE_MURKHOLM && b.haunted;
        auto s = std::make_shared<BuildingStats>(shortGame ? SHORT_GAME_PEOPLE : b.people, b.special);
        if (shortGame) s->setAtmosphere(SHORT_GAME_ATMOSPHERE);
        return s;
    }
    bool hasRecords() const {
        return std::all_of(buildings.begin(), buildings.end(), [](const Building& b) { return *b.stats; });
    }
    template <class F> void eachHaunted(F f) const {
        for (const Building& b : buildings)
            if (b.haunted && *b.stats) f(**b.stats);
    }
};

const OruGameStats::Mode* OruGameStats::mode(int type) {
    auto allPossessed = [] { return totalHauntables > 0 && totalHauntablesPossessed >= totalHauntables; };
    auto allHauntsUsed = [] { return totalHaunts > 0 && totalHauntsUsed >= totalHaunts; };
    auto atmosphereAtLeast = [](double level) { return [level] { return totalAtmosphere >= level; }; };
    auto haunt = [](const Record& stats, int hauntableID, int powerID) {
        return [&stats, hauntableID, powerID] { return stats && stats->isHauntUsed(hauntableID, powerID); };
    };
    static const std::array<Mode, 4> modes = {{
        {TYPE_MURKHOLM,
         &hasStartedGame,
         &hasCompletedGame,
         &bestRankMurkholm,
         &bestTimeMurkholm,
         &_hauntableUsage,
         0,
         199,
         "hauntableUsage",
         &OruGameSave::hauntableUsage,
         nullptr,
         {{&museum, "museum", &OruGameSave::museum, 20, 2, true},
          {&hospital, "hospital", &OruGameSave::hospital, 20, 2, true},
          {&theatre, "theatre", &OruGameSave::theatre, 20, 2, true},
          {&ship, "ship", &OruGameSave::ship, 20, 3, true},
          {&clock, "clock", &OruGameSave::clock, 0, 0, false}},
         {{OruConfig::ACHIEV_GHOST_TOWN, [] { return hasCompletedGame; }},
          {OruConfig::ACHIEV_THE_FRIENDLY_GHOST, [] { return hasCompletedGame && totalJumped == 0; }},
          {OruConfig::ACHIEV_THE_FINAL_CURTAIN, [] { return totalJumped >= 10; }},
          {OruConfig::ACHIEV_MASS_HYSTERIA, [] { return currentFreaked >= 5; }},
          {OruConfig::ACHIEV_NINE_TENTHS_OF_THE_LAW, allPossessed},
          {OruConfig::ACHIEV_SPICE_OF_LIFE, allHauntsUsed},
          {OruConfig::ACHIEV_SPIRIT_LEVEL, atmosphereAtLeast(400)},
          {OruConfig::ACHIEV_NEXT_OF_KIN, [] { return _ghostsUsed >= 10; }},
          {OruConfig::ACHIEV_ZAZOV_THE_ZOMBIE_ZEBRA, haunt(museum, 15, 3)},
          {OruConfig::ACHIEV_GRIM_DETECTIVE, haunt(museum, 35, 2)}}},
        {TYPE_HOLIDAYS,
         &hasStartedGameHolidays,
         &hasCompletedGameHolidays,
         &bestRankHolidays,
         &bestTimeHolidays,
         &_hauntableUsageHolidays,
         200,
         299,
         "hauntableUsageHolidays",
         &OruGameSave::hauntableUsageHolidays,
         &OruConfig::HOLIDAYS_ACHIEVS,
         {{&store, "store", &OruGameSave::store, 30, 0, true}},
         {{OruConfig::ACHIEV_HOLIDAYS_NORTH_POLE_GOAL, [] { return hasCompletedGameHolidays; }},
          {OruConfig::ACHIEV_HOLIDAYS_COLD_BLOODED, atmosphereAtLeast(100)},
          {OruConfig::ACHIEV_HOLIDAYS_FROZEN_ASSETS, allPossessed},
          {OruConfig::ACHIEV_HOLIDAYS_LEAVE_SNOW_STONE, allHauntsUsed},
          {OruConfig::ACHIEV_HOLIDAYS_LONG_LOST_ZARIV, haunt(store, 205, 2)}}},
        {TYPE_RETRO,
         &hasStartedGameRetro,
         &hasCompletedGameRetro,
         &bestRankRetro,
         &bestTimeRetro,
         &_hauntableUsageRetro,
         300,
         399,
         "hauntableUsageRetro",
         &OruGameSave::hauntableUsageRetro,
         &OruConfig::RETRO_ACHIEVS,
         {{&mansion, "mansion", &OruGameSave::mansion, 30, 0, true}},
         {{OruConfig::ACHIEV_RETRO_HOUSE_HAUNTED, [] { return hasCompletedGameRetro; }},
          {OruConfig::ACHIEV_RETRO_AT_MOST_FEAR, atmosphereAtLeast(100)},
          {OruConfig::ACHIEV_RETRO_FINDERS_KEEPERS, allPossessed},
          {OruConfig::ACHIEV_RETRO_SPOOKING_GLASS, allHauntsUsed},
          {OruConfig::ACHIEV_RETRO_FEELIN_BLUE, haunt(mansion, 366, 2)}}},
        {TYPE_TRAIN,
         &hasStartedGameTrain,
         &hasCompletedGameTrain,
         &bestRankTrain,
         &bestTimeTrain,
         &_hauntableUsageTrain,
         400,
         499,
         "hauntableUsageTrain",
         &OruGameSave::hauntableUsageTrain,
         &OruConfig::TRAIN_ACHIEVS,
         {{&train, "train", &OruGameSave::train, 40, 0, true}},
         {{OruConfig::ACHIEV_TRAIN_FULL_STEAM_AHEAD, [] { return hasCompletedGameTrain; }},
          {OruConfig::ACHIEV_TRAIN_FRIGHT_TRAIN, atmosphereAtLeast(100)},
          {OruConfig::ACHIEV_TRAIN_STOPPING_AT_ALL, allPossessed},
          {OruConfig::ACHIEV_TRAIN_RAILROAD_TYCOON, allHauntsUsed},
          {OruConfig::ACHIEV_TRAIN_SCREAMIN_SASQUATCH, haunt(train, 440, 2)}}},
    }};
    return type >= TYPE_MURKHOLM && type <= TYPE_TRAIN ? &modes[type - 1] : nullptr;
}

void OruGameStats::setUIScale(double value) {
    _uiScale = value;
    onUIScale.dispatch();
}

void OruGameStats::registerClasses() {
    gw::ClassAliases::registerRecord<OruGameSave>(OruGameSave::ALIAS);
    gw::ClassAliases::registerRecord<BuildingStats>(BuildingStats::ALIAS);
}

void OruGameStats::reportGhostFound(int ghostID) {
    if (gameType != TYPE_MURKHOLM) return;
    ++ghostsFound;
    markFound(ghostsFoundLookup, ghostID);
    save();
}

void OruGameStats::reportGhostUsage(int ghostID) {
    if (gameType != TYPE_MURKHOLM) return;
    if (countUsage(_ghostUsage, ghostID)) ++_ghostsUsed;
}

void OruGameStats::reportHauntableUsage(int hauntableID) {
    if (const Mode* m = mode(gameType)) countUsage(*m->usage, hauntableID);
}

void OruGameStats::reset() {
    const Mode* m = mode(gameType);
    if (!m) return;
    for (const Mode::Building& b : m->buildings)
        *b.stats = m->fresh(b);
    zeroUsage(*m->usage, m->firstID, m->lastID);
    if (gameType == TYPE_MURKHOLM) {
        _ghostUsage.clear();
        _ghostsUsed = 0;
        ghostsFound = 1;
        ghostsFoundLookup.clear();
        hasStartedGame = false;
    }
    markStartingGhosts();
    currentFreaked = 0;
}

int32_t OruGameStats::rankOf(int32_t total, int32_t used, double factor) {
    // No haunts at all is not a rank worse than any other.
    if (total == 0) return BEST_RANK;
    double unused = factor * (static_cast<double>(total) - used) / total;
    // More used than there are (a total counted again after a continue) must not rank above the best.
    return std::clamp(BEST_RANK + static_cast<int32_t>(std::trunc(std::clamp(unused, -1.0, factor))),
                      BEST_RANK, WORST_RANK);
}

int32_t OruGameStats::buildingRank(int32_t hauntsTotal, int32_t hauntsUsed) {
    return rankOf(hauntsTotal, hauntsUsed, BUILDING_RANK_FACTOR);
}

void OruGameStats::calcScore() {
    const Mode* m = mode(gameType);
    if (!m || !m->hasRecords()) return;
    uint32_t time = 0;
    m->eachHaunted([&](BuildingStats& b) {
        b.rank = buildingRank(b.hauntsTotal, b.hauntsUsed);
        time += b.time; // wraps, as the building's own clock does
    });
    gameTime = time;
    if (gameType == TYPE_MURKHOLM) topGhost = getBest(_ghostUsage);
    topHaunt = getBest(*m->usage);
    updateFigures();
    gameRank = rankOf(totalHaunts, totalHauntsUsed, GAME_RANK_FACTOR);
    if (gameRank < *m->bestRank) *m->bestRank = gameRank;
    if (gameTime < *m->bestTime) *m->bestTime = gameTime;
}

int OruGameStats::getBest(const Usage& list) {
    int best = 0;
    std::optional<int32_t> bestValue;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (!list[i] || *list[i] == 0) continue;
        if (!bestValue || *list[i] > *bestValue) {
            best = static_cast<int>(i);
            bestValue = list[i];
        }
    }
    return best;
}

bool OruGameStats::checkComplete(const std::vector<const BuildingStats*>& leftOut, int ghostsOutOfReach) {
    const Mode* m = mode(gameType);
    if (!m || !m->hasRecords()) return false;
    bool empty = true;
    m->eachHaunted([&](const BuildingStats& b) {
        empty = empty && (b.people == 0 || std::find(leftOut.begin(), leftOut.end(), &b) != leftOut.end());
    });
    return empty && (gameType != TYPE_MURKHOLM || ghostsFound + ghostsOutOfReach >= GHOSTS_TO_FIND);
}

void OruGameStats::updateFigures() {
    const Mode* m = mode(gameType);
    if (!m) return;
    totalScared = totalJumped = totalKilled = totalHauntablesPossessed = totalHauntables = totalHauntsUsed =
        totalHaunts = 0;
    totalAtmosphere = 0;
    m->eachHaunted([](const BuildingStats& b) {
        totalScared += b.scared;
        totalJumped += b.jumped;
        totalKilled += b.killed;
        totalHaunts += b.hauntsTotal;
        totalHauntsUsed += b.hauntsUsed;
        totalHauntablesPossessed += b.hauntablesPossessed;
        totalHauntables += b.hauntablesTotal;
        totalAtmosphere += b.atmosphere();
    });
}

bool OruGameStats::checkLoaded(OruGameSave& rec, const std::vector<gw::AmfMemberNote>& notes) {
    // The records the game knows by name; what the decode could not set in them is put right with the rest.
    std::map<const void*, std::string> owners = {{&rec, ""}};
    auto unfit = [&notes](const void* record) {
        OruSaveRanges::Members members;
        for (const gw::AmfMemberNote& n : notes)
            if (n.record == record && !n.unknown) members.insert(n.member);
        return members;
    };
    OruSaveRanges::Lines lines;
    for (int type = TYPE_MURKHOLM; type <= TYPE_TRAIN; ++type) {
        const Mode* m = mode(type);
        for (const Mode::Building& b : m->buildings) {
            BuildingStats* stored = rec.*b.saved;
            if (!stored || owners.count(stored)) continue;
            owners[stored] = b.name;
            OruSaveRanges::checkBuilding(*stored, b.name, {b.people, b.special, type == TYPE_TRAIN},
                                         unfit(stored), lines);
        }
        OruSaveRanges::checkUsage(rec.*m->savedUsage, m->usageName, m->firstID, m->lastID, lines);
    }
    OruSaveRanges::checkRecord(rec, unfit(&rec), lines);
    for (const gw::AmfMemberNote& n : notes) {
        auto owner = owners.find(n.record);
        if (owner != owners.end() && !n.unknown) continue;
        const std::string of = owner != owners.end() ? owner->second : n.className;
        lines.push_back("[OruGameStats.load] " + (of.empty() ? n.member : of + "." + n.member) +
                        (n.unknown ? " is no member of its record; it is skipped"
                                   : " holds a value its type cannot take"));
    }
    for (const std::string& line : lines)
        gw::logLine(line);
    return lines.empty();
}

void OruGameStats::load() {
    _loaded = true;
    auto bytes = SaveManager::loadFromSlot(saveSlotID);
    if (!bytes) return;
    std::string error;
    std::vector<gw::AmfMemberNote> notes;
    auto rec = gw::amfDecodeRecord<OruGameSave>(bytes->data(), &error, notes);
    // The title saves right after it loads: a record it cannot read, or could read only in part, must not be
    // replaced unseen.
    if (!rec) {
        keepRecordAside(saveSlotID, "cannot be read (" + error + ")", "a new record starts");
        return;
    }
    if (checkLoaded(*rec, notes))
        setSaveBlocked(false);
    else
        keepRecordAside(saveSlotID, "was damaged", "what could be read of it goes on");

    museum = taken(rec->museum);
    hospital = taken(rec->hospital);
    theatre = taken(rec->theatre);
    ship = taken(rec->ship);
    clock = taken(rec->clock);
    store = taken(rec->store);
    mansion = taken(rec->mansion);
    train = taken(rec->train);

    ghostsFound = rec->ghostsFound;
    ghostsFoundLookup = rec->ghostsFoundLookup;
    markStartingGhosts();

    // The ghost types steered so far in this run stay as they are: the ones of the stored table are not new.
    _ghostUsage = rec->ghostUsage;
    _hauntableUsage = rec->hauntableUsage;
    _hauntableUsageHolidays = rec->hauntableUsageHolidays;
    _hauntableUsageRetro = rec->hauntableUsageRetro;
    _hauntableUsageTrain = rec->hauntableUsageTrain;

    const bool stored[] = {rec->hasStarted, rec->hasStartedHolidays, rec->hasStartedRetro,
                           rec->hasStartedTrain};
    for (int type = TYPE_MURKHOLM; type <= TYPE_TRAIN; ++type) {
        const Mode* m = mode(type);
        *m->started = stored[type - 1] && !*m->completed;
        if (!*m->started) continue;
        // A record of an older writer, from before some of the mode's buildings: those start as in a new
        // game.
        for (const Mode::Building& b : m->buildings) {
            if (*b.stats) continue;
            *b.stats = m->fresh(b);
            gw::logLine("[OruGameStats.load] the record holds no " + std::string(b.name) +
                        "; it starts as in a new game");
        }
    }

    setVolume(Audio::music.get(), kept().musicVolume, rec->musicVolume);
    setVolume(Audio::sfx.get(), kept().sfxVolume, rec->sfxVolume);
    setVolume(Audio::speech.get(), kept().speechVolume, rec->speechVolume);

    // -1 is the record's "none".
    setUIScale(rec->uiScale == -1 ? (ControlManager::isSimpleControls ? 0.94 : 1) : rec->uiScale);

    kept().fullscreen = rec->fullscreen;
    if (ResizableStage::resizableStage) ResizableStage::resizableStage->setFullscreen(rec->fullscreen);

    auto rank = [](int32_t stored) { return stored >= BEST_RANK && stored <= WORST_RANK ? stored : NO_RANK; };
    auto time = [](uint32_t stored) { return stored == 0 ? NO_TIME : stored; };
    bestRankMurkholm = rank(rec->bestRankMurkholm);
    bestRankHolidays = rank(rec->bestRankHolidays);
    bestRankRetro = rank(rec->bestRankRetro);
    bestRankTrain = rank(rec->bestRankTrain);
    bestTimeMurkholm = time(rec->bestTimeMurkholm);
    bestTimeHolidays = time(rec->bestTimeHolidays);
    bestTimeRetro = time(rec->bestTimeRetro);
    bestTimeTrain = time(rec->bestTimeTrain);
}

bool OruGameStats::save() {
    onPreSave.dispatch();

    OruGameSave rec;
    rec.museum = museum.get();
    rec.hospital = hospital.get();
    rec.theatre = theatre.get();
    rec.ship = ship.get();
    rec.clock = clock.get();
    rec.store = store.get();
    rec.mansion = mansion.get();
    rec.train = train.get();
    rec.ghostsFound = ghostsFound;
    rec.ghostsFoundLookup = ghostsFoundLookup;
    rec.currentGhost = 0;
    rec.ghostUsage = _ghostUsage;
    rec.hauntableUsage = _hauntableUsage;
    rec.hauntableUsageHolidays = _hauntableUsageHolidays;
    rec.hauntableUsageRetro = _hauntableUsageRetro;
    rec.hauntableUsageTrain = _hauntableUsageTrain;

    // A completed game cannot be continued.
    for (int type = TYPE_MURKHOLM; type <= TYPE_TRAIN; ++type) {
        const Mode* m = mode(type);
        if (*m->completed) *m->started = *m->completed = false;
    }
    rec.hasStarted = hasStartedGame;
    rec.hasStartedHolidays = hasStartedGameHolidays;
    rec.hasStartedRetro = hasStartedGameRetro;
    rec.hasStartedTrain = hasStartedGameTrain;

    rec.musicVolume = volumeOf(Audio::music.get(), kept().musicVolume);
    rec.sfxVolume = volumeOf(Audio::sfx.get(), kept().sfxVolume);
    rec.speechVolume = volumeOf(Audio::speech.get(), kept().speechVolume);
    rec.uiScale = _uiScale;
    rec.fullscreen =
        ResizableStage::resizableStage ? ResizableStage::resizableStage->fullscreen() : kept().fullscreen;
    rec.bestRankMurkholm = bestRankMurkholm;
    rec.bestRankHolidays = bestRankHolidays;
    rec.bestRankRetro = bestRankRetro;
    rec.bestRankTrain = bestRankTrain;
    rec.bestTimeMurkholm = bestTimeMurkholm;
    rec.bestTimeHolidays = bestTimeHolidays;
    rec.bestTimeRetro = bestTimeRetro;
    rec.bestTimeTrain = bestTimeTrain;

    bool stored = false;
    std::string error;
    if (kept().saveBlocked) {
        if (!kept().notSavedLogged)
            gw::logLine(
                "[OruGameStats.save] not saved: the damaged game record is kept as it was; no save is "
                "written in this run");
        kept().notSavedLogged = true;
    } else if (auto bytes = gw::amfEncodeRecord(rec, &error)) {
        stored = SaveManager::saveToSlot(std::make_shared<gw::ByteArray>(std::move(*bytes)), saveSlotID);
    } else {
        gw::logLine("[OruGameStats.save] the game record cannot be encoded (" + error + ")");
    }

    onPostSave.dispatch();
    return stored;
}

bool OruGameStats::saveCompleted() {
    bool completed[TYPE_TRAIN + 1] = {};
    for (int type = TYPE_MURKHOLM; type <= TYPE_TRAIN; ++type)
        completed[type] = *mode(type)->completed;
    const bool stored = save();
    for (int type = TYPE_MURKHOLM; type <= TYPE_TRAIN; ++type)
        *mode(type)->completed = completed[type];
    return stored;
}

void OruGameStats::updateAchievements(bool force) {
    ++_achievementsTick;
    const Mode* m = mode(gameType);
    if (!m || (m->achievs && !*m->achievs)) return;
    if (_achievementsTick < ACHIEV_CADENCE && !force) return;
    updateFigures();
    _achievementsTick = 0;
    for (const Mode::Condition& c : m->conditions)
        unlockAchiev(c.name, c.holds());
}

void OruGameStats::unlockAchiev(const std::string& achiev, bool completed) {
    int& pause = _achievTimeout[achiev];
    if (pause > 0) {
        --pause;
        return;
    }
    if (!completed || !API::achievements) return;
    AchievementData* record = API::achievements->getByName(achiev);
    if (!record) {
        if (kept().unknownNames.insert(achiev).second)
            gw::logLine("[OruGameStats.unlockAchiev] the achievements service does not know \"" + achiev +
                        "\"; skipped");
        return;
    }
    if (record->progress >= 1) return;
    API::achievements->submitAchievement(achiev, 1);
    pause = ACHIEV_PAUSE;
}

void OruGameStats::resetRun() {
    gameType = 0;
    museum = hospital = theatre = ship = clock = store = mansion = train = nullptr;
    ghostsFound = 0;
    ghostsFoundLookup.clear();
    hasStartedGame = hasStartedGameHolidays = hasStartedGameRetro = hasStartedGameTrain = false;
    hasCompletedGame = hasCompletedGameHolidays = hasCompletedGameRetro = hasCompletedGameTrain = false;
    bestRankMurkholm = bestRankHolidays = bestRankRetro = bestRankTrain = NO_RANK;
    bestTimeMurkholm = bestTimeHolidays = bestTimeRetro = bestTimeTrain = NO_TIME;
    gameTime = 0;
    gameRank = topGhost = topHaunt = 0;
    totalScared = totalJumped = totalKilled = totalHauntablesPossessed = totalHauntables = totalHauntsUsed =
        totalHaunts = 0;
    totalAtmosphere = 0;
    currentFreaked = 0;
    saveSlotID = 1;
    onUIScale.removeAll();
    onPreSave.removeAll();
    onPostSave.removeAll();
    _achievementsTick = 0;
    _ghostsUsed = 0;
    _ghostUsage.clear();
    _hauntableUsage.clear();
    _hauntableUsageHolidays.clear();
    _hauntableUsageRetro.clear();
    _hauntableUsageTrain.clear();
    _uiScale = 0.9;
    _loaded = false;
    _achievTimeout.clear();
    kept() = Kept{};
}
