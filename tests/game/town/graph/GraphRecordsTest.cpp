/*
 * Checks the geometry of single edges, the random choice of places on them, and the writing and
 * reading of a whole building. A place is an edge plus a distance from its first end, between 0
 * and the edge's length. Jumps have length 0, so they must be left out of searches and draws and
 * must not cause a division by zero. The file tests build a graph in memory, write it to bytes and
 * read it back, or damage it and expect a refusal.
 */
#include "GraphFixture.h"

#include "framework/utils/Random.h"
#include "game/town/graph/GraphPos.h"
#include "game/town/physics/PhysicsGroup.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct Point {
    double x, y;
};

double closest(GraphVert* v, double x, double y) {
    return v->getClosestPosition(Vector2D(x, y));
}

TEST(GraphVertTest, PointsAndClosestPositionsOnAnEdge) {
    GraphFixture g;
    GraphVert* v = g.edge(g.node(1, 0, 0), g.node(2, 100, 0));
    Vector2D* p = v->getVector2D(25);
    EXPECT_TRUE(p->equalsNum(25, 0));
    // The vector comes from a pool, so it is read before it goes back and not used afterwards.
    p->returnToPool();
    struct Case {
        double x, y, dist;
    };
    // The point is dropped onto the edge and held to its ends: x = -50 gives 0, x = 300 gives 100,
    // and the 30 units of height play no part.
    for (Case c : {Case{-50, 30, 0}, Case{40, 30, 40}, Case{300, 0, 100}})
        EXPECT_DOUBLE_EQ(closest(v, c.x, c.y), c.dist) << c.x << "," << c.y;
}

TEST(GraphVertTest, NearestPositionKeepsTheEarlierEdgeAndNeverTakesATeleport) {
    GraphFixture g;
    GraphNode* a = g.node(1, 0, 0);
    GraphNode* b = g.node(2, 100, 0);
    GraphNode* c = g.node(3, 0, 20);
    GraphNode* d = g.node(4, 100, 20);
    GraphVert* jump = g.edge(a, d, GraphVert::TELEPORT);
    GraphVert* top = g.edge(a, b);
    GraphVert* bottom = g.edge(c, d);
    // The point lies 10 from both floors, so the order of the list decides. The jump from (0, 0)
    // to (100, 20) passes right through it and is listed first, so it would win if jumps counted.
    GraphPos pos = GraphVert::getNearestPosition({jump, top, bottom}, Vector2D(50, 10));
    EXPECT_EQ(pos.vert, top);
    EXPECT_DOUBLE_EQ(pos.dist, 50);
    // With only a jump, or with no edges at all, the result has a null edge, which a caller has to
    // check for.
    EXPECT_EQ(GraphVert::getNearestPosition({jump}, Vector2D(0, 0)).vert, nullptr);
    EXPECT_EQ(GraphVert::getNearestPosition({}, Vector2D(0, 0)).vert, nullptr);
    // A place on a jump is its first end, never a point that is not a number.
    Vector2D* p = jump->getVector2D(0);
    EXPECT_TRUE(p->equalsNum(0, 0));
    p->returnToPool();
}

TEST(GraphVertTest, RandomPositionsFollowLength) {
    GraphFixture g;
    GraphVert* shortEdge = g.edge(g.node(1, 0, 0), g.node(2, 100, 0));
    GraphVert* jump = g.edge(g.node(3, 0, 50), g.node(4, 500, 50), GraphVert::TELEPORT);
    GraphVert* longEdge = g.edge(g.node(5, 0, 100), g.node(6, 300, 100));
    // A fixed seed makes the draws the same on every run, so the ratio below can't fail by chance.
    Random::seed(7);
    int onShort = 0, onLong = 0;
    for (int i = 0; i < 4000; ++i) {
        auto pos = GraphVert::getRandomPosition({shortEdge, jump, longEdge});
        ASSERT_TRUE(pos);
        ASSERT_NE(pos->vert, jump);
        (pos->vert == shortEdge ? onShort : onLong)++;
        EXPECT_GE(pos->dist, 0);
        EXPECT_LE(pos->dist, pos->vert->length);
    }
    // Lengths of 300 and 100 should share the 4000 draws at about 3000 to 1000. The jump spans 500
    // units but has length 0, so it gets none.
    EXPECT_NEAR(static_cast<double>(onLong) / onShort, 3.0, 0.4);
    EXPECT_FALSE(GraphVert::getRandomPosition({}));

    // No part of the edges lies in the rectangle: the last of 101 draws comes back, outside it.
    auto outside = GraphVert::getRandomPositionInRect({shortEdge}, gw::Rectangle{500, 500, 10, 10});
    ASSERT_TRUE(outside);
    EXPECT_EQ(outside->vert, shortEdge);
    // The rectangle covers the first 50 units of the long edge and nothing of the short one. That
    // is 50 of 400 units, one draw in eight, so 101 draws practically always find it.
    auto inside = GraphVert::getRandomPositionInRect({shortEdge, longEdge}, gw::Rectangle{0, 90, 50, 20});
    ASSERT_TRUE(inside);
    EXPECT_EQ(inside->vert, longEdge);
    EXPECT_LT(inside->dist, 50);
}

// Nodes and edges point at each other in circles. Reading must restore one object per node, not a
// copy for each mention, or comparing pointers and looking up edges by node would fail.
TEST(BuildingDataTest, RoundTripKeepsOneObjectPerNode) {
    GraphFixture g;
    GraphNode* a = g.node(1, 0, 0, 3);
    GraphNode* b = g.node(2, 100, 0, 4);
    GraphNode* c = g.node(3, 200, 0, 0, GraphNode::WINDOW);
    g.edge(a, b);
    g.edge(b, c, GraphVert::DOOR);
    g.data.rooms = 4;
    PhysicsGroup* walls = g.heap.make<PhysicsGroup>();
    walls->boxes.push_back(g.heap.make<PhysicsBox>());
    walls->boxes[0]->w = 20;
    g.data.physicsWalls = walls;

    std::vector<uint8_t> file = BuildingData::write(g.data);
    ASSERT_FALSE(file.empty());
    std::string error;
    std::shared_ptr<BuildingData> back = BuildingData::read(file.data(), file.size(), &error);
    ASSERT_TRUE(back) << error;
    ASSERT_EQ(back->nodesList.size(), 3u);
    ASSERT_EQ(back->vertsList.size(), 2u);
    GraphNode* n1 = back->nodesList[0];
    GraphNode* n2 = back->nodesList[1];
    GraphNode* n3 = back->nodesList[2];
    GraphVert* v1 = back->vertsList[0];
    GraphVert* v2 = back->vertsList[1];
    // The same node through the list, the edges' ends, the node's edges and the lookups' keys and values.
    EXPECT_EQ(v1->node1, n1);
    EXPECT_EQ(v1->node2, n2);
    EXPECT_EQ(v2->node1, n2);
    EXPECT_EQ(v2->node2, n3);
    ASSERT_EQ(n2->verts.size(), 2u);
    EXPECT_EQ(n2->verts[0], v1);
    EXPECT_EQ(n2->vertTo(n1), v1);
    EXPECT_EQ(n2->vertTo(n3), v2);
    EXPECT_EQ(n3->vertTo(n2), v2);
    EXPECT_EQ(n1->connections[0], n2);
    // The edge joins rooms 3 and 4, so it belongs to neither, and the -1 has to survive the file.
    EXPECT_EQ(v1->roomID, -1);
    EXPECT_EQ(v2->type, GraphVert::DOOR);
    EXPECT_EQ(n3->type, GraphNode::WINDOW);
    EXPECT_DOUBLE_EQ(v1->length, 100);
    EXPECT_TRUE(n3->position->equalsNum(200, 0));
    ASSERT_TRUE(back->physicsWalls);
    EXPECT_DOUBLE_EQ(back->physicsWalls->boxes[0]->w, 20);
    // Never set before writing, so it must come back as null and not as an empty object.
    EXPECT_EQ(back->roomsData, nullptr);
}

TEST(BuildingDataTest, DamagedOrShortFilesAreRefused) {
    GraphFixture g;
    g.edge(g.node(1, 0, 0), g.node(2, 10, 0));
    std::vector<uint8_t> file = BuildingData::write(g.data);
    // The first half of a good file starts out correctly and breaks off later, while the garbage
    // is wrong from its first byte.
    std::vector<uint8_t> shortFile(file.begin(), file.begin() + file.size() / 2);
    std::vector<uint8_t> garbage(64, 0x5a);
    std::string error;
    EXPECT_FALSE(BuildingData::read(shortFile.data(), shortFile.size(), &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(BuildingData::read(garbage.data(), garbage.size(), &error));
    EXPECT_FALSE(BuildingData::read(nullptr, 0, &error));

    // An edge whose end is not a node of the file.
    GraphFixture broken;
    GraphNode* a = broken.node(1, 0, 0);
    GraphNode* b = broken.node(2, 10, 0);
    broken.edge(a, b);
    // Takes b out of the list only. The edge still points at it and the heap still holds it, so
    // the file can be written and the refusal has to come from reading.
    broken.data.nodesList.pop_back();
    std::vector<uint8_t> bad = BuildingData::write(broken.data);
    EXPECT_FALSE(BuildingData::read(bad.data(), bad.size(), &error));
}

} // namespace
