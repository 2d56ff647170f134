/*
 * Resets recycled timeline states and keeps their frame listeners, which are one-shot:
 * takeFrameListener removes an entry before its caller can run it, so a listener can register
 * itself for the same frame again.
 */
#include "framework/kavu/player/KavuPlayerTimelineState.h"

#include <algorithm>

// currentFrame, totalFrames and isPlaying keep the previous user's values, so whoever takes the
// state must set them.
void KavuPlayerTimelineState::resetForUse() {
    next = prev = nullptr;
    resetCommon();
    currentFrameLabel.reset();
    loopingType = 1;
    accumulator = 0;
    frameLength = defaultFrameLength;
    frameListeners.clear();
    hasFrameListeners = false;
    completeListener = nullptr;
    hasCompleteListener = false;
}

void KavuPlayerTimelineState::setFrameListener(int frame, FrameListener listener) {
    auto it = std::find_if(frameListeners.begin(), frameListeners.end(),
                           [frame](const auto& entry) { return entry.first == frame; });
    if (!listener) {
        if (it != frameListeners.end()) frameListeners.erase(it);
        return;
    }
    // Stays true after the last listener is removed, until the next reset.
    hasFrameListeners = true;
    if (it != frameListeners.end())
        it->second = std::move(listener);
    else
        frameListeners.emplace_back(frame, std::move(listener));
}

KavuPlayerTimelineState::FrameListener KavuPlayerTimelineState::takeFrameListener(int frame) {
    auto it = std::find_if(frameListeners.begin(), frameListeners.end(),
                           [frame](const auto& entry) { return entry.first == frame; });
    if (it == frameListeners.end()) return nullptr;
    FrameListener listener = std::move(it->second);
    frameListeners.erase(it);
    return listener;
}

void KavuPlayerTimelineState::releaseCallbacks() {
    frameListeners.clear();
    completeListener = nullptr;
}
