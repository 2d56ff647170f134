#pragma once

#include "game/data/BuildingStats.h"
#include "game/data/GameType.h"
#include "game/data/OruGameSave.h"
#include "game/town/ghosts/GhostRoster.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

class AbstractScreen;
struct BuildingDef;

// Everything that differs between the modes, in one row per mode: what the statistics keep and save, the
// achievement conditions and switch, the leaderboard, the title's page, the pause overlay's achievements
// page, the HUD, the final screen, the ghosts it starts with and the screens that begin its games. The
// readers look their mode up by its game type and never branch on the number.
struct GameMode {
    using ScreenMaker = std::unique_ptr<AbstractScreen> (*)();

    // A building of the mode with its record among the statistics.
    struct Building {
        std::shared_ptr<BuildingStats>* stats;
        // Its member in the save record, which log lines name it by too.
        const char* name;
        BuildingStats* OruGameSave::*saved;
        // A new game's counts.
        int people = 0, special = 0;
        // Scored, summed into the mode's figures, emptied for completion and shortened in a short game.
        bool haunted = true;
        // The record's atmosphere holds the cars' atmospheres packed into one number, which the mode's screen
        // checks as it unpacks it.
        bool packedAtmosphere = false;
    };
    // One achievement condition, passed to the service in the row's order.
    struct Condition {
        const char* name;
        std::function<bool()> holds;
    };
    // The mode's members of the save record.
    struct Saved {
        bool OruGameSave::*started;
        int32_t OruGameSave::*bestRank;
        uint32_t OruGameSave::*bestTime;
        OruGameSave::Usage OruGameSave::*hauntableUsage;
        const char* hauntableUsageName;
    };
    struct TitlePage {
        // The title's state of the page, which is also its film's root frame.
        int state;
        GameType left, right;
        // Its button on the mode select, and the clip of its best rank there.
        const char* button;
        const char* rankClip;
        double irisX;
        // The frame of "newDialogue.location" that names the mode.
        int locationFrame;
        // The page's moans: the prefix followed by 1 to `moans` and ".mp3".
        const char* moanPrefix;
        int moans;
    };
    // Where the final film has its buttons: low on the right (its best-ranks panel moved aside), or high.
    enum class FinalLayout { BUTTONS_LOW, BUTTONS_HIGH };
    struct FinalScreenFilm {
        // The atlas file; with ".amf" the film.
        const char* film;
        FinalLayout layout;
        // The menu music starts on it; otherwise the music playing goes on.
        bool menuMusic;
        // The clip of the mode's best rank on the panel of every final screen.
        const char* panelRankClip;
    };

    GameType type;

    std::vector<Building> buildings;
    // The mode's hauntable kinds; a new game clears their usage.
    int firstHauntableID, lastHauntableID;
    Saved saved;
    // The ghosts are hunted: each found one counts and saves, the ghosts steered count, the top ghost is
    // scored, completion waits for all of them, and a new game starts the hunt and the continue flag afresh.
    bool ghostHunt = false;
    // OruConfig::SHORT_GAME shortens a new game's haunted buildings.
    bool shortGame = false;

    // The mode's achievement switch among OruConfig's; none: always evaluated and shown.
    const bool* achievementsSwitch = nullptr;
    std::vector<Condition> conditions;
    // Its page of the pause overlay's achievements.
    int achievementsPage;
    // Its leaderboard among OruConfig's, which a build may set.
    const std::string* hiscoreBoardID;

    TitlePage title;
    // The HUD clip's name: "town/hud<type>/hud<type>.amf".
    const char* hudType;
    FinalScreenFilm finalScreen;

    // The ghost in play when a game starts, and the roster made for it.
    int startingGhost;
    std::span<const GhostRoster::Row> roster;
    // Bonus ghosts among the roster, with their own moan lengths.
    std::span<const GhostRoster::Guest> guests = {};

    // The first screen of a new game and the game screen of a continued one; none while the mode's screens
    // are not there, and then choosing it does nothing.
    ScreenMaker newGame = nullptr;
    ScreenMaker continueGame = nullptr;
    // Every building the mode's screens make, as they define it: the game's one source of each building's
    // view, layers and door sounds, which the building compiler reads too. None while the screens are not
    // there.
    std::vector<BuildingDef> (*buildingDefs)() = nullptr;

    bool achievementsOn() const { return !achievementsSwitch || *achievementsSwitch; }
};

// The table of the modes, one row per game type in GameModes.cpp.
//
// What a new mode must add:
// - its value of GameType (and GAME_TYPES), and its row here;
// - for the row: its buildings' records (a static of OruGameStats and a member of OruGameSave each), its
//   members of OruGameSave (continue flag, best rank and time, hauntable usage), its leaderboard id and
//   achievement switch among OruConfig's settings, its achievements in OruConfig::ACHIEVEMENTS and
//   AWARD_BADGES, its ghost rows in GhostRoster, its pause-overlay page, its title page (with the page's
//   save flag in TitleScreen), and its screen makers in ModeScreens;
// - its game screen, with its ModeSettings and a row per building, which the row's `buildingDefs` lists;
// - its own folders: screens/<mode>/ for its screens and makers, its layouts in content/buildings/, its HUD,
//   final film, art and sounds under tools/content/.
class GameModes {
public:
    // Every mode, in game-type order.
    static std::span<const GameMode> all();
    // The mode of a game type; none for TYPE_NONE or a value that names no mode.
    static const GameMode* of(GameType type);
    // The mode of a type that must name one, as the screens of a game have it; for one that does not, a debug
    // check naming `where` says so and the main town's row stands in.
    static const GameMode& shown(GameType type, const char* where);
    static const GameMode* ofTitlePage(int state);
    static const GameMode* ofAchievementsPage(int page);
    // The pause overlay's achievements page of a game type: its mode's, or the main town's for none.
    static int achievementsPageOf(GameType type);
    // The mode's achievements in the order its pages show them.
    static std::vector<const char*> badges(GameType type);
    // Every building of every mode, as its screens define it.
    static std::vector<BuildingDef> buildingDefs();
};

// The screens that begin each mode's games, made where the screens are so that the table needs none of
// them.
namespace ModeScreens {
std::unique_ptr<AbstractScreen> murkholmNewGame();
std::unique_ptr<AbstractScreen> murkholmContinued();
// The town's five buildings and the tutorial's room.
std::vector<BuildingDef> murkholmBuildings();
std::unique_ptr<AbstractScreen> retroContinued();
// The mansion.
std::vector<BuildingDef> retroBuildings();
std::unique_ptr<AbstractScreen> trainContinued();
std::vector<BuildingDef> trainBuildings();
// A new game of a side mode opens on the mode's start page.
std::unique_ptr<AbstractScreen> sideModeNewGame();
std::unique_ptr<AbstractScreen> holidaysContinued();
// The holiday store.
std::vector<BuildingDef> holidaysBuildings();
} // namespace ModeScreens
