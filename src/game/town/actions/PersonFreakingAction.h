#pragma once

#include "game/town/actions/PersonThinkingAction.h"

// Fear 90 to 100: rooms picked at random, and a run for a near window to jump out of it.
class PersonFreakingAction : public PersonThinkingAction {
public:
    // How near a window must be for a run at it; the modes set it.
    static inline double windowRadius = 80;

    void start() override;
    void stop() override;
    void act() override;
    // Ends its count in the freaking statistic once, when the person leaves the building while freaking.
    void release();

protected:
    void pickNewActivity() override;

private:
    bool _counted = false;
};
