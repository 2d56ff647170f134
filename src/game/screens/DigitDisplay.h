#pragma once

#include <cstdint>
#include <string>

class KavuPlayer;

// Numbers on the films: digit children named base + 1 to base + n, most significant first, each at frame
// digit + 1 with leading zeros shown and higher digits dropped. Times in milliseconds split into whole
// minutes, seconds within the minute and milliseconds within the second.
namespace DigitDisplay {

void setNumber(KavuPlayer& player, const std::string& name, int64_t value, int digits);
inline int milliToMins(int64_t ms) {
    return static_cast<int>(ms / 60000);
}
inline int milliToSecs(int64_t ms) {
    return static_cast<int>(ms / 1000 - 60 * (ms / 60000));
}
inline int milliToMilli(int64_t ms) {
    return static_cast<int>(ms - 1000 * (ms / 1000));
}
// Minutes, seconds and milliseconds into "mins1-3", "secs1-2" and "ms1-3".
void setTime(KavuPlayer& player, int64_t ms);

} // namespace DigitDisplay
