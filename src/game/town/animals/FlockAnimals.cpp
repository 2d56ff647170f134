/*
 * Gives bats and fish their own motion on top of the shared flocking step. Both start in a random
 * direction; their update() runs FlockingAnimal::update() first and then alters the velocity, or
 * for the fish also the transform, which therefore shows only at the next update.
 */
#include "framework/kavu/player/KavuPlayer.h"
#include "framework/maths/MatrixUtils.h"
#include "framework/utils/Random.h"
#include "game/town/animals/BatAnimal.h"
#include "game/town/animals/FishAnimal.h"

#include <cmath>

namespace {

void startMoving(FlockingAnimal& a, int frames) {
    // The vector comes from a pool, so its parts are copied out before it goes back.
    Vector2D* v = Vector2D::newFromAngle(Random::next() * 2 * M_PI, 3);
    a.velocity.x = v->x;
    a.velocity.y = v->y;
    v->returnToPool();
    if (a.kavuPlayer) a.kavuPlayer->gotoAndPlay(1 + Random::below(frames), a.path);
}

} // namespace

BatAnimal::BatAnimal(std::string p, const Vector2D& start, Building* b, KavuPlayer* player,
                     std::shared_ptr<Flock> friends)
    : FlockingAnimal(std::move(p), start, b, player, std::move(friends), SETTINGS) {
    sounds = {"BatFlap1", "BatFlap2"};
    startMoving(*this, 36);
}

void BatAnimal::update() {
    FlockingAnimal::update();
    if (Random::next() < 0.005) {
        Vector2D* v = Vector2D::newFromAngle(Random::next() * 2 * M_PI, 3);
        velocity.x = v->x;
        velocity.y = v->y;
        v->returnToPool();
    } else {
        // The turn wanders by up to 0.05 a step and shrinks by a tenth, so it stays within 0.45
        // either way.
        _turn = (_turn + Random::next() * 0.1 - 0.05) * 0.9;
        velocity.rotateMod(_turn, true);
    }
}

FishAnimal::FishAnimal(std::string p, const Vector2D& start, Building* b, KavuPlayer* player,
                       std::shared_ptr<Flock> friends)
    : FlockingAnimal(std::move(p), start, b, player, std::move(friends), SETTINGS) {
    sounds = {"FishSwim1", "FishSwim2"};
    startMoving(*this, 10);
    _facingLeft = velocity.x < 0;
}

void FishAnimal::update() {
    FlockingAnimal::update();
    // Between -0.1 and 0.1 the old facing holds, which keeps a slow fish from flipping back and
    // forth.
    if (_facingLeft && velocity.x > 0.1) _facingLeft = false;
    if (!_facingLeft && velocity.x < -0.1) _facingLeft = true;
    double tx = _transform.tx, ty = _transform.ty;
    _transform.identity();
    if (!_facingLeft) _transform.a = -1;
    // Swimming right at (1, 1) gives 0.4 * 0.785, about 0.31; the mirror case (-1, 1) gives the
    // negative.
    double heading =
        _facingLeft ? -0.4 * std::atan2(velocity.y, -velocity.x) : 0.4 * std::atan2(velocity.y, velocity.x);
    MatrixUtils::rotate(_transform, heading);
    _transform.tx = tx;
    _transform.ty = ty;
    if (Random::next() < 0.02) {
        velocity.x += Random::next() * 10 - 5;
        velocity.y += Random::next() * 10 - 5;
    }
    velocity.x *= 0.99;
    velocity.y *= 0.99;
}
