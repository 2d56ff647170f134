/*
 * Sorts a building's nodes and edges into its rooms and exits, and finds the cheapest routes
 * between them. Both path methods run the same search, which keeps an open list of reached nodes
 * and a closed list of finished ones. A route is a chain of GraphPath elements joined by raw prev
 * and next pointers. The elements of one search live in a shared list, and the returned Path keeps
 * that list alive, so a chain may be followed only while a Path to it is held.
 */
#include "game/town/graph/Graph.h"

#include "framework/maths/Vector2D.h"
#include "game/town/buildings/BuildingData.h"
#include "game/town/buildings/BuildingRoom.h"
#include "game/town/graph/GraphNode.h"
#include "game/town/graph/GraphVert.h"

#include <algorithm>

GraphPath::GraphPath(GraphPath* previous, const GraphVert& vert)
    : node(previous->node == vert.node1 ? vert.node2 : vert.node1), prev(previous),
      cost(previous->cost + vert.length), verts(previous->verts + 1) {}

namespace {

using Elements = std::vector<std::unique_ptr<GraphPath>>;

BuildingRoom* roomOf(const std::vector<BuildingRoom*>& lookup, int roomID) {
    if (roomID <= 0 || roomID >= static_cast<int>(lookup.size())) return nullptr;
    return lookup[roomID];
}

GraphPath* make(Elements& owned, std::unique_ptr<GraphPath> e) {
    // The number is the element's place in owned, which grows only at the end, so a lower number
    // means older. The element itself stays put when the vector reallocates.
    e->made = static_cast<int>(owned.size());
    owned.push_back(std::move(e));
    return owned.back().get();
}

GraphPath* firstWithNode(const std::vector<GraphPath*>& list, const GraphNode* node) {
    for (GraphPath* e : list)
        if (e->node == node) return e;
    return nullptr;
}

// A total order: by cost, and of two equally cheap elements the older first, so no two ever tie.
bool ranksBefore(const GraphPath& a, const GraphPath& b) {
    return a.cost != b.cost ? a.cost < b.cost : a.made < b.made;
}

void removeFrom(std::vector<GraphPath*>& list, const GraphPath* e) {
    // The element must be in the list, since erasing end() is undefined; the search passes one it
    // has just found there.
    list.erase(std::find(list.begin(), list.end(), e));
}

// The search itself, its elements kept in `owned`.
GraphPath* search(GraphNode* start, GraphNode* goal, Elements& owned) {
    std::vector<GraphPath*> open{make(owned, std::make_unique<GraphPath>(start))};
    std::vector<GraphPath*> closed;
    while (!open.empty()) {
        auto bestIt = open.begin();
        for (auto it = open.begin() + 1; it != open.end(); ++it)
            if (ranksBefore(**it, **bestIt)) bestIt = it;
        GraphPath* taken = *bestIt;
        open.erase(bestIt);
        // The goal is tested when taken, not when first reached. If an edge of cost 10 reaches it
        // first and a detour of 3 + 4 = 7 follows, the cheaper element replaces the other before
        // either is taken.
        if (taken->node == goal) {
            taken->next = nullptr;
            GraphPath* e = taken;
            while (e->prev) {
                // The search sets only prev, so next is filled in backwards from the goal, and the
                // walk ends at the start element that is returned.
                e->prev->next = e;
                e = e->prev;
            }
            return e;
        }
        for (GraphVert* vert : taken->node->verts) {
            if (!vert) continue;
            auto fresh = std::make_unique<GraphPath>(taken, *vert);
            // ranksBefore needs the number before make assigns the same one. At equal cost the
            // newcomer has the higher number, so the route already open stays.
            fresh->made = static_cast<int>(owned.size());
            // A node once taken is done: edges cost nothing or more, so no later route to it is cheaper, and
            // each node is taken once, which bounds the search.
            if (firstWithNode(closed, fresh->node)) continue;
            GraphPath* openMatch = firstWithNode(open, fresh->node);
            if (openMatch && !ranksBefore(*fresh, *openMatch)) continue;
            // Replacing the dearer element keeps at most one open element for a node.
            if (openMatch) removeFrom(open, openMatch);
            open.push_back(make(owned, std::move(fresh)));
        }
        closed.push_back(taken);
    }
    // All reachable nodes were taken without meeting the goal, so there is no route.
    return nullptr;
}

} // namespace

Graph::Graph(const BuildingData& data, const std::vector<BuildingRoom*>& roomLookup, Building* building)
    : building(building), nodesList(data.nodesList), vertsList(data.vertsList) {
    for (GraphNode* node : nodesList) {
        nodesLookup[node->nodeID] = node;
        if (node->roomID > 0) {
            if (BuildingRoom* room = roomOf(roomLookup, node->roomID)) {
                // One isolated node or edge marks the whole room.
                if (node->isolated) room->isolated = true;
                room->nodes.push_back(node);
            }
        } else {
            exitNodes.push_back(node);
        }
    }
    for (GraphVert* vert : vertsList) {
        if (vert->roomID > 0) {
            if (BuildingRoom* room = roomOf(roomLookup, vert->roomID)) {
                if (vert->isolated) room->isolated = true;
                room->verts.push_back(vert);
            }
        } else if (vert->roomID == 0) {
            exitVerts.push_back(vert);
        }
    }
}

GraphNode* Graph::getNearbyWindow(const Vector2D& pos, double dist) const {
    for (GraphNode* node : nodesList) {
        double dx = node->position->x - pos.x, dy = node->position->y - pos.y;
        // Gives the first window in list order strictly within dist, which need not be the
        // nearest.
        if (dx * dx + dy * dy < dist * dist && node->type == GraphNode::WINDOW) return node;
    }
    return nullptr;
}

Graph::Path Graph::findPathNodes(GraphNode* start, GraphNode* goal) {
    if (!start || !goal) return nullptr;
    auto owned = std::make_shared<Elements>();
    GraphPath* first = search(start, goal, *owned);
    // This Path shares ownership of the whole element list while pointing at the first element.
    return first ? Path(owned, first) : nullptr;
}

Graph::Path Graph::findPathPos(const GraphPos& currentPos, const GraphPos& goalPos) {
    const GraphVert* current = currentPos.vert;
    const GraphVert* goal = goalPos.vert;
    if (!current || !goal) return nullptr;
    // dist counts from node1, and the exact middle goes to node1: on an edge of length 10, 5 gives
    // node1 and 6 gives node2.
    GraphNode* startNode = currentPos.dist <= current->length * 0.5 ? current->node1 : current->node2;
    GraphNode* goalNode = goalPos.dist <= goal->length * 0.5 ? goal->node1 : goal->node2;

    auto owned = std::make_shared<Elements>();
    GraphPath* path = search(startNode, goalNode, *owned);
    if (!path) return nullptr;
    // When the route begins along the edge already stood on, the first node would mean going back
    // to it. Near A on edge A-B, a route A, B, C starts at B instead.
    if (path->next && current->joins(path->node, path->next->node)) path = path->next;

    // The whole chain is followed to its real end, however long it is.
    GraphPath* head = path;
    // Stops at the last element but one, or at the only element, so the final step can be compared
    // with the goal's edge.
    while (head->next && head->next->next)
        head = head->next;
    // The path has to run along the goal's edge to pass the goal position. For a goal on C-D, a
    // route ending D, C already does; one that reaches C another way gets D added.
    if (!(head->next && goal->joins(head->node, head->next->node))) {
        GraphPath* last = head->next ? head->next : head;
        GraphNode* other = last->node == goal->node1 ? goal->node2 : goal->node1;
        GraphPath* tail = make(*owned, std::make_unique<GraphPath>(other));
        tail->prev = last;
        last->next = tail;
    }
    return Path(owned, path);
}
