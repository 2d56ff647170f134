/*
 * Places one node in the display tree: it composes the node's own matrix, chains such matrices to
 * map between spaces, and derives bounds, size and hit tests from them. No matrix is cached, so a
 * query walks the parent links again and sees the current placement. The parent and mask links are
 * raw pointers, so the destructor and setMask have to clear both ends.
 */
#include "platform/display/DisplayObject.h"

#include "platform/display/DisplayObjectContainer.h"

#include <vector>

namespace gw {

DisplayObject::~DisplayObject() {
    if (_mask) _mask->_maskOf = nullptr;
    if (_maskOf) _maskOf->_mask = nullptr;
    if (_parent) _parent->detach(this).release(); // an adopted child is being destroyed by its owner already
}

void DisplayObject::setMask(DisplayObject* mask) {
    if (mask == _mask) return;
    if (_mask) _mask->_maskOf = nullptr;
    // A mask serves one object at a time: taking it from another object clears that object's
    // _mask, so _mask and _maskOf keep pointing at each other.
    if (mask && mask->_maskOf) mask->_maskOf->_mask = nullptr;
    _mask = mask;
    if (_mask) _mask->_maskOf = this;
}

DisplayObject* DisplayObject::base() {
    DisplayObject* o = this;
    while (o->_parent)
        o = o->_parent;
    return o;
}

void DisplayObject::removeFromParent() {
    if (_parent) _parent->removeChild(this);
}

Matrix DisplayObject::transformationMatrix() const {
    return Matrix::compose(_x, _y, _scaleX, _scaleY, _rotation, _pivotX, _pivotY);
}

Matrix DisplayObject::getTransformationMatrix(const DisplayObject* targetSpace) const {
    if (targetSpace == this) return Matrix();
    // Up to the base, then back down into the target's space.
    Matrix toBase;
    const DisplayObject* o = this;
    for (; o; o = o->_parent) {
        if (o == targetSpace) return toBase;
        toBase.concat(o->transformationMatrix());
    }
    // With no target the base's own matrix is included: a child at x 10 in a base at x 100 and
    // scale 2 maps its (1, 0) to 11, then to 122.
    if (!targetSpace) return toBase;
    Matrix targetToBase = targetSpace->getTransformationMatrix(nullptr);
    if (!targetToBase.invert()) return toBase;
    toBase.concat(targetToBase);
    return toBase;
}

Rectangle DisplayObject::getBounds(const DisplayObject* targetSpace) const {
    return boundsUnder(getTransformationMatrix(targetSpace));
}

double DisplayObject::width() const {
    return getBounds(_parent).width;
}
double DisplayObject::height() const {
    return getBounds(_parent).height;
}

void DisplayObject::setWidth(double w) {
    // Measured under the identity matrix, so the present scale plays no part: content 50 wide set
    // to 100 gets scale 2. Content of no width keeps its scale, which avoids a division by zero.
    Rectangle own = boundsUnder(Matrix());
    if (own.width > 0) _scaleX = w / own.width;
}

void DisplayObject::setHeight(double h) {
    Rectangle own = boundsUnder(Matrix());
    if (own.height > 0) _scaleY = h / own.height;
}

Point DisplayObject::localToGlobal(Point p) const {
    Matrix m = getTransformationMatrix(nullptr);
    return m.transformPoint(p.x, p.y);
}

Point DisplayObject::globalToLocal(Point p) const {
    Matrix m = getTransformationMatrix(nullptr);
    if (!m.invert()) return {0, 0};
    return m.transformPoint(p.x, p.y);
}

bool DisplayObject::hitsMask(Point local) const {
    if (!_mask) return true;
    // A mask without a parent gives a matrix from its own space into this object's, so that one
    // has to be inverted below.
    Matrix toMask = _mask->_parent ? getTransformationMatrix(_mask) : _mask->transformationMatrix();
    if (!_mask->_parent && !toMask.invert()) return false;
    Point p = toMask.transformPoint(local.x, local.y);
    return _mask->boundsUnder(Matrix()).contains(p.x, p.y);
}

DisplayObject* DisplayObject::hitTest(Point local) {
    if (!_visible || !_touchable) return nullptr;
    if (!hitsMask(local)) return nullptr;
    return boundsUnder(Matrix()).contains(local.x, local.y) ? this : nullptr;
}

} // namespace gw
