#pragma once

#include "game/town/actions/PersonThinkingAction.h"

// Fear 10 to below 40: a worried person listens less and moves about more.
class PersonWorryingAction : public PersonThinkingAction {
public:
    void act() override;

protected:
    void pickNewActivity() override;
};
