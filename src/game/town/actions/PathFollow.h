#pragma once

#include "game/town/graph/Graph.h"

// Carries a walker that has run past an end of its edge onto the next edges of its path, then keeps it on
// the edge it ends on. Shared by the townspeople and the rats. True when it had to be held at an end.
bool followPath(GraphPos& pos, Graph::Path& path, int& direction);

// Whether the walker has arrived: no further edges to take, on the target's edge within 20 units of it.
bool arrivedAt(const GraphPos& pos, const Graph::Path& path, const GraphPos& target);
