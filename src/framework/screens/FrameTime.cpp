/*
 * Turns successive clock readings into a frame length of at least 1 ms, also when the clock stands
 * still or steps back.
 */
#include "framework/screens/FrameTime.h"

#include "platform/runtime/Clock.h"

void FrameTime::update() {
    const auto now = static_cast<int32_t>(gw::Clock::now());
    if (_timeInt == 0) _timeInt = now;
    _timeDiffInt = now - _timeInt;
    if (_timeDiffInt <= 0) _timeDiffInt = 1;
    _timeDiffNum = _timeDiffInt / 1000.0;
    _timeInt = now;
    _timeNum = now / 1000;
}

void FrameTime::reset() {
    _timeInt = 0;
}
