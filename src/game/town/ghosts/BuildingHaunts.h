#pragma once

// Ties the buildings' physics and hauntables to the roster: the physics follows the ghost in play and tells
// it its room, and a possessed hauntable shows that ghost's face.
class BuildingHaunts {
public:
    static void install();
};
