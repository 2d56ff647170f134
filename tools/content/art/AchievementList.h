/*
 * Pairs each of 25 achievement names with its mode at compile time, in blocks of ten for Murkholm
 * and then five each for Holidays, Retro and Train, where names outside the Murkholm block start
 * with their mode's word in lower case.
 */
#pragma once

#include <array>
#include <string_view>

namespace gw::content {

enum class GameMode { Murkholm, Holidays, Retro, Train };

// The table below states its size, so a 26th entry fails to compile until the number is raised,
// while a removed one leaves an empty name under Murkholm at the end.
struct AchievementEntry {
    std::string_view name;
    GameMode mode;
};

// The achievements of the game in the order they are registered; the pop-up has one frame for each, labelled
// with its name.
constexpr std::array<AchievementEntry, 25> ACHIEVEMENTS = {{
    {"theFinalCurtain", GameMode::Murkholm},
    {"massHysteria", GameMode::Murkholm},
    {"nineTenthsOfTheLaw", GameMode::Murkholm},
    {"spiceOfLife", GameMode::Murkholm},
    {"spiritLevel", GameMode::Murkholm},
    {"nextOfKin", GameMode::Murkholm},
    {"zazovTheZombieZebra", GameMode::Murkholm},
    {"grimDetective", GameMode::Murkholm},
    {"ghostTown", GameMode::Murkholm},
    {"theFriendlyGhost", GameMode::Murkholm},
    {"holidaysNorthPoleGoal", GameMode::Holidays},
    {"holidaysColdBlooded", GameMode::Holidays},
    {"holidaysFrozenAssets", GameMode::Holidays},
    {"holidaysLeaveSnowStone", GameMode::Holidays},
    {"holidaysLongLostZariv", GameMode::Holidays},
    {"retroHouseHaunted", GameMode::Retro},
    {"retroAtMostFear", GameMode::Retro},
    {"retroFindersKeepers", GameMode::Retro},
    {"retroSpookingGlass", GameMode::Retro},
    {"retroFeelinBlue", GameMode::Retro},
    {"trainFullSteamAhead", GameMode::Train},
    {"trainFrightTrain", GameMode::Train},
    {"trainStoppingAtAll", GameMode::Train},
    {"trainRailroadTycoon", GameMode::Train},
    {"trainScreaminSasquatch", GameMode::Train},
}};

} // namespace gw::content
