/*
 * Shows queued names one after another on a single clip. display starts a showing only when none
 * is running; showFirst notes the start time, and onFrame derives the opacity from the time
 * elapsed. The name on screen stays at the front of the queue until its showing ends.
 */
#include "framework/apis/AchievementPopupOverlay.h"

#include "framework/resize/ResizableStage.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Runtime.h"

namespace {
// Eases at both ends for t from 0 to 1: 0.25 gives 0.125, 0.5 gives 0.5 and 0.75 gives 0.875.
double quadInOut(double t) {
    return t < 0.5 ? 2 * t * t : 1 - (2 - 2 * t) * (2 - 2 * t) / 2;
}
} // namespace

AchievementPopupOverlay::AchievementPopupOverlay(IAchievementPopupGraphic& graphic, int position, double offX,
                                                 double offY)
    : graphic(graphic), position(position), offX(offX), offY(offY) {
    graphic.setAlpha(0);
    graphic.setVisible(false);
    graphic.gotoAndStop(1);
    graphic.setCacheAsBitmap(true);
}

void AchievementPopupOverlay::display(const std::string& name) {
    _queue.push_back(name);
    if (!_showing) showFirst();
}

std::optional<gw::Point> AchievementPopupOverlay::anchorPoint(int position, double offX, double offY,
                                                              const gw::Rectangle& viewport) {
    if (position < TOP_LEFT || position > BOTTOM_RIGHT) return std::nullopt;
    // Anchors count row by row from 1: 6 gives column 2 and row 1, so x is the right edge minus
    // offX and y is offY itself.
    int column = (position - 1) % 3;
    int row = (position - 1) / 3;
    double x = column == 0 ? viewport.left() + offX : column == 1 ? offX : viewport.right() - offX;
    double y = row == 0 ? viewport.top() + offY : row == 1 ? offY : viewport.bottom() - offY;
    return gw::Point{x, y};
}

// At 500 ms the result is 0.5, from 1000 to 5000 ms it is 1, at 5500 ms it is 0.5 again, and from
// 6000 ms it is 0.
double AchievementPopupOverlay::alphaAt(double elapsedMs) {
    if (elapsedMs <= 0) return 0;
    if (elapsedMs < FADE_IN_MS) return quadInOut(elapsedMs / FADE_IN_MS);
    if (elapsedMs < FADE_IN_MS + HOLD_MS) return 1;
    if (elapsedMs < SHOW_MS) return 1 - quadInOut((elapsedMs - FADE_IN_MS - HOLD_MS) / FADE_OUT_MS);
    return 0;
}

void AchievementPopupOverlay::showFirst() {
    // Placed once per showing: a resize while it shows does not move it.
    if (auto p = anchorPoint(position, offX, offY, ResizableStage::viewport)) graphic.setPosition(p->x, p->y);
    _showing = true;
    graphic.setAlpha(0);
    graphic.setGroupBlend(true);
    graphic.setVisible(true);
    graphic.gotoAndStop(_queue.front());
    _startedAt = gw::Clock::nowPrecise();
    // The handler stays connected from one queued name to the next, so it is added only for the
    // first.
    if (!_frames.connected()) _frames = gw::Runtime::stage().enterFrame.add([this] { onFrame(); });
}

void AchievementPopupOverlay::onFrame() {
    double elapsed = gw::Clock::nowPrecise() - _startedAt;
    graphic.setAlpha(alphaAt(elapsed));
    if (elapsed < SHOW_MS) return;
    _queue.pop_front();
    if (!_queue.empty()) return showFirst();
    graphic.setVisible(false);
    _showing = false;
    _frames.disconnect();
}
