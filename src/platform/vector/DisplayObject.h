#pragma once

#include "platform/vector/ColorTransform.h"
#include "platform/vector/Filter.h"
#include "platform/vector/Geometry.h"

#include <memory>
#include <string>
#include <vector>

namespace gw::vector {

class Container;

enum class ObjectKind { MovieClip, StaticText, Shape, Bitmap, Sprite };

// A node of the authoring-time display list. Objects are shared: a parent holds its children, and the same
// object stays the same child across every frame of its parent's timeline that it lives on.
class DisplayObject {
public:
    virtual ~DisplayObject() = default;
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;

    ObjectKind kind() const { return _kind; }

    const std::string& name() const { return _name; }
    void setName(std::string name) { _name = std::move(name); }

    // The object's place in its parent's space.
    const Matrix& matrix() const { return _matrix; }
    void setMatrix(const Matrix& m) { _matrix = m; }

    const ColorTransform& colorTransform() const { return _colorTransform; }
    void setColorTransform(const ColorTransform& ct) { _colorTransform = ct; }
    double alpha() const { return _colorTransform.alphaMultiplier; }
    void setAlpha(double a) { _colorTransform.alphaMultiplier = a; }

    const std::vector<Filter>& filters() const { return _filters; }
    void setFilters(std::vector<Filter> filters) { _filters = std::move(filters); }

    // The container showing this object now; none while it is off its parent's current frame.
    Container* parent() const { return _parent; }

    // What the object covers in its own coordinates, filters left out; empty when it draws nothing.
    virtual Rect bounds() const = 0;

    // A deep copy with the same look, names and frames, without a parent.
    virtual std::shared_ptr<DisplayObject> clone() const = 0;

protected:
    explicit DisplayObject(ObjectKind kind) : _kind(kind) {}
    void copyPropertiesTo(DisplayObject& o) const;

private:
    friend class Container;
    ObjectKind _kind;
    std::string _name;
    Matrix _matrix;
    ColorTransform _colorTransform;
    std::vector<Filter> _filters;
    Container* _parent = nullptr;
    bool _held = false; // a container or a timeline holds it
};

using ObjectPtr = std::shared_ptr<DisplayObject>;

} // namespace gw::vector
