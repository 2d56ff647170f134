/*
 * Makes and owns a building's hauntables, puts their images in the layers and tells the ghost
 * which ones it can reach. The constructor creates and sorts them, `load()` makes their images and
 * fills the inactive layers, and a possessed hauntable later asks for its active layer through the
 * `layerOf` callback. Lookups start from the building's physics, and the target lists pass each
 * result through `hauntOf()`. `hauntableList` and the keys of `_haunts` are plain pointers to
 * objects held by `_owned`, so they must not outlive it.
 */
#include "game/town/hauntables/BuildingHauntables.h"

#include "framework/kavu/player/KavuPlayer.h"
#include "game/town/buildings/Building.h"
#include "game/town/buildings/BuildingData.h"
#include "game/town/hauntables/Hauntable.h"
#include "game/town/hauntables/HauntableData.h"
#include "game/town/hauntables/HauntableHaunt.h"
#include "game/town/physics/BuildingPhysics.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Quad.h"

#include <algorithm>
#include <limits>

BuildingHauntables::BuildingHauntables(const std::shared_ptr<BuildingData>& data, Building& b)
    : building(b), inactiveLayerBack(std::make_unique<gw::Sprite>()),
      activeLayerBack(std::make_unique<gw::Sprite>()), inactiveLayer(std::make_unique<gw::Sprite>()),
      activeLayer(std::make_unique<gw::Sprite>()), inactiveLayerFront(std::make_unique<gw::Sprite>()),
      activeLayerFront(std::make_unique<gw::Sprite>()) {
    // The layers exist by now, so a building without data still has six empty ones to hand out.
    if (!data) return;
    auto* physics = dynamic_cast<BuildingPhysics*>(building.physics.get());
    for (HauntableData* record : data->hauntables) {
        if (!record) continue;
        for (int i = 0; i < record->instances; ++i) {
            // The constructor searches `hauntableList` for an earlier one of the same kind, so the
            // new hauntable is added only afterwards.
            auto h = std::make_unique<Hauntable>(record, &building, hauntableList);
            // The raw pointer stays good when the owner is moved into `_owned`: the move changes
            // the holder, not the object's address.
            h->layerOf = [this, raw = h.get()](bool active) { return layerFor(*raw, active); };
            if (physics) physics->addHauntable(*h);
            hauntableList.push_back(h.get());
            _owned.push_back(std::move(h));
        }
    }
    // Screens address entries by index, so equal kinds keep the order they were made in.
    std::stable_sort(hauntableList.begin(), hauntableList.end(), [](const Hauntable* a, const Hauntable* b) {
        // Kinds made as 7, 3, 7 end as 3, 7, 7 with the two sevens in their first order.
        return a->hauntableID() < b->hauntableID();
    });
}

BuildingHauntables::~BuildingHauntables() {
    unload();
}

gw::DisplayObjectContainer* BuildingHauntables::layerFor(const Hauntable& h, bool active) const {
    // Back is tested first, so it wins if both flags are set.
    if (h.isBackLayer) return active ? activeLayerBack.get() : inactiveLayerBack.get();
    if (h.isFrontLayer) return active ? activeLayerFront.get() : inactiveLayerFront.get();
    return active ? activeLayer.get() : inactiveLayer.get();
}

void BuildingHauntables::load() {
    for (Hauntable* h : hauntableList) {
        // Makes the images added below. Rope and base stay null for a hauntable without a rope.
        h->load();
        gw::DisplayObjectContainer* layer = layerFor(*h, false);
        if (h->rope) layer->addChild(h->rope.get());
        if (h->ropeBase) layer->addChild(h->ropeBase.get());
        if (h->unhauntedGraphic) layer->addChild(h->unhauntedGraphic.get());
    }
}

void BuildingHauntables::unload() {
    for (auto* layer : {inactiveLayerBack.get(), inactiveLayer.get(), inactiveLayerFront.get()})
        if (layer) layer->removeChildren();
    for (Hauntable* h : hauntableList) {
        // A rope in an active layer goes with its images.
        for (gw::DisplayObject* img :
             {static_cast<gw::DisplayObject*>(h->rope.get()), (gw::DisplayObject*)h->ropeBase.get()})
            if (img && img->parent()) img->parent()->removeChild(img);
        // Destroys the images, which is why they are taken out of their parents first: layers are
        // given plain pointers.
        h->unload();
    }
}

void BuildingHauntables::destroy() {
    // Each haunting was made on a reference to its hauntable, so it goes before the hauntables do.
    _haunts.clear();
    for (Hauntable* h : hauntableList)
        h->release();
    unload();
    // `unload()` leaves the active layers' clips in place. They are removed here, before clearing
    // `_owned` destroys the players they belong to.
    for (auto* layer : {activeLayerBack.get(), activeLayer.get(), activeLayerFront.get()})
        layer->removeChildren();
    hauntableList.clear();
    _owned.clear();
}

gw::DisplayObject* BuildingHauntables::layer(BuildingLayer slot) const {
    switch (slot) {
    case BuildingLayer::HAUNTABLES_INACTIVE_BACK:
        return inactiveLayerBack.get();
    case BuildingLayer::HAUNTABLES_ACTIVE_BACK:
        return activeLayerBack.get();
    case BuildingLayer::HAUNTABLES_INACTIVE:
        return inactiveLayer.get();
    case BuildingLayer::HAUNTABLES_ACTIVE:
        return activeLayer.get();
    case BuildingLayer::HAUNTABLES_INACTIVE_FRONT:
        return inactiveLayerFront.get();
    case BuildingLayer::HAUNTABLES_ACTIVE_FRONT:
        return activeLayerFront.get();
    default:
        return nullptr;
    }
}

std::vector<Hauntable*> BuildingHauntables::getOverHauntables() const {
    auto* physics = dynamic_cast<BuildingPhysics*>(building.physics.get());
    if (!enabled || !physics) return {};
    // Returned as a copy, so a caller's loop is not disturbed when the physics changes its own
    // list.
    return physics->overHauntables;
}

Hauntable* BuildingHauntables::getOverHauntable() const {
    std::vector<Hauntable*> over = getOverHauntables();
    if (over.empty()) return nullptr;
    if (over.size() == 1) return over.front();
    gw::Point ghost = building.listenerPosition();
    Hauntable* best = nullptr;
    double bestD = std::numeric_limits<double>::infinity();
    for (Hauntable* h : over) {
        double dx = h->position.x - ghost.x, dy = h->position.y - ghost.y, d = dx * dx + dy * dy;
        // Squared distances rank the same as true ones: offsets (3, 4) and (6, 0) compare as 25
        // and 36. On a tie the earlier one stays.
        if (d < bestD) {
            bestD = d;
            best = h;
        }
    }
    return best;
}

HauntableHaunt* BuildingHauntables::hauntOf(Hauntable* hauntable) {
    // Only the pointer is compared, so null or another building's hauntable is turned away without
    // being read.
    if (std::find(hauntableList.begin(), hauntableList.end(), hauntable) == hauntableList.end())
        return nullptr;
    // The first request creates an empty slot that the next line fills. Later requests find the
    // same haunting with its memory intact.
    auto& haunt = _haunts[hauntable];
    if (!haunt) haunt = std::make_unique<HauntableHaunt>(*hauntable);
    return haunt.get();
}

std::vector<HauntableTarget*> BuildingHauntables::overHauntables() {
    std::vector<HauntableTarget*> out;
    for (Hauntable* over : getOverHauntables())
        if (HauntableHaunt* haunt = hauntOf(over)) out.push_back(haunt);
    return out;
}

std::vector<HauntableTarget*> BuildingHauntables::hauntablesInCircle(double x, double y, double r) {
    std::vector<HauntableTarget*> out;
    if (auto* physics = dynamic_cast<BuildingPhysics*>(building.physics.get()))
        for (Hauntable* near : physics->getHauntablesInCircle(x, y, r))
            if (HauntableHaunt* haunt = hauntOf(near)) out.push_back(haunt);
    return out;
}

void BuildingHauntables::testHaunt(int state) {
    for (Hauntable* h : hauntableList) {
        // `haunt()` raises the kind's count on each call while `unhaunt()` lowers it once, so one
        // already possessed is not possessed again.
        if (state == 0)
            h->unhaunt();
        else if (!h->isHaunted)
            h->haunt();
        h->setDisplayState(state);
    }
}
