/*
 * Shows a number on a film by stopping one child clip per digit.
 */
#include "game/screens/DigitDisplay.h"

#include "framework/kavu/player/KavuPlayer.h"

namespace DigitDisplay {

void setNumber(KavuPlayer& player, const std::string& name, int64_t value, int digits) {
    // Starts at the highest place: 75 in three digits gives 0, 7, 5, so frames 1, 8, 6.
    int64_t power = 1;
    for (int i = 1; i < digits; ++i)
        power *= 10;
    for (int i = 1; i <= digits; ++i, power /= 10) {
        int64_t d = (value / power) % 10;
        // A negative value shows its digits without a sign.
        if (d < 0) d = -d;
        std::string path = name + std::to_string(i);
        player.setVisible(true, path);
        player.gotoAndStop(static_cast<int>(d) + 1, path);
    }
}

void setTime(KavuPlayer& player, int64_t ms) {
    // 83456 ms shows as 001, 23 and 456.
    setNumber(player, "mins", milliToMins(ms), 3);
    setNumber(player, "secs", milliToSecs(ms), 2);
    setNumber(player, "ms", milliToMilli(ms), 3);
}

} // namespace DigitDisplay
