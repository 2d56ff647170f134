#include "../GhostFixture.h"
#include "../people/PeopleFixture.h"
#include "framework/kavu/player/KavuPlayer.h"
#include "game/town/animals/BatAnimal.h"
#include "game/town/animals/BuildingAnimals.h"
#include "game/town/animals/CatAnimal.h"
#include "game/town/animals/DogAnimal.h"
#include "game/town/animals/FishAnimal.h"
#include "game/town/animals/RatAnimal.h"

#include <cmath>

namespace {

class AnimalsTest : public GhostTest {};

// An animals clip of one of each kind that turns or mirrors: a cat at (300, 100) and a dog, each with a
// head of 20 frames, a rat with its alert mark on the floor of the people's fixture building, and a fish.
std::shared_ptr<KavuClip> animalsClip() {
    using namespace gw::vector;
    auto headed = [] {
        auto c = clip(1);
        c->add(part(20), "head");
        return c;
    };
    auto rat = clip(2);
    rat->add(part(2), "ratalert");
    auto root = clip(1);
    root->add(headed(), "cat1").at(300, 100);
    root->add(headed(), "dog1").at(-300, 100);
    root->add(rat, "rat1").at(200, 0);
    root->add(part(10), "fish1").at(0, -500);
    KavuExporter::ImageLibrary library;
    return KavuExporter::exportMovieClip(root, library);
}

// The animals of that clip in the people's fixture building, spawned as a building loads them; the clip is
// drawn from any loaded atlas (its images do not matter), so that it lays out its children.
struct Menagerie {
    PeopleBuilding house;
    std::unique_ptr<KavuPlayer> player;
    std::unique_ptr<BuildingAnimals> animals;
    Menagerie(const std::string& atlas, const std::string& prefix) {
        house.makeBuilding();
        player = std::make_unique<KavuPlayer>(animalsClip(), atlas, prefix);
        animals = std::make_unique<BuildingAnimals>(nullptr, *house.building);
        animals->spawn(*player);
    }
    ~Menagerie() {
        animals.reset();
        player->destroy();
    }
    template <class Kind> Kind& one() {
        for (const auto& a : animals->animals())
            if (auto* k = dynamic_cast<Kind*>(a.get())) return *k;
        throw std::logic_error("no such animal");
    }
    // Whether the animal is drawn mirrored, after its update has been handed to the clip and rendered: its
    // own transform places what it holds, such as `part`.
    bool mirrored(const AbstractAnimal& a, const std::string& part) {
        player->render();
        const gw::Matrix* m = player->getStateMatrix(a.path + "." + part);
        EXPECT_TRUE(m);
        return m && m->a < 0;
    }
};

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

// A cat follows a ghost within √80000 (about 283) of its place with its head; a dog turns its head only now
// and then (one update in a hundred), near ghost or not.
TEST_F(AnimalsTest, ACatLooksTowardANearGhostAndADogNowAndThen) {
    EXPECT_EQ(CatAnimal::headFrameToward(Vector2D(0, -10)), 6); // up
    EXPECT_EQ(CatAnimal::headFrameToward(Vector2D(10, 0)), 11); // right
    EXPECT_EQ(CatAnimal::headFrameToward(Vector2D(-10, 0)), 1); // left
    Ghost* ghost = murkholm().currentGhost;
    tailAtlas(1);
    Menagerie zoo("ghosts", "t");
    CatAnimal& cat = zoo.one<CatAnimal>();
    ASSERT_TRUE(cat.startPos.equalsNum(255, 55));
    struct Case {
        double dx, dy;
        bool near;
    };
    const double edge = std::sqrt(80000.0);
    for (const Case& c : {Case{edge - 0.5, 0, true}, Case{edge + 0.5, 0, false}, Case{0, -(edge - 0.5), true},
                          Case{0, edge + 0.5, false}}) {
        SCOPED_TRACE(testing::Message() << c.dx << ", " << c.dy);
        ghost->position = Vector2D(cat.startPos.x + c.dx, cat.startPos.y + c.dy);
        cat.update();
        EXPECT_EQ(cat.isNearGhost(), c.near);
        if (c.near) {
            EXPECT_EQ(zoo.player->getCurrentFrame("cat1.head"),
                      CatAnimal::headFrameToward(Vector2D(c.dx, c.dy)));
        }
    }
    DogAnimal& dog = zoo.one<DogAnimal>();
    ghost->position = dog.startPos;
    int turns = 0;
    const int updates = 4000;
    for (int i = 0; i < updates; ++i) {
        int head = zoo.player->getCurrentFrame("dog1.head");
        dog.update();
        turns += zoo.player->getCurrentFrame("dog1.head") != head;
    }
    // A new frame drawn at random is the old one a time in 20.
    EXPECT_NEAR(turns, updates * 0.01 * 19 / 20, 12);
}

// A rat startles at a ghost nearer than 200 and runs to a place of its room on its own side of the ghost,
// facing the way it runs.
TEST_F(AnimalsTest, ARatRunsFromANearGhostInItsRoom) {
    Ghost* ghost = murkholm().currentGhost;
    struct Case {
        double ghostX, ghostY;
        bool near;
    };
    for (const Case& c :
         {Case{200, -199, true}, Case{200, -201, false}, Case{215, -150, true}, Case{185, -150, true}}) {
        SCOPED_TRACE(testing::Message() << c.ghostX << ", " << c.ghostY);
        tailAtlas(1);
        Menagerie zoo("ghosts", "t");
        RatAnimal& rat = zoo.one<RatAnimal>();
        ghost->position = Vector2D(c.ghostX, c.ghostY);
        rat.update();
        EXPECT_EQ(rat.isNearGhost(), c.near);
        ASSERT_EQ(rat.currentGraphPos.vert, zoo.house.room1);
        if (c.near && c.ghostX != 200) {
            // Off to a place of its room beyond the ghost's side, facing that way (mirrored running right).
            EXPECT_EQ(rat.direction, c.ghostX > 200 ? -1 : 1);
            EXPECT_EQ(zoo.mirrored(rat, "ratalert"), rat.direction == 1);
        }
    }
}

// A fish faces the way it swims, turning only once its x speed passes 0.1 the other way; facing right it is
// drawn mirrored.
TEST_F(AnimalsTest, AFishFacesTheWayItSwimsWithAMargin) {
    murkholm().currentGhost->position = Vector2D(5000, 5000);
    tailAtlas(1);
    Menagerie zoo("ghosts", "t");
    FishAnimal& fish = zoo.one<FishAnimal>();
    EXPECT_EQ(fish.facingLeft(), fish.velocity.x < 0);
    struct Case {
        double before, now;
        bool left;
    };
    for (const Case& c :
         {Case{-1, 0.05, true}, Case{-1, 0.2, false}, Case{1, -0.05, false}, Case{1, -0.2, true}}) {
        SCOPED_TRACE(testing::Message() << c.before << " then " << c.now);
        for (double vx : {c.before, c.now}) {
            fish.position = fish.startPos;
            fish.velocity = Vector2D(vx, 0);
            fish.update();
        }
        EXPECT_EQ(fish.facingLeft(), c.left);
        // The turn reaches the clip with the next update.
        fish.update();
        EXPECT_EQ(zoo.mirrored(fish, "look"), !c.left);
    }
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
