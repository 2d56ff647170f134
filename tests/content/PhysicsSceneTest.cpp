/*
 * Assembles a small building by hand from nine catalogue kinds and a floor, and lets the real
 * physics and hauntables run on it. Each kind becomes a PhysicsGroup with its boxes and a
 * HauntableData with its clip, all listed in BuildingData, from which BuildingPhysics and
 * BuildingHauntables are made. After loading, the test pushes the swinging kinds, draws the scene
 * at four moments and then checks where everything ended up.
 */
#include "ContentFixture.h"

#include "content/art/HauntableCatalogue.h"
#include "game/data/BuildingStats.h"
#include "game/town/buildings/Building.h"
#include "game/town/buildings/BuildingData.h"
#include "game/town/hauntables/BuildingHauntables.h"
#include "game/town/hauntables/Hauntable.h"
#include "game/town/hauntables/HauntableData.h"
#include "game/town/physics/BuildingPhysics.h"
#include "game/town/physics/PhysicsBox.h"
#include "game/town/physics/PhysicsGroup.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Quad.h"
#include "platform/display/RgbaImage.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/runtime/Files.h"

#include <deque>

using namespace gw::content;

// Shipped kinds dropped on a floor, a swinging painting and hanging lamps, run for a few hundred frames
// with the building's own physics and drawn possessed: <build>/test-output/physics-scene.png, four moments
// side by side.
TEST_F(ContentTest, PhysicsSceneOfDroppedSwingingAndHangingKinds) {
    auto catalogue = loadHauntableCatalogue(std::getenv("GLOOMWICK_SOURCE_DIR"));
    // The kind's catalogue id and the place it starts from. y grows downwards and the floor's top
    // is at 0, so negative values are above it.
    struct Placed {
        int id;
        double x, y;
    } placed[] = {{112, -420, -380}, {111, -330, -520}, {4, -250, -300}, {69, -160, -420}, {24, -60, -460},
                  {5, 60, -330},     {13, 220, -330},   {67, 360, -330}, {119, 470, -330}};
    BuildingStats stats;
    Building building(1, "museum", &stats);
    building.data = std::make_shared<BuildingData>();
    // BuildingData keeps plain pointers to these elements. A deque leaves its elements in place
    // when it grows at the end, where a vector could move them and leave those pointers dangling.
    std::deque<PhysicsGroup> groups;
    std::deque<PhysicsBox> boxes;
    std::deque<HauntableData> kinds;
    // Keeps the clips alive, since HauntableData gets only a raw pointer.
    std::vector<std::shared_ptr<KavuClip>> clips;
    for (const Placed& p : placed) {
        auto kind = findHauntableKind(catalogue, p.id);
        ASSERT_TRUE(kind);
        PhysicsGroup& g = groups.emplace_back();
        g.id = p.id, g.x = p.x, g.y = p.y, g.room = 1;
        for (const HauntableBox& b : kind->boxes) {
            PhysicsBox& box = boxes.emplace_back();
            box.x = b.x, box.y = b.y, box.w = b.w, box.h = b.h, box.r = b.r;
            g.boxes.push_back(&box);
        }
        building.data->physicsHauntableList.push_back(&g);
        HauntableData& k = kinds.emplace_back();
        k.hauntableID = p.id;
        k.instances = 1;
        // A kind with moveType 0 is given 2, which puts it among those that must have come to rest
        // at the end.
        k.moveType = kind->moveType == 0 ? 2 : kind->moveType;
        k.isSolid = kind->solid;
        std::string stem = "town/hauntables/haunt" + std::to_string(p.id);
        clips.push_back(KavuFormatter::getFromAmfFile(stem + ".amf"));
        k.kavuClip = clips.back().get();
        TextureManager::addAtlas("hauntable" + std::to_string(p.id), stem, {"h"});
        building.data->hauntables.push_back(&k);
    }
    PhysicsGroup& floor = groups.emplace_back();
    PhysicsBox& slab = boxes.emplace_back();
    slab.x = -640, slab.y = 0, slab.w = 1280, slab.h = 40;
    floor.boxes.push_back(&slab);
    building.data->physicsWalls = &floor;

    auto physics = std::make_unique<BuildingPhysics>(building.data, building);
    // The building takes over ownership, and this pointer keeps the bodies reachable by their
    // physicsID.
    BuildingPhysics* space = physics.get();
    building.physics = std::move(physics);
    BuildingHauntables hauntables(building.data, building);
    hauntables.load();
    hauntables.testHaunt(Hauntable::DISPLAY_MOVING);
    // Loading finishes during runtime steps, so these are run until no hauntable is loading, 5000
    // at most.
    for (int i = 0; i < 5000 && std::any_of(hauntables.hauntableList.begin(), hauntables.hauntableList.end(),
                                            [](Hauntable* h) { return h->isLoading; });
         ++i)
        gw::Runtime::step();
    // A push to set the swing and the lamps going.
    for (Hauntable* h : hauntables.hauntableList)
        if (h->data->moveType >= 3) space->hauntableBodies[h->physicsID]->applyImpulse({h->mass * 120, 0});

    gw::Quad ground(1280, 40, 0x3a3048);
    ground.setPosition(-640, 0);
    gw::Quad beam(1280, 12, 0x2a2440);
    beam.setPosition(-640, -450);
    gw::DisplayObjectContainer scene;
    scene.addChild(&beam);
    scene.addChild(&ground);
    scene.addChild(hauntables.inactiveLayer.get());
    scene.addChild(hauntables.activeLayer.get());

    // Counted in updates from the start, not from one another: frame carries over, so the steps
    // between the pictures are 40, 80 and 180.
    const int moments[] = {0, 40, 120, 300};
    constexpr int W = 640, H = 300;
    gw::RgbaImage strip(W, H * 4);
    int frame = 0, row = 0;
    for (int m : moments) {
        for (; frame < m; ++frame)
            building.physics->update();
        // 1280 by 600 units at half size give exactly the 640 by 300 pixels of one row. Each
        // moment goes below the last, so the third begins at pixel row 600.
        auto pixels = renderer->drawToImage(scene, {-640, -560, 1280, 600}, 0.5, 0x1c2158FF);
        ASSERT_TRUE(pixels);
        for (int y = 0; y < pixels->height && y < H; ++y)
            for (int x = 0; x < pixels->width && x < W; ++x)
                strip.setPixel(x, row * H + y, pixels->pixel(x, y));
        ++row;
    }
    // The two layers belong to hauntables, so they are taken out of the scene before that is
    // destroyed.
    scene.removeChildren();
    // Everything dropped came to rest on the floor, and nothing fell through it.
    for (Hauntable* h : hauntables.hauntableList) {
        SCOPED_TRACE(h->hauntableID());
        EXPECT_LT(h->position.y, 0);
        // Swinging and hanging kinds may still be moving after 300 updates, so only types 1 and 2
        // need a vertical speed near zero.
        if (h->data->moveType == 2 || h->data->moveType == 1) {
            EXPECT_LT(std::abs(space->hauntableBodies[h->physicsID]->velocity().y), 5);
        }
    }
    auto png = gw::encodePng(strip);
    ASSERT_TRUE(png);
    std::filesystem::create_directories(buildDir() / "test-output");
    EXPECT_TRUE(gw::Files::writeAtomic(buildDir() / "test-output" / "physics-scene.png", *png));
    hauntables.testHaunt(0);
    hauntables.destroy();
}
