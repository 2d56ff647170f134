#pragma once

#include "framework/kavu/player/KavuPlayerAbstractState.h"
#include "framework/kavu/player/KavuStatePool.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// The playhead and playback settings of one timeline element of a player.
class KavuPlayerTimelineState : public KavuPlayerAbstractState,
                                public KavuStatePool<KavuPlayerTimelineState> {
public:
    using FrameListener = std::function<void(const std::string& path)>;
    using CompleteListener = std::function<void()>;

    static constexpr double defaultFrameLength = 1000.0 / 30;

    int currentFrame = 1;
    std::optional<std::string> currentFrameLabel;
    int totalFrames = 1;
    bool isPlaying = true;
    int loopingType = 1;
    double accumulator = 0;
    double frameLength = defaultFrameLength;
    bool hasFrameListeners = false;
    CompleteListener completeListener;
    bool hasCompleteListener = false;
    KavuPlayerTimelineState* next = nullptr;
    KavuPlayerTimelineState* prev = nullptr;
    // Few and sparse: (frame, listener) pairs, at most one per frame.
    std::vector<std::pair<int, FrameListener>> frameListeners;

    void setFrameListener(int frame, FrameListener listener);
    // Removes and returns the listener of that frame (empty when there is none).
    FrameListener takeFrameListener(int frame);

private:
    friend class KavuStatePool<KavuPlayerTimelineState>;
    void resetForUse();
    void releaseCallbacks();
};
