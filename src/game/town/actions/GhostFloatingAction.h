#pragma once

#include "game/town/actions/GhostAction.h"

#include <cstdint>
#include <vector>

class HauntableTarget;

// The ghost's free flight, the bottom action of every ghost. The player's ghost turns the named controls and
// the touch state into pushes, selects the nearest hauntable under it, finds a found ghost to take over in
// the clock tower, and possesses or switches on the possess control or a double tap. A ghost nobody steers
// drifts back to its home in the clock tower, or to its leave point elsewhere.
class GhostFloatingAction : public GhostAction {
public:
    static constexpr double PUSH = 1.2;
    // After leaving a hauntable the ghost cannot possess again for this long.
    static constexpr int POSSESS_BLOCK = 400;

    GhostFloatingAction();

    void start() override;
    void stop() override;
    void check(int) override {}
    void act() override;
    void possess();
    bool justLeftHauntable() const;

protected:
    void doubleTap(const Vector2D& buildingPoint) override;
    void updateGhostSwitch();
    // Without a list, the hauntables over the ghost in this update.
    void updateHauntable(const std::vector<HauntableTarget*>* overHauntables = nullptr);

private:
    void steerByControls();
    void steerHome();
    void steerByTouch();

    // The block runs to a deadline set by the latest start, so an earlier start cannot end it early.
    int64_t _possessBlockedUntil = 0;
};
