/*
 * Builds a Building from a file written into a temporary folder and checks it through its whole
 * life: init, the load spread over frames, layer order, updates, camera and parallax, doors and
 * their sounds. The fixture writes a two-room graph with one door, and the tests plug FakePart
 * objects into the static maker functions to watch what the building calls. Time moves only when a
 * test calls frames, which steps the runtime, the clock and the clip players. The makers, the
 * ghost position, the sky and the ground are static and shared by all buildings, so each test has
 * to leave them empty for the next one.
 */
#include "game/town/buildings/Building.h"
#include "content/buildings/BuildingArt.h"
#include "fakes/FakeSoundBackend.h"
#include "fakes/OffscreenGlTest.h"
#include "framework/assets/AssetManager.h"
#include "framework/assets/FileAssetSource.h"
#include "framework/audio/Audio.h"
#include "framework/kavu/data/KavuClip.h"
#include "framework/kavu/export/KavuExporter.h"
#include "framework/kavu/player/KavuPlayer.h"
#include "framework/kavu/player/KavuPlayerController.h"
#include "framework/maths/Vector2D.h"
#include "framework/resize/ResizableStage.h"
#include "framework/screens/FrameTime.h"
#include "framework/texture/TextureManager.h"
#include "game/data/OruConfig.h"
#include "game/town/buildings/BuildingData.h"
#include "game/town/graph/GraphNode.h"
#include "game/town/graph/GraphVert.h"
#include "platform/bytes/ByteArray.h"
#include "platform/display/Quad.h"
#include "platform/display/RgbaImage.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Timers.h"
#include "platform/sound/Sounds.h"

#include "harness/TempFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>

namespace fs = std::filesystem;

namespace {

// A part that records its calls and answers for some layer slots.
class FakePart : public BuildingPart {
public:
    // The log is kept by reference and must outlive the part. One sprite is made for each slot and
    // owned by the part, so a pointer from layer is good only while the part lives.
    FakePart(std::string name, std::vector<std::string>& log, std::vector<BuildingLayer> slots = {})
        : _name(std::move(name)), _log(log) {
        for (BuildingLayer s : slots)
            _layers.emplace_back(s, std::make_unique<gw::Sprite>());
    }
    void update() override { _log.push_back(_name); }
    void load() override {
        if (loads) loads->push_back(_name);
    }
    // A slot the part was not built with gives null, which the layer stack is expected to leave
    // out without a gap.
    gw::DisplayObject* layer(BuildingLayer slot) const override {
        for (const auto& [s, l] : _layers)
            if (s == slot) return l.get();
        return nullptr;
    }
    // Appends without clearing, so several parts can report into one list. Duplicates are kept:
    // two people on one edge make two entries, and the door then counts 2.
    void occupiedEdges(std::vector<const GraphVert*>& out) const override {
        out.insert(out.end(), edges.begin(), edges.end());
    }
    // Tests fill this by hand with edges of the building's own graph, since the doors look at
    // those and not at the fixture's edges.
    std::vector<const GraphVert*> edges;
    // Null unless a test wants loads recorded; updates go to the other log.
    std::vector<std::string>* loads = nullptr;

private:
    std::string _name;
    std::vector<std::string>& _log;
    std::vector<std::pair<BuildingLayer, std::unique_ptr<gw::Sprite>>> _layers;
};

// A building file in a folder of its own, read through the asset manager.
class BuildingTest : public OffscreenGlTest {
protected:
    // The app folder is the temporary one and the amf type adds its own subfolder, so the building
    // named "small" is read from exactly where writeFile puts its bytes. The managers are static,
    // hence the resets before anything is registered.
    void SetUp() override {
        _dir = freshTempFolder("building");
        fs::create_directories(_dir / "assets/amf/town/buildings/small");
        gw::Files::setAppDir(_dir);
        AssetManager::reset();
        AssetManager::setAssetSource(std::make_unique<FileAssetSource>("assets/"));
        AssetManager::addAssetTypeSource("amf", "amf/");
        AssetManager::addAssetTypeSource("xml", "xml/");
        TextureManager::reset();
        OruConfig::resetDefaults();
        BuildingData::registerClasses();
    }
    void TearDown() override {
        // The makers and the ghost position are closures that hold locals of the finished test by
        // reference, so they must not survive into the next one. The sky and the ground are not
        // cleared here; a test that sets them puts them back to null itself.
        Building::makePeople = Building::makeSpecials = Building::makeHauntables = nullptr;
        Building::makePhysics = Building::makeAnimals = nullptr;
        Building::currentGhostPosition = nullptr;
        OruConfig::resetDefaults();
        TextureManager::reset();
        AssetManager::reset();
        gw::Files::setAppDir({});
        fs::remove_all(_dir);
    }

    // Replaces the whole file, and the temporary stream closes at the end of the statement, so a
    // building made on the next line reads the new bytes.
    void writeFile(const std::vector<uint8_t>& bytes) {
        std::ofstream(_dir / "assets/amf/town/buildings/small/buildingData.amf", std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    // Two rooms joined by a door edge (nodes 3 and 4), with a door clip drawn as the compiler draws it.
    void writeSmallBuilding() {
        // All nodes lie on y = 0, so lengths and the door's place follow from x alone. The heap
        // owns the node; the lists hold plain pointers.
        auto node = [&](int id, double x, int room) {
            GraphNode* n = _heap.make<GraphNode>();
            n->nodeID = id;
            n->roomID = room;
            n->position = _heap.make<Vector2D>(x, 0);
            _data.nodesList.push_back(n);
            return n;
        };
        // Fills in the derived fields by hand as well. For the door from x = -20 to x = 20 the
        // difference is (40, 0), the squared length 1600 and the length 40.
        auto edge = [&](GraphNode* a, GraphNode* b, int type) {
            GraphVert* v = _heap.make<GraphVert>();
            v->node1 = a;
            v->node2 = b;
            v->type = type;
            v->nodeDiff = _heap.make<Vector2D>(b->position->x - a->position->x, 0);
            v->lengthSquared = v->nodeDiff->lengthSqr();
            v->length = std::sqrt(v->lengthSquared);
            // An edge within one room carries that room's id; one that joins two rooms, like the
            // door, belongs to neither and gets -1.
            v->roomID = a->roomID == b->roomID ? a->roomID : -1;
            // Both ends list the edge and look it up by the opposite node, so the graph can be
            // walked either way.
            for (GraphNode* n : {a, b}) {
                n->verts.push_back(v);
                n->vertLookup.emplace_back(v->otherEnd(n), v);
            }
            _data.vertsList.push_back(v);
            return v;
        };
        GraphNode* a = node(1, -200, 1);
        GraphNode* b = node(3, -20, 1);
        GraphNode* c = node(4, 20, 2);
        GraphNode* d = node(5, 200, 2);
        // The order matters: the door is the second edge made, and the door tests fetch it from
        // the built graph as vertsList[1].
        edge(a, b, GraphVert::FLOOR);
        door = edge(b, c, GraphVert::DOOR);
        edge(c, d, GraphVert::FLOOR);

        gw::content::BuildingLayout layout;
        layout.theme = "clock";
        // Only the door's two nodes are laid out, with the same ids and positions as in the graph,
        // because the door clip is found by a name made of those ids, "door_3_4".
        layout.nodes = {{3, -20, 0, 1}, {4, 20, 0, 2}};
        layout.edges = {{3, 4, GraphVert::DOOR}};
        KavuExporter::ImageLibrary library;
        _doors = KavuExporter::exportMovieClip(gw::content::drawBuilding(layout).doors, library);
        ASSERT_TRUE(_doors);
        // The data holds a plain pointer to the clip, and the fixture's shared pointer keeps the
        // clip alive while the data is written.
        _data.doorsData = _doors.get();
        writeFile(BuildingData::write(_data));
    }

    // The single-layer atlas "smallFore": one picture, decoded on a worker.
    void writeOnePictureAtlas() {
        // The description and the picture come from different type folders, xml and png-and, and
        // the picture's file name has FULL added to the atlas's path.
        fs::create_directories(_dir / "assets/xml/t");
        fs::create_directories(_dir / "assets/png-and/t");
        std::ofstream(_dir / "assets/xml/t/smallFore.xml")
            << R"(<TextureAtlas imagePath="smallFore.png"><SubTexture name="d0" x="0" y="0" width="4" height="4"/></TextureAtlas>)";
        auto png = gw::encodePng(gw::RgbaImage(4, 4));
        ASSERT_TRUE(png);
        std::ofstream(_dir / "assets/png-and/t/smallForeFULL.png", std::ios::binary)
            .write(reinterpret_cast<const char*>(png->data()), static_cast<std::streamsize>(png->size()));
        AssetManager::addAssetTypeSource("png", "png-and/");
        TextureManager::addAtlas("smallFore", "t/smallFore", {"d"});
    }

    // Frames on the manual clock, with the players stepped as the screens step them.
    static void frames(int n) {
        // The runtime and the frame clock go first, so the players step on the time of the current
        // frame.
        for (int i = 0; i < n; ++i) {
            gw::Runtime::step();
            FrameTime::update();
            KavuPlayerController::timeStep();
        }
    }

    fs::path _dir;
    // Declared before the data so that it is destroyed after it: the data's lists point at nodes,
    // edges and vectors that this heap owns.
    gw::AmfHeap _heap;
    BuildingData _data;
    std::shared_ptr<KavuClip> _doors;
    // The edge in the fixture's own data. A building reads its graph from the file and so has a
    // different object for the same door.
    GraphVert* door = nullptr;
};

TEST_F(BuildingTest, AMissingOrDamagedFileFailsInitAndLoadCleanly) {
    {
        // Nothing has been written yet, so init finds no file at all.
        gw::LogCapture log;
        Building b(9, "small", nullptr);
        EXPECT_FALSE(b.init());
        EXPECT_TRUE(log.contains("[Building.init] no building data"));
        int calls = 0;
        bool result = true;
        b.loadBuilding([&](bool ok) {
            ++calls;
            result = ok;
        });
        // No frame has been run, so the failure has to be reported from within loadBuilding
        // itself, and just once.
        EXPECT_EQ(calls, 1);
        EXPECT_FALSE(result);
        // With init failed there is no graph and no parts; updating, unloading and destroying must
        // all cope with that.
        b.update();
        b.unloadBuilding();
        b.destroy();
    }
    writeSmallBuilding();
    std::ifstream in(_dir / "assets/amf/town/buildings/small/buildingData.amf", std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
    // Two kinds of damage: a file that starts correctly but breaks off after a third, and 200
    // equal bytes that were never building data.
    for (std::vector<uint8_t> bad : {std::vector<uint8_t>(bytes.begin(), bytes.begin() + bytes.size() / 3),
                                     std::vector<uint8_t>(200, 0x78)}) {
        writeFile(bad);
        gw::LogCapture log;
        Building b(9, "small", nullptr);
        EXPECT_FALSE(b.init());
        EXPECT_TRUE(log.contains("[Building.init] damaged building data"));
        // A failed read must leave no half-made graph behind.
        EXPECT_EQ(b.graph, nullptr);
    }
}

TEST_F(BuildingTest, AnAtlasNeverRegisteredFailsTheLoadWithOneCallback) {
    writeSmallBuilding();
    Building b(9, "small", nullptr, true);
    // Init needs only the building data, so it succeeds; the missing atlas matters first when
    // loading.
    ASSERT_TRUE(b.init());
    int calls = 0;
    bool result = true;
    b.loadBuilding([&](bool ok) {
        ++calls;
        result = ok;
    });
    frames(10);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(result);
    EXPECT_FALSE(b.isLoaded());
}

TEST_F(BuildingTest, ABuildingGoneBeforeItsLoadEndsIsNeverCalled) {
    writeSmallBuilding();
    // A one-picture atlas whose texture decodes on a worker, so the load is still under way after the call.
    writeOnePictureAtlas();

    // Lives outside the building's scope, so a callback that comes too late is counted here.
    int calls = 0;
    {
        Building gone(9, "small", nullptr, true);
        ASSERT_TRUE(gone.init());
        gone.loadBuilding([&](bool) { ++calls; });
        // The texture's answer comes only through the main queue, drained between frames.
        EXPECT_EQ(calls, 0);
    }
    // The building is already destroyed; these frames give the texture's answer the chance to
    // arrive and find nobody to call.
    frames(30);
    EXPECT_EQ(calls, 0);
}

TEST_F(BuildingTest, TheLoadMakesOnePartAFrameInOrderAndCallsBackWhenWhole) {
    writeSmallBuilding();
    writeOnePictureAtlas();
    std::vector<std::string> loads;
    // Gives a maker whose parts write their name into loads when they load. The name is captured
    // by value because the maker is called long after this lambda returns. No test step updates
    // the building here, so the entries are loads alone.
    auto maker = [&](const char* name) {
        return [&loads, name](const std::shared_ptr<BuildingData>&, Building&) {
            auto p = std::make_unique<FakePart>(name, loads,
                                                std::vector<BuildingLayer>{BuildingLayer::HAUNTABLES_ACTIVE});
            p->loads = &loads;
            return p;
        };
    };
    Building::makeHauntables = maker("hauntables");
    Building::makeSpecials = maker("specials");
    Building::makeAnimals = maker("animals");
    Building b(9, "small", nullptr, true);
    ASSERT_TRUE(b.init());
    int calls = 0;
    std::vector<size_t> partsByFrame;
    b.loadBuilding([&](bool ok) {
        ++calls;
        EXPECT_TRUE(ok);
        // Whole when it calls back: every part made and every layer in its place.
        EXPECT_TRUE(b.isLoaded());
        // The display list must already equal the computed stack, so a caller can show the
        // building straight from the callback.
        EXPECT_EQ(b.children(), b.layerStack());
    });
    // The picture decodes on a worker; from then on the parts come frame by frame.
    for (int i = 0; i < 600 && !TextureManager::hasLoadedAtlas("smallFore"); ++i)
        if (!gw::MainQueue::waitAndDrain(100)) frames(1);
    // One frame a turn, noting how many parts have loaded by its end. The limit of 60 turns a load
    // that never finishes into a failed assertion below instead of an endless loop.
    for (int frame = 0; frame < 60 && calls == 0; ++frame) {
        EXPECT_FALSE(b.isLoaded());
        frames(1);
        partsByFrame.push_back(loads.size());
    }
    ASSERT_EQ(calls, 1);
    EXPECT_EQ(loads, (std::vector<std::string>{"hauntables", "specials", "animals"}));
    // No two parts in one frame.
    for (size_t i = 1; i < partsByFrame.size(); ++i)
        EXPECT_LE(partsByFrame[i] - partsByFrame[i - 1], 1u) << i;
    // The layers are stacked in a frame after the last part's.
    EXPECT_EQ(partsByFrame[partsByFrame.size() - 2], 3u);

    // Unloaded half-way through a later load: nothing more is made and nobody is called.
    b.unloadBuilding();
    loads.clear();
    b.loadBuilding([&](bool) { ++calls; });
    for (int frame = 0; frame < 600 && loads.empty(); ++frame)
        if (!gw::MainQueue::waitAndDrain(100)) frames(1);
    // The loop stops at the first part, which puts the unload below between two parts of the same
    // load.
    ASSERT_EQ(loads.size(), 1u);
    b.unloadBuilding();
    frames(30);
    EXPECT_EQ(loads.size(), 1u);
    // Still the one call from the first load; the abandoned load reports neither success nor
    // failure.
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(b.isLoaded());
}

TEST_F(BuildingTest, InitInTwoHalvesMakesWhatInitMakes) {
    writeSmallBuilding();
    // Initialised in one go, as the measure for the building initialised in halves.
    Building sync(9, "small", nullptr);
    ASSERT_TRUE(sync.init());
    Building b(9, "small", nullptr);
    b.startInit();
    // Nothing is made until the second half.
    EXPECT_EQ(b.graph, nullptr);
    ASSERT_TRUE(b.finishInit());
    ASSERT_TRUE(b.graph && b.doors && b.background);
    EXPECT_EQ(b.roomList.size(), sync.roomList.size());
    EXPECT_EQ(b.data->nodesList.size(), sync.data->nodesList.size());
    EXPECT_EQ(b.data->vertsList.size(), sync.data->vertsList.size());
    // A second finish has nothing to make.
    EXPECT_FALSE(b.finishInit());
    { // Gone, or destroyed, with its decode under way.
        // Leaves the scope without a finishInit, so its destructor has to deal with a decode that
        // may still be running.
        Building gone(9, "small", nullptr);
        gone.startInit();
        Building destroyed(9, "small", nullptr);
        destroyed.startInit();
        destroyed.destroy();
        // Destroying drops the started init, so there is nothing left to finish.
        EXPECT_FALSE(destroyed.finishInit());
    }

    // No file, or a damaged one: one log line and false.
    for (bool damaged : {false, true}) {
        if (damaged) writeFile(std::vector<uint8_t>(200, 0x78));
        gw::LogCapture log;
        Building bad(9, damaged ? "small" : "none", nullptr);
        bad.startInit();
        // A missing file is logged already by the first half, since there is nothing to decode. A
        // damaged one is found out only by finishInit, so its message is checked after that call.
        EXPECT_EQ(log.contains("[Building.init] no building data"), !damaged);
        EXPECT_FALSE(bad.finishInit());
        EXPECT_EQ(log.contains("[Building.init] damaged building data"), damaged);
        EXPECT_EQ(bad.graph, nullptr);
    }
}

TEST_F(BuildingTest, LayersStackInOrderWithWhateverPartsExist) {
    writeSmallBuilding();
    std::vector<std::string> log;
    FakePart* people = nullptr;
    FakePart* hauntables = nullptr;
    Building::makePeople = [&](const std::shared_ptr<BuildingData>&, Building&) {
        // The slots are listed out of stacking order on purpose of the check: the order must come
        // from the building, not from the part.
        auto p = std::make_unique<FakePart>("people", log,
                                            std::vector<BuildingLayer>{BuildingLayer::PEOPLE_FOREGROUND,
                                                                       BuildingLayer::PEOPLE_BACKGROUND2,
                                                                       BuildingLayer::PEOPLE_BACKGROUND1});
        // The building takes ownership of the part. The pointer is replaced at each init, so in
        // the loop below it refers to the part of the building being checked.
        people = p.get();
        return p;
    };
    Building::makeHauntables = [&](const std::shared_ptr<BuildingData>&, Building&) {
        auto p =
            std::make_unique<FakePart>("hauntables", log,
                                       std::vector<BuildingLayer>{BuildingLayer::HAUNTABLES_ACTIVE_FRONT,
                                                                  BuildingLayer::HAUNTABLES_INACTIVE_BACK});
        hauntables = p.get();
        return p;
    };
    gw::Sprite sky, ground;
    Building::sky = &sky;
    Building::ground = &ground;
    Building withSky(1, "small", nullptr);
    // Made with other constructor flags than the first. The static sky and ground are set for
    // both, yet this one must leave them out of its stack.
    Building bare(9, "small", nullptr, true, false, false, false);
    for (Building* b : {&withSky, &bare}) {
        ASSERT_TRUE(b->init());
        b->doors->load(); // the doors' layer, without the atlases
        std::vector<gw::DisplayObject*> expected;
        // The sky lies at the very bottom with the ground above it, and everything else is drawn
        // over them.
        if (b == &withSky) expected = {&sky, &ground};
        expected.insert(expected.end(),
                        {people->layer(BuildingLayer::PEOPLE_BACKGROUND2),
                         hauntables->layer(BuildingLayer::HAUNTABLES_INACTIVE_BACK),
                         people->layer(BuildingLayer::PEOPLE_BACKGROUND1),
                         people->layer(BuildingLayer::PEOPLE_FOREGROUND),
                         b->doors->layer(BuildingLayer::DOORS),
                         hauntables->layer(BuildingLayer::HAUNTABLES_ACTIVE_FRONT), b->ghostLayer.get()});
        EXPECT_EQ(b->layerStack(), expected);
        b->destroy();
    }
    // Both point at sprites on this function's stack, so they are cleared before it returns.
    Building::sky = Building::ground = nullptr;
}

TEST_F(BuildingTest, UpdateRunsThePartsInOrderAndPeopleTwiceAt30Fps) {
    writeSmallBuilding();
    std::vector<std::string> log;
    auto maker = [&](const char* name) {
        return [&log, name](const std::shared_ptr<BuildingData>&, Building&) {
            return std::make_unique<FakePart>(name, log);
        };
    };
    // The makers are all set before init, which is when the parts are made.
    Building::makePhysics = maker("physics");
    Building::makeSpecials = maker("specials");
    Building::makePeople = maker("people");
    Building::makeAnimals = maker("animals");
    Building b(1, "small", nullptr);
    ASSERT_TRUE(b.init());
    // A ghost far to the right gives the camera somewhere to go.
    Building::currentGhostPosition = [] { return std::optional<gw::Point>(gw::Point{3000, 0}); };
    b.update();
    EXPECT_EQ(log, (std::vector<std::string>{"physics", "specials", "people", "animals"}));
    EXPECT_GT(b.camera->x(), 0);
    // The building moves opposite to the camera: a camera at x = 100 puts the building at x =
    // -100.
    EXPECT_DOUBLE_EQ(b.x(), -b.camera->x());
    log.clear();
    OruConfig::TARGETING_30_FPS = true;
    b.update();
    // At half the frame rate only the people get a second update, directly after the first and
    // before the animals; the other parts still run once.
    EXPECT_EQ(log, (std::vector<std::string>{"physics", "specials", "people", "people", "animals"}));
}

TEST_F(BuildingTest, SkyAndGroundFollowTheCameraWithParallax) {
    writeSmallBuilding();
    gw::Sprite sky, ground;
    Building::sky = &sky;
    Building::ground = &ground;
    ResizableStage::viewport = {0, 0, 1280, 720};
    Building b(1, "small", nullptr);
    ASSERT_TRUE(b.init());
    gw::Point ghost{1000, -2000};
    // Reads the local by reference, so assigning to ghost below is enough to move it.
    Building::currentGhostPosition = [&] { return std::optional<gw::Point>(ghost); };
    b.snapCameraToGhost();
    EXPECT_DOUBLE_EQ(b.x(), -1000);
    EXPECT_DOUBLE_EQ(b.y(), 2000);
    EXPECT_DOUBLE_EQ(ground.x(), 1000 - 100 - 640);
    EXPECT_DOUBLE_EQ(ground.y(), 0);
    // The sky moves with nine tenths of the camera. Here its x is 900 - 900 = 0, which with the
    // building at -1000 is -1000 in the view; with the camera at 0 it would be -900. So 1000 units
    // of camera travel shift the sky by just 100 in the view.
    EXPECT_DOUBLE_EQ(sky.x(), 1000 * 0.9 - 900);
    EXPECT_DOUBLE_EQ(sky.y(), -2000 * 0.9 - 600 - 200);
    // Far below the ground line the ground is held at the bottom of the view.
    ghost = {0, 2000};
    b.snapCameraToGhost();
    // 1640 is the camera's y of 2000 less half the view's height of 720, instead of the 0 the
    // ground keeps when the camera is higher up.
    EXPECT_DOUBLE_EQ(ground.y(), 2000 - 360);
    Building::sky = Building::ground = nullptr;
    ResizableStage::reset();
}

TEST_F(BuildingTest, SkyAndGroundCoverTheViewAtAnyWindowShape) {
    writeSmallBuilding();
    // The main town's sizes: a 1800 by 1200 sky and a 2000 by 420 ground with the earth below it.
    gw::Quad sky(1800, 1200), groundPicture(2000, 420), earth(2000, 80000);
    // The earth starts where the 420 high picture ends, so the two join without a gap and the
    // ground's bounds reach far down.
    earth.setY(420);
    gw::Sprite ground;
    ground.addChild(&groundPicture);
    ground.addChild(&earth);
    Building::sky = &sky;
    Building::ground = &ground;
    Building b(4, "small", nullptr);
    b.camBounds = {-1560, -1300, 3120, 2600};
    ASSERT_TRUE(b.init());
    // Added by hand because this building is never loaded, and getBounds needs both inside the
    // building's tree to measure in its units.
    b.addChild(&sky);
    b.addChild(&ground);
    gw::Point ghost;
    Building::currentGhostPosition = [&] { return std::optional<gw::Point>(ghost); };
    struct View {
        double w, h;
    };
    // From the design's shape to very wide and very tall ones. The last is 6000 high against a sky
    // of 1200, so the sky has to grow at least fivefold to cover it; at 3413.3 wide the 2000 wide
    // ground has to grow too.
    for (View v :
         {View{1280, 720}, View{1706.7, 720}, View{3413.3, 720}, View{1280, 2275.6}, View{1280, 6000}}) {
        ResizableStage::viewport = {-v.w / 2, -v.h / 2, v.w, v.h};
        // The middle and the four corners, which lie inside the camera bounds but closer to their
        // edges than half a view. The view is therefore taken from where the building ended up,
        // not from the ghost.
        for (gw::Point at : {gw::Point{0, 0}, gw::Point{-1500, -1250}, gw::Point{1500, 1250},
                             gw::Point{1500, -1250}, gw::Point{-1500, 1250}}) {
            ghost = at;
            b.snapCameraToGhost();
            // The view in the building's units, against what the sky and the ground span there.
            gw::Rectangle view{-b.x() - v.w / 2, -b.y() - v.h / 2, v.w, v.h};
            gw::Rectangle s = sky.getBounds(&b), g = ground.getBounds(&b);
            std::string where = std::to_string(v.w) + "x" + std::to_string(v.h) + " at " +
                                std::to_string(at.x) + "," + std::to_string(at.y);
            EXPECT_LE(s.left(), view.left()) << where;
            EXPECT_GE(s.right(), view.right()) << where;
            EXPECT_LE(s.top(), view.top()) << where;
            EXPECT_GE(s.bottom(), view.bottom()) << where;
            // The ground is checked on three sides only, as above its top edge the sky is meant to
            // show.
            EXPECT_LE(g.left(), view.left()) << where;
            EXPECT_GE(g.right(), view.right()) << where;
            EXPECT_GE(g.bottom(), view.bottom()) << where;
            // At the design's shape the sky keeps its own size.
            if (v.w == 1280 && v.h == 720 && at.x == 0 && at.y == 0) EXPECT_DOUBLE_EQ(sky.scaleX(), 1);
        }
    }
    Building::sky = Building::ground = nullptr;
    ResizableStage::reset();
}

TEST_F(BuildingTest, DoorsOpenForPeopleAndReopenFromTheMirroredFrame) {
    writeSmallBuilding();
    FakePart* people = nullptr;
    FakePart* animals = nullptr;
    std::vector<std::string> log;
    Building::makePeople = [&](const std::shared_ptr<BuildingData>&, Building&) {
        auto p = std::make_unique<FakePart>("people", log);
        people = p.get();
        return p;
    };
    Building::makeAnimals = [&](const std::shared_ptr<BuildingData>&, Building&) {
        auto p = std::make_unique<FakePart>("animals", log);
        animals = p.get();
        return p;
    };
    Building b(1, "small", nullptr);
    ASSERT_TRUE(b.init());
    b.doors->load();
    KavuPlayer* player = b.doors->player();
    ASSERT_TRUE(player);
    const std::string name = BuildingDoors::doorName(*b.graph->vertsList[1]);
    EXPECT_EQ(name, "door_3_4");
    GraphVert* doorEdge = b.graph->vertsList[1];

    // A rat on the door's edge opens nothing.
    animals->edges = {doorEdge};
    // Updated before and after five frames, so that an opening wrongly begun would show as a later
    // frame than 1.
    b.doors->update();
    frames(5);
    b.doors->update();
    EXPECT_FALSE(b.doors->states().count(name));
    EXPECT_EQ(player->getCurrentFrame(name), 1);
    animals->edges.clear();

    // Two people on the edge open it once; it stays open at frame 15.
    people->edges = {doorEdge, doorEdge};
    b.doors->update();
    // The state is the number of occupants on the edge, not a flag.
    EXPECT_EQ(b.doors->states().at(name), 2);
    // Thirty frames are twice what frame 1 to 15 takes, so the door has to be held at 15 by its
    // updates and not merely be passing it.
    for (int i = 0; i < 30; ++i) {
        frames(1);
        b.doors->update();
    }
    EXPECT_EQ(player->getCurrentFrame(name), 15);

    // Nobody on it: it closes from 30 - 15 = 15, and is hidden again at frame 30.
    people->edges.clear();
    b.doors->update();
    EXPECT_FALSE(b.doors->states().count(name));
    // Someone steps in just as it begins to close from frame 15: it opens again and stays open.
    people->edges = {doorEdge};
    // Reopening mirrors again, 30 - 15 = 15, so the picture does not jump and the door is at once
    // fully open.
    b.doors->update();
    for (int i = 0; i < 30; ++i) {
        frames(1);
        b.doors->update();
    }
    EXPECT_EQ(player->getCurrentFrame(name), 15);
    EXPECT_TRUE(b.doors->states().count(name));

    // Off the edge while still opening (frame 8): it closes from the mirrored frame 22.
    people->edges.clear();
    b.doors->update();
    // No door update is needed while closing: the clip runs out by itself and the door is back at
    // frame 1.
    frames(30);
    EXPECT_EQ(player->getCurrentFrame(name), 1);
    people->edges = {doorEdge};
    b.doors->update();
    frames(7);
    // Read from the player rather than assumed, so the check below holds for whatever frame the
    // opening reached.
    int opened = player->getCurrentFrame(name);
    people->edges.clear();
    b.doors->update();
    // A second update with the edge still empty must change nothing. Mirroring twice would turn 8
    // into 22 and back into 8.
    b.doors->update();
    EXPECT_EQ(player->getCurrentFrame(name), 30 - opened);
}

TEST_F(BuildingTest, DoorSoundsArePlacedByTheGhost) {
    writeSmallBuilding();
    gw::Sounds::reset();
    auto backend = std::make_unique<FakeSoundBackend>();
    // The sound system takes over the backend; this pointer stays usable until the reset at the
    // end of the test.
    FakeSoundBackend* fake = backend.get();
    gw::Sounds::setBackend(std::move(backend));
    Audio::reset();
    std::map<std::string, std::vector<uint8_t>> files;
    for (const char* way : {"Open", "Close"})
        for (int n = 1; n <= 3; ++n) {
            // Three takes each of opening and closing, with ids such as
            // "sfx/doors/WoodDoorOpen2.mp3".
            std::string name = std::string("WoodDoor") + way + std::to_string(n);
            files["sfx/doors/" + name + ".mp3"] = FakeSoundBackend::soundBytes(name, 500);
        }
    Audio::setSoundSource([&](const std::string& id) -> std::optional<std::vector<uint8_t>> {
        auto it = files.find(id);
        if (it == files.end()) return std::nullopt;
        return it->second;
    });
    Audio::sfx = std::make_unique<AudioTrack>();

    FakePart* people = nullptr;
    std::vector<std::string> log;
    Building::makePeople = [&](const std::shared_ptr<BuildingData>&, Building&) {
        auto p = std::make_unique<FakePart>("people", log);
        people = p.get();
        return p;
    };
    Building b(1, "small", nullptr);
    ASSERT_TRUE(b.init());
    b.doors->load();
    // The table gives only the kind of sound; Open or Close and the number of the take are added
    // to it when the door moves.
    b.doors->doorSoundLookup["door_3_4"] = "WoodDoor";
    gw::Point ghost{0, 30};
    Building::currentGhostPosition = [&] { return std::optional<gw::Point>(ghost); };
    GraphVert* doorEdge = b.graph->vertsList[1];

    // The door stands at (0, 0): 30 away it plays at full volume in the middle.
    people->edges = {doorEdge};
    b.doors->update();
    ASSERT_EQ(fake->started.size(), 1u);
    // Only the start of the name is compared, because any of the three takes may be the one
    // played.
    EXPECT_EQ(fake->started[0]->name.rfind("WoodDoorOpen", 0), 0u) << fake->started[0]->name;
    EXPECT_DOUBLE_EQ(fake->started[0]->volume(), 1);
    EXPECT_DOUBLE_EQ(fake->started[0]->pan(), 0);
    // 600 to its left the closing is faint and wholly on the right.
    ghost = {-600, 0};
    people->edges.clear();
    b.doors->update();
    ASSERT_EQ(fake->started.size(), 2u);
    EXPECT_EQ(fake->started[1]->name.rfind("WoodDoorClose", 0), 0u) << fake->started[1]->name;
    // The volume falls off as 50 over the distance and is capped at 1: 50 / 30 gives full volume
    // above, 50 / 600 about 0.083 here.
    EXPECT_NEAR(fake->started[1]->volume(), 50.0 / 600, 1e-9);
    EXPECT_DOUBLE_EQ(fake->started[1]->pan(), 1);
    // Without a sound kind of its own or a default the door is silent.
    b.doors->doorSoundLookup.clear();
    people->edges = {doorEdge};
    // The door still opens, but the count of started sounds stays at 2.
    b.doors->update();
    EXPECT_EQ(fake->started.size(), 2u);

    // The building goes first, while the audio its doors use still exists.
    b.destroy();
    Audio::reset();
    gw::Sounds::reset();
}

// The door sounds of a building's definition are its doors' as init makes them, before anything loads.
TEST_F(BuildingTest, TheDoorsTakeTheSoundsOfTheBuildingsDefinition) {
    writeSmallBuilding();
    Building b(BuildingDef{.buildingID = 1,
                           .buildingName = "small",
                           .doorSounds = {{"door_3_4", "MetalDoor"}},
                           .doorSoundDefault = "Hatch"});
    ASSERT_TRUE(b.init());
    ASSERT_TRUE(b.doors);
    // Checked straight after init, with no load and no frame run.
    EXPECT_EQ(b.doors->doorSoundLookup, (std::map<std::string, std::string>{{"door_3_4", "MetalDoor"}}));
    EXPECT_EQ(b.doors->doorSoundDefault, "Hatch");
    b.destroy();
}

TEST(BuildingDoorsTest, NamesDoorsForAnyNodeIds) {
    GraphNode a, b;
    a.nodeID = 27;
    b.nodeID = 1234;
    GraphVert v;
    v.node1 = &a;
    v.node2 = &b;
    // The ids are written as they are, without padding, and in the edge's own order, node1 before
    // node2.
    EXPECT_EQ(BuildingDoors::doorName(v), "door_27_1234");
}

} // namespace
