#pragma once

#include <vector>

class ScareablePerson;

// The people of a building as a haunt reaches them; the building's people part provides it.
class ScareablePeople {
public:
    virtual ~ScareablePeople() = default;
    virtual std::vector<ScareablePerson*> peopleInRoom(int roomID) = 0;
};
