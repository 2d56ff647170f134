/*
 * Animates dogs and cats through the ".head" child of their clip. Dogs turn and bark purely by
 * chance, while cats also aim the head at a close ghost.
 */
#include "framework/kavu/player/KavuPlayer.h"
#include "framework/utils/Random.h"
#include "game/town/animals/CatAnimal.h"
#include "game/town/animals/DogAnimal.h"

#include <cmath>

namespace {

void randomHead(KavuPlayer* player, const std::string& path) {
    if (player) player->gotoAndStop(1 + Random::below(20), path + ".head");
}

} // namespace

DogAnimal::DogAnimal(std::string p, const Vector2D& start, Building* b, KavuPlayer* player)
    : AbstractAnimal(std::move(p), start, b, player) {
    sounds = {"DogBark1", "DogBark2", "DogBark3"};
    randomHead(kavuPlayer, path);
}

void DogAnimal::update() {
    // About once in 100 updates, and a bark about once in 500.
    if (Random::next() < 0.01) randomHead(kavuPlayer, path);
    if (Random::next() < 0.002) playSoundEffect();
}

CatAnimal::CatAnimal(std::string p, const Vector2D& start, Building* b, KavuPlayer* player)
    : AbstractAnimal(std::move(p), Vector2D(start.x - 45, start.y - 45), b, player) {
    sounds = {"CatMiaow1", "CatMiaow2", "CatMiaow3"};
    randomHead(kavuPlayer, path);
}

int CatAnimal::headFrameToward(const Vector2D& d) {
    // Adding a quarter turn makes left the start of frame 1. For d (1, -1), up and right, the
    // angle is 135 of 360 degrees, so 20 * 0.375 = 7.5 gives frame 8.
    double a = std::atan2(d.x, -d.y) + M_PI / 2;
    while (a < 0)
        a += 2 * M_PI;
    while (a >= 2 * M_PI)
        a -= 2 * M_PI;
    return 1 + int(20 * a / (2 * M_PI));
}

void CatAnimal::update() {
    const Vector2D* ghost = ghostPosition();
    if (!ghost) return;
    Vector2D d(ghost->x - startPos.x, ghost->y - startPos.y);
    // This is a squared distance, about 283 units; an offset of (200, 200) still counts as near.
    if (d.lengthSqr() > 80000) {
        if (Random::next() < 0.01) randomHead(kavuPlayer, path);
        // Clearing the flag lets the cat miaow again at the next approach.
        _isNearGhost = false;
        return;
    }
    if (!_isNearGhost) playSoundEffect();
    if (kavuPlayer) kavuPlayer->gotoAndStop(headFrameToward(d), path + ".head");
    _isNearGhost = true;
}
