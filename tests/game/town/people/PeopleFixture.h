#pragma once

#include "../../../fakes/FakeSoundBackend.h"
#include "../GhostFixture.h"
#include "../graph/GraphFixture.h"
#include "framework/audio/Audio.h"
#include "framework/kavu/data/KavuClip.h"
#include "framework/kavu/export/KavuExporter.h"
#include "framework/utils/Random.h"
#include "game/data/BuildingStats.h"
#include "game/data/OruGameStats.h"
#include "game/town/buildings/Building.h"
#include "game/town/buildings/BuildingRoom.h"
#include "game/town/people/BuildingPeople.h"
#include "game/town/people/Person.h"
#include "platform/sound/Sounds.h"
#include "platform/vector/Builders.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// A building of two rooms joined by a door, with an exit left of room 1 and a window at the far end of room
// 2:
//   exit(-300) -- 1(0) ==room 1== 2(400) -door- 3(600) ==room 2== 4(1000, window)
struct PeopleBuilding {
    GraphFixture g;
    std::vector<std::unique_ptr<BuildingRoom>> rooms;
    BuildingStats stats{0, 0};
    std::unique_ptr<Building> building;
    GraphVert *room1 = nullptr, *door = nullptr, *room2 = nullptr, *exit = nullptr;
    GraphNode* window = nullptr;

    void makeBuilding() {
        GraphNode* out = g.node(5, -300, 0, 0);
        GraphNode* a = g.node(1, 0, 0, 1);
        GraphNode* b = g.node(2, 400, 0, 1);
        GraphNode* c = g.node(3, 600, 0, 2);
        window = g.node(4, 1000, 0, 2, GraphNode::WINDOW);
        exit = g.edge(a, out);
        exit->roomID = 0;
        room1 = g.edge(a, b);
        door = g.edge(b, c, GraphVert::DOOR);
        room2 = g.edge(c, window);
        building = std::make_unique<Building>(1, "fixture", &stats);
        building->camBounds = {-200, -600, 1400, 800};
        building->scareMultiplier = 0.85;
        building->manVoices = building->womVoices = building->boyVoices = building->girVoices = {"Test"};
        building->roomLookup.assign(1, nullptr);
        for (int i = 1; i <= 20; ++i) {
            rooms.push_back(std::make_unique<BuildingRoom>(i));
            building->roomLookup.push_back(rooms.back().get());
            building->roomList.push_back(rooms.back().get());
        }
        building->graph = std::make_unique<Graph>(g.data, building->roomLookup, building.get());
    }
    void dropBuilding() { building.reset(); }

    // A people part of n people, given to the building.
    BuildingPeople& people(int n) {
        stats.regular = stats.people = n;
        building->people = std::make_unique<BuildingPeople>(n, *building);
        return static_cast<BuildingPeople&>(*building->people);
    }
    static void place(Person& p, GraphVert* v, double dist) {
        p.currentGraphPos = GraphPos(v, dist);
        Vector2D* pt = p.currentGraphPos.getVector2D();
        p.position.x = pt->x;
        p.position.y = pt->y;
        pt->returnToPool();
    }
};

struct PeopleFixture : ::testing::Test, PeopleBuilding {
    void SetUp() override {
        Random::seed(7);
        OruGameStats::registerClasses();
        OruGameStats::currentFreaked = 0;
        makeBuilding();
    }
    void TearDown() override { dropBuilding(); }
};

// An element of a clip made in code: a timeline of that many frames showing a small square, "look".
inline std::shared_ptr<gw::vector::MovieClip> part(int frames) {
    auto c = gw::vector::clip(frames);
    auto s = gw::vector::shape();
    s->rect(0, 0, 4, 4).fill(0x808080);
    c->add(s, "look");
    return c;
}

// The townsperson's clip with every element the behaviours address and its frames.
inline std::shared_ptr<KavuClip> peopleClip() {
    using namespace gw::vector;
    auto faceInner = clip(1);
    faceInner->add(part(21), "eyes");
    faceInner->add(part(14), "nose");
    auto face = clip(14);
    face->add(faceInner, "inner");
    auto body = clip(1);
    body->add(part(40), "head");
    body->add(part(40), "body");
    body->add(face, "face");
    body->add(part(5), "legs");
    body->add(part(7), "handFront");
    body->add(part(7), "handBack");
    auto animation = clip(5);
    animation->add(body, "inner");
    auto root = clip(2);
    root->add(animation, "inner");
    KavuExporter::ImageLibrary library;
    return KavuExporter::exportMovieClip(root, library);
}

// The fixture building with the main town's roster, whose current ghost hears the people: every voice line
// plays on a fake speech track.
class HeardPeopleTest : public GhostTest, public PeopleBuilding {
protected:
    using PeopleBuilding::building;
    Ghost* ghost = nullptr;
    FakeSoundBackend* sound = nullptr;

    void SetUp() override {
        GhostTest::SetUp();
        OruGameStats::currentFreaked = 0;
        makeBuilding();
        ghost = murkholm().currentGhost;
        ASSERT_TRUE(ghost);
        gw::Sounds::reset();
        auto backend = std::make_unique<FakeSoundBackend>();
        sound = backend.get();
        gw::Sounds::setBackend(std::move(backend));
        Audio::reset();
        Audio::setSoundSource([](const std::string& id) -> std::optional<std::vector<uint8_t>> {
            std::string name = id;
            std::replace(name.begin(), name.end(), ' ', '_');
            return FakeSoundBackend::soundBytes(name, 500);
        });
        Audio::speech = std::make_unique<AudioTrack>();
    }
    void TearDown() override {
        dropBuilding();
        Person::kavuClip.reset();
        Person::resetPathIDs();
        Audio::reset();
        Audio::setSoundSource(nullptr);
        gw::Sounds::reset();
        GhostTest::TearDown();
    }
    // The kinds of the lines played since the last call, in order ("Worried", "Scream", ...).
    std::vector<std::string> heard() {
        std::vector<std::string> kinds;
        const std::string prefix = "voices/people/";
        for (; _heard < sound->started.size(); ++_heard) {
            const std::string& name = sound->started[_heard]->name;
            if (name.rfind(prefix, 0) != 0) continue;
            std::string kind = name.substr(prefix.size(), name.find_last_of('_') - prefix.size());
            kind = kind.substr(0, kind.find_last_of('_'));
            std::replace(kind.begin(), kind.end(), '_', ' ');
            kinds.push_back(kind);
        }
        return kinds;
    }
    // The channel of the line played last, or none.
    std::shared_ptr<FakeSoundChannel> lastLine() const { return sound->last(); }

private:
    std::size_t _heard = 0;
};
