/*
 * Keeps a frightened person changing rooms until a window is near, then starts a run and, close
 * enough, the jump. It also holds the person's place in a shared count, taken in start and given
 * back through release.
 */
#include "game/town/actions/PersonFreakingAction.h"

#include "framework/utils/Random.h"
#include "game/data/OruGameStats.h"
#include "game/town/buildings/Building.h"
#include "game/town/graph/GraphVert.h"
#include "game/town/people/Person.h"

void PersonFreakingAction::start() {
    PersonThinkingAction::start();
    if (!person) return;
    if (!person->isRunningUp) person->pickNewRoom();
    if (!person->removed) {
        ++OruGameStats::currentFreaked;
        _counted = true;
    }
}

void PersonFreakingAction::stop() {
    PersonThinkingAction::stop();
    release();
}

void PersonFreakingAction::release() {
    // The flag pairs each decrement with an increment, so a second release, or one for a person
    // never counted, changes nothing.
    if (!_counted) return;
    _counted = false;
    if (OruGameStats::currentFreaked > 0) --OruGameStats::currentFreaked;
}

void PersonFreakingAction::pickNewActivity() {
    if (!person->isRunningUp) person->pickNewRoom();
}

void PersonFreakingAction::act() {
    PersonThinkingAction::act();
    if (!enabled || !person) return;
    if (Random::next() < 0.01) person->pickNewRoom();
    GraphVert* vert = person->currentGraphPos.vert;
    // Runs and jumps begin only from a floor or door edge, so a person on a ladder passes windows
    // by.
    if (!vert || (vert->type != GraphVert::FLOOR && vert->type != GraphVert::DOOR)) return;
    Graph* graph = person->building ? person->building->graph.get() : nullptr;
    if (!graph) return;
    GraphNode* near = graph->getNearbyWindow(person->position, windowRadius);
    if (Random::next() < 0.05 && near && !person->isRunningUp) person->runUp(near);
    // The jump needs a run already begun and a window within 20 units, whatever windowRadius is.
    GraphNode* at = graph->getNearbyWindow(person->position, 20);
    if (at && person->isRunningUp && !person->isJumping) person->jump(at);
}
