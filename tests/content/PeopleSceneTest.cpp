/*
 * Runs a museum full of people through Building's own update until it is empty, and checks the
 * game's statistics against a count kept from outside. The test raises fear at intervals, compares
 * the list of people before and after each update, and sorts those who have gone by the state they
 * were last seen in. The setup writes to static state shared by the process, such as the stage,
 * the textures, the person clip and the building's hooks, so it has to come before the building is
 * initialised, and the hooks and the clip are cleared at the end.
 */
#include "ContentFixture.h"
#include "framework/resize/ResizableStage.h"
#include "framework/utils/Random.h"
#include "game/data/BuildingStats.h"
#include "game/data/OruGameStats.h"
#include "game/town/animals/BuildingAnimals.h"
#include "game/town/buildings/Building.h"
#include "game/town/people/BuildingPeople.h"
#include "game/town/people/Person.h"
#include "platform/display/GpuLayer.h"
#include "platform/runtime/Stage.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

namespace {

class PeopleSceneTest : public ContentTest {};

// The museum as a level shows it, full of people, haunted room by room until nobody is left: each haunt
// frightens everyone in the room of the person who has stayed longest. Pictures of the start, the panic and
// the end are kept under test-output/people-scene.
TEST_F(PeopleSceneTest, HauntsDriveEveryoneOutOfTheMuseumThroughEveryBand) {
    namespace fs = std::filesystem;
    fs::path out = buildDir() / "test-output" / "people-scene";
    fs::create_directories(out);
    gw::Files::setStorageDir(out);
    gw::Runtime::stage().setSize(1280, 720);
    ResizableStage::viewport = {0, 0, 1280, 720};
    ResizableStage::viewportScaled = {0, 0, 1280, 720};
    ASSERT_TRUE(gw::GpuLayer::start());
    // A fixed seed keeps the random draws the same from run to run.
    Random::seed(11);
    OruGameStats::registerClasses();
    // The counter is static and is compared with an exact number at the end, so a remainder from
    // an earlier test would spoil the result.
    OruGameStats::currentFreaked = 0;

    TextureManager::addAtlas("peopleghosts", PEOPLE_GHOSTS, {"g", "t", "p"});
    TextureManager::addAtlas("museumBack", "town/buildings/museum/museumBack", {"r"});
    TextureManager::addAtlas("museumMidd", "town/buildings/museum/museumMidd", {"s", "u"});
    TextureManager::addAtlas("museumFore", "town/buildings/museum/museumFore",
                             {"ab", "af", "w", "b", "d", "f"});
    bool peopleIn = false;
    TextureManager::loadAtlas("peopleghosts", [&](bool ok) { peopleIn = ok; });
    ASSERT_TRUE(peopleIn);
    Person::kavuClip = KavuFormatter::getFromAmfFile("town/people/people.amf");
    ASSERT_TRUE(Person::kavuClip);
    BuildingPeople::install();
    BuildingAnimals::install();

    BuildingStats stats(20, 2);
    // Copied now because stats.regular falls to 0 as the people leave.
    const int regular = stats.regular;
    Building b(Building::BUILDING_MUSEUM, "museum", &stats);
    b.camBounds = {-1050, -1700, 2550, 2200};
    b.manVoices = {"Coward"};
    b.womVoices = {"Ruvek"};
    b.boyVoices = {"Nerd"};
    b.girVoices = {"Ruvek"};
    ASSERT_TRUE(b.init());
    auto* people = dynamic_cast<BuildingPeople*>(b.people.get());
    ASSERT_TRUE(people);
    ASSERT_EQ(int(people->personList.size()), regular);
    bool loaded = false, called = false;
    // called ends the wait on either outcome, so a failed load is reported at once; if no answer
    // comes within 600 steps, loaded is still false.
    b.loadBuilding([&](bool ok) { called = true, loaded = ok; });
    for (int frame = 0; frame < 600 && !called; ++frame)
        gw::Runtime::step();
    ASSERT_TRUE(loaded);
    gw::Sprite screen;
    screen.setX(640);
    screen.setY(360);
    gw::GpuLayer::root().addChild(&screen);
    screen.addChild(&b);

    const gw::Rectangle& r = b.camBounds;
    auto photograph = [&](const std::string& name) {
        // The whole building at half size, every person shown.
        for (Person* p : people->personList) {
            p->player->setVisible(true);
            p->player->graphic->setVisible(true);
            p->player->render();
        }
        double scale = 0.5;
        // The number of 1280 by 720 screens needed at this scale, rounded up. The bounds of 2550
        // by 2200 become 1275 by 1100, which takes 1 by 2 screens and gives offsets of -115 and
        // 130 below.
        int nx = int(std::ceil(r.width * scale / 1280)), ny = int(std::ceil(r.height * scale / 720));
        EXPECT_TRUE(b.takeSnapshot(nx, ny, scale, -640 - scale * r.x - (nx - 1) * 640,
                                   -360 - scale * r.y - (ny - 1) * 360, name));
    };

    // The pointers serve only as keys once a person has gone; they must not be followed then, as
    // the person may no longer exist.
    std::map<Person*, int> maxBand;
    int sawScared = 0, sawJumped = 0, leftFreaking = 0;
    std::map<int, int> bandsSeen;
    int frame = 0;
    for (int i = 0; i < 240; ++i)
        b.update(), ++frame;
    photograph("museum-people-start");
    bool panicShot = false;
    // The limit of 72000 updates is twenty minutes at sixty a second, the 240 before the first
    // picture included. It ends the test if somebody never leaves.
    for (; frame < 60 * 60 * 20 && !people->personList.empty(); ++frame) {
        if (frame % 90 == 0) {
            int room = people->personList.front()->roomID();
            for (Person* p : people->getPeopleInRoom(room)) {
                p->setFear(p->fear() + 22);
                p->lookAtHaunt(p->position);
            }
        }
        // Taken before the update, because whoever leaves during it can't be asked afterwards.
        std::map<Person*, std::pair<bool, bool>> before; // jumping, freaking out
        for (Person* p : people->personList)
            before[p] = {p->isJumping, p->fearBand() >= 9};
        b.update();
        // Who went in this update, and how: out of a window when jumping, else by an exit.
        for (const auto& [p, was] : before)
            if (std::find(people->personList.begin(), people->personList.end(), p) ==
                people->personList.end()) {
                ++(was.first ? sawJumped : sawScared);
                leftFreaking += was.second;
            }
        for (Person* p : people->personList) {
            maxBand[p] = std::max(maxBand[p], p->fearBand());
            // Groups the bands by threes, with everything from 9 up in the last group: band 5
            // counts in 1, band 8 in 2 and band 12 in 3. Each person counts once per update, so
            // ten people in bands 6 to 8 pass the 200 of the panic picture after 21 updates.
            ++bandsSeen[std::min(p->fearBand(), 9) / 3];
        }
        if (!panicShot && bandsSeen[2] > 200) {
            panicShot = true;
            photograph("museum-people-panic");
        }
    }
    photograph("museum-people-end");
    std::printf("[PeopleSceneTest] the museum emptied in %d frames: %d scared, %d jumped\n", frame,
                stats.scared, stats.jumped);

    EXPECT_TRUE(people->personList.empty()) << people->personList.size() << " still inside after " << frame;
    EXPECT_EQ(stats.scared, sawScared);
    EXPECT_EQ(stats.jumped, sawJumped);
    // Everyone must be counted exactly once, either as scared or as jumped.
    EXPECT_EQ(stats.scared + stats.jumped, regular);
    EXPECT_EQ(stats.regular, 0);
    EXPECT_EQ(stats.people, 2); // the two special persons are not townspeople of this part
    EXPECT_GT(stats.scared, 0);
    for (int range = 0; range < 4; ++range)
        EXPECT_GT(bandsSeen[range], 0) << "no one in band range " << range;
    for (const auto& [p, band] : maxBand)
        EXPECT_GE(band, 6) << "someone left without panicking";
    // Those who left freaking out still count as freaking; nobody else does.
    EXPECT_EQ(OruGameStats::currentFreaked, leftFreaking);
    EXPECT_GT(leftFreaking, 0);
    EXPECT_GT(stats.atmosphere(), 10);

    // The building and the screen are locals, so they leave the display tree before the scope
    // destroys them.
    screen.removeChild(&b);
    b.destroy();
    screen.removeFromParent();
    // These are static and would otherwise reach into later tests of the same process.
    Building::makePeople = nullptr;
    Building::makeAnimals = nullptr;
    Person::kavuClip.reset();
    gw::GpuLayer::stop();
    gw::Files::setStorageDir({});
}

} // namespace
