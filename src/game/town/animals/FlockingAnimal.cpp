/*
 * Moves one flock member per update() and passes its offset from home to the player. Near a ghost
 * that is not haunting, it steers by the average velocity and position of the mates in reach;
 * otherwise it is drawn back to startPos. Both branches only change velocity, and the shared tail
 * moves, bounds and slows the animal.
 */
#include "game/town/animals/FlockingAnimal.h"

#include "framework/kavu/player/KavuPlayer.h"
#include "game/town/buildings/Building.h"
#include "game/town/ghosts/Ghost.h"
#include "game/town/ghosts/GhostManager.h"

#include <algorithm>
#include <cmath>

namespace {

// Scaled to the weight; a sum of no length adds nothing rather than a direction that is not a number.
void addWeighted(Vector2D& to, double x, double y, double weight) {
    // For example (3, 4) with weight 0.4 adds (0.24, 0.32).
    double len = std::sqrt(x * x + y * y);
    if (!(len > 0) || !std::isfinite(len)) return;
    to.x += x / len * weight;
    to.y += y / len * weight;
}

} // namespace

FlockingAnimal::FlockingAnimal(std::string p, const Vector2D& start, Building* b, KavuPlayer* player,
                               std::shared_ptr<Flock> friends, const Settings& s)
    : AbstractAnimal(std::move(p), start, b, player), settings(s), _friends(std::move(friends)) {}

void FlockingAnimal::update() {
    const Ghost* ghost = GhostManager::instance().currentGhost;
    bool near =
        ghost && !ghost->haunting && Vector2D::distance(position, ghost->position) < settings.ghostRadius;
    if (near) {
        // The sound plays on entering the radius, not on each update within it.
        if (!_isNearGhost) playSoundEffect();
        _isNearGhost = true;
        double ax = 0, ay = 0, cx = 0, cy = 0, sx = 0, sy = 0;
        int count = 0;
        double r2 = settings.friendRadius * settings.friendRadius;
        for (FlockingAnimal* f : _friends ? *_friends : Flock{}) {
            if (f == this) continue;
            double dx = position.x - f->position.x, dy = position.y - f->position.y;
            if (dx * dx + dy * dy >= r2) continue;
            ++count;
            ax += f->velocity.x, ay += f->velocity.y;
            cx += f->position.x, cy += f->position.y;
            sx += dx, sy += dy;
        }
        // The ghost counts as three mates, so count is at least 3 and the divisions below cannot
        // be by zero.
        count += 3;
        ax += ghost->velocity.x * 3, ay += ghost->velocity.y * 3;
        cx += ghost->position.x * 3, cy += ghost->position.y * 3;
        sx += (position.x - ghost->position.x) * 3, sy += (position.y - ghost->position.y) * 3;
        ax /= count, ay /= count, cx /= count, cy /= count, sx /= count, sy /= count;
        // Cohesion needs the true average: at x 100 with a mate at 140 and the ghost at 200 it is
        // (140 + 600) / 4 = 185, a pull of +85. Separation is exactly the opposite vector, so the
        // net pull is the cohesion weight less the separation weight.
        cx -= position.x, cy -= position.y;
        addWeighted(velocity, ax, ay, settings.alignmentWeight);
        addWeighted(velocity, cx, cy, settings.cohesionWeight);
        addWeighted(velocity, sx, sy, settings.separationWeight);
    } else {
        _isNearGhost = false;
        velocity.x += (startPos.x - position.x) * 0.001;
        velocity.y += (startPos.y - position.y) * 0.001;
        double len = velocity.length();
        // The speed limit holds in this branch only; near a ghost just the drag below slows the
        // animal.
        if (len > settings.speedMax) {
            velocity.x *= settings.speedMax / len;
            velocity.y *= settings.speedMax / len;
        }
    }
    position.x += velocity.x;
    position.y += velocity.y;
    if (building && building->animalBounds) {
        const gw::Rectangle& r = *building->animalBounds;
        // std::clamp needs a width and height that are not negative.
        position.x = std::clamp(position.x, r.x, r.x + r.width);
        position.y = std::clamp(position.y, r.y, r.y + r.height);
    }
    velocity.x *= 0.98;
    velocity.y *= 0.98;
    _transform.tx = position.x - startPos.x;
    _transform.ty = position.y - startPos.y;
    if (kavuPlayer) kavuPlayer->setTransform(_transform, path);
}
