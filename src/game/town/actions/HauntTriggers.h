#pragma once

// The special persons whose deaths haunts set off; the building's specials part provides it.
class HauntTriggers {
public:
    virtual ~HauntTriggers() = default;
    virtual void checkHauntablePreTrigger(int hauntableID) = 0;
    virtual void checkHauntableTrigger(int hauntableID) = 0;
};
