/*
 * Carries a walker's position across graph edges and tests whether it has reached its target.
 * arrivedAt relies on the path having been trimmed, so followPath comes first in a tick.
 */
#include "game/town/actions/PathFollow.h"

#include "game/town/graph/GraphNode.h"
#include "game/town/graph/GraphPath.h"
#include "game/town/graph/GraphVert.h"

bool followPath(GraphPos& pos, Graph::Path& path, int& direction) {
    if (!pos.vert) return false;
    GraphPath* at = path.get();
    // Each step moves on by one element; the path is finite, so this ends.
    while (at && at->next && (pos.dist > pos.vert->length || pos.dist < 0)) {
        // The overshoot is kept, not dropped, at a node: dist 105 on an edge of length 100 carries
        // 5 onto the next edge.
        double carry = pos.dist > pos.vert->length ? pos.dist - pos.vert->length : -pos.dist;
        GraphVert* next = at->node->vertTo(at->next->node);
        if (!next) break;
        at = at->next;
        pos.vert = next;
        // The node now headed for sets the direction. With a carry of 5 on an edge of length 60,
        // dist becomes 5 going toward node2, or 55 with direction -1 going toward node1.
        if (at->node == next->node2) {
            direction = 1;
            pos.dist = carry;
        } else {
            direction = -1;
            pos.dist = next->length - carry;
        }
    }
    // The rest of the path, still owned by the same holder.
    if (at != path.get()) path = Graph::Path(path, at);
    if (pos.dist > pos.vert->length) {
        pos.dist = pos.vert->length;
        return true;
    }
    if (pos.dist < 0) {
        pos.dist = 0;
        return true;
    }
    return false;
}

bool arrivedAt(const GraphPos& pos, const Graph::Path& path, const GraphPos& target) {
    if (path && path->next) return false;
    if (!target.vert || target.vert != pos.vert) return false;
    double d = target.dist - pos.dist;
    return d > -20 && d < 20;
}
