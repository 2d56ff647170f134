#pragma once

#include "framework/kavu/clips/KavuOverlayClip.h"
#include "platform/signal/Signal.h"

#include <cstdint>

// The graphic shown on the overlay layer while a screen loads (a screen's loadGraphicClass): the loading
// loop, centred on the origin. No screen runs during a load, so nobody steps the animation clock; the clip
// keeps a clock of its own and steps and draws its player every frame while it is on a display tree.
class LoadingScreenClip : public KavuOverlayClip {
public:
    static constexpr const char* FILENAME = "framework/loadingScreen/loadingScreen";
    static constexpr const char* ATLAS_NAME = "loadingScreen";

    LoadingScreenClip();

private:
    void onFrame();

    gw::ScopedConnection _frames;
    int64_t _lastTime = 0;
};
