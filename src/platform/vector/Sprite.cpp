/*
 * Keeps a fixed list of children by copying the container's list, changing the copy and handing it
 * back through showChildren. The held mark is set on adding and cleared on removal, which lets the
 * object be placed again.
 */
#include "platform/vector/Sprite.h"

#include <algorithm>

namespace gw::vector {

bool Sprite::addChild(ObjectPtr child) {
    if (!child || isHeld(*child) || isOrIsInside(*child)) return false;
    setHeld(*child, true);
    auto list = children();
    list.push_back(std::move(child));
    showChildren(std::move(list));
    return true;
}

bool Sprite::removeChild(const DisplayObject& child) {
    auto list = children();
    auto it = std::find_if(list.begin(), list.end(), [&](const ObjectPtr& c) { return c.get() == &child; });
    if (it == list.end()) return false;
    // Cleared while the iterator is still valid, before the erase.
    setHeld(**it, false);
    list.erase(it);
    showChildren(std::move(list));
    return true;
}

std::shared_ptr<DisplayObject> Sprite::clone() const {
    auto s = std::make_shared<Sprite>();
    copyPropertiesTo(*s);
    // Runs bottom to top, so the copied children keep their depth.
    for (auto& c : children())
        s->addChild(c->clone());
    return s;
}

} // namespace gw::vector
