/*
 * Keeps a position, a speed and the view rectangle around that position. follow moves by one
 * spring step per call and snapTo jumps; both first fit the view to the stage, then clamp the
 * position and derive the view from it.
 */
#include "game/town/buildings/BuildingCamera.h"

#include "framework/resize/ResizableStage.h"

#include <cmath>

namespace {
constexpr double WIDE = 1.7777777777777777;
}

BuildingCamera::BuildingCamera(double width, double height, bool canMove)
    : _width(width), _height(height), _canMove(canMove), _viewport{0, 0, width, height} {
    fitViewToStage();
    // Relative to the view's top left corner, not the world: an 800 by 600 view gets a 2 by 2 box
    // at 399, 299.
    _centre = {width * 0.5 - 1, height * 0.5 - 1, 2, 2};
}

void BuildingCamera::fitViewToStage() {
    double w = _width;
    const gw::Rectangle& scaled = ResizableStage::viewportScaled;
    if (_canMove && scaled.height > 0) {
        double ratio = scaled.width / scaled.height;
        // Only the width grows: a base width of 1280 on a 2100 by 900 stage becomes 1680.
        if (ratio > WIDE) w = _width * ratio / WIDE;
    }
    if (w == _viewport.width) return;
    _viewport.width = w;
    // The bounds are inset by half the view, so a new width needs them rebuilt from the stored
    // edges.
    if (_hasBounds) setBounds(_left, _right, _top, _bottom);
}

void BuildingCamera::setCentre(double centreX, double centreY, double centreWidth, double centreHeight) {
    _centre = {centreX - centreWidth * 0.5, centreY - centreHeight * 0.5, centreWidth, centreHeight};
}

void BuildingCamera::setBounds(double left, double right, double top, double bottom) {
    _hasBounds = true;
    _left = left;
    _right = right;
    _top = top;
    _bottom = bottom;
    // The range of the centre, not of the view: edges 0 and 2000 with a view 800 wide allow x from
    // 400 to 1600.
    _bounds = {left + _viewport.width * 0.5, top + _viewport.height * 0.5, right - left - _viewport.width,
               bottom - top - _viewport.height};
}

void BuildingCamera::clamp() {
    if (!_hasBounds) return;
    // The left and top tests come last and so win when the building is smaller than the view:
    // edges 0 and 600 with a view of 800 put x at 400, showing 0 to 800.
    if (_posX > _bounds.right()) _posX = _bounds.right();
    if (_posX < _bounds.left()) _posX = _bounds.left();
    if (_posY > _bounds.bottom()) _posY = _bounds.bottom();
    if (_posY < _bounds.top()) _posY = _bounds.top();
}

void BuildingCamera::follow(double followX, double followY) {
    fitViewToStage();
    gw::Rectangle box{_centre.x + _viewport.x, _centre.y + _viewport.y, _centre.width, _centre.height};
    if (!box.contains(followX, followY)) {
        // From rest, a point 10 past the right edge adds 8 to the speed, which damping cuts to 3.2
        // before the move.
        if (followX > box.right())
            _speedX += (followX - box.right()) * springConst;
        else if (followX < box.left())
            _speedX += (followX - box.left()) * springConst;
        if (followY > box.bottom())
            _speedY += (followY - box.bottom()) * springConst;
        else if (followY < box.top())
            _speedY += (followY - box.top()) * springConst;
    }
    _speedX *= damping;
    _speedY *= damping;
    // The limit is on the squared speed, about 0.32 a step, and ends the endless creep of a damped
    // motion.
    if (_speedX * _speedX + _speedY * _speedY < 0.1) _speedX = _speedY = 0;
    _posX += _speedX;
    _posY += _speedY;
    clamp();
    // The view sits on whole units while the position keeps its fraction, so slow movement still
    // adds up.
    _viewport.x = std::trunc(_posX - _viewport.width * 0.5);
    _viewport.y = std::trunc(_posY - _viewport.height * 0.5);
}

void BuildingCamera::snapTo(double snapX, double snapY) {
    fitViewToStage();
    _posX = snapX;
    _posY = snapY;
    clamp();
    _viewport.x = _posX - _viewport.width * 0.5;
    _viewport.y = _posY - _viewport.height * 0.5;
    // Speed left from an earlier follow would carry the view off the new point.
    _speedX = _speedY = 0;
}
