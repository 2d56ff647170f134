#pragma once

#include "platform/runtime/Log.h"

#include <string_view>

namespace gw {

// A value that the code around it never passes, met all the same: the caller goes on with its safe fallback,
// and the check says so. A debug build writes the line to the log at once; a release build keeps it among the
// working detail (debugLine), which a LogCapture sees in both. Returns whether the value was sound.
inline bool debugCheck(bool sound, std::string_view line) {
    if (!sound) {
#ifdef NDEBUG
        debugLine(line);
#else
        logLine(line);
#endif
    }
    return sound;
}

} // namespace gw
