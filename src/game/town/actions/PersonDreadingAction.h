#pragma once

#include "game/town/actions/PersonThinkingAction.h"

// Fear 40 to below 60: no more talk, and another room more often.
class PersonDreadingAction : public PersonThinkingAction {
public:
    void start() override;
    void act() override;

protected:
    void pickNewActivity() override;
};
