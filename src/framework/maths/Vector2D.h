#pragma once

#include "platform/display/Geometry.h"
#include "platform/display/Matrix.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace gw {
class DisplayObject;
}

// The one 2D vector of the system: x to the right, y downward. Angle 0 points up and angles grow clockwise
// on screen.
//
// Operations that make a new vector take it from a global last-in-first-out pool (pointers: the caller owns
// it until it gives it back with returnToPool); every such operation has an in-place twin ending in Mod that
// changes this vector and returns it. A vector handed to the pool belongs to the pool from then on: only
// give it vectors from the pool or from `new`, never one that lives on the stack or inside another object,
// and never the same vector twice.
class Vector2D final {
public:
    double x = 0;
    double y = 0;

    Vector2D(double x = 0, double y = 0) : x(x), y(y) {}

    static const Vector2D UP, DOWN, LEFT, RIGHT, ORIGIN;

    // Pool.
    static void fillPool(int vectors);
    static void addToPool(int vectors, int limit = -1);
    // The last vector of the pool set to (x, y), or a new one when the pool is empty.
    static Vector2D* getNew(double x = 0, double y = 0);
    void returnToPool();
    static std::size_t poolSize();
    // Frees the pool's vectors (tests start from an empty pool).
    static void reset();

    // Making and comparing vectors; pointers are pooled.
    static Vector2D* interpolate(const Vector2D& vector1, const Vector2D& vector2, double t);
    static double distance(const Vector2D& vector1, const Vector2D& vector2);
    // The nearest of others (the first on a tie); nullptr for an empty list.
    static Vector2D* nearest(const Vector2D& position, const std::vector<Vector2D*>& others);
    static Vector2D* newFromPoint(const gw::Point& point);
    static Vector2D* newFromDisplayObject(const gw::DisplayObject& displayObject);
    static Vector2D* newFromMouse(const gw::DisplayObject& displayObject);
    static Vector2D* newFromAngle(double angle, double length = 1);
    // Fresh vectors, not from the pool.
    static Vector2D newFromTrueCenter(const gw::DisplayObject& displayObject,
                                      const gw::DisplayObject* context);
    static Vector2D newFromRectCenter(const gw::Rectangle& rect);
    static Vector2D newFromMatrix(const gw::Matrix& mat);

    // The approximate sine and cosine of per-frame rotations (within 0.0011 over a turn). They return 0
    // for an angle that is not finite.
    static double fastSin(double n);
    static double fastCos(double n);

    double length() const;
    double lengthSqr() const { return x * x + y * y; }
    double angle() const;
    double angleTo(const Vector2D& vector) const;
    double dotProduct(const Vector2D& vector) const { return x * vector.x + y * vector.y; }
    bool equals(const Vector2D& vector, double acceptRadius = 0) const;
    bool equalsNum(double x, double y) const { return this->x == x && this->y == y; }
    // "V2D[1.5, -2]"
    std::string toString() const;
    gw::Point toPoint() const { return {x, y}; }
    // Debug drawing: two diagonal strokes through this point into a container; nothing for any other object.
    void mark(gw::DisplayObject* object, uint32_t colour = 0, double size = 1) const;

    Vector2D* add(const Vector2D& vector) const;
    Vector2D* addMod(const Vector2D& vector);
    Vector2D* subtract(const Vector2D& vector) const;
    Vector2D* subtractMod(const Vector2D& vector);
    Vector2D* multiply(double factor) const;
    Vector2D* multiplyMod(double factor);
    Vector2D* divide(double factor) const;
    Vector2D* divideMod(double factor);
    Vector2D* multiplyVector(const Vector2D& vector) const;
    Vector2D* multiplyVectorMod(const Vector2D& vector);
    Vector2D* addNumbers(double dx = 0, double dy = 0) const;
    Vector2D* addNumbersMod(double dx = 0, double dy = 0);
    Vector2D* subtractNumbers(double dx = 0, double dy = 0) const;
    Vector2D* subtractNumbersMod(double dx = 0, double dy = 0);
    // Counter-clockwise on screen for a positive angle.
    Vector2D* rotate(double angle, bool fast = false) const;
    Vector2D* rotateMod(double angle, bool fast = false);
    // Clockwise on screen about center for a positive angle.
    Vector2D* rotateAbout(double angle, const Vector2D& center = ORIGIN, bool fast = false) const;
    Vector2D* rotateAboutMod(double angle, const Vector2D& center = ORIGIN, bool fast = false);
    // Length t in the same direction; the zero vector stays zero.
    Vector2D* normalised(double t = 1) const;
    Vector2D* normalisedMod(double t = 1);
    Vector2D* atLeast(double l) const;
    Vector2D* atLeastMod(double l);
    Vector2D* upTo(double l) const;
    Vector2D* upToMod(double l);
    Vector2D* clamp(double min, double max) const;
    Vector2D* clampMod(double min, double max);
    Vector2D* normal(bool clockWise = true) const;
    Vector2D* normalMod(bool clockWise = true);
    Vector2D* reflect(const Vector2D& normal) const;
    Vector2D* reflectMod(const Vector2D& normal);
    // Length 1/length² in the same direction; the zero vector stays zero.
    Vector2D* inverseSquare() const;
    Vector2D* inverseSquareMod();
    Vector2D* interpolateTo(const Vector2D& vector, double t) const;
    Vector2D* interpolateToMod(const Vector2D& vector, double t);
    // The point converted from the space of one display object to another's, through the base's space.
    Vector2D* switchDO(const gw::DisplayObject& from, const gw::DisplayObject& to) const;
    Vector2D* switchDOMod(const gw::DisplayObject& from, const gw::DisplayObject& to);
    Vector2D* clone() const;
    void copy(const Vector2D& vector);

    void setFromNumbers(double x = 0, double y = 0);
    void setFromAngle(double angle, double length = 1, bool fast = false);
    void setFromPoint(const gw::Point& point);
    void setFromMouse(const gw::DisplayObject& displayObject);
    void setFromDO(const gw::DisplayObject& displayObject);
    void setToDO(gw::DisplayObject& displayObject) const;
    void moveBy(const Vector2D& vector);
    // Each component to the nearest multiple of nearest, a half going up.
    void roundToNearest(double nearest = 0.01);
    // Rounds, then keeps at most places digits of the shortest decimal text, so 0.1 + 0.2 becomes 0.3.
    void roundToPlaces(int places = 2);

private:
    Vector2D* set(double nx, double ny) {
        x = nx;
        y = ny;
        return this;
    }
};
