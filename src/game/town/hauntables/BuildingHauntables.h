#pragma once

#include "game/town/buildings/BuildingPart.h"
#include "game/town/ghosts/HauntableTarget.h"

#include <map>
#include <memory>
#include <vector>

class Building;
class BuildingData;
class Hauntable;
class HauntableHaunt;
namespace gw {
class Sprite;
class DisplayObjectContainer;
} // namespace gw

// The building's hauntables in order of kind, and the six layers they are drawn in: an inactive layer for
// the still images and ropes and an active one for the possessed clip, in a back, a middle and a front pair.
// The ghost chooses and possesses its hauntables through it, each with the haunting it keeps for as long as
// the hauntable lives.
class BuildingHauntables : public BuildingPart, public HauntableTargets {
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

    bool targetsEnabled() const override { return enabled; }
    std::vector<HauntableTarget*> overHauntables() override;
    std::vector<HauntableTarget*> hauntablesInCircle(double x, double y, double r = 30) override;
    // One of this building's hauntables as the ghost haunts it; none for another building's.
    HauntableHaunt* hauntOf(Hauntable* hauntable);

private:
    gw::DisplayObjectContainer* layerFor(const Hauntable& h, bool active) const;

    std::vector<std::unique_ptr<Hauntable>> _owned;
    // Made on the ghost's first look at each hauntable and gone before it: the haunting remembers whom it
    // scared for all the hauntable's possessions.
    std::map<const Hauntable*, std::unique_ptr<HauntableHaunt>> _haunts;
};
