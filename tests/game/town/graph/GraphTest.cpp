#include "GraphFixture.h"

#include "game/town/buildings/BuildingRoom.h"
#include "game/town/graph/Graph.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

std::vector<int> ids(const Graph::Path& path) {
    std::vector<int> out;
    for (const GraphPath* e = path.get(); e; e = e->next)
        out.push_back(e->node->nodeID);
    return out;
}

struct Rooms {
    std::vector<std::unique_ptr<BuildingRoom>> owned;
    std::vector<BuildingRoom*> lookup{nullptr};
    Rooms() {
        for (int i = 1; i <= 20; ++i) {
            owned.push_back(std::make_unique<BuildingRoom>(i));
            lookup.push_back(owned.back().get());
        }
    }
};

TEST(GraphTest, IndexesRoomsExitsAndIsolation) {
    GraphFixture g;
    GraphNode* exit = g.node(1, -100, 0, 0);
    GraphNode* a = g.node(2, 0, 0, 1);
    GraphNode* b = g.node(3, 100, 0, 2);
    GraphNode* c = g.node(4, 200, 0, 2);
    GraphNode* outside = g.node(5, -200, 0, 0);
    c->isolated = true;
    GraphVert* out = g.edge(outside, exit);
    GraphVert* between = g.edge(a, b);
    GraphVert* inside = g.edge(b, c);
    Rooms rooms;
    Graph graph(g.data, rooms.lookup);
    EXPECT_EQ(graph.exitNodes, (std::vector<GraphNode*>{exit, outside}));
    EXPECT_EQ(graph.exitVerts, (std::vector<GraphVert*>{out}));
    EXPECT_EQ(rooms.lookup[2]->verts, (std::vector<GraphVert*>{inside}));
    EXPECT_EQ(rooms.lookup[2]->nodes, (std::vector<GraphNode*>{b, c}));
    EXPECT_TRUE(rooms.lookup[2]->isolated);
    EXPECT_FALSE(rooms.lookup[1]->isolated);
    EXPECT_EQ(graph.nodesLookup.at(3), b);
    (void)between;
}

TEST(GraphTest, NearbyWindowIsTheFirstStrictlyInRange) {
    GraphFixture g;
    g.node(1, 0, 0);
    GraphNode* far = g.node(2, 30, 0, 1, GraphNode::WINDOW);
    GraphNode* near = g.node(3, 10, 0, 1, GraphNode::WINDOW);
    Rooms rooms;
    Graph graph(g.data, rooms.lookup);
    EXPECT_EQ(graph.getNearbyWindow(Vector2D(0, 0), 50), far);
    EXPECT_EQ(graph.getNearbyWindow(Vector2D(0, 0), 30), near);
    EXPECT_EQ(graph.getNearbyWindow(Vector2D(0, 0), 10), nullptr);
}

// A square 1-2-4 / 1-3-4 whose two routes cost the same, with a dearer detour.
TEST(GraphTest, SearchTieRules) {
    GraphFixture g;
    GraphNode* n1 = g.node(1, 0, 0);
    GraphNode* n2 = g.node(2, 100, 0);
    GraphNode* n3 = g.node(3, 0, 100);
    GraphNode* n4 = g.node(4, 100, 100);
    g.edge(n1, n2);
    g.edge(n1, n3);
    g.edge(n2, n4);
    g.edge(n3, n4);
    // Of two equally cheap routes the first found stays.
    EXPECT_EQ(ids(Graph::findPathNodes(n1, n4)), (std::vector<int>{1, 2, 4}));
    EXPECT_EQ(ids(Graph::findPathNodes(n4, n1)), (std::vector<int>{4, 2, 1}));
    EXPECT_EQ(ids(Graph::findPathNodes(n1, n1)), (std::vector<int>{1}));
    Graph::Path p = Graph::findPathNodes(n1, n4);
    EXPECT_DOUBLE_EQ(p->next->next->cost, 200);
    EXPECT_EQ(p->next->next->verts, 2);

    // Two nodes joined by a jump stand at the same cost: the way back to the one taken first is dropped
    // (the search ends), and of the two equally cheap ways on, the one found first stays.
    GraphFixture j;
    GraphNode* s = j.node(1, 0, 0);
    GraphNode* t = j.node(2, 0, 0);
    GraphNode* goal = j.node(3, 100, 0);
    j.edge(s, t, GraphVert::TELEPORT);
    j.edge(s, goal);
    j.edge(t, goal);
    EXPECT_EQ(ids(Graph::findPathNodes(s, goal)), (std::vector<int>{1, 3}));
    EXPECT_EQ(ids(Graph::findPathNodes(t, goal)), (std::vector<int>{2, 3}));
    EXPECT_EQ(ids(Graph::findPathNodes(goal, t)), (std::vector<int>{3, 2}));
}

TEST(GraphTest, CheaperLaterRouteReplacesAWaitingEntry) {
    GraphFixture g;
    GraphNode* s = g.node(1, 0, 0);
    GraphNode* a = g.node(2, 10, 0);
    GraphNode* b = g.node(3, 0, 50);
    GraphNode* goal = g.node(4, 10, 60);
    g.edge(s, a);
    g.edge(s, b);
    g.edge(a, goal); // reaches the goal first, at 70
    g.edge(b, goal); // reaches it later, at about 64: replaces the waiting entry
    EXPECT_EQ(ids(Graph::findPathNodes(s, goal)), (std::vector<int>{1, 3, 4}));
    // A jump costs nothing: the far node joined by one is as near as its other end.
    GraphNode* t = g.node(5, 900, 900);
    g.edge(s, t, GraphVert::TELEPORT);
    GraphNode* beyond = g.node(6, 905, 900);
    g.edge(t, beyond);
    Graph::Path viaJump = Graph::findPathNodes(s, beyond);
    EXPECT_EQ(ids(viaJump), (std::vector<int>{1, 5, 6}));
    EXPECT_DOUBLE_EQ(viaJump->next->next->cost, 5);
}

TEST(GraphTest, NoPathGivesNone) {
    GraphFixture g;
    GraphNode* a = g.node(1, 0, 0);
    GraphNode* b = g.node(2, 10, 0);
    GraphNode* c = g.node(3, 500, 0);
    GraphNode* d = g.node(4, 510, 0);
    GraphVert* ab = g.edge(a, b);
    GraphVert* cd = g.edge(c, d);
    EXPECT_EQ(Graph::findPathNodes(a, c), nullptr);
    EXPECT_EQ(Graph::findPathPos(GraphPos(ab, 1), GraphPos(cd, 1)), nullptr);
    EXPECT_EQ(Graph::findPathPos(GraphPos(), GraphPos(cd, 1)), nullptr);
}

// A corridor 1-2-3-4-5 of 100-unit edges.
struct Corridor : GraphFixture {
    std::vector<GraphNode*> n;
    std::vector<GraphVert*> e;
    explicit Corridor(int nodes) {
        for (int i = 0; i < nodes; ++i)
            n.push_back(node(i + 1, i * 100.0, 0));
        for (int i = 0; i + 1 < nodes; ++i)
            e.push_back(edge(n[i], n[i + 1]));
    }
};

TEST(GraphTest, PathBetweenPositions) {
    Corridor c(5);
    struct Case {
        int current;
        double dist;
        int goal;
        double goalDist;
        std::vector<int> nodes;
    };
    for (const Case& k : {
             // Sharing the nearer node: that node, then the goal edge's other end.
             Case{0, 80, 1, 10, {2, 3}},
             // Starting at the near end, the first step runs along the current edge: begin at its far end.
             Case{0, 10, 3, 90, {2, 3, 4, 5}},
             Case{3, 90, 0, 10, {4, 3, 2, 1}},
             // The goal edge's far end is reached last.
             Case{0, 60, 2, 60, {2, 3, 4}},
         }) {
        Graph::Path p =
            Graph::findPathPos(GraphPos(c.e[k.current], k.dist), GraphPos(c.e[k.goal], k.goalDist));
        EXPECT_EQ(ids(p), k.nodes) << k.current << " -> " << k.goal;
    }
}

TEST(GraphTest, LongPathsAreFollowedToTheirRealEnd) {
    Corridor c(130);
    Graph::Path p = Graph::findPathPos(GraphPos(c.e[0], 90), GraphPos(c.e[127], 10));
    std::vector<int> got = ids(p);
    ASSERT_FALSE(got.empty());
    EXPECT_EQ(got.front(), 2);
    // The chain ends on the goal edge's two ends, 128 then 129, with no node after.
    ASSERT_GE(got.size(), 2u);
    EXPECT_EQ(got[got.size() - 2], 128);
    EXPECT_EQ(got.back(), 129);
    EXPECT_EQ(got.size(), 128u);
}

} // namespace
