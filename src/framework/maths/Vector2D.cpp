/*
 * Implements the vector arithmetic on top of one global pool. Methods that return a new pooled
 * vector take it from getNew, often by cloning this vector and running the in-place twin on the
 * clone, so the formula lives in one place. The twins write through set, whose arguments are
 * computed from the old x and y before either changes. The pool has no lock, so vectors must be
 * taken and returned on one thread.
 */
#include "framework/maths/Vector2D.h"

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/GpuLayer.h"
#include "platform/display/Quad.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <numbers>

const Vector2D Vector2D::UP(0, -1);
const Vector2D Vector2D::DOWN(0, 1);
const Vector2D Vector2D::LEFT(-1, 0);
const Vector2D Vector2D::RIGHT(1, 0);
const Vector2D Vector2D::ORIGIN(0, 0);

namespace {

// Never destroyed: spare vectors stay reachable to the end of the run, and code that returns a vector during
// static destruction still finds the pool.
std::vector<Vector2D*>& pool() {
    static auto* p = new std::vector<Vector2D*>();
    return *p;
}

void sinCos(double angle, bool fast, double& s, double& c) {
    if (fast) {
        s = Vector2D::fastSin(angle);
        c = Vector2D::fastCos(angle);
    } else {
        s = std::sin(angle);
        c = std::cos(angle);
    }
}

std::string shortest(double v) {
    if (v == 0) return "0"; // also for -0, as the classic number text has it
    char buf[64];
    // Picks fixed or exponent form, whichever is shorter, with just enough digits to read back as
    // the same double.
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

} // namespace

void Vector2D::fillPool(int vectors) {
    auto& p = pool();
    // Tops the pool up to a total: fillPool(50) with 20 waiting makes 30.
    while (static_cast<int>(p.size()) < vectors)
        p.push_back(new Vector2D());
}

void Vector2D::addToPool(int vectors, int limit) {
    auto& p = pool();
    int n = vectors;
    // A positive limit caps the whole pool: with 8 waiting, adding 5 under a limit of 10 makes 2.
    // A pool already past the limit gets none.
    if (limit > 0) n = std::min(vectors, std::max(0, limit - static_cast<int>(p.size())));
    for (int i = 0; i < n; ++i)
        p.push_back(new Vector2D());
}

Vector2D* Vector2D::getNew(double x, double y) {
    auto& p = pool();
    if (p.empty()) return new Vector2D(x, y);
    Vector2D* v = p.back();
    p.pop_back();
    v->x = x;
    v->y = y;
    return v;
}

// The pointer is dead to the caller from here on, since the next getNew hands out this same vector
// with new coordinates.
void Vector2D::returnToPool() {
    pool().push_back(this);
}

std::size_t Vector2D::poolSize() {
    return pool().size();
}

void Vector2D::reset() {
    // Frees only waiting vectors; those still held by callers stay valid and can be returned
    // later.
    for (Vector2D* v : pool())
        delete v;
    pool().clear();
}

Vector2D* Vector2D::interpolate(const Vector2D& v1, const Vector2D& v2, double t) {
    return getNew(v1.x + (v2.x - v1.x) * t, v1.y + (v2.y - v1.y) * t);
}

double Vector2D::distance(const Vector2D& v1, const Vector2D& v2) {
    return std::hypot(v2.x - v1.x, v2.y - v1.y);
}

// Returns an entry of others itself, not a pooled copy, so its ownership does not change. Null
// entries are skipped.
Vector2D* Vector2D::nearest(const Vector2D& position, const std::vector<Vector2D*>& others) {
    Vector2D* best = nullptr;
    double bestDistance = 0;
    for (Vector2D* o : others) {
        if (!o) continue;
        double d = distance(position, *o);
        if (!best || d < bestDistance) {
            best = o;
            bestDistance = d;
        }
    }
    return best;
}

Vector2D* Vector2D::newFromPoint(const gw::Point& p) {
    return getNew(p.x, p.y);
}
Vector2D* Vector2D::newFromDisplayObject(const gw::DisplayObject& o) {
    return getNew(o.x(), o.y());
}
Vector2D* Vector2D::newFromMouse(const gw::DisplayObject& o) {
    return newFromPoint(gw::GpuLayer::mouseIn(o));
}

Vector2D* Vector2D::newFromAngle(double angle, double length) {
    // Screen y points down, hence the minus: angle 0 gives (0, -length) and π/2 about (length, 0).
    return getNew(length * std::sin(angle), -length * std::cos(angle));
}

Vector2D Vector2D::newFromTrueCenter(const gw::DisplayObject& o, const gw::DisplayObject* context) {
    gw::Rectangle r = o.getBounds(context);
    return newFromRectCenter(r);
}

Vector2D Vector2D::newFromRectCenter(const gw::Rectangle& r) {
    return {r.x + r.width / 2, r.y + r.height / 2};
}
Vector2D Vector2D::newFromMatrix(const gw::Matrix& m) {
    return {m.tx, m.ty};
}

double Vector2D::fastSin(double n) {
    // Without this an infinite or NaN angle would spread NaN into the vector it turns.
    if (!std::isfinite(n)) return 0;
    double r = n;
    if (std::fabs(r) > 1e9) r = std::fmod(r, 6.28318531); // keeps the wrap below to a few steps
    while (r < -3.14159265)
        r += 6.28318531;
    while (r > 3.14159265)
        r -= 6.28318531;
    double y = r < 0 ? 1.27323954 * r + 0.405284735 * r * r : 1.27323954 * r - 0.405284735 * r * r;
    return 0.225 * (y * std::fabs(y) - y) + y;
}

double Vector2D::fastCos(double n) {
    return fastSin(n + 1.57079632);
}

double Vector2D::length() const {
    return std::sqrt(x * x + y * y);
}
double Vector2D::angle() const {
    // The swapped arguments put 0 at up and grow clockwise: (1, 0) gives π/2 and (0, 1) gives π.
    return std::atan2(x, -y);
}
double Vector2D::angleTo(const Vector2D& v) const {
    return std::atan2(v.x - x, -(v.y - y));
}

bool Vector2D::equals(const Vector2D& v, double acceptRadius) const {
    // Radius 0 demands exact components, so 0.1 + 0.2 does not match 0.3; otherwise the rim of the
    // circle still counts.
    if (acceptRadius == 0) return x == v.x && y == v.y;
    return distance(*this, v) <= acceptRadius;
}

std::string Vector2D::toString() const {
    return "V2D[" + shortest(x) + ", " + shortest(y) + "]";
}

void Vector2D::mark(gw::DisplayObject* object, uint32_t colour, double size) const {
    auto* container = dynamic_cast<gw::DisplayObjectContainer*>(object);
    if (!container) return;
    // At 45 degrees a stroke this long reaches size to each side: size 10 gives 28.3, half of
    // which is 14.1, or 10 along x and y.
    double length = 2 * std::numbers::sqrt2 * size;
    for (double turn : {std::numbers::pi / 4, -std::numbers::pi / 4}) {
        auto stroke = std::make_unique<gw::Quad>(length, 1, colour);
        stroke->setPivot(length / 2, 0.5);
        stroke->setPosition(x, y);
        stroke->setRotation(turn);
        stroke->setTouchable(false);
        container->adopt(std::move(stroke));
    }
}

Vector2D* Vector2D::add(const Vector2D& v) const {
    return getNew(x + v.x, y + v.y);
}
// Passing the vector itself works, as both sums are done before set writes: (3, 4) becomes (6, 8).
Vector2D* Vector2D::addMod(const Vector2D& v) {
    return set(x + v.x, y + v.y);
}
Vector2D* Vector2D::subtract(const Vector2D& v) const {
    return getNew(x - v.x, y - v.y);
}
Vector2D* Vector2D::subtractMod(const Vector2D& v) {
    return set(x - v.x, y - v.y);
}
Vector2D* Vector2D::multiply(double f) const {
    return getNew(x * f, y * f);
}
Vector2D* Vector2D::multiplyMod(double f) {
    return set(x * f, y * f);
}
Vector2D* Vector2D::divide(double f) const {
    return getNew(x / f, y / f);
}
Vector2D* Vector2D::divideMod(double f) {
    return set(x / f, y / f);
}
Vector2D* Vector2D::multiplyVector(const Vector2D& v) const {
    return getNew(x * v.x, y * v.y);
}
Vector2D* Vector2D::multiplyVectorMod(const Vector2D& v) {
    return set(x * v.x, y * v.y);
}
Vector2D* Vector2D::addNumbers(double dx, double dy) const {
    return getNew(x + dx, y + dy);
}
Vector2D* Vector2D::addNumbersMod(double dx, double dy) {
    return set(x + dx, y + dy);
}
Vector2D* Vector2D::subtractNumbers(double dx, double dy) const {
    return getNew(x - dx, y - dy);
}
Vector2D* Vector2D::subtractNumbersMod(double dx, double dy) {
    return set(x - dx, y - dy);
}

Vector2D* Vector2D::rotate(double angle, bool fast) const {
    return clone()->rotateMod(angle, fast);
}

Vector2D* Vector2D::rotateMod(double angle, bool fast) {
    double s, c;
    sinCos(angle, fast, s, c);
    // Turns the opposite way from rotateAboutMod: a quarter turn takes (1, 0) to about (0, -1), up
    // on screen, where the other gives (0, 1).
    return set(x * c + y * s, y * c - x * s);
}

Vector2D* Vector2D::rotateAbout(double angle, const Vector2D& center, bool fast) const {
    return clone()->rotateAboutMod(angle, center, fast);
}

Vector2D* Vector2D::rotateAboutMod(double angle, const Vector2D& center, bool fast) {
    double s, c;
    sinCos(angle, fast, s, c);
    double dx = x - center.x, dy = y - center.y;
    return set(center.x + dx * c - dy * s, center.y + dx * s + dy * c);
}

Vector2D* Vector2D::normalised(double t) const {
    return clone()->normalisedMod(t);
}

Vector2D* Vector2D::normalisedMod(double t) {
    double l = length();
    // Avoids 0 / 0; atLeastMod and clampMod rely on it too, and so leave a zero vector at zero
    // whatever their minimum.
    if (l == 0) return set(0, 0);
    // For t = 10, (3, 4) has l = 5 and becomes (6, 8); a negative t reverses the direction.
    return set(t * x / l, t * y / l);
}

Vector2D* Vector2D::atLeast(double l) const {
    return clone()->atLeastMod(l);
}
Vector2D* Vector2D::atLeastMod(double l) {
    return length() >= l ? this : normalisedMod(l);
}
Vector2D* Vector2D::upTo(double l) const {
    return clone()->upToMod(l);
}
Vector2D* Vector2D::upToMod(double l) {
    return length() <= l ? this : normalisedMod(l);
}
Vector2D* Vector2D::clamp(double min, double max) const {
    return clone()->clampMod(min, max);
}

Vector2D* Vector2D::clampMod(double min, double max) {
    // Squares save a square root but lose the sign, so min and max must not be negative. With min
    // 1 and max 2, (3, 4) passes the first test, then 25 > 4 shortens it to (1.2, 1.6).
    double l2 = lengthSqr();
    if (l2 < min * min) return normalisedMod(min);
    if (l2 > max * max) return normalisedMod(max);
    return this;
}

Vector2D* Vector2D::normal(bool clockWise) const {
    return clone()->normalMod(clockWise);
}
Vector2D* Vector2D::normalMod(bool clockWise) {
    // An exact quarter turn without trigonometry: up (0, -1) becomes right (1, 0) when clockwise.
    return clockWise ? set(-y, x) : set(y, -x);
}
Vector2D* Vector2D::reflect(const Vector2D& n) const {
    return clone()->reflectMod(n);
}

Vector2D* Vector2D::reflectMod(const Vector2D& n) {
    // n must have length 1. A vector (1, 2) falling on a floor with n = (0, -1) has d = -4 and
    // bounces to (1, -2).
    double d = 2 * dotProduct(n);
    return set(x - d * n.x, y - d * n.y);
}

Vector2D* Vector2D::inverseSquare() const {
    return clone()->inverseSquareMod();
}

Vector2D* Vector2D::inverseSquareMod() {
    double l2 = lengthSqr();
    if (l2 == 0) return set(0, 0);
    return normalisedMod(1 / l2);
}

Vector2D* Vector2D::interpolateTo(const Vector2D& v, double t) const {
    return interpolate(*this, v, t);
}
Vector2D* Vector2D::interpolateToMod(const Vector2D& v, double t) {
    return set(x + (v.x - x) * t, y + (v.y - y) * t);
}

Vector2D* Vector2D::switchDO(const gw::DisplayObject& from, const gw::DisplayObject& to) const {
    return clone()->switchDOMod(from, to);
}

Vector2D* Vector2D::switchDOMod(const gw::DisplayObject& from, const gw::DisplayObject& to) {
    gw::Point p = to.globalToLocal(from.localToGlobal({x, y}));
    return set(p.x, p.y);
}

Vector2D* Vector2D::clone() const {
    return getNew(x, y);
}
void Vector2D::copy(const Vector2D& v) {
    set(v.x, v.y);
}

void Vector2D::setFromNumbers(double nx, double ny) {
    set(nx, ny);
}

void Vector2D::setFromAngle(double angle, double length, bool fast) {
    double s, c;
    sinCos(angle, fast, s, c);
    set(length * s, -length * c);
}

void Vector2D::setFromPoint(const gw::Point& p) {
    set(p.x, p.y);
}
void Vector2D::setFromMouse(const gw::DisplayObject& o) {
    setFromPoint(gw::GpuLayer::mouseIn(o));
}
void Vector2D::setFromDO(const gw::DisplayObject& o) {
    set(o.x(), o.y());
}
void Vector2D::setToDO(gw::DisplayObject& o) const {
    o.setPosition(x, y);
}
void Vector2D::moveBy(const Vector2D& v) {
    set(x + v.x, y + v.y);
}

// Floor after adding a half sends negative halves up as well: -2.5 to the nearest 1 gives -2,
// where std::round gives -3.
void Vector2D::roundToNearest(double nearest) {
    set(std::floor(x / nearest + 0.5) * nearest, std::floor(y / nearest + 0.5) * nearest);
}

void Vector2D::roundToPlaces(int places) {
    roundToNearest(std::pow(0.1, places));
    // Multiplying back can leave binary dust: for places 1, 3 * 0.1 is 0.30000000000000004, which
    // the cut text turns into 0.3.
    auto trim = [places](double v) {
        std::string s = shortest(v);
        auto dot = s.find('.');
        // Text with an exponent would lose it to the cut, so such a value is left as it is.
        if (dot == std::string::npos || s.find('e') != std::string::npos) return v;
        if (s.size() - dot - 1 > static_cast<size_t>(places)) s.resize(places > 0 ? dot + 1 + places : dot);
        return std::strtod(s.c_str(), nullptr);
    };
    set(trim(x), trim(y));
}
