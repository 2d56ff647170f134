#include "ContentFixture.h"

#include "content/buildings/BuildingCompiler.h"
#include "content/buildings/BuildingJobs.h"
#include "content/buildings/BuildingLayout.h"
#include "framework/kavu/data/KavuClipValidator.h"
#include "framework/resize/ResizableStage.h"
#include "game/data/GameModes.h"
#include "game/screens/murkholm/MurkholmGameScreen.h"
#include "game/screens/murkholm/MurkholmTutorialScreen.h"
#include "game/town/buildings/Building.h"
#include "game/town/buildings/BuildingData.h"
#include "game/town/graph/GraphNode.h"
#include "game/town/graph/GraphVert.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/GpuLayer.h"
#include "platform/display/Quad.h"
#include "platform/display/RgbaImage.h"
#include "platform/runtime/Stage.h"

#include "content/art/HauntableArt.h"
#include "content/art/HauntableCatalogue.h"
#include "content/art/train/TrainArt.h"
#include "framework/files/FileManager.h"
#include "game/town/hauntables/BuildingHauntables.h"
#include "game/town/hauntables/HauntPower.h"
#include "game/town/hauntables/Hauntable.h"
#include "game/town/hauntables/HauntableData.h"
#include "game/town/physics/BuildingPhysics.h"
#include "game/town/physics/PhysicsBox.h"
#include "game/town/physics/PhysicsGroup.h"

#include <cmath>
#include <map>
#include <set>

namespace fs = std::filesystem;
using gw::content::BuildingLayout;

namespace {

fs::path layoutPath(const std::string& name) {
    return fs::path(std::getenv("GLOOMWICK_SOURCE_DIR")) / "content/buildings" / (name + ".json");
}

std::shared_ptr<BuildingData> shipped(const std::string& name) {
    auto bytes = AssetManager::getByteArray(BuildingData::assetId(name));
    if (!bytes) return nullptr;
    std::string error;
    auto data = BuildingData::read(bytes->bytes(), bytes->length(), &error);
    EXPECT_TRUE(data) << name << ": " << error;
    return data;
}

// Every building the game makes, as its screen defines it.
std::vector<BuildingDef> gameBuildings() {
    return GameModes::buildingDefs();
}

// The building as its screen makes it; one that no screen makes yet as its layout has it.
BuildingDef gameBuilding(const std::string& name) {
    for (const BuildingDef& def : gameBuildings())
        if (def.buildingName == name) return def;
    BuildingLayout layout = BuildingLayout::load(layoutPath(name).string());
    return {.buildingName = name, .singleLayer = layout.singleLayer, .camBounds = layout.camBounds};
}

struct Ghost {
    const char* name;
    double homeX, homeY, humanX, humanY;
    const char* building;
    int trigger; // the kind whose last power kills the human
};
// Each ghost's home in the clock tower and the place of its human, before the roster's scale.
const Ghost GHOSTS[] = {{"boy", 0, -850, 0, 0, "", 0},
                        {"captain", 120, -865, 867, -327, "ship", 127},
                        {"nurse", -100, -865, -233, -504, "hospital", 36},
                        {"thief", 230, -730, 499, -268, "museum", 30},
                        {"chef", -210, -730, 734, -65, "ship", 136},
                        {"diver", 200, -585, 601, 362, "ship", 139},
                        {"clown", -180, -585, 130, -115, "hospital", 59},
                        {"phantom", 130, -465, 455, 588, "theatre", 96},
                        {"actor", -115, -465, 321, -61, "theatre", 81},
                        {"pharaoh", 10, -425, 105, -431, "museum", 9}};
constexpr double ROSTER_SCALE = 1.4266666666666667;

std::set<std::string> pathsOf(const KavuClip* clip) {
    return clip ? std::set<std::string>(clip->pathLibrary.begin(), clip->pathLibrary.end())
                : std::set<std::string>();
}

class BuildingContentTest : public ContentTest {};

TEST_F(BuildingContentTest, EveryShippedBuildingPassesTheCompilersChecks) {
    for (const char* name : gw::content::BUILDING_NAMES) {
        BuildingLayout layout = BuildingLayout::load(layoutPath(name).string());
        std::shared_ptr<BuildingData> data = shipped(name);
        ASSERT_TRUE(data) << name;
        EXPECT_NO_THROW(gw::content::checkBuilding(*data, layout.camBounds, name)) << name;
        ASSERT_TRUE(data->roomsData) << name;
        EXPECT_TRUE(data->wallsData) << name;
        // One layer draws everything behind the people with the rooms, from the images its screen registers.
        bool single = layout.singleLayer;
        EXPECT_EQ(!data->doorsData && !data->foregroundData && !data->roomsBGData && !data->roomsBG2Data,
                  single)
            << name;
    }
}

// The compiler takes a building's view, layers and door sounds from its screen's table, and every door of the
// shipped building has its sound there.
TEST_F(BuildingContentTest, LayoutsAgreeWithTheTownsTables) {
    for (const BuildingDef& def : gameBuildings()) {
        const std::string& name = def.buildingName;
        BuildingLayout layout = BuildingLayout::load(layoutPath(name).string());
        EXPECT_EQ(layout.camBounds, def.camBounds) << name;
        EXPECT_EQ(layout.singleLayer, def.singleLayer) << name;
        // The level's table of door sounds names a kind for every door, as the layout does.
        const std::map<std::string, std::string>& sounds = def.doorSounds;
        EXPECT_EQ(layout.doorSounds, sounds) << name;
        std::shared_ptr<BuildingData> data = shipped(name);
        ASSERT_TRUE(data);
        std::set<std::string> doors = pathsOf(data->doorsData);
        for (const auto& [door, kind] : sounds)
            EXPECT_TRUE(doors.count(door)) << name << " " << door;
        for (const GraphVert* v : data->vertsList)
            if (v->type == GraphVert::DOOR) {
                EXPECT_TRUE(sounds.count(BuildingDoors::doorName(*v)))
                    << name << " " << BuildingDoors::doorName(*v);
            }
        std::set<std::string> specials = pathsOf(data->specialsData);
        std::set<std::string> rooms = pathsOf(data->roomsData);
        for (const Ghost& g : GHOSTS) {
            if (name == g.building) {
                EXPECT_TRUE(specials.count(g.name)) << name << " " << g.name;
                bool placed = false;
                for (const auto& s : layout.specials)
                    placed |= s.ghost == g.name && std::abs(s.x - g.humanX * ROSTER_SCALE) < 0.1 &&
                              std::abs(s.y - g.humanY * ROSTER_SCALE) < 0.1;
                EXPECT_TRUE(placed) << name << " " << g.name;
            }
            if (name == "clock") {
                EXPECT_TRUE(rooms.count(std::string("$") + g.name + "Dust")) << g.name;
            }
        }
    }
}

TEST_F(BuildingContentTest, DoorsPlayThirtyFrames) {
    for (const char* name : gw::content::BUILDING_NAMES) {
        std::shared_ptr<BuildingData> data = shipped(name);
        ASSERT_TRUE(data);
        if (!data->doorsData) continue;
        KavuPlayer player(std::shared_ptr<KavuClip>(data, data->doorsData));
        for (const GraphVert* v : data->vertsList) {
            if (v->type != GraphVert::DOOR) continue;
            std::string door = BuildingDoors::doorName(*v);
            player.gotoAndStop(30, door);
            EXPECT_EQ(player.getCurrentFrame(door), 30) << name << " " << door;
            player.gotoAndStop(15, door);
            EXPECT_EQ(player.getCurrentFrame(door), 15) << name << " " << door;
        }
        player.destroy();
    }
}

TEST_F(BuildingContentTest, StreetSignsShowEveryPlaceFromTheTownsAtlas) {
    std::shared_ptr<KavuClip> signs = KavuFormatter::getFromAmfFile("town/signs/signs.amf");
    ASSERT_TRUE(signs && signs->root);
    EXPECT_EQ(KavuClipValidator::check(*signs), "");
    TextureManager::addAtlas("skygroundsigns", "town/skygroundsigns/skygroundsigns", {"sig", "vig"});
    bool in = false;
    TextureManager::loadAtlas("skygroundsigns", [&](bool ok) { in = ok; });
    ASSERT_TRUE(in);
    EXPECT_TRUE(TextureManager::getTextureByName("skygroundsigns", "sky"));
    EXPECT_TRUE(TextureManager::getTextureByName("skygroundsigns", "ground"));
    auto images = TextureManager::getImageList("skygroundsigns", "sig");
    ASSERT_TRUE(images);
    KavuPlayer player(signs, "skygroundsigns", "sig");
    // The seven places the town's buildings show at their sides.
    EXPECT_TRUE(player.gotoAndStop(7));
    EXPECT_EQ(player.getCurrentFrame(), 7);
    player.destroy();
}

// The kinds each building holds, as the catalogue draws them for it.
const std::map<std::string, std::pair<int, int>> KIND_RANGES = {
    {"museum", {1, 35}},  {"hospital", {36, 60}}, {"clock", {61, 75}},   {"theatre", {76, 110}},
    {"ship", {111, 142}}, {"tutorial", {65, 65}}, {"store", {200, 253}}, {"train", {400, 481}}};
// The kinds the holiday screen draws in the back layers of the store.
const std::set<int> STORE_BACK_KINDS = {201, 204, 206, 207, 212, 214, 217, 228, 230, 231,
                                        232, 239, 240, 242, 243, 244, 245, 246, 252};
// The kinds the train screen draws in the front and the back layers, the ones whose rope it sets, and those
// it finds at the list's positions it reaches (the rotation switched off at 16 and 81, the one it pushes up
// at 60).
const std::set<int> TRAIN_LAYER_KINDS = {410, 431, 433, 469, 470, 477, 481, 408, 447, 448, 449, 457, 458};
const std::set<int> TRAIN_ROPE_KINDS = {432, 444, 459};
const std::map<size_t, int> TRAIN_KINDS_BY_POSITION = {{16, 416}, {60, 460}, {81, 481}};

bool hasPower(const HauntableData* r, int id) {
    return r && std::any_of(r->powers.begin(), r->powers.end(),
                            [id](const HauntPower* p) { return p && p->powerID == id; });
}

// Every placed object has its kind's record and solid boxes, stands in its room, and finds its still image
// (and its rope) in the atlas its building draws the unhaunted objects from; each mode's buildings hold every
// kind of the mode where its screens and achievements look for it.
TEST_F(BuildingContentTest, EveryPlacedHauntableHasItsRecordBoxesAndStillImage) {
    std::set<int> placedAnywhere;
    for (const char* name : gw::content::BUILDING_NAMES) {
        SCOPED_TRACE(name);
        std::string n = name;
        std::shared_ptr<BuildingData> data = shipped(n);
        ASSERT_TRUE(data);
        std::map<int, const HauntableData*> records;
        for (const HauntableData* r : data->hauntables) {
            ASSERT_TRUE(r);
            EXPECT_TRUE(records.emplace(r->hauntableID, r).second) << "kind " << r->hauntableID << " twice";
            EXPECT_TRUE(r->kavuClip) << "kind " << r->hauntableID;
        }
        std::map<int, gw::Rectangle> rooms;
        for (const PhysicsGroup* g : data->physicsRoomsList)
            if (g && !g->boxes.empty()) rooms[g->id] = {g->x, g->y, g->boxes[0]->w, g->boxes[0]->h};
        ASSERT_FALSE(data->physicsHauntableList.empty());
        std::map<int, int> placed;
        for (const PhysicsGroup* g : data->physicsHauntableList) {
            ASSERT_TRUE(g);
            SCOPED_TRACE("kind " + std::to_string(g->id));
            ++placed[g->id];
            EXPECT_TRUE(records.count(g->id));
            EXPECT_GE(g->id, KIND_RANGES.at(n).first);
            EXPECT_LE(g->id, KIND_RANGES.at(n).second);
            ASSERT_FALSE(g->boxes.empty());
            for (const PhysicsBox* b : g->boxes) {
                ASSERT_TRUE(b);
                EXPECT_TRUE(std::isfinite(b->x) && std::isfinite(b->y) && std::isfinite(b->r));
                EXPECT_TRUE(std::isfinite(b->w) && std::isfinite(b->h) && b->w > 0 && b->h > 0);
            }
            ASSERT_TRUE(rooms.count(g->room));
            const gw::Rectangle& room = rooms[g->room];
            EXPECT_TRUE(g->x >= room.left() && g->x <= room.right() && g->y >= room.top() &&
                        g->y <= room.bottom())
                << "at " << g->x << ", " << g->y << " outside room " << g->room;
        }
        for (const auto& [id, r] : records)
            EXPECT_EQ(r->instances, placed[id]) << "kind " << id;
        if (n != "tutorial")
            for (const auto& [id, count] : placed)
                placedAnywhere.insert(id);

        std::string atlas = n + (n == "clock" || n == "tutorial" ? "Fore" : "Midd");
        TextureManager::addAtlas(atlas, "town/buildings/" + n + "/" + atlas, {"s", "u"});
        bool in = false;
        TextureManager::loadAtlas(atlas, [&](bool ok) { in = ok; });
        ASSERT_TRUE(in) << atlas;
        for (const auto& [id, r] : records) {
            EXPECT_TRUE(TextureManager::getTextureByName(atlas, "u" + std::to_string(id))) << "u" << id;
            if (r->moveType == HauntableData::MOVE_HANG) {
                std::string rope = "rope" + gw::content::ropeSuffix(static_cast<uint32_t>(r->ropeColour));
                auto ropeImage = TextureManager::getTextureByName(atlas, rope);
                ASSERT_TRUE(ropeImage) << "kind " << id;
                // The game stretches a rope by its length over 200, so from that height it ends at its
                // object.
                EXPECT_NEAR(ropeImage->height(), 200, 1) << "kind " << id;
                EXPECT_TRUE(TextureManager::getTextureByName(atlas, "ropeghost")) << "kind " << id;
            }
        }
        // The achievements of the zebra, the detective and the long-lost fish, and each special person's
        // trigger.
        if (n == "museum") {
            EXPECT_TRUE(hasPower(records[15], 3));
            EXPECT_TRUE(hasPower(records[35], 2));
        }
        if (n == "store") {
            EXPECT_TRUE(hasPower(records[205], 2));
            for (int id : STORE_BACK_KINDS)
                EXPECT_TRUE(records.count(id)) << "back-layer kind " << id;
        }
        if (n == "train") {
            // The sasquatch's scream gives the train's achievement.
            EXPECT_TRUE(hasPower(records[440], 2));
            for (int id : TRAIN_LAYER_KINDS)
                EXPECT_TRUE(records.count(id)) << "layer kind " << id;
            for (int id : TRAIN_ROPE_KINDS) {
                ASSERT_TRUE(records.count(id)) << "rope kind " << id;
                EXPECT_EQ(records[id]->moveType, HauntableData::MOVE_HANG) << "rope kind " << id;
            }
            std::vector<int> byId;
            for (const PhysicsGroup* g : data->physicsHauntableList)
                byId.push_back(g->id);
            std::sort(byId.begin(), byId.end());
            for (const auto& [position, id] : TRAIN_KINDS_BY_POSITION) {
                ASSERT_LT(position, byId.size());
                EXPECT_EQ(byId[position], id) << "position " << position;
                EXPECT_EQ(placed[id], 1) << "kind " << id;
            }
        }
        for (const Ghost& g : GHOSTS)
            if (n == g.building) {
                EXPECT_TRUE(records.count(g.trigger)) << g.name << " " << g.trigger;
            }
    }
    for (const gw::content::HauntableKindRange& range : gw::content::HAUNTABLE_KIND_RANGES)
        for (int id = range.first; id <= range.last; ++id)
            EXPECT_TRUE(placedAnywhere.count(id))
                << "kind " << id << " stands in none of its mode's buildings";
}

// An object nobody is inside is drawn from its still image at its building's quality: it covers its body, as
// the possessed clip does, so that it neither shrinks nor floats until possessed.
TEST_F(BuildingContentTest, EveryObjectAtRestIsDrawnOverItsBody) {
    // The quality each building's screen draws its objects at rest at; the main town's buildings draw at
    // two thirds.
    const std::map<std::string, double> QUALITY = {{"tutorial", 0.3333333333333333},
                                                   {"store", 0.4761904761904763}};
    Building::makePhysics = BuildingPhysics::make;
    Building::makeHauntables = BuildingHauntables::make;
    for (const char* name : gw::content::BUILDING_NAMES) {
        std::string n = name;
        SCOPED_TRACE(n);
        EXPECT_DOUBLE_EQ(StillQuality::of(n), QUALITY.count(n) ? QUALITY.at(n) : 0.6666666666666666);
        bool single = n == "clock" || n == "tutorial";
        Building b(1, n, nullptr, single);
        std::string atlas = b.atlasNameUnhaunted;
        TextureManager::addAtlas(atlas, "town/buildings/" + n + "/" + atlas, {"s", "u"});
        bool in = false;
        TextureManager::loadAtlas(atlas, [&](bool ok) { in = ok; });
        ASSERT_TRUE(in) << atlas;
        ASSERT_TRUE(b.init());
        Hauntable::overQuality = StillQuality::of(n);
        b.hauntables->load();
        dynamic_cast<BuildingPhysics*>(b.physics.get())->updateHauntablesAndGhost();
        for (Hauntable* h : dynamic_cast<BuildingHauntables*>(b.hauntables.get())->hauntableList) {
            SCOPED_TRACE("kind " + std::to_string(h->hauntableID()));
            const PhysicsGroup* g = b.data->physicsHauntableList.at(h->physicsID);
            // The body's boxes where the physics holds them, before it has turned.
            double left = 1e9, top = 1e9, right = -1e9, bottom = -1e9;
            for (const PhysicsBox* box : g->boxes)
                for (auto [cx, cy] : {std::pair{0.0, 0.0}, {box->w, 0.0}, {0.0, box->h}, {box->w, box->h}}) {
                    double x =
                        h->position.x - h->center.x + box->x + cx * std::cos(box->r) - cy * std::sin(box->r);
                    double y =
                        h->position.y - h->center.y + box->y + cx * std::sin(box->r) + cy * std::cos(box->r);
                    left = std::min(left, x), right = std::max(right, x);
                    top = std::min(top, y), bottom = std::max(bottom, y);
                }
            ASSERT_TRUE(h->unhauntedGraphic);
            gw::Rectangle drawn = h->unhauntedGraphic->getBounds(&b);
            // Leaves, runners and wings may reach past the boxes, and a lid or a hook fall short of them by a
            // little; the body is covered.
            double w = right - left, hgt = bottom - top;
            double tx = std::max(12.0, w * 0.25), ty = std::max(12.0, hgt * 0.25);
            std::string body = "body " + std::to_string(left) + ", " + std::to_string(top) + " to " +
                               std::to_string(right) + ", " + std::to_string(bottom);
            EXPECT_LE(drawn.left(), left + tx) << body;
            EXPECT_GE(drawn.right(), right - tx) << body;
            EXPECT_LE(drawn.top(), top + ty) << body;
            EXPECT_GE(drawn.bottom(), bottom - ty) << body;
            EXPECT_LE(drawn.width, w * 1.6 + 12) << body;
            EXPECT_LE(drawn.height, hgt * 1.6 + 12) << body;
        }
        b.destroy();
        TextureManager::destroyAtlas(atlas);
    }
    Hauntable::reset();
    Building::makePhysics = Building::makeHauntables = nullptr;
}

// Every building loaded from its atlases as a level loads it, and photographed whole for a look.
TEST_F(BuildingContentTest, EachBuildingLoadsAndIsPhotographedWhole) {
    fs::path out = buildDir() / "test-output" / "buildings";
    fs::create_directories(out);
    gw::Files::setStorageDir(out);
    gw::Runtime::stage().setSize(1280, 720);
    ResizableStage::viewport = {0, 0, 1280, 720};
    ResizableStage::viewportScaled = {0, 0, 1280, 720};
    ASSERT_TRUE(gw::GpuLayer::start());
    TextureManager::addAtlas("skygroundsigns", "town/skygroundsigns/skygroundsigns", {"sig", "vig"});
    bool skyIn = false;
    TextureManager::loadAtlas("skygroundsigns", [&](bool ok) { skyIn = ok; });
    ASSERT_TRUE(skyIn);
    gw::Image sky(TextureManager::getTextureByName("skygroundsigns", "sky"));
    gw::Image ground(TextureManager::getTextureByName("skygroundsigns", "ground"));
    ground.setX(-650);
    auto signs = KavuFormatter::getFromAmfFile("town/signs/signs.amf");
    KavuPlayer left(signs, "skygroundsigns", "sig"), right(signs, "skygroundsigns", "sig");
    Building::sky = &sky;
    Building::ground = &ground;
    Building::signLeft = &left;
    Building::signRight = &right;

    // The objects in their rooms, as a level sets its buildings up.
    Building::makePhysics = BuildingPhysics::make;
    Building::makeHauntables = BuildingHauntables::make;
    gw::Sprite screen;
    screen.setX(640);
    screen.setY(360);
    gw::GpuLayer::root().addChild(&screen);
    for (const char* name : gw::content::BUILDING_NAMES) {
        std::string n = name;
        const BuildingDef def = gameBuilding(n);
        bool single = def.singleLayer;
        if (single) {
            TextureManager::addAtlas(n + "Fore", "town/buildings/" + n + "/" + n + "Fore",
                                     {"ab", "af", "r", "w", "g", "t"});
        } else {
            TextureManager::addAtlas(n + "Back", "town/buildings/" + n + "/" + n + "Back", {"r"});
            TextureManager::addAtlas(n + "Midd", "town/buildings/" + n + "/" + n + "Midd", {"s", "u"});
            TextureManager::addAtlas(n + "Fore", "town/buildings/" + n + "/" + n + "Fore",
                                     {"ab", "af", "w", "b", "d", "f"});
        }
        Building b(1, n, nullptr, single, def.hasGround, def.hasSky, def.camCanMove);
        b.camBounds = def.camBounds;
        b.signLeftFrame = 1;
        b.signRightFrame = 2;
        Hauntable::overQuality = StillQuality::of(n);
        ASSERT_TRUE(b.init()) << n;
        bool loaded = false;
        bool called = false;
        b.loadBuilding([&](bool ok) {
            called = true;
            loaded = ok;
        });
        for (int frame = 0; frame < 600 && !called; ++frame)
            gw::Runtime::step();
        ASSERT_TRUE(loaded) << n;
        EXPECT_EQ(b.children(), b.layerStack()) << n;
        // The background's, the sky's and ground's and the signs' layers, and the hauntables' six.
        EXPECT_EQ(b.layerStack().size(), (n == "tutorial" ? 5u
                                          : n == "clock"  ? 7u
                                          : n == "ship"   ? 10u
                                                          : 11u) +
                                             6u)
            << n;
        screen.addChild(&b);
        // Two seconds of play at 30 fps: the objects settle where the physics holds them.
        for (int frame = 0; frame < 60; ++frame)
            b.update();
        const gw::Rectangle& r = b.camBounds;
        double scale = n == "tutorial" ? 1 : 0.5;
        int nx = std::max(1, static_cast<int>(std::ceil(std::max(r.width, 1280.0) * scale / 1280)));
        int ny = std::max(1, static_cast<int>(std::ceil(std::max(r.height, 720.0) * scale / 720)));
        double offX = -640 - scale * (n == "tutorial" ? -640 : r.x) - (nx - 1) * 640;
        double offY = -360 - scale * (n == "tutorial" ? -360 : r.y) - (ny - 1) * 360;
        auto file = b.takeSnapshot(nx, ny, scale, offX, offY, n);
        ASSERT_TRUE(file) << n;
        auto png = FileManager::loadPNGFile(*file);
        ASSERT_TRUE(png);
        EXPECT_EQ(png->width, 1280 * nx);
        screen.removeChild(&b);
        b.destroy();
    }
    screen.removeFromParent();
    Hauntable::reset();
    Building::sky = Building::ground = nullptr;
    Building::signLeft = Building::signRight = nullptr;
    Building::makePhysics = Building::makeHauntables = nullptr;
    left.destroy();
    right.destroy();
    gw::GpuLayer::stop();
    gw::Files::setStorageDir({});
}

// The store as a player sees it in the storm: the night sky and its snow behind the building, showing through
// the shop windows and out on the street, the street at its foot. The snow here stands in for the level's
// snow filter, which draws over the sky alone. <build>/test-output/buildings/store-blizzard.png is the whole
// of the camera's bounds at half size; store-hall.png and store-street.png are 1280 by 720 views at full
// size, in the grand hall and out on the pavement where the ghost starts.
TEST_F(BuildingContentTest, PictureOfTheStoreAtNightInTheBlizzard) {
    fs::path out = buildDir() / "test-output" / "buildings";
    fs::create_directories(out);
    gw::Runtime::stage().setSize(1280, 720);
    ResizableStage::viewport = {0, 0, 1280, 720};
    ResizableStage::viewportScaled = {0, 0, 1280, 720};
    TextureManager::addAtlas("skygroundsigns", "town/skygroundsigns/skygroundsigns", {"sig", "vig"});
    TextureManager::addAtlas("storeBack", "town/buildings/store/storeBack", {"r"});
    TextureManager::addAtlas("storeMidd", "town/buildings/store/storeMidd", {"s", "u"});
    TextureManager::addAtlas("storeFore", "town/buildings/store/storeFore", {"ab", "af", "w", "b", "d", "f"});
    bool skyIn = false;
    TextureManager::loadAtlas("skygroundsigns", [&](bool ok) { skyIn = ok; });
    ASSERT_TRUE(skyIn);

    Building::makePhysics = BuildingPhysics::make;
    Building::makeHauntables = BuildingHauntables::make;
    Hauntable::overQuality = StillQuality::of("store");
    Building store(6, "store", nullptr, false, false, false);
    store.camBounds = gameBuilding("store").camBounds;
    ASSERT_TRUE(store.init());
    bool loaded = false;
    store.loadBuilding([&](bool ok) { loaded = ok; });
    for (int frame = 0; frame < 600 && !loaded; ++frame)
        gw::Runtime::step();
    ASSERT_TRUE(loaded);
    for (int frame = 0; frame < 60; ++frame)
        store.update();
    store.setX(0);
    store.setY(0);
    // Two seconds of play: every object has come to rest in its own room, none pushed out through a wall or
    // a floor.
    std::map<int, gw::Rectangle> rooms;
    for (const PhysicsGroup* g : store.data->physicsRoomsList)
        rooms[g->id] = {g->x, g->y, g->boxes[0]->w, g->boxes[0]->h};
    auto* objects = dynamic_cast<BuildingHauntables*>(store.hauntables.get());
    ASSERT_TRUE(objects);
    ASSERT_FALSE(objects->hauntableList.empty());
    for (const Hauntable* h : objects->hauntableList)
        EXPECT_TRUE(rooms[h->roomID].contains(h->position.x, h->position.y))
            << "kind " << h->hauntableID() << " at " << h->position.x << ", " << h->position.y
            << " left room " << h->roomID;

    // The holiday sky at its size, with three depths of snow over it, and the street at the ground line.
    gw::Sprite scene;
    gw::Image sky(TextureManager::getTextureByName("skygroundsigns", "holidaysSky"));
    sky.setBlendMode(gw::BlendMode::None);
    sky.setSize(3600, 2400);
    sky.setPosition(-1800, -1900);
    scene.addChild(&sky);
    std::vector<std::unique_ptr<gw::Quad>> flakes;
    uint64_t seed = 0x5eed;
    auto next = [&] {
        seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<double>(seed >> 11) / 9007199254740992.0;
    };
    for (int i = 0; i < 2400; ++i) {
        double size = 2 + 3 * (i % 3);
        auto flake = std::make_unique<gw::Quad>(size, size, 0xF2F6FF);
        flake->setPosition(-1800 + next() * 3600, -1900 + next() * 2400);
        flake->setAlpha(0.35 + 0.2 * (i % 3));
        scene.addChild(flake.get());
        flakes.push_back(std::move(flake));
    }
    std::vector<std::unique_ptr<gw::Image>> street;
    for (double x : {-2000.0, 0.0}) {
        street.push_back(
            std::make_unique<gw::Image>(TextureManager::getTextureByName("skygroundsigns", "ground")));
        street.back()->setPosition(x, 50);
        scene.addChild(street.back().get());
    }
    scene.addChild(&store);

    struct View {
        const char* file;
        gw::Rectangle area;
        double scale;
    } views[] = {{"store-blizzard", store.camBounds, 0.5},
                 {"store-hall", {-900, -560, 1280, 720}, 1},
                 {"store-street", {-1750, -570, 1280, 720}, 1}};
    for (const View& v : views) {
        auto pixels = renderer->drawToImage(scene, v.area, v.scale, 0x0b1030FF);
        ASSERT_TRUE(pixels) << v.file;
        EXPECT_EQ(pixels->width, static_cast<int>(v.area.width * v.scale)) << v.file;
        auto png = gw::encodePng(*pixels);
        ASSERT_TRUE(png);
        EXPECT_TRUE(gw::Files::writeAtomic(out / (std::string(v.file) + ".png"), *png));
    }
    scene.removeChildren();
    store.destroy();
    Hauntable::reset();
    Building::makePhysics = Building::makeHauntables = nullptr;
}

// The train's sky and ground films scroll round without a jump: their "scroll" timelines have the frames the
// screen plays (at 240 and 60 a second), and from the last frame to the first the strip moves on by one more
// even step, as one period of its scenery repeats.
TEST_F(BuildingContentTest, TheTrainsSkyAndGroundScrollRoundWithoutAJump) {
    TextureManager::addAtlas("skygroundsigns", TRAIN_SKY_GROUND_SIGNS, {"sig", "vig", "sky", "gnd"});
    bool in = false;
    TextureManager::loadAtlas("skygroundsigns", [&](bool ok) { in = ok; });
    ASSERT_TRUE(in);
    EXPECT_TRUE(TextureManager::getTextureByName("skygroundsigns", "vig0"));
    struct Film {
        const char* clip;
        const char* prefix;
        int frames;
        double period;
    } films[] = {{TRAIN_SKY_CLIP, "sky", gw::content::TRAIN_SKY_SCROLL_FRAMES, gw::content::TRAIN_SKY_PERIOD},
                 {TRAIN_GROUND_CLIP, "gnd", gw::content::TRAIN_GROUND_SCROLL_FRAMES,
                  gw::content::TRAIN_GROUND_PERIOD}};
    for (const Film& f : films) {
        SCOPED_TRACE(f.clip);
        KavuPlayer player(std::string(f.clip) + ".amf", "skygroundsigns", f.prefix);
        ASSERT_TRUE(player.imageList() && !player.imageList()->empty());
        player.gotoAndStop(100000, "scroll", true);
        EXPECT_EQ(player.getCurrentFrame("scroll"), f.frames);
        auto x = [&](int frame) {
            player.gotoAndStop(frame, "scroll", true);
            player.render();
            const gw::Matrix* m = player.getStateMatrix("scroll.strip");
            return m ? m->tx : std::nan("");
        };
        const double first = x(1), step = x(2) - first, last = x(f.frames);
        EXPECT_LT(step, 0) << "the scenery slides to the left";
        EXPECT_NEAR(first - f.period - last, step, 1e-3);
        player.destroy();
    }
}

// The train as a player sees it on the move: the night sky and its hills behind the cars and through their
// windows, the rails, sleepers and embankment in front of the wheels, each film part way through its scroll.
// <build>/test-output/buildings/train-<view>.png: each car at 1280 by 720, the whole train at a quarter size,
// and the carousel car through a wide and a tall window.
TEST_F(BuildingContentTest, PictureOfTheTrainOnTheMove) {
    fs::path out = buildDir() / "test-output" / "buildings";
    fs::create_directories(out);
    gw::Runtime::stage().setSize(1280, 720);
    ResizableStage::viewport = {0, 0, 1280, 720};
    ResizableStage::viewportScaled = {0, 0, 1280, 720};
    TextureManager::addAtlas("skygroundsigns", TRAIN_SKY_GROUND_SIGNS, {"sig", "vig", "sky", "gnd"});
    TextureManager::addAtlas("trainBack", "town/buildings/train/trainBack", {"r", "b"});
    TextureManager::addAtlas("trainMidd", "town/buildings/train/trainMidd", {"s", "u"});
    TextureManager::addAtlas("trainFore", "town/buildings/train/trainFore", {"ab", "af", "w", "d", "f"});
    bool skyIn = false;
    TextureManager::loadAtlas("skygroundsigns", [&](bool ok) { skyIn = ok; });
    ASSERT_TRUE(skyIn);
    KavuPlayer sky(std::string(TRAIN_SKY_CLIP) + ".amf", "skygroundsigns", "sky");
    KavuPlayer ground(std::string(TRAIN_GROUND_CLIP) + ".amf", "skygroundsigns", "gnd");
    ASSERT_TRUE(sky.gotoAndStop(500, "scroll"));
    ASSERT_TRUE(ground.gotoAndStop(7, "scroll"));
    sky.render();
    ground.render();
    ASSERT_TRUE(sky.graphic && ground.graphic);

    Building::makePhysics = BuildingPhysics::make;
    Building::makeHauntables = BuildingHauntables::make;
    Hauntable::overQuality = StillQuality::of("train");
    Building train(8, "train", nullptr, false, false, false);
    train.camBounds = gameBuilding("train").camBounds;
    train.atlasNameRoomsBG = train.atlasNameRoomsBG2 = "trainBack";
    ASSERT_TRUE(train.init());
    bool loaded = false;
    train.loadBuilding([&](bool ok) { loaded = ok; });
    for (int frame = 0; frame < 600 && !loaded; ++frame)
        gw::Runtime::step();
    ASSERT_TRUE(loaded);
    for (int frame = 0; frame < 60; ++frame)
        train.update();
    train.setX(0);
    train.setY(0);

    gw::Sprite scene;
    scene.addChild(sky.graphic);
    scene.addChild(&train);
    scene.addChild(ground.graphic);
    struct View {
        const char* file;
        gw::Rectangle area;
        double scale;
    } views[] = {
        {"train-engine", {-3400, -560, 1280, 720}, 1},    {"train-haunted", {-2090, -560, 1280, 720}, 1},
        {"train-carousel", {-830, -560, 1280, 720}, 1},   {"train-carnival", {1540, -560, 1280, 720}, 1},
        {"train-whole", {-3400, -760, 6220, 1040}, 0.25}, {"train-wide", {-1300, -560, 2200, 720}, 0.6},
        {"train-tall", {-300, -900, 720, 1280}, 0.6}};
    for (const View& v : views) {
        // The sky about the view's middle, the ground from the building's ground line, as the screen sets
        // them.
        const double cx = v.area.x + v.area.width / 2, cy = v.area.y + v.area.height / 2;
        const double grow = std::max(1.0, std::max(v.area.width / 1280, v.area.height / 720));
        sky.graphic->setPosition(cx, cy + 50);
        sky.graphic->setScale(2.22222223 * grow);
        ground.graphic->setPosition(cx, 0);
        ground.graphic->setScale(2);
        auto pixels = renderer->drawToImage(scene, v.area, v.scale, 0x0b1030FF);
        ASSERT_TRUE(pixels) << v.file;
        auto png = gw::encodePng(*pixels);
        ASSERT_TRUE(png);
        EXPECT_TRUE(gw::Files::writeAtomic(out / (std::string(v.file) + ".png"), *png));
    }
    scene.removeChildren();
    sky.destroy();
    ground.destroy();
    train.destroy();
    Hauntable::reset();
    Building::makePhysics = Building::makeHauntables = nullptr;
}

} // namespace
