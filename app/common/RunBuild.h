#pragma once

#include "game/BuildProfile.h"
#include "platform/runtime/Device.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Runtime.h"

#include <cstdlib>
#include <string_view>

// The main() of every build: the build's own storage folder, the command line, then the game on the runtime.
//   --touchscreen=none    runs as a box under a television (no touch screen); also GLOOMWICK_TOUCHSCREEN=none
//   --touchscreen=finger  runs with a touch screen (the mouse is the finger), the default
// GLOOMWICK_FRAMES=n runs n frames of game time (a sixtieth of a second each, whatever the machine's speed)
// and exits, for headless runs.
template <typename App> int runBuild(const BuildProfile& profile, int argc, char** argv) {
    gw::Files::setStorageName(profile.storageFolder);
    for (int i = 1; i < argc; ++i) {
        constexpr std::string_view TOUCH = "--touchscreen=";
        const std::string_view arg = argv[i];
        if (arg.substr(0, TOUCH.size()) == TOUCH) {
            gw::Device::setTouchScreenType(std::string(arg.substr(TOUCH.size())));
        } else {
            gw::logLine("[main] unknown option " + std::string(arg));
            return 2;
        }
    }
    const char* framesEnv = std::getenv("GLOOMWICK_FRAMES");
    const long frames = framesEnv ? std::strtol(framesEnv, nullptr, 10) : 0;

    gw::RuntimeOptions options;
    options.manualClock = frames > 0;
    if (!gw::Runtime::init(options)) return 1;
    {
        App game;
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
