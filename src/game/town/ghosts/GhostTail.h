#pragma once

#include "framework/maths/Vector2D.h"
#include "platform/display/DisplayObjectContainer.h"

#include <deque>
#include <memory>
#include <string>
#include <vector>

class Ghost;
namespace gw {
class Image;
}

// One tail behind a ghost: a chain of TAIL_LENGTH images laid along a trail of points recorded behind the
// moving ghost. Two damped random walks make it swell and wiggle, one of six profiles gives its shape; it is
// sucked in while the ghost haunts and heaped on the ghost when the ghost is moved at once.
class GhostTail {
public:
    static constexpr int THICK_NORMAL = 1;
    static constexpr int THICK_BODY_BOTTOM = 2;
    static constexpr int THICK_BODY_MIDDLE = 3;
    static constexpr int THICK_BODY_TOP = 4;
    static constexpr int THICK_POINT = 5;
    static constexpr int THICK_FLAT = 6;

    static constexpr int TAIL_LENGTH = 30;

    GhostTail(const Vector2D& offest, double startThick, double dTail, double thickDepth, double wiggleDepth,
              double xAdd, int thickType);

    std::unique_ptr<gw::Sprite> graphic = std::make_unique<gw::Sprite>();
    Ghost* ghost = nullptr;
    int suckCount = 0;
    double tailScale = 1.5;
    double imageScale = 1;

    // Rebuilds the images from the atlas's "t" images in number order. An atlas with fewer repeats its last
    // image; one with none gives a tail that draws nothing.
    void setAtlasName(const std::string& name);
    // The vectors are the tail's own copies: it changes them freely.
    void recordPositionFloat(Vector2D& position, Vector2D& rotation, Vector2D& velocity);
    void recordPositionSuckIn(Vector2D& position, Vector2D& rotation, Vector2D& velocity);
    void groupTail(Vector2D& position, Vector2D& rotation);

    // The profile's thickness at an index; image i + 1 is drawn with index i.
    double profileThickness(int index) const;
    const std::vector<gw::Image*>& images() const { return _images; }
    const std::deque<Vector2D>& trail() const { return _trail; }
    const Vector2D& lastPoint() const { return _lastPoint; }

private:
    struct Walk {
        double position = 0;
        double speed = 0;
        std::deque<double> variations; // newest first
    };
    void step(Walk& walk, double spring, double depth, bool drop);
    Vector2D anchor(const Vector2D& position, const Vector2D& rotation) const;
    void draw(const Vector2D& velocity, const Vector2D& rotation, double speed, double extraWiggle);

    Vector2D _offset;
    double _startThick;
    double _pointSpacing;
    double _thickDepth;
    double _wiggleDepth;
    double _xAdd;
    int _thickType;

    std::deque<Vector2D> _trail; // newest first
    Vector2D _lastPoint{100, 100};
    Walk _thick, _wiggle;
    double _wiggleSuck = 1;
    double _extraWiggle = 0;
    std::vector<gw::Image*> _images; // owned by the graphic
};
