/*
 * Keeps children in drawing order and routes bounds, hit tests and drawing through them. _children
 * lists every child; _owned holds just the adopted ones, so a borrowed child appears in the first
 * alone. A child leaves for another parent through detach, which hands any ownership to its
 * caller: addChildAt passes it on to the new container, while the remove methods drop it and so
 * destroy an adopted child.
 */
#include "platform/display/DisplayObjectContainer.h"

#include "platform/display/Painter.h"

#include <algorithm>

namespace gw {

DisplayObjectContainer::~DisplayObjectContainer() {
    // Parents are cleared before _owned goes: an adopted child's destructor would otherwise call
    // detach on this container while its lists are being emptied.
    for (DisplayObject* c : _children)
        c->_parent = nullptr;
    _children.clear();
    _owned.clear();
}

std::unique_ptr<DisplayObject> DisplayObjectContainer::detach(DisplayObject* child) {
    auto it = std::find(_children.begin(), _children.end(), child);
    if (it == _children.end()) return nullptr;
    _children.erase(it);
    child->_parent = nullptr;
    child->_drawnByStill = false;
    for (auto o = _owned.begin(); o != _owned.end(); ++o)
        if (o->get() == child) {
            auto owned = std::move(*o);
            _owned.erase(o);
            return owned;
        }
    // A borrowed child: it is out of the list, but there is no ownership to hand over.
    return nullptr;
}

DisplayObject* DisplayObjectContainer::addChild(DisplayObject* child) {
    return addChildAt(child, numChildren());
}

DisplayObject* DisplayObjectContainer::addChildAt(DisplayObject* child, int index) {
    if (!child || child == this) return child;
    // A container cannot go inside its own subtree.
    if (auto* asContainer = dynamic_cast<DisplayObjectContainer*>(child);
        asContainer && asContainer->contains(this))
        return child;
    std::unique_ptr<DisplayObject> owned;
    if (child->_parent == this) {
        // The index counts positions without the child itself. In A, B, C, addChild(A) asks for 3;
        // with A taken out two remain, 3 is clamped to 2 and the order becomes B, C, A.
        auto it = std::find(_children.begin(), _children.end(), child);
        _children.erase(it);
        index = std::clamp(index, 0, numChildren());
        _children.insert(_children.begin() + index, child);
        return child;
    }
    // Moving within this container keeps what a still picture shows of it.
    const bool still = child->_parent == this && child->_drawnByStill;
    // The ownership is held here until _owned takes it; dropping the result of detach would
    // destroy an adopted child before it is inserted.
    if (child->_parent) owned = child->_parent->detach(child);
    index = std::clamp(index, 0, numChildren());
    _children.insert(_children.begin() + index, child);
    child->_parent = this;
    child->_drawnByStill = still;
    if (owned) _owned.push_back(std::move(owned));
    return child;
}

void DisplayObjectContainer::adoptAt(std::unique_ptr<DisplayObject> child, int index) {
    if (!child) return;
    DisplayObject* raw = child.get();
    if (raw->_parent) raw->_parent->detach(raw).release(); // we hold the only ownership now
    index = std::clamp(index, 0, numChildren());
    _children.insert(_children.begin() + index, raw);
    raw->_parent = this;
    _owned.push_back(std::move(child));
}

void DisplayObjectContainer::removeChild(DisplayObject* child) {
    detach(child);
}

void DisplayObjectContainer::removeChildAt(int index) {
    if (index >= 0 && index < numChildren()) detach(_children[index]);
}

void DisplayObjectContainer::removeChildren() {
    while (!_children.empty())
        detach(_children.back());
}

DisplayObject* DisplayObjectContainer::getChildAt(int index) const {
    if (index < 0 || index >= numChildren()) return nullptr;
    return _children[index];
}

DisplayObject* DisplayObjectContainer::getChildByName(std::string_view name) const {
    for (DisplayObject* c : _children)
        if (c->name() == name) return c;
    return nullptr;
}

int DisplayObjectContainer::getChildIndex(const DisplayObject* child) const {
    auto it = std::find(_children.begin(), _children.end(), child);
    return it == _children.end() ? -1 : static_cast<int>(it - _children.begin());
}

void DisplayObjectContainer::setChildIndex(DisplayObject* child, int index) {
    // Without the parent check addChildAt would pull the child out of another container.
    if (child && child->parent() == this) addChildAt(child, index);
}

bool DisplayObjectContainer::contains(const DisplayObject* object) const {
    for (; object; object = object->parent())
        if (object == this) return true;
    return false;
}

Rectangle DisplayObjectContainer::boundsUnder(const Matrix& m) const {
    Rectangle r;
    bool any = false;
    for (DisplayObject* c : _children) {
        Matrix cm = c->transformationMatrix();
        cm.concat(m);
        Rectangle b = c->boundsUnder(cm);
        // The first child's rectangle is taken as it is, so the default r plays no part in the
        // union.
        if (!any) {
            r = b;
            any = true;
        } else {
            r = r.united(b);
        }
    }
    if (!any) {
        Point p = m.transformPoint(0, 0);
        return {p.x, p.y, 0, 0};
    }
    return r;
}

DisplayObject* DisplayObjectContainer::hitTest(Point local) {
    if (!visible() || !touchable() || !hitsMask(local)) return nullptr;
    // Topmost first, the reverse of the drawing order. The container never returns itself: a point
    // that meets none of its children gives nullptr, so the search goes on to what lies below.
    for (int i = numChildren() - 1; i >= 0; --i) {
        DisplayObject* c = _children[i];
        if (c->_maskOf) continue; // a mask on the tree is drawn through the object it masks, never on its own
        Matrix inv = c->transformationMatrix();
        // A child scaled to 0 has no inverse and covers no area, so it cannot be hit.
        if (!inv.invert()) continue;
        Point p = inv.transformPoint(local.x, local.y);
        if (DisplayObject* hit = c->hitTest(p)) return hit;
    }
    return nullptr;
}

void DisplayObjectContainer::draw(Painter& painter) {
    // By index: a child drawn may add to this container (the additions are drawn too).
    for (size_t i = 0; i < _children.size(); ++i) {
        DisplayObject* c = _children[i];
        if (c->_maskOf) continue;
        painter.drawObject(*c);
    }
}

} // namespace gw
