/*
 * Flies the ghost by adding to its velocity on each act and picks what it could possess. For a
 * human-controlled ghost, act first refreshes the nearest ghost and the selected hauntable, then
 * reads the controls, because possess works from those two selections. A double tap goes the same
 * way, with the selections made around the tapped point. Without human control the ghost is
 * steered towards a fixed position instead.
 */
#include "game/town/actions/GhostFloatingAction.h"

#include "framework/utils/Random.h"
#include "game/controls/OruController.h"
#include "game/data/OruConfig.h"
#include "game/data/OruGameStats.h"
#include "game/town/buildings/Building.h"
#include "game/town/ghosts/Ghost.h"
#include "game/town/ghosts/GhostManager.h"
#include "game/town/ghosts/HauntableTarget.h"
#include "platform/runtime/Clock.h"

#include <algorithm>

namespace {

HauntableTargets* targetsOf(Building* building) {
    return HauntableTargets::ofBuilding(building);
}

} // namespace

GhostFloatingAction::GhostFloatingAction() {
    _lastTouchFlickEnabled = true;
    _firstTouchFlickEnabled = true;
}

// The ghost is looked up first because GhostAction::start subscribes to presses only for a ghost
// that is in a building. Each start also renews the block on possessing.
void GhostFloatingAction::start() {
    _ghost = dynamic_cast<Ghost*>(actor());
    if (!_ghost) return;
    _ghost->setFaceVisible(true);
    _possessBlockedUntil = gw::Clock::now() + POSSESS_BLOCK;
    _ghost->velocity.setFromNumbers(Random::next() * 3 - 1.5, Random::next() * 3 - 1.5);
    _ghost->render();
    if (OruConfig::TOUCH_CONTROLS && _ghost->building) _ghost->building->loosenCamera();
    GhostAction::start();
}

void GhostFloatingAction::stop() {
    if (_ghost) {
        _ghost->setFaceVisible(false);
        _ghost->render();
    }
    GhostAction::stop();
}

bool GhostFloatingAction::justLeftHauntable() const {
    return gw::Clock::now() < _possessBlockedUntil;
}

// A ghost not yet found stays idle here. The touch state is aged even while the controls are
// disabled; steerByTouch checks its own conditions.
void GhostFloatingAction::act() {
    if (!_ghost || !_ghost->found) return;
    if (_ghost->humanControl) {
        updateGhostSwitch();
        updateHauntable();
        updateTouch();
        if (_ghost->controlsEnabled) steerByControls();
    } else {
        steerHome();
    }
    steerByTouch();
    _ghost->updateTail();
}

// On each axis a held direction wins over the stick, and right wins over left, up over down. The
// stick scales the push: half way gives 0.6 instead of 1.2.
void GhostFloatingAction::steerByControls() {
    OruController& c = OruController::controller();
    bool digital = c.directionsDuringGameplay;
    Vector2D& v = _ghost->velocity;
    if (digital && c.right.on())
        v.x += PUSH;
    else if (digital && c.left.on())
        v.x -= PUSH;
    else if (c.moveX.value() != 0)
        v.x += PUSH * c.moveX.value();
    if (digital && c.up.on())
        v.y -= PUSH;
    else if (digital && c.down.on())
        v.y += PUSH;
    else if (c.moveY.value() != 0)
        v.y += PUSH * c.moveY.value();
    if (c.possess.consumeJustOn()) possess();
}

// Three forces are summed, with d pointing from the target to the ghost: a push away that weakens
// with distance, a sideways swirl and a pull back that grows with distance. At d = (100, 0) they
// are (0.2, 0), (0, 0.04) and (1, 0), so the velocity changes by (-0.8, 0.04). Push and pull
// balance about 45 units out, so the ghost circles its target rather than resting on it.
void GhostFloatingAction::steerHome() {
    Building* b = _ghost->building;
    const Vector2D& target =
        b && b->buildingID == Building::BUILDING_CLOCK ? _ghost->homePosition : _ghost->leavePosition;
    Vector2D d(_ghost->position.x - target.x, _ghost->position.y - target.y);
    double lengthSqr = d.lengthSqr();
    // Exactly at its target the ghost has nowhere to be pushed from.
    if (lengthSqr == 0) return;
    Vector2D push(d.x * 20 / lengthSqr, d.y * 20 / lengthSqr);
    if (push.lengthSqr() > 9) push.normalisedMod(3);
    Vector2D swirl(-d.y * 4 / lengthSqr, d.x * 4 / lengthSqr);
    if (swirl.lengthSqr() > 9) swirl.normalisedMod(3);
    Vector2D pull(d.x * 0.01, d.y * 0.01);
    if (pull.lengthSqr() > 2) pull.normalisedMod(2);
    _ghost->velocity.x += push.x + swirl.x - pull.x;
    _ghost->velocity.y += push.y + swirl.y - pull.y;
}

void GhostFloatingAction::steerByTouch() {
    if (!_ghost->controlsEnabled || !_ghost->humanControl || !OruConfig::TOUCH_CONTROLS || !_touching) return;
    Vector2D d(_touchPoint.x - _ghost->position.x, _touchPoint.y - _ghost->position.y);
    // Within about 22 units of the touch there is no pull, which keeps the ghost from jittering
    // around the finger.
    if (d.lengthSqr() > 500) {
        _ghost->velocity.x += d.x * 0.01;
        _ghost->velocity.y += d.y * 0.01;
    }
    // The flag makes the press's flick count once, however long the touch is held.
    if (_firstTouchFlickSet) {
        _ghost->velocity.addMod(_firstTouchFlick);
        _firstTouchFlickSet = false;
    }
}

void GhostFloatingAction::updateGhostSwitch() {
    _ghost->nearGhost = nullptr;
    Building* b = _ghost->building;
    if (!b || b->buildingID != Building::BUILDING_CLOCK) return;
    // The square of 80, the distance within which another ghost can be taken over.
    double best = 6400;
    // In the roster's order, so that a tie keeps the earlier ghost; only the ghosts in this building count.
    for (Ghost* other : GhostManager::instance().ghostList) {
        if (other == _ghost || !other->found) continue;
        if (std::find(b->ghostList.begin(), b->ghostList.end(), other) == b->ghostList.end()) continue;
        double dx = other->position.x - _ghost->position.x, dy = other->position.y - _ghost->position.y;
        double d = dx * dx + dy * dy;
        if (d < best) {
            best = d;
            _ghost->nearGhost = other;
        }
    }
}

// A null list and an empty one differ: null asks for the hauntables over the ghost, empty means
// there are none and clears the selection. The old selection loses its glow before the new one
// gets it, so a hauntable chosen again ends up glowing.
void GhostFloatingAction::updateHauntable(const std::vector<HauntableTarget*>* overHauntables) {
    HauntableTargets* targets = targetsOf(_ghost->building);
    if (!targets) return;
    std::vector<HauntableTarget*> over;
    if (overHauntables)
        over = *overHauntables;
    else
        over = targets->overHauntables();
    HauntableTarget* chosen = nullptr;
    double best = 0;
    for (HauntableTarget* h : over) {
        double d = Vector2D::distance(h->targetPosition(), _ghost->position);
        if (!chosen || d * d < best) {
            chosen = h;
            best = d * d;
        }
    }
    if (_ghost->hauntable) _ghost->hauntable->unGlow();
    _ghost->hauntable = chosen;
    if (chosen) chosen->glow();
}

// A selected hauntable comes before a nearby ghost, and with neither the ghost just moans. While a
// switch is already running, the request for another is dropped.
void GhostFloatingAction::possess() {
    if (!_ghost || justLeftHauntable()) return;
    if (_ghost->hauntable) {
        if (AbstractAction* haunting = _ghost->hauntable->hauntingAction()) _ghost->pushAction(haunting);
    } else if (Ghost* near = _ghost->nearGhost) {
        GhostManager& roster = GhostManager::instance();
        if (!roster.isSwitchingGhost) {
            roster.setGhost(near->ghostID);
            OruGameStats::save();
            near->moan();
        }
    } else {
        _ghost->moan();
    }
}

void GhostFloatingAction::doubleTap(const Vector2D& buildingPoint) {
    if (!_ghost || !_ghost->building) return;
    // Both selections measure from the ghost's position, so it stands in at the tapped point while
    // they run. With the ghost at x = 0, a tap at 300 and a hauntable at 310, the distance used is
    // 10, not 310. The real position is back before possess, so the ghost itself does not jump.
    Vector2D saved = _ghost->position;
    _ghost->position = buildingPoint;
    std::vector<HauntableTarget*> candidates;
    HauntableTargets* targets = targetsOf(_ghost->building);
    if (targets && targets->targetsEnabled())
        candidates = targets->hauntablesInCircle(buildingPoint.x, buildingPoint.y, 30);
    updateGhostSwitch();
    updateHauntable(&candidates);
    _ghost->position = saved;
    possess();
}
