#pragma once

#include "game/town/buildings/BuildingLayer.h"

#include <vector>

class GraphVert;
namespace gw {
class DisplayObject;
}

// One part of a building (background, physics, hauntables, people, specials, doors, animals). A building
// runs with whatever parts it has; each part does only what it overrides.
class BuildingPart {
public:
    virtual ~BuildingPart() = default;
    // The building's atlases are in: make the drawings.
    virtual void load() {}
    // One building update.
    virtual void update() {}
    // The drawings go; the simulation stays.
    virtual void unload() {}
    virtual void destroy() {}
    // The drawing of one layer slot; null when this part has none there.
    virtual gw::DisplayObject* layer(BuildingLayer) const { return nullptr; }
    // The edges that walkers of this part stand on now (the doors open for them).
    virtual void occupiedEdges(std::vector<const GraphVert*>&) const {}
};
