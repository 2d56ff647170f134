#pragma once

#include "platform/vector/DisplayObject.h"

#include <string_view>

namespace gw::vector {

// A display object with children, bottom first.
class Container : public DisplayObject {
public:
    ~Container() override;

    int numChildren() const { return static_cast<int>(_children.size()); }
    // None outside 0..numChildren()-1.
    DisplayObject* childAt(int index) const;
    // The bottom-most child with that instance name.
    DisplayObject* childByName(std::string_view name) const;
    const std::vector<ObjectPtr>& children() const { return _children; }

    Rect bounds() const override;

protected:
    using DisplayObject::DisplayObject;
    // Shows exactly these children, in this order; the ones dropped lose their parent.
    void showChildren(std::vector<ObjectPtr> children);
    static bool isHeld(const DisplayObject& o) { return o._held; }
    static void setHeld(DisplayObject& o, bool held) { o._held = held; }
    // Whether this container is `o` or lies inside it now.
    bool isOrIsInside(const DisplayObject& o) const;

private:
    std::vector<ObjectPtr> _children;
};

} // namespace gw::vector
