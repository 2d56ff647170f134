#pragma once

#include "platform/display/Matrix.h"

// In-place operations on 2D affine matrices. The animation player runs copy, concat and identity for every
// element it draws in every frame, so nothing here allocates; rotate uses a fast sine.
class MatrixUtils {
public:
    static double getScaleX(const gw::Matrix& m);
    static double getScaleY(const gw::Matrix& m);
    static double getSkewXRadians(const gw::Matrix& m);
    static double getSkewYRadians(const gw::Matrix& m);
    static void setScaleX(gw::Matrix& m, double scaleX);
    static void setScaleY(gw::Matrix& m, double scaleY);
    static void copy(gw::Matrix& to, const gw::Matrix& from);
    // to becomes "to first, then from".
    static void concat(gw::Matrix& to, const gw::Matrix& from);
    static void identity(gw::Matrix& m);
    static void translate(gw::Matrix& m, double tx, double ty);
    // A scaling after the current mapping.
    static void scale(gw::Matrix& m, double sx, double sy);
    // A rotation by ang radians (clockwise on screen) after the current mapping.
    static void rotate(gw::Matrix& m, double ang);

    // The approximation rotate uses, on an angle already brought into -π..π.
    static double fastSinInRange(double ang);
};
