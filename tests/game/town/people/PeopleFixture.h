#pragma once

#include "../graph/GraphFixture.h"
#include "framework/utils/Random.h"
#include "game/data/BuildingStats.h"
#include "game/data/OruGameStats.h"
#include "game/town/buildings/Building.h"
#include "game/town/buildings/BuildingRoom.h"
#include "game/town/people/BuildingPeople.h"
#include "game/town/people/Person.h"

#include <gtest/gtest.h>
#include <memory>

// A building of two rooms joined by a door, with an exit left of room 1 and a window at the far end of room
// 2:
//   exit(-300) -- 1(0) ==room 1== 2(400) -door- 3(600) ==room 2== 4(1000, window)
struct PeopleFixture : ::testing::Test {
    GraphFixture g;
    std::vector<std::unique_ptr<BuildingRoom>> rooms;
    BuildingStats stats{0, 0};
    std::unique_ptr<Building> building;
    GraphVert *room1 = nullptr, *door = nullptr, *room2 = nullptr, *exit = nullptr;
    GraphNode* window = nullptr;

    void SetUp() override {
        Random::seed(7);
        OruGameStats::registerClasses();
        OruGameStats::currentFreaked = 0;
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
    void TearDown() override { building.reset(); }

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
