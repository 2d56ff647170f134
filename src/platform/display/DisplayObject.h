#pragma once

#include "platform/display/BlendMode.h"
#include "platform/display/Geometry.h"
#include "platform/display/Matrix.h"

#include <memory>
#include <string>

namespace gw {

class DisplayObjectContainer;
class FragmentFilter;
class Painter;

// A node of the GPU display tree. It knows nothing of the GPU until the renderer draws it.
// Rotation is in radians, clockwise on screen; the pivot is the point of the object's own space that sits at
// (x, y) and about which it scales and turns.
class DisplayObject {
public:
    DisplayObject() = default;
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;
    virtual ~DisplayObject();

    double x() const { return _x; }
    double y() const { return _y; }
    double scaleX() const { return _scaleX; }
    double scaleY() const { return _scaleY; }
    double rotation() const { return _rotation; }
    double pivotX() const { return _pivotX; }
    double pivotY() const { return _pivotY; }
    void setX(double v) { _x = v; }
    void setY(double v) { _y = v; }
    void setPosition(double x, double y) { _x = x, _y = y; }
    void setScaleX(double v) { _scaleX = v; }
    void setScaleY(double v) { _scaleY = v; }
    void setScale(double v) { _scaleX = _scaleY = v; }
    void setRotation(double radians) { _rotation = radians; }
    void setPivot(double x, double y) { _pivotX = x, _pivotY = y; }

    double alpha() const { return _alpha; }
    void setAlpha(double v) { _alpha = v < 0 ? 0 : (v > 1 ? 1 : v); }
    bool visible() const { return _visible; }
    void setVisible(bool v) { _visible = v; }
    // A still picture shows this object for now: drawing leaves it out, and nothing else about it changes
    // (visibility, touches, bounds). It ends when the object leaves its parent.
    bool drawnByStill() const { return _drawnByStill; }
    void setDrawnByStill(bool v) { _drawnByStill = v; }
    bool touchable() const { return _touchable; }
    void setTouchable(bool v) { _touchable = v; }
    const std::string& name() const { return _name; }
    void setName(std::string n) { _name = std::move(n); }
    BlendMode blendMode() const { return _blendMode; }
    void setBlendMode(BlendMode m) { _blendMode = m; }

    // Drawn through an off-screen pass. Shared so that one filter may sit on several objects.
    const std::shared_ptr<FragmentFilter>& filter() const { return _filter; }
    void setFilter(std::shared_ptr<FragmentFilter> f) { _filter = std::move(f); }

    // Only the parts of this object where the mask has colour are drawn. A mask that is not on the display
    // tree is placed in this object's space; one that is on the tree is drawn where it stands (and not on
    // its own). The mask is an observer: it forgets this object when either is destroyed.
    DisplayObject* mask() const { return _mask; }
    void setMask(DisplayObject* mask);

    DisplayObjectContainer* parent() const { return _parent; }
    // The topmost ancestor (this object when it has no parent).
    DisplayObject* base();
    void removeFromParent();

    // Maps this object's space into its parent's.
    Matrix transformationMatrix() const;
    // Maps this object's space into the space of targetSpace (an ancestor, a relative, or nullptr for the
    // space of the tree's base).
    Matrix getTransformationMatrix(const DisplayObject* targetSpace) const;
    Rectangle getBounds(const DisplayObject* targetSpace) const;
    // The bounds of this object's content under the given matrix from its own space.
    virtual Rectangle boundsUnder(const Matrix& m) const = 0;

    // Width and height in the parent's space; setting them changes the scale.
    double width() const;
    double height() const;
    void setWidth(double w);
    void setHeight(double h);

    Point localToGlobal(Point p) const;
    Point globalToLocal(Point p) const;

    // The deepest visible, touchable object under a point of this object's space, or nullptr.
    virtual DisplayObject* hitTest(Point local);

    // Draws the content (not the placement, alpha, filter or mask: the painter applies those).
    virtual void draw(Painter& painter) = 0;

private:
    friend class DisplayObjectContainer;
    bool hitsMask(Point local) const;

    double _x = 0, _y = 0, _scaleX = 1, _scaleY = 1, _rotation = 0, _pivotX = 0, _pivotY = 0;
    double _alpha = 1;
    bool _visible = true, _touchable = true, _drawnByStill = false;
    std::string _name;
    BlendMode _blendMode = BlendMode::Auto;
    std::shared_ptr<FragmentFilter> _filter;
    DisplayObject* _mask = nullptr;
    DisplayObject* _maskOf = nullptr;
    DisplayObjectContainer* _parent = nullptr;
};

} // namespace gw
