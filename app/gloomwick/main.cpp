#include "game/OruGame.h"

#include "platform/runtime/Log.h"
#include "platform/runtime/Runtime.h"

#include <cstdlib>

// GLOOMWICK_FRAMES=n runs n frames and exits, for headless runs.
int main() {
    const char* framesEnv = std::getenv("GLOOMWICK_FRAMES");
    const long frames = framesEnv ? std::strtol(framesEnv, nullptr, 10) : 0;

    if (!gw::Runtime::init()) return 1;
    {
        OruGame game;
        game.start(gw::Runtime::stage());
        if (frames > 0) {
            for (long i = 0; i < frames; ++i)
                gw::Runtime::step();
        } else {
            gw::Runtime::run();
        }
    }
    gw::Runtime::shutdown();
    gw::logLine("[main] exit");
    return 0;
}
