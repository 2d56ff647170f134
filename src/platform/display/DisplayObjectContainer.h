#pragma once

#include "platform/display/DisplayObject.h"

#include <memory>
#include <string_view>
#include <vector>

namespace gw {

// A display object with children, drawn in order (the last on top). A container owns only the children it
// adopted; the others belong to someone else and are merely shown here.
class DisplayObjectContainer : public DisplayObject {
public:
    ~DisplayObjectContainer() override;

    // Adds on top. A child that is already here moves to the top; one that has another parent leaves it
    // first (an adopted child takes its ownership along).
    DisplayObject* addChild(DisplayObject* child);
    // Adds at an index (clamped to 0..numChildren); a child already here moves to that index.
    DisplayObject* addChildAt(DisplayObject* child, int index);
    // Adds on top and takes ownership: the child is destroyed with this container or when removed from it.
    template <typename T> T* adopt(std::unique_ptr<T> child) {
        T* raw = child.get();
        adoptAt(std::unique_ptr<DisplayObject>(std::move(child)), numChildren());
        return raw;
    }

    // Removing an adopted child destroys it. Removing an object that is not a child does nothing.
    void removeChild(DisplayObject* child);
    void removeChildAt(int index);
    void removeChildren();

    int numChildren() const { return static_cast<int>(_children.size()); }
    DisplayObject* getChildAt(int index) const;
    DisplayObject* getChildByName(std::string_view name) const;
    int getChildIndex(const DisplayObject* child) const;
    void setChildIndex(DisplayObject* child, int index);
    // True for this container itself and for every descendant.
    bool contains(const DisplayObject* object) const;
    const std::vector<DisplayObject*>& children() const { return _children; }

    Rectangle boundsUnder(const Matrix& m) const override;
    DisplayObject* hitTest(Point local) override;
    void draw(Painter& painter) override;

private:
    friend class DisplayObject;
    void adoptAt(std::unique_ptr<DisplayObject> child, int index);
    // Takes the child out without destroying it; returns its ownership when this container had it.
    std::unique_ptr<DisplayObject> detach(DisplayObject* child);

    std::vector<DisplayObject*> _children;
    std::vector<std::unique_ptr<DisplayObject>> _owned;
};

// The plain container.
class Sprite : public DisplayObjectContainer {};

} // namespace gw
