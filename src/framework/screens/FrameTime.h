#pragma once

#include <cstdint>

// The frame clock of the whole system: how long the last frame took and when it ended, in milliseconds of the
// runtime's clock. The screen manager advances it once per frame.
class FrameTime {
public:
    static void update();
    // The next update measures a frame of 1 ms, whatever time has passed: a pause in focus is no long frame.
    static void reset();

    static int32_t timeDiffInt() { return _timeDiffInt; }
    static double timeDiffNum() { return _timeDiffNum; }
    static int32_t timeInt() { return _timeInt; }
    static double timeNum() { return _timeNum; }

private:
    // 0 means there is no previous frame.
    static inline int32_t _timeInt = 0;
    static inline int32_t _timeNum = 0;
    static inline int32_t _timeDiffInt = 1;
    static inline double _timeDiffNum = 0.001;
};
