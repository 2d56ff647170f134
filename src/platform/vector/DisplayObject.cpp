/*
 * Keeps a container's child list and the children's parent pointers in step; lookups, bounds and
 * ancestry checks walk these links.
 */
#include "platform/vector/Container.h"

#include <algorithm>

namespace gw::vector {

// The parent and the held flag stay behind, as they describe where the source object sits.
void DisplayObject::copyPropertiesTo(DisplayObject& o) const {
    o._name = _name;
    o._matrix = _matrix;
    o._colorTransform = _colorTransform;
    o._filters = _filters;
}

Container::~Container() {
    for (auto& c : _children)
        if (c->_parent == this) c->_parent = nullptr;
}

DisplayObject* Container::childAt(int index) const {
    if (index < 0 || index >= numChildren()) return nullptr;
    return _children[index].get();
}

DisplayObject* Container::childByName(std::string_view name) const {
    for (auto& c : _children)
        if (c->name() == name) return c.get();
    return nullptr;
}

Rect Container::bounds() const {
    Rect r;
    for (auto& c : _children) {
        Rect b = c->bounds();
        // Child bounds are moved into this container's space before they are joined.
        if (!b.isEmpty()) r = r.united(c->matrix().apply(b));
    }
    return r;
}

bool Container::isOrIsInside(const DisplayObject& o) const {
    for (const DisplayObject* p = this; p; p = p->_parent)
        if (p == &o) return true;
    return false;
}

void Container::showChildren(std::vector<ObjectPtr> children) {
    // Old links are cleared before new ones are set, so a child in both lists keeps this parent. A
    // child that has since moved to another container is left alone.
    for (auto& c : _children)
        if (c->_parent == this) c->_parent = nullptr;
    _children = std::move(children);
    for (auto& c : _children)
        c->_parent = this;
}

} // namespace gw::vector
