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
    // Takes its person out of the freaking count, once: on stop, or when the person goes with its building.
    void release();

protected:
    void pickNewActivity() override;

private:
    bool _counted = false;
};
