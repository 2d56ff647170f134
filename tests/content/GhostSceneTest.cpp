/*
 * Plays one whole possession through real key events, checks it on the way and leaves pictures of
 * it to look at. The fixture puts the game's global state into a known condition, installs the
 * makers a Building uses for its physics and hauntables, and takes all of it down again
 * afterwards. The test dispatches keys on the stage, and frame() then steps the runtime, the
 * building, its ghosts and the controller in a fixed order. Each part of the scene starts from the
 * state the one before it left, so flying in, possessing, pushing, haunting and letting go cannot
 * be reordered.
 */
#include "ContentFixture.h"
#include "harness/TempFolder.h"

#include "content/art/HauntableCatalogue.h"
#include "content/buildings/BuildingJobs.h"
#include "framework/control/KeyboardControlManager.h"
#include "framework/kavu/player/KavuPlayerController.h"
#include "framework/save/FileSaveMethod.h"
#include "framework/save/SaveManager.h"
#include "game/controls/OruController.h"
#include "game/data/OruGameStats.h"
#include "game/town/actions/GhostFloatingAction.h"
#include "game/town/buildings/Building.h"
#include "game/town/buildings/BuildingData.h"
#include "game/town/ghosts/BuildingHaunts.h"
#include "game/town/ghosts/Ghost.h"
#include "game/town/ghosts/GhostManager.h"
#include "game/town/hauntables/BuildingHauntables.h"
#include "game/town/hauntables/Hauntable.h"
#include "game/town/hauntables/HauntableData.h"
#include "game/town/hauntables/HauntableHaunt.h"
#include "game/town/physics/BuildingPhysics.h"
#include "game/town/physics/PhysicsGroup.h"
#include "platform/display/GpuLayer.h"
#include "platform/display/RgbaImage.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Events.h"
#include "platform/runtime/Stage.h"

#include <deque>
#include <map>

namespace fs = std::filesystem;

namespace {

// The museum with its physics and hauntables, the main town's ghosts over it and the keyboard bound to the
// game's controller, stepped frame by frame as a level runs.
class GhostSceneTest : public ContentTest {
protected:
    void SetUp() override {
        ContentTest::SetUp();
        gw::Clock::useManual(true);
        gw::Clock::reset();
        // A folder of this process's own: ctest runs the scenes side by side.
        storage = freshTempFolder("ghost-scene-storage");
        gw::Files::setStorageDir(storage);
        BuildingData::registerClasses();
        OruGameStats::resetRun();
        OruGameStats::registerClasses();
        SaveManager::reset();
        SaveManager::setSaveMethod(std::make_unique<FileSaveMethod>());
        OruGameStats::gameType = OruGameStats::TYPE_MURKHOLM;
        OruGameStats::reset();
        gw::Runtime::stage().setSize(1280, 720);
        ASSERT_TRUE(gw::GpuLayer::start());
        KeyboardControlManager::reset();
        KeyboardControlManager::init(&gw::Runtime::stage());
        OruController& c = OruController::controller();
        KeyboardControlManager::registerController(c);
        // The table holds pointers so that the controller's own features are bound to the keys and
        // not copies of them.
        const std::pair<ControllerFeature*, const char*> keys[] = {
            {&c.left, "left"}, {&c.right, "right"},   {&c.up, "up"},
            {&c.down, "down"}, {&c.possess, "space"}, {&c.unpossess, "x"},
            {&c.action1, "a"}, {&c.action2, "s"},     {&c.action3, "d"}};
        for (auto [feature, key] : keys)
            KeyboardControlManager::addKey(*feature, key);
        Building::makePhysics = BuildingPhysics::make;
        // The maker captures the fixture, because the records it fills in live in the fixture's
        // deques. A building whose data already lists hauntables keeps them as they are; only an
        // empty list is filled from the catalogue.
        Building::makeHauntables = [this](const std::shared_ptr<BuildingData>& d, Building& b) {
            if (d->hauntables.empty()) describeKinds(*d);
            return BuildingHauntables::make(d, b);
        };
        BuildingHaunts::install();
    }
    // Undoes SetUp's global changes. The makers have to be cleared here, while the fixture still
    // exists, since one of them holds a pointer to it. The storage folder is deleted only after
    // the file layer has been turned away from it.
    void TearDown() override {
        GhostManager::instance().unload();
        GhostManager::instance().destroyGhosts();
        Ghost::resetStatics();
        Building::makePhysics = Building::makeHauntables = nullptr;
        BuildingPhysics::currentGhost = nullptr;
        Hauntable::currentGhostFace = nullptr;
        KeyboardControlManager::reset();
        gw::GpuLayer::stop();
        SaveManager::reset();
        OruGameStats::resetRun();
        gw::Files::setStorageDir({});
        gw::Clock::useManual(false);
        fs::remove_all(storage);
        ContentTest::TearDown();
    }
    // Goes through the stage's own dispatchers, so a key takes the same road as one from a player:
    // key code, KeyboardControlManager, then the feature bound to it.
    static void key(const char* name, bool down) {
        gw::KeyEvent e;
        e.keyCode = KeyboardControlManager::keyToKeyCode(name);
        if (down)
            gw::Runtime::stage().keyDown.dispatch(e);
        else
            gw::Runtime::stage().keyUp.dispatch(e);
    }
    // One frame of a level: the building, the ghosts, then the controls' end of frame.
    void frame(Building& b) {
        gw::Runtime::step();
        KavuPlayerController::timeStep();
        b.update();
        // The roster is shared by all buildings, so only ghosts that stand in this one are
        // updated.
        for (Ghost* g : GhostManager::instance().ghostList)
            if (g->building == &b) g->update();
        GhostManager::instance().isSwitchingGhost = false;
        // The controller is reset last, after the building and the ghosts have had the chance to
        // read this frame's input. It gets the frame's length, about 16.67 ms, and the running
        // time: 50 ms at the end of the third frame.
        OruController::controller().reset(1000.0 / 60, ++_frames * 1000.0 / 60);
    }
    // Takes two frames, one with the key down and one with it released, so the game sees both
    // edges. Whatever a caller checks afterwards has already lived through the second frame.
    void press(Building& b, const char* name) {
        key(name, true);
        frame(b);
        key(name, false);
        frame(b);
    }

    // The kinds of the building's hauntable groups from the catalogue, as the building compiler is to write
    // them into the data file.
    void describeKinds(BuildingData& d) {
        auto catalogue = gw::content::loadHauntableCatalogue(std::getenv("GLOOMWICK_SOURCE_DIR"));
        std::map<int, int> instances;
        // Counts how often each kind is placed: groups of kinds 13, 13 and 1 give 1 for kind 1 and
        // 2 for kind 13. Empty entries are passed over, and the map hands the kinds on in
        // ascending order.
        for (PhysicsGroup* g : d.physicsHauntableList)
            if (g) ++instances[g->id];
        for (auto [id, count] : instances) {
            auto kind = gw::content::findHauntableKind(catalogue, id);
            // A kind the catalogue does not hold gets no record, and the remaining kinds are still
            // described.
            if (!kind) continue;
            // The building data keeps bare pointers to these records. A deque leaves its elements
            // where they are when it grows at the end, so the addresses handed out earlier stay
            // valid; a vector could move them.
            HauntableData& k = _kinds.emplace_back();
            k.hauntableID = id;
            k.unhauntedImageID = id;
            k.unhauntedCenter = &_centres.emplace_back(kind->stillCentreX, kind->stillCentreY);
            k.instances = count;
            k.moveType = kind->moveType;
            k.moveStrength = kind->moveStrength;
            k.isSolid = kind->solid;
            k.ropeColour = static_cast<int32_t>(kind->ropeColour);
            _clips.push_back(
                KavuFormatter::getFromAmfFile("town/hauntables/haunt" + std::to_string(id) + ".amf"));
            k.kavuClip = _clips.back().get();
            for (const auto& p : kind->powers) {
                HauntPower& power = _powers.emplace_back();
                power.powerID = p.id;
                power.powerName = p.name;
                // A power without a sound leaves the field at its default instead of storing an
                // empty name.
                if (!p.sound.empty()) power.sound = p.sound;
                power.soundDelay = p.delay;
                power.level = p.level;
                power.strength = p.strength;
                power.volume = p.volume;
                power.length = p.length;
                k.powers.push_back(&power);
            }
            d.hauntables.push_back(&k);
        }
    }

    fs::path storage;
    int _frames = 0;
    // These containers own what the building data only points to, so they must not be emptied or
    // shrunk while a building made from that data is in use.
    std::deque<HauntableData> _kinds;
    std::deque<HauntPower> _powers;
    std::deque<Vector2D> _centres;
    std::vector<std::shared_ptr<KavuClip>> _clips;
};

} // namespace

// <build>/test-output/ghost-scene.png: the ghost flies in by the arrow keys, slips into an object, pushes
// it, uses each of its powers and lets it go.
TEST_F(GhostSceneTest, TheGhostFliesInPossessesPushesHauntsAndLetsGo) {
    const std::string n = "museum";
    TextureManager::addAtlas(n + "Back", "town/buildings/" + n + "/" + n + "Back", {"r"});
    TextureManager::addAtlas(n + "Midd", "town/buildings/" + n + "/" + n + "Midd", {"s", "u"});
    TextureManager::addAtlas(n + "Fore", "town/buildings/" + n + "/" + n + "Fore",
                             {"ab", "af", "w", "b", "d", "f"});
    // This only registers the atlases by name. The one that is needed gets loaded when its object
    // is possessed.
    for (int id = 1; id <= 142; ++id)
        TextureManager::addAtlas("hauntable" + std::to_string(id),
                                 "town/hauntables/haunt" + std::to_string(id), {"h"});
    TextureManager::addAtlas("peopleghosts", PEOPLE_GHOSTS, {"g", "t"});
    bool ghostsIn = false;
    TextureManager::loadAtlas("peopleghosts", [&](bool ok) { ghostsIn = ok; });
    // No frame is stepped between the call and this check, so the answer has to arrive within
    // loadAtlas itself.
    ASSERT_TRUE(ghostsIn);

    Building b(Building::BUILDING_MUSEUM, n, OruGameStats::museum.get());
    b.camBounds = {-1050, -1700, 2550, 2200};
    ASSERT_TRUE(b.init());
    bool loaded = false, called = false;
    // The two flags tell an answer from a success: the wait below ends as soon as a failure is
    // reported instead of running through all 600 steps.
    b.loadBuilding([&](bool ok) { called = true, loaded = ok; });
    for (int i = 0; i < 600 && !called; ++i)
        gw::Runtime::step();
    ASSERT_TRUE(loaded);

    Ghost::faceAnims = KavuFormatter::getFromAmfFile(std::string(GHOST_CLIP) + ".amf");
    ASSERT_TRUE(Ghost::faceAnims);
    GhostManager& roster = GhostManager::instance();
    roster.reset();
    roster.setAtlasName("peopleghosts");
    Ghost* ghost = roster.currentGhost;
    b.ghostLayer->addChild(ghost->graphics.get());
    ghost->setBuilding(&b);
    Ghost::setLocks(b.ghostLocks);

    // An object that moves and has two powers or more.
    auto* hauntables = dynamic_cast<BuildingHauntables*>(b.hauntables.get());
    ASSERT_TRUE(hauntables);
    Hauntable* target = nullptr;
    // The inner test keeps the first match in list order, so the same object is chosen on every
    // run over the same data.
    for (Hauntable* h : hauntables->hauntableList)
        if (h->data->powers.size() >= 2 && (h->data->moveType == 1 || h->data->moveType == 2) &&
            h->data->kavuClip)
            if (!target) target = h;
    ASSERT_TRUE(target);
    frame(b);
    // The ghost starts 320 units to the left at the object's own height, so holding the right
    // arrow alone is enough to meet it. The object's position is read after one frame has run, not
    // straight after loading.
    ghost->position.setFromNumbers(target->position.x - 320, target->position.y);
    ghost->velocity.setFromNumbers(0, 0);
    ghost->groupTail();

    gw::Sprite screen;
    // Half of the 1280 by 720 stage, which puts the building's origin in the middle of the
    // picture.
    screen.setPosition(640, 360);
    screen.addChild(&b);
    constexpr int W = 640, H = 360;
    // Two columns and three rows of half-size shots, room for exactly six.
    gw::RgbaImage sheet(W * 2, H * 3);
    int shot = 0;
    // Close-ups at full size around the ghost, for looking at its face, tail and the possessed object.
    constexpr int CW = 400, CH = 300;
    gw::RgbaImage close(CW * 3, CH * 2);
    int closeShot = 0;
    // Copies a view centred on the ghost into the next cell, three to a row: shot 4 goes to column
    // 1, row 1, at pixel 400, 300. A failed ASSERT in here leaves only the lambda, and the scene
    // carries on.
    auto closeUp = [&] {
        double gx = screen.x() + b.x() + ghost->position.x, gy = screen.y() + b.y() + ghost->position.y;
        auto pixels = renderer->drawToImage(screen, {gx - CW / 2, gy - CH / 2, CW, CH}, 1, 0x0b1030FF);
        ASSERT_TRUE(pixels);
        int ox = (closeShot % 3) * CW, oy = (closeShot / 3) * CH;
        for (int y = 0; y < pixels->height && y < CH; ++y)
            for (int x = 0; x < pixels->width && x < CW; ++x)
                close.setPixel(ox + x, oy + y, pixels->pixel(x, y));
        ++closeShot;
    };
    // Each capture fills one cell in both sheets, so the two counters advance together. Drawing
    // 1280 by 720 at scale 0.5 gives the 640 by 360 cell; shot 3 lands at 640, 360.
    auto capture = [&] {
        closeUp();
        auto pixels = renderer->drawToImage(screen, {0, 0, 1280, 720}, 0.5, 0x0b1030FF);
        ASSERT_TRUE(pixels);
        int ox = (shot % 2) * W, oy = (shot / 2) * H;
        for (int y = 0; y < pixels->height && y < H; ++y)
            for (int x = 0; x < pixels->width && x < W; ++x)
                sheet.setPixel(ox + x, oy + y, pixels->pixel(x, y));
        ++shot;
    };

    // Fly in from the left on the arrow key until the object glows under the ghost.
    key("right", true);
    auto* haunts = dynamic_cast<BuildingHauntables*>(b.hauntables.get());
    HauntableHaunt* haunt = haunts->hauntOf(target);
    int flown = 0;
    // The loop ends in the frame the ghost chooses this very object; another object glowing on the
    // way does not count. The limit of 300 frames is five seconds of play.
    for (; flown < 300 && ghost->hauntable != haunt; ++flown) {
        frame(b);
        if (flown == 12) capture();
    }
    key("right", false);
    ASSERT_EQ(ghost->hauntable, haunt) << "the ghost never reached the object";
    capture();

    // Brake with the opposite key and press possess while the object is still chosen.
    key("left", true);
    // The ghost still drifts right when the arrow is released. Left is held until the velocity
    // turns negative, and possess is tried only in frames where the object is still the chosen
    // one, since a ghost that has slid past it would have nothing to enter.
    for (int i = 0; i < 120 && !ghost->haunting; ++i) {
        if (ghost->velocity.x < 0) key("left", false);
        if (ghost->hauntable == haunt)
            press(b, "space");
        else
            frame(b);
    }
    key("left", false);
    ASSERT_TRUE(ghost->haunting);
    // The object's possessed images arrive some frames after the possession begins, so the push
    // waits for them and then for twelve frames more.
    for (int i = 0; i < 600 && target->isLoading; ++i)
        frame(b);
    ASSERT_FALSE(target->isLoading);
    for (int i = 0; i < 12; ++i)
        frame(b);

    // Push it along.
    double startX = target->position.x;
    key("right", true);
    for (int i = 0; i < 30; ++i)
        frame(b);
    key("right", false);
    EXPECT_GT(target->position.x, startX + 5) << "the object did not move";
    capture();

    // Every power, with the atmosphere up to the highest level.
    b.stats->setAtmosphere(100);
    const char* powerKeys[] = {"a", "s", "d"};
    int used = b.stats->hauntsUsed;
    // There are three power keys, so at most three powers are tried even if the record lists more.
    for (size_t p = 0; p < target->data->powers.size() && p < 3; ++p) {
        press(b, powerKeys[p]);
        // The power must outlast the frame in which its key is released, because press() has
        // already run that one too.
        EXPECT_TRUE(haunt->action.powerRunning()) << "power " << p + 1;
        for (int i = 0; i < 8; ++i)
            frame(b);
        // Only two powers are photographed. Together with the approach, the arrival and the push
        // that makes five shots at most, which leaves a cell for the parting one.
        if (p < 2) capture();
        // The next key waits until this power has run out, so that each press starts a haunt of
        // its own.
        for (int i = 0; i < 400 && haunt->action.powerRunning(); ++i)
            frame(b);
    }
    // Each power used must count exactly once: two powers raise the figure by 2, three by 3.
    EXPECT_EQ(b.stats->hauntsUsed, used + int(std::min<size_t>(3, target->data->powers.size())));

    // Let go and drift off.
    press(b, "x");
    EXPECT_FALSE(ghost->haunting);
    EXPECT_EQ(ghost->currentAction, static_cast<AbstractAction*>(ghost->floatingAction()));
    key("up", true);
    for (int i = 0; i < 20; ++i)
        frame(b);
    key("up", false);
    // Fills whatever cells are left, normally one. If the object was reached before the thirteenth
    // frame of the flight, the early shot was not taken and two are left.
    while (shot < 6)
        capture();

    fs::create_directories(buildDir() / "test-output");
    // The pairs turn the names into plain character pointers, so both have the same type although
    // the names differ in length, as the braced list requires.
    for (auto [image, name] :
         {std::pair{&sheet, "ghost-scene.png"}, std::pair{&close, "ghost-scene-close.png"}}) {
        auto png = gw::encodePng(*image);
        ASSERT_TRUE(png);
        EXPECT_TRUE(gw::Files::writeAtomic(buildDir() / "test-output" / name, *png));
    }

    // The building and the screen are locals, while the ghost belongs to the roster and lives on
    // until TearDown. They are parted first, so that neither the display tree nor the ghost points
    // at something already gone.
    screen.removeChildren();
    b.ghostLayer->removeChild(ghost->graphics.get());
    ghost->setBuilding(nullptr);
    b.destroy();
}
