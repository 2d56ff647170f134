#pragma once

#include "platform/geom/Geometry.h"

// Decides which part of a building is shown: follows a point with a spring and damping once it leaves a
// centre box, and keeps the view inside the bounds. The position is the world point at the screen's centre.
class BuildingCamera {
public:
    BuildingCamera(double width, double height, bool canMove = true);

    double springConst = 0.8;
    double damping = 0.4;

    double x() const { return _posX; }
    double y() const { return _posY; }
    const gw::Rectangle& viewport() const { return _viewport; }
    const gw::Rectangle& boundsBox() const { return _bounds; }

    void setCentre(double centreX, double centreY, double centreWidth, double centreHeight);
    void setBounds(double left, double right, double top, double bottom);
    void follow(double followX, double followY);
    void snapTo(double snapX, double snapY);

private:
    // The view is widened past 16:9 from the stage's visible area as it is now: a window resized or switched
    // to full screen mid-level keeps its bounds right.
    void fitViewToStage();
    void clamp();

    double _width, _height;
    bool _canMove;
    gw::Rectangle _viewport;
    gw::Rectangle _centre;
    gw::Rectangle _bounds;
    bool _hasBounds = false;
    double _left = 0, _right = 0, _top = 0, _bottom = 0;
    double _posX = 0, _posY = 0, _speedX = 0, _speedY = 0;
};
