#pragma once

#include "framework/apis/IAchievementPopupGraphic.h"
#include "platform/geom/Geometry.h"
#include "platform/signal/Signal.h"

#include <deque>
#include <optional>
#include <string>

// Tells the player in the game that an achievement was unlocked, for services that show no notice of their
// own: places the clip at an anchor of the visible area, fades it in, holds it and fades it out, one queued
// name after another.
class AchievementPopupOverlay {
public:
    static constexpr int TOP_LEFT = 1;
    static constexpr int TOP_CENTER = 2;
    static constexpr int TOP_RIGHT = 3;
    static constexpr int MIDDLE_LEFT = 4;
    static constexpr int MIDDLE_CENTER = 5;
    static constexpr int MIDDLE_RIGHT = 6;
    static constexpr int BOTTOM_LEFT = 7;
    static constexpr int BOTTOM_CENTER = 8;
    static constexpr int BOTTOM_RIGHT = 9;

    static constexpr double FADE_IN_MS = 1000;
    static constexpr double HOLD_MS = 4000;
    static constexpr double FADE_OUT_MS = 1000;
    static constexpr double SHOW_MS = FADE_IN_MS + HOLD_MS + FADE_OUT_MS;

    // The caller adds the clip to the overlay layer.
    AchievementPopupOverlay(IAchievementPopupGraphic& graphic, int position, double offX = 0,
                            double offY = 0);
    AchievementPopupOverlay(const AchievementPopupOverlay&) = delete;
    AchievementPopupOverlay& operator=(const AchievementPopupOverlay&) = delete;

    void display(const std::string& name);

    bool isShowing() const { return _showing; }
    // The names still to show, the one on screen first.
    const std::deque<std::string>& queue() const { return _queue; }

    // The clip's place for an anchor in the visible area; none for a value that is no anchor.
    static std::optional<gw::Point> anchorPoint(int position, double offX, double offY,
                                                const gw::Rectangle& viewport);
    // The clip's opacity at a time into one showing.
    static double alphaAt(double elapsedMs);

    IAchievementPopupGraphic& graphic;
    int position;
    double offX;
    double offY;

private:
    void showFirst();
    void onFrame();

    bool _showing = false;
    std::deque<std::string> _queue;
    double _startedAt = 0;
    gw::ScopedConnection _frames;
};
