#pragma once

#include <cstdint>
#include <string>

// One achievement of the game as the achievements service knows it.
struct AchievementData {
    std::string id;   // the service's identifier; also the key of the local store
    std::string name; // the game's own name; also the frame label of the pop-up clip
    bool isHidden = false;
    double progress = 0; // 1 or more: unlocked
    double possibleProgress = 0;
    int64_t updateTimestamp = 0; // clock time at which the unlock request under way was sent; 0 when none is

    bool isUnlocked() const { return progress >= 1; }
};
