#pragma once

#include "platform/bytes/AmfRecord.h"

#include <cstdint>
#include <optional>
#include <string>

// One haunt power of a hauntable kind.
class HauntPower {
public:
    int32_t powerID = 0;
    std::string powerName;
    std::optional<std::string> sound;
    // Sixtieths of a second from the use of the power to its sound.
    int32_t soundDelay = 0;
    double level = 0;
    double strength = 0;
    double volume = 0;
    int32_t length = 0;
    bool hasUsedBefore = false;
    // The HUD's state: set once it has shown the power as available.
    bool wasAvailable = false;
    GW_RECORD(HauntPower, powerID, powerName, sound, soundDelay, level, strength, volume, length,
              hasUsedBefore, wasAvailable)
};
