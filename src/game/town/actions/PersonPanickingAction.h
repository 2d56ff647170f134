#pragma once

#include "game/town/actions/PersonThinkingAction.h"

// Fear 60 to below 90: a leaving person heads for another room or an exit and then stands.
class PersonPanickingAction : public PersonThinkingAction {
public:
    void start() override;
};
