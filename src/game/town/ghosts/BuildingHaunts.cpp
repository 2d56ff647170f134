#include "game/town/ghosts/BuildingHaunts.h"

#include "game/town/buildings/Building.h"
#include "game/town/ghosts/Ghost.h"
#include "game/town/ghosts/GhostManager.h"
#include "game/town/hauntables/BuildingHauntables.h"
#include "game/town/hauntables/Hauntable.h"
#include "game/town/hauntables/HauntableData.h"
#include "game/town/physics/BuildingPhysics.h"

namespace {

std::map<Building*, std::unique_ptr<BuildingHaunts>>& registry() {
    static std::map<Building*, std::unique_ptr<BuildingHaunts>> haunts;
    return haunts;
}

} // namespace

HauntableTargets* HauntableTargets::ofBuilding(Building* building) {
    if (!building) return nullptr;
    if (of) return of(building);
    return dynamic_cast<HauntableTargets*>(building->hauntables.get());
}

const Vector2D& HauntableHaunt::targetPosition() const {
    _position.setFromNumbers(hauntable.position.x, hauntable.position.y);
    return _position;
}
void HauntableHaunt::glow() {
    hauntable.glow();
}
void HauntableHaunt::unGlow() {
    hauntable.unGlow();
}
const HauntableData& HauntableHaunt::hauntableData() const {
    return *hauntable.data;
}
int HauntableHaunt::hauntableRoomID() const {
    return hauntable.roomID;
}
gw::Point& HauntableHaunt::force() {
    return hauntable.force;
}
double HauntableHaunt::mass() const {
    return hauntable.mass;
}
void HauntableHaunt::haunt() {
    hauntable.haunt();
}
void HauntableHaunt::unhaunt() {
    hauntable.unhaunt();
}
bool HauntableHaunt::isLoading() const {
    return hauntable.isLoading;
}
bool HauntableHaunt::hasAnimation(std::string_view label) const {
    int state = label == "haunt1"   ? Hauntable::DISPLAY_HAUNTING_FIRST
                : label == "haunt2" ? Hauntable::DISPLAY_HAUNTING_SECOND
                : label == "haunt3" ? Hauntable::DISPLAY_HAUNTING_THIRD
                                    : -1;
    return state > 0 && hauntable.hasDisplayState(state);
}
void HauntableHaunt::setDisplayState(int state) {
    hauntable.setDisplayState(state);
}
void HauntableHaunt::setHaunting(bool haunting) {
    hauntable.isHaunting = haunting;
}
const Vector2D& HauntableHaunt::updateFacePos() {
    hauntable.updateFacePos();
    _facePos.setFromNumbers(hauntable.facePos.x, hauntable.facePos.y);
    return _facePos;
}

bool BuildingHaunts::targetsEnabled() const {
    auto* h = dynamic_cast<BuildingHauntables*>(building.hauntables.get());
    return h && h->enabled;
}

HauntableHaunt* BuildingHaunts::hauntOf(Hauntable* hauntable) {
    auto& haunt = _haunts[hauntable];
    if (!haunt) haunt = std::make_unique<HauntableHaunt>(*hauntable);
    return haunt.get();
}

std::vector<HauntableTarget*> BuildingHaunts::overHauntables() {
    std::vector<HauntableTarget*> out;
    if (auto* h = dynamic_cast<BuildingHauntables*>(building.hauntables.get()))
        for (Hauntable* over : h->getOverHauntables())
            out.push_back(hauntOf(over));
    return out;
}

std::vector<HauntableTarget*> BuildingHaunts::hauntablesInCircle(double x, double y, double r) {
    std::vector<HauntableTarget*> out;
    if (auto* p = dynamic_cast<BuildingPhysics*>(building.physics.get()))
        for (Hauntable* near : p->getHauntablesInCircle(x, y, r))
            out.push_back(hauntOf(near));
    return out;
}

BuildingHaunts* BuildingHaunts::of(Building* building) {
    if (!building || !building->hauntables) return nullptr;
    auto& haunts = registry()[building];
    if (!haunts) haunts = std::make_unique<BuildingHaunts>(*building);
    return haunts.get();
}

void BuildingHaunts::forget(Building* building) {
    registry().erase(building);
}

void BuildingHaunts::install() {
    HauntableTargets::of = [](Building* b) -> HauntableTargets* { return BuildingHaunts::of(b); };
    static BuildingPhysics::Ghost inPlay{[] {
                                             Ghost* g = GhostManager::instance().currentGhost;
                                             return g ? g->position.toPoint() : gw::Point{};
                                         },
                                         [] {
                                             Ghost* g = GhostManager::instance().currentGhost;
                                             return g ? g->roomID() : 0;
                                         },
                                         [](int room) {
                                             if (Ghost* g = GhostManager::instance().currentGhost)
                                                 g->setRoomID(room);
                                         }};
    BuildingPhysics::currentGhost = []() -> BuildingPhysics::Ghost* {
        return GhostManager::instance().currentGhost ? &inPlay : nullptr;
    };
    Hauntable::currentGhostFace = [] {
        Ghost* g = GhostManager::instance().currentGhost;
        return g ? g->hauntableFace : 1;
    };
}
