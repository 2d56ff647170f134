#pragma once

#include "framework/actions/AbstractAction.h"
#include "game/town/actions/OruActor.h"

// An action of a town actor, with typed access to it.
class OruAction : public AbstractAction {
public:
    // None when the actor is of another kind.
    OruActor* oruActor() const { return dynamic_cast<OruActor*>(actor()); }
};
