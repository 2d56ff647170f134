#pragma once

#include "game/town/buildings/BuildingPart.h"

#include <memory>
#include <vector>

class Building;
class BuildingData;
class Hauntable;
namespace gw {
class Sprite;
class DisplayObjectContainer;
} // namespace gw

// The building's hauntables in order of kind, and the six layers they are drawn in: an inactive layer for
// the still images and ropes and an active one for the possessed clip, in a back, a middle and a front pair.
class BuildingHauntables : public BuildingPart {
public:
    BuildingHauntables(const std::shared_ptr<BuildingData>& data, Building& building);
    ~BuildingHauntables() override;
    // For `Building::makeHauntables`.
    static std::unique_ptr<BuildingPart> make(const std::shared_ptr<BuildingData>& data, Building& building) {
        return std::make_unique<BuildingHauntables>(data, building);
    }

    Building& building;
    bool enabled = true;
    std::unique_ptr<gw::Sprite> inactiveLayerBack, activeLayerBack, inactiveLayer, activeLayer,
        inactiveLayerFront, activeLayerFront;
    // By kind, ascending; instances of one kind stay in the order they were made.
    std::vector<Hauntable*> hauntableList;

    void load() override;
    void unload() override;
    void destroy() override;
    gw::DisplayObject* layer(BuildingLayer slot) const override;

    // What the ghost's sensor touches this frame; empty when disabled.
    std::vector<Hauntable*> getOverHauntables() const;
    // The one of those nearest the ghost in play, or none.
    Hauntable* getOverHauntable() const;
    // Debug: possesses (1 to 6) or leaves (0) every hauntable and shows that display state.
    void testHaunt(int state = 1);

private:
    gw::DisplayObjectContainer* layerFor(const Hauntable& h, bool active) const;

    std::vector<std::unique_ptr<Hauntable>> _owned;
};
