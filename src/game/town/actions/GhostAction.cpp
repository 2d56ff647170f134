/*
 * Turns the stage's mouse events into touch state and taps for the derived action. A press hooks
 * up the move and release handlers and the release unhooks them again. Each handler first checks
 * that a human-controlled ghost is in a building, then converts the point to building coordinates
 * and runs touchDown, touchMove or touchUp. The derived action has to set _ghost before it calls
 * start here, or no press is listened for, and has to call updateTouch as it runs so that a lone
 * tap expires.
 */
#include "game/town/actions/GhostAction.h"

#include "framework/base/GameBase.h"
#include "game/data/OruConfig.h"
#include "game/town/buildings/Building.h"
#include "game/town/ghosts/Ghost.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Runtime.h"

// The handlers capture this, so the subscriptions have to go before the object does.
GhostAction::~GhostAction() {
    destroy();
}

gw::Stage& GhostAction::pointerStage() {
    if (GameBase::base && GameBase::base->stage()) return *GameBase::base->stage();
    return gw::Runtime::stage();
}

void GhostAction::subscribeDown() {
    if (_down.connected()) return;
    _down = pointerStage().mouseDown.add([this](gw::PointerEvent& e) { onMouseDown(e); });
}

void GhostAction::unsubscribeDown() {
    _down.disconnect();
}

void GhostAction::start() {
    if (OruConfig::TOUCH_CONTROLS && _ghost && _ghost->building) subscribeDown();
    _touching = false;
}

void GhostAction::stop() {
    if (OruConfig::TOUCH_CONTROLS && _ghost && _ghost->building) unsubscribeDown();
    _touching = false;
}

void GhostAction::addedToBuilding(Building*) {
    if (OruConfig::TOUCH_CONTROLS) subscribeDown();
}

void GhostAction::removedFromBuilding(Building*) {
    if (OruConfig::TOUCH_CONTROLS) unsubscribeDown();
}

void GhostAction::destroy() {
    _down.disconnect();
    _move.disconnect();
    _up.disconnect();
}

// touchUp checks the time by itself; clearing the point here is what turns hasPendingTap false
// when no second tap comes.
void GhostAction::updateTouch() {
    if (OruConfig::TOUCH_CONTROLS && _ghost && _ghost->building &&
        gw::Clock::now() - _lastTouchTime > DOUBLE_TIME)
        _lastTouchPoint.reset();
}

void GhostAction::singleTap(const Vector2D&) {}
void GhostAction::doubleTap(const Vector2D&) {}

bool GhostAction::controlled() const {
    return _ghost && _ghost->building && _ghost->humanControl;
}

bool GhostAction::paused() const {
    return _ghost && _ghost->pausableScreen && _ghost->pausableScreen();
}

void GhostAction::readPoint(const gw::PointerEvent& e) {
    gw::Point p = _ghost->building->globalToLocal({e.stageX, e.stageY});
    _touchPoint.setFromNumbers(p.x, p.y);
}

void GhostAction::onMouseDown(gw::PointerEvent& e) {
    gw::Stage& stage = pointerStage();
    if (!_move.connected()) _move = stage.mouseMove.add([this](gw::PointerEvent& ev) { onMouseMove(ev); });
    if (!_up.connected()) _up = stage.mouseUp.add([this](gw::PointerEvent& ev) { onMouseUp(ev); });
    if (!controlled()) {
        _touching = false;
        return;
    }
    readPoint(e);
    _lastTouchFlick.setFromNumbers(e.movementX, e.movementY);
    touchDown();
}

void GhostAction::onMouseMove(gw::PointerEvent& e) {
    if (!controlled()) {
        _touching = false;
        return;
    }
    readPoint(e);
    _lastTouchFlick.setFromNumbers(e.movementX, e.movementY);
    touchMove();
}

void GhostAction::onMouseUp(gw::PointerEvent& e) {
    _move.disconnect();
    _up.disconnect();
    if (!controlled()) {
        _touching = false;
        return;
    }
    readPoint(e);
    touchUp();
}

void GhostAction::touchDown() {
    _touching = true;
    _moving = false;
    if (_firstTouchFlickEnabled) {
        // The flick is a fiftieth of the way from the ghost to the touch: a press 100 units to its
        // right gives 2 to the right.
        _firstTouchFlickSet = true;
        _firstTouchFlick.setFromNumbers((_touchPoint.x - _ghost->position.x) * 0.02,
                                        (_touchPoint.y - _ghost->position.y) * 0.02);
    }
}

void GhostAction::touchMove() {
    _touching = true;
    // Judged by the latest event alone: a movement of (30, 40) has length 50 and does not count as
    // moving, one of (40, 40), about 56.6, does.
    _moving = _lastTouchFlick.length() > DOUBLE_RADIUS;
}

void GhostAction::touchUp() {
    if (_lastTouchFlickEnabled && _ghost->controlsEnabled) _ghost->velocity.addMod(_lastTouchFlick);
    if (_moving) {
        _lastTouchPoint.reset();
    } else {
        // The tap hooks may switch the ghost's actions; they read copies, and the bookkeeping below is this
        // action's own.
        Vector2D point = _touchPoint;
        if (!paused()) singleTap(point);
        // singleTap has run for both taps of a double by now. A second tap uses up the stored
        // point even when it came too late or too far off, so the tap after it starts a new pair.
        if (_lastTouchPoint) {
            if (Vector2D::distance(point, *_lastTouchPoint) < DOUBLE_RADIUS &&
                gw::Clock::now() - _lastTouchTime < DOUBLE_TIME && !paused())
                doubleTap(point);
            _lastTouchPoint.reset();
        } else {
            _lastTouchPoint = point;
            _lastTouchTime = gw::Clock::now();
        }
    }
    _touching = false;
    _moving = false;
}
