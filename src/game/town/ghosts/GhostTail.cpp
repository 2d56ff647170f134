/*
 * Lays a chain of images along the path a ghost has flown. The recording methods push points to
 * the front of _trail, and draw trims it to TAIL_LENGTH, advances the two random walks and places
 * the images. Since draw needs more than TAIL_LENGTH points, it does nothing until new points have
 * come in. setAtlasName has to fill the images and the walks before anything shows, and the walks
 * must hold a value for each image.
 */
#include "game/town/ghosts/GhostTail.h"

#include "framework/texture/TextureManager.h"
#include "framework/utils/Random.h"
#include "platform/display/Quad.h"
#include "platform/display/Texture.h"

#include <algorithm>
#include <cmath>

GhostTail::GhostTail(const Vector2D& offest, double startThick, double dTail, double thickDepth,
                     double wiggleDepth, double xAdd, int thickType)
    : _offset(offest), _startThick(startThick * 0.9), _pointSpacing(tailScale * dTail * 40 / 30),
      _thickDepth(thickDepth * tailScale), _wiggleDepth(wiggleDepth * tailScale), _xAdd(xAdd),
      _thickType(thickType) {}

void GhostTail::step(Walk& walk, double spring, double depth, bool drop) {
    // A random kick, a spring pull towards zero and damping keep the walk wandering around zero.
    // With drop set the oldest value leaves as the new one enters, so the length stays the same.
    walk.speed += Random::next() - 0.5;
    walk.speed -= walk.position * spring;
    walk.speed *= 0.95;
    walk.position += walk.speed;
    walk.variations.push_front(walk.position * depth);
    if (drop && !walk.variations.empty()) walk.variations.pop_back();
}

void GhostTail::setAtlasName(const std::string& name) {
    // The graphic owns the images, so the raw pointers in _images are cleared along with its
    // children.
    graphic->removeChildren();
    _images.clear();
    std::vector<std::shared_ptr<gw::Texture>> textures = TextureManager::getTextureList(name, "t");
    if (textures.empty()) return;
    double width = textures.front()->width();
    // Brings pictures of different sizes to a common width of 84: one 42 wide gets scale 2. A
    // width of zero keeps the former scale.
    if (width > 0) imageScale = 84 / width;
    for (int i = 0; i < TAIL_LENGTH; ++i) {
        const auto& texture = textures[std::min<size_t>(i, textures.size() - 1)];
        _images.push_back(graphic->adopt(std::make_unique<gw::Image>(texture)));
        step(_thick, 0.3, _thickDepth, false);
        step(_wiggle, 0.1, _wiggleDepth, false);
    }
    // A second atlas must not lengthen the walks past the tail.
    _thick.variations.resize(TAIL_LENGTH);
    _wiggle.variations.resize(TAIL_LENGTH);
}

Vector2D GhostTail::anchor(const Vector2D& p, const Vector2D& rot) const {
    // Rotates the offset by rot, taken as a cosine and sine pair: offset (10, 0) with rot (0, 1)
    // lands at p + (0, 10).
    return {p.x + _offset.x * rot.x - _offset.y * rot.y, p.y + _offset.x * rot.y + _offset.y * rot.x};
}

void GhostTail::recordPositionFloat(Vector2D& position, Vector2D& rotation, Vector2D& velocity) {
    Vector2D a = anchor(position, rotation);
    a.x += velocity.x * 0.076923;
    a.y += velocity.y * 0.076923;
    Vector2D d(a.x - _lastPoint.x, a.y - _lastPoint.y);
    double speed = velocity.length();
    double stepLength = _pointSpacing + speed * 0.076923;
    double lengthSqr = d.lengthSqr();
    // Points are laid only in whole steps and the rest waits for the next call. With a step of 7
    // and a distance of 20, two points are laid and 6 units remain.
    if (lengthSqr > stepLength * stepLength) {
        double length = std::sqrt(lengthSqr);
        d.normalisedMod(stepLength);
        int n = length < 2 * stepLength ? 1 : static_cast<int>(length / stepLength);
        // Only the last points stay in the trail: a far jump skips ahead instead of filling points that the
        // trim would drop at once.
        int kept = std::min(n, TAIL_LENGTH + 1);
        // One point more than the tail holds is enough to get past draw's size check. For n = 100,
        // _lastPoint skips 69 steps and the loop lays 31.
        _lastPoint.x += d.x * (n - kept);
        _lastPoint.y += d.y * (n - kept);
        for (int i = 0; i < kept; ++i) {
            _lastPoint.addMod(d);
            _trail.push_front(_lastPoint);
        }
    }
    draw(velocity, rotation, speed, 0);
}

void GhostTail::recordPositionSuckIn(Vector2D& position, Vector2D& rotation, Vector2D& velocity) {
    if (suckCount == 0) {
        Vector2D p = position, r = rotation, v = velocity;
        recordPositionFloat(p, r, v);
        // The tail gathers at the position of this first call; positions passed later are not
        // used.
        _lastPoint = position;
    }
    if (suckCount < TAIL_LENGTH) {
        _extraWiggle -= 0.3;
        // Each call adds one point at the gathering place, and the trim in draw drops the oldest,
        // so a full tail is drawn in within 30 calls. After that the calls do nothing.
        _trail.push_front(_lastPoint);
        _wiggleSuck = 5;
        draw(velocity, rotation, velocity.length(), _extraWiggle);
        _wiggleSuck = 1;
        ++suckCount;
    }
}

void GhostTail::groupTail(Vector2D& position, Vector2D& rotation) {
    Vector2D a = anchor(position, rotation);
    // Twice the tail's length pushes all older points past the trim, so the next draw finds every
    // point on _lastPoint and hides the images.
    for (int i = 0; i < 2 * TAIL_LENGTH; ++i) {
        _lastPoint = a;
        _trail.push_front(_lastPoint);
    }
}

double GhostTail::profileThickness(int index) const {
    // Dividing by 50 rather than the tail's length means r runs from 1 at index 0 to 0.42 at index
    // 29, so the plain profile does not taper to nothing.
    double r = (50.0 - index) / 50.0;
    double g = r;
    switch (_thickType) {
    case THICK_BODY_BOTTOM:
        g = r > 0.9 ? 1 : r > 0.85 ? 0.9 * (r - 0.782) / 0.118 : r * 0.5;
        break;
    case THICK_BODY_MIDDLE:
        // Swells from 1 at index 0 to 1.28 at index 7, narrows to about 0.48 at index 14, then
        // follows half of r.
        g = r > 0.85 ? (1.5 - r) * 2 : r > 0.7 ? 1.3 * (r - 0.645) / 0.205 : r * 0.5;
        break;
    case THICK_BODY_TOP:
        g = r > 0.9 ? 2 - r : std::pow((0.1 + r) * (0.1 + r), 1.3);
        break;
    case THICK_POINT:
        g = std::pow(r, 1.3);
        break;
    case THICK_FLAT:
        g = 1;
        break;
    default:
        break;
    }
    return _startThick * g;
}

void GhostTail::draw(const Vector2D& velocity, const Vector2D& rotation, double speed, double extraWiggle) {
    // A ghost that has not moved a full step keeps its tail exactly as it was.
    if (_trail.size() <= TAIL_LENGTH) return;
    _trail.resize(TAIL_LENGTH);
    step(_thick, 0.3, _thickDepth, true);
    step(_wiggle, 0.1, _wiggleDepth, true);
    if (_images.empty()) return;
    double thick = _startThick;
    // Speed calms the tail: swelling and wiggle are full at rest, half at speed 10 and gone from
    // 20 on.
    double a = std::max(0.0, (20 - speed) / 20);
    Vector2D lean(rotation.x * _xAdd, rotation.y * _xAdd);
    for (int i = 0; i < TAIL_LENGTH; ++i) {
        gw::Image* image = _images[i];
        // The swelling grows along the tail, from none at the first image to about 1.93 times the
        // walk's value at the last.
        double w = thick + _thick.variations[i] * a * (2.0 * i / TAIL_LENGTH);
        const Vector2D& p = _trail[i];
        double m = 3.0 * i / TAIL_LENGTH;
        if (extraWiggle != 0) m *= std::sin(2 * m + extraWiggle);
        Vector2D toLast(_lastPoint.x - p.x, _lastPoint.y - p.y);
        thick = profileThickness(i);
        // On the last point there is no direction to wiggle across; the face covers that place.
        if (toLast.x == 0 && toLast.y == 0) {
            image->setVisible(false);
            continue;
        }
        toLast.normalisedMod();
        double k = _wiggle.variations[i] * 0.5 * a * m * _wiggleSuck;
        // (-y, x) is the direction to _lastPoint turned by a right angle, so the wiggle moves the
        // image sideways.
        double nx = -toLast.y * k + velocity.x, ny = toLast.x * k + velocity.y;
        image->setVisible(true);
        image->setScale(imageScale * tailScale * w / 86);
        // Half the nominal size is taken off to centre the image on its point, as its position is
        // its corner.
        image->setPosition(p.x + nx + lean.x * i - tailScale * w * 0.5,
                           p.y + ny + lean.y * i - tailScale * w * 0.5);
    }
}
