/*
 * Hands the buildings' code callbacks through which it reaches the ghost in play. Each callback
 * asks the GhostManager again when it is called, so a change of ghost needs no new install().
 */
#include "game/town/ghosts/BuildingHaunts.h"

#include "game/town/buildings/Building.h"
#include "game/town/ghosts/Ghost.h"
#include "game/town/ghosts/GhostManager.h"
#include "game/town/ghosts/HauntableTarget.h"
#include "game/town/hauntables/Hauntable.h"
#include "game/town/physics/BuildingPhysics.h"

// Null for no building, for a building without hauntables, and for a hauntables part that is not a
// HauntableTargets.
HauntableTargets* HauntableTargets::ofBuilding(Building* building) {
    return building ? dynamic_cast<HauntableTargets*>(building->hauntables.get()) : nullptr;
}

void BuildingHaunts::install() {
    // Static because the callback below hands out its address long after install() has returned.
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
    // With no ghost in play, hauntables get face 1.
    Hauntable::currentGhostFace = [] {
        Ghost* g = GhostManager::instance().currentGhost;
        return g ? g->hauntableFace : 1;
    };
}
