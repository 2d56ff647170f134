#include "../GhostFixture.h"
#include "game/town/animals/BatAnimal.h"
#include "game/town/animals/CatAnimal.h"
#include "game/town/animals/FishAnimal.h"
#include "game/town/animals/RatAnimal.h"

#include <cmath>

namespace {

class AnimalsTest : public GhostTest {};

// A flocking animal without its kind's random flutter, to see the flock's rule alone.
struct PlainFlocker : FlockingAnimal {
    PlainFlocker(const Vector2D& at, Building* b, std::shared_ptr<Flock> flock)
        : FlockingAnimal("bat1", at, b, nullptr, std::move(flock), BatAnimal::SETTINGS) {}
};

TEST_F(AnimalsTest, ALoneBatSteersByTheGhostAloneAndAZeroSumAddsNothing) {
    GhostManager& roster = murkholm();
    Ghost* ghost = roster.currentGhost;
    ASSERT_TRUE(ghost);
    ghost->haunting = false;
    ghost->position = Vector2D(100, 0);
    ghost->velocity = Vector2D(0, 0);
    auto flock = std::make_shared<FlockingAnimal::Flock>();
    PlainFlocker bat({0, 0}, nullptr, flock);
    flock->push_back(&bat);
    bat.update();
    // Toward the ghost by 0.9, away by 0.5, and nothing along a ghost at rest; then the drag of 0.98.
    EXPECT_NEAR(bat.velocity.x, 0.4 * 0.98, 1e-9);
    EXPECT_NEAR(bat.velocity.y, 0, 1e-9);
    EXPECT_TRUE(bat.isNearGhost());
    // A bat exactly on a ghost at rest: every sum is zero, and the velocity stays a number.
    PlainFlocker on({100, 0}, nullptr, flock);
    on.update();
    EXPECT_TRUE(std::isfinite(on.velocity.x) && std::isfinite(on.velocity.y));
    // A ghost inside a hauntable is ignored: the bat drifts home at 0.001 of its distance.
    ghost->haunting = true;
    PlainFlocker away({0, 0}, nullptr, flock);
    away.position = Vector2D(50, 0);
    away.velocity = Vector2D(0, 0);
    away.update();
    EXPECT_NEAR(away.velocity.x, -0.05 * 0.98, 1e-9);
    EXPECT_FALSE(away.isNearGhost());
}

TEST_F(AnimalsTest, FlockersStayInsideTheAnimalBoundsOfAnyMode) {
    murkholm().currentGhost->position = Vector2D(5000, 5000);
    auto b = building();
    b->animalBounds = gw::Rectangle{-100, -50, 200, 100};
    auto flock = std::make_shared<FlockingAnimal::Flock>();
    FishAnimal fish("fish_zariv", {0, 0}, b.get(), nullptr, flock);
    flock->push_back(&fish);
    // Thrown far outside, it is put back on the rectangle's edge in the same update.
    fish.position = Vector2D(500, -500);
    fish.update();
    EXPECT_DOUBLE_EQ(fish.position.x, 100);
    EXPECT_DOUBLE_EQ(fish.position.y, -50);
}

TEST_F(AnimalsTest, ACatLooksTowardANearGhost) {
    EXPECT_EQ(CatAnimal::headFrameToward(Vector2D(0, -10)), 6); // up
    EXPECT_EQ(CatAnimal::headFrameToward(Vector2D(10, 0)), 11); // right
    EXPECT_EQ(CatAnimal::headFrameToward(Vector2D(-10, 0)), 1); // left
}

TEST_F(AnimalsTest, ARatInABuildingWithoutEdgesStaysPut) {
    murkholm().currentGhost->position = Vector2D(10, 0);
    auto b = building();
    RatAnimal rat("rat1", {0, 0}, b.get(), nullptr);
    for (int i = 0; i < 10; ++i)
        rat.update();
    EXPECT_EQ(rat.currentGraphPos.vert, nullptr);
}

} // namespace
