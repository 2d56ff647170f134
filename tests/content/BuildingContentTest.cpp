#include "ContentFixture.h"

#include "content/buildings/BuildingCompiler.h"
#include "content/buildings/BuildingJobs.h"
#include "content/buildings/BuildingLayout.h"
#include "framework/kavu/data/KavuClipValidator.h"
#include "framework/resize/ResizableStage.h"
#include "game/town/buildings/Building.h"
#include "game/town/buildings/BuildingData.h"
#include "game/town/graph/GraphNode.h"
#include "game/town/graph/GraphVert.h"
#include "platform/display/GpuLayer.h"
#include "platform/display/Quad.h"
#include "platform/runtime/Stage.h"

#include "framework/files/FileManager.h"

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

// The town's table of camera bounds, as the main town's screen sets them.
const std::map<std::string, gw::Rectangle> CAM_BOUNDS = {
    {"museum", {-1050, -1700, 2550, 2200}}, {"hospital", {-1350, -1500, 2750, 2000}},
    {"clock", {-900, -2000, 1800, 2300}},   {"theatre", {-1560, -1300, 3120, 2600}},
    {"ship", {-1520, -1200, 3070, 1950}},   {"tutorial", {-640, -360, 0, 0}}};

const std::map<std::string, std::map<std::string, std::string>> DOOR_SOUNDS = {
    {"hospital",
     {{"door_27_28", "MetalDoor"},
      {"door_29_30", "MetalDoor"},
      {"door_31_32", "MetalDoor"},
      {"door_33_34", "WoodDoor"}}},
    {"theatre", {{"door_29_30", "WoodDoor"}}},
    {"ship",
     {{"door_30_31", "Hatch"},
      {"door_32_33", "Hatch"},
      {"door_17_35", "Hatch"},
      {"door_13_34", "WoodDoor"},
      {"door_15_16", "WoodDoor"},
      {"door_36_37", "WoodDoor"}}}};

struct Ghost {
    const char* name;
    double homeX, homeY, humanX, humanY;
    const char* building;
};
// Each ghost's home in the clock tower and the place of its human, before the roster's scale.
const Ghost GHOSTS[] = {{"boy", 0, -850, 0, 0, ""},
                        {"captain", 120, -865, 867, -327, "ship"},
                        {"nurse", -100, -865, -233, -504, "hospital"},
                        {"thief", 230, -730, 499, -268, "museum"},
                        {"chef", -210, -730, 734, -65, "ship"},
                        {"diver", 200, -585, 601, 362, "ship"},
                        {"clown", -180, -585, 130, -115, "hospital"},
                        {"phantom", 130, -465, 455, 588, "theatre"},
                        {"actor", -115, -465, 321, -61, "theatre"},
                        {"pharaoh", 10, -425, 105, -431, "museum"}};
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

TEST_F(BuildingContentTest, LayoutsAgreeWithTheTownsTables) {
    for (const auto& [name, bounds] : CAM_BOUNDS) {
        BuildingLayout layout = BuildingLayout::load(layoutPath(name).string());
        EXPECT_EQ(layout.camBounds, bounds) << name;
        EXPECT_EQ(layout.singleLayer, name == "clock" || name == "tutorial") << name;
        auto sounds = DOOR_SOUNDS.count(name) ? DOOR_SOUNDS.at(name) : std::map<std::string, std::string>();
        EXPECT_EQ(layout.doorSounds, sounds) << name;
        std::shared_ptr<BuildingData> data = shipped(name);
        ASSERT_TRUE(data);
        std::set<std::string> doors = pathsOf(data->doorsData);
        for (const auto& [door, kind] : sounds)
            EXPECT_TRUE(doors.count(door)) << name << " " << door;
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

    gw::Sprite screen;
    screen.setX(640);
    screen.setY(360);
    gw::GpuLayer::root().addChild(&screen);
    for (const char* name : gw::content::BUILDING_NAMES) {
        std::string n = name;
        bool single = n == "clock" || n == "tutorial";
        if (single) {
            TextureManager::addAtlas(n + "Fore", "town/buildings/" + n + "/" + n + "Fore",
                                     {"ab", "af", "r", "w", "g", "t"});
        } else {
            TextureManager::addAtlas(n + "Back", "town/buildings/" + n + "/" + n + "Back", {"r"});
            TextureManager::addAtlas(n + "Midd", "town/buildings/" + n + "/" + n + "Midd", {"s", "u"});
            TextureManager::addAtlas(n + "Fore", "town/buildings/" + n + "/" + n + "Fore",
                                     {"ab", "af", "w", "b", "d", "f"});
        }
        Building b(1, n, nullptr, single, n != "ship" && n != "tutorial", n != "tutorial", n != "tutorial");
        b.camBounds = CAM_BOUNDS.at(n);
        b.signLeftFrame = 1;
        b.signRightFrame = 2;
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
        EXPECT_EQ(b.layerStack().size(), n == "tutorial" ? 5u
                                         : n == "clock"  ? 7u
                                         : n == "ship"   ? 10u
                                                         : 11u)
            << n;
        screen.addChild(&b);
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
    Building::sky = Building::ground = nullptr;
    Building::signLeft = Building::signRight = nullptr;
    left.destroy();
    right.destroy();
    gw::GpuLayer::stop();
    gw::Files::setStorageDir({});
}

} // namespace
