#pragma once

#include "game/OruGameMobAnd.h"

#include <array>

// The application class of the store build: sign-in, achievements and leaderboards of the store's game
// service, with the store's ids.
class OruGameMobAndPlay : public OruGameMobAnd {
public:
    // The store's id of each achievement, in the order of the game's achievements.
    static const std::array<const char*, 25> ACHIEVEMENT_IDS;

    explicit OruGameMobAndPlay(bool startsFullScreen = true);

protected:
    // Goes on at the stage's first resize, not through nextStep.
    void setupAPI() override;
    void createAchievements() override;
};
