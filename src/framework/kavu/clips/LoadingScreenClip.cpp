#include "framework/kavu/clips/LoadingScreenClip.h"

#include "framework/kavu/player/KavuPlayer.h"
#include "framework/kavu/player/KavuPlayerController.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Runtime.h"

#include <algorithm>

LoadingScreenClip::LoadingScreenClip() : KavuOverlayClip(FILENAME, ATLAS_NAME) {
    KavuPlayer* p = player();
    if (!p) return;
    // Out of the shared clock: a screen that steps it while this shows would step this loop twice, and
    // stepping the shared clock here would run the loading screen's players before it enters.
    KavuPlayerController::removePlayer(p);
    p->setLooping(KavuPlayer::LOOPING_LOOP);
    _lastTime = gw::Clock::now();
    _frames = gw::Runtime::stage().enterFrame.add([this] { onFrame(); });
    render();
}

void LoadingScreenClip::onFrame() {
    int64_t now = gw::Clock::now();
    double step = std::clamp(static_cast<double>(now - _lastTime), 0.0, KavuPlayerController::MAX_STEP);
    _lastTime = now;
    // Follows the shared clock's switch: an inactive application animates nothing.
    if (!parent() || !KavuPlayerController::enabled) return;
    player()->update(step);
    render();
}
