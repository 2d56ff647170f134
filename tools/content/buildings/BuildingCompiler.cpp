/*
 * Turns a building layout and its drawn clips into the game's BuildingData record, refusing bad
 * input with a LayoutError that says where the fault lies. compileBuilding works in order of
 * dependence: room ids first, then the nodes that lie in rooms, the edges that link nodes, and the
 * physics boxes. The record holds raw pointers, so the returned CompiledBuilding carries the heap
 * and clips they lead to. checkBuilding then tests the finished record for what the game needs of
 * it, such as exits, walkable rooms and door clips. buildingFile writes the record out as bytes.
 */
#include "content/buildings/BuildingCompiler.h"

#include "framework/kavu/data/KavuClip.h"
#include "framework/maths/Vector2D.h"
#include "game/town/buildings/BuildingDoors.h"
#include "game/town/graph/GraphNode.h"
#include "game/town/graph/GraphVert.h"
#include "game/town/physics/PhysicsGroup.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace gw::content {

namespace {

// Never returns, so callers may rely on the tested condition in the very next line.
[[noreturn]] void refuse(const std::string& file, const std::string& where, const std::string& what) {
    throw LayoutError(file + ": " + where + ": " + what);
}

std::string nodeName(int id) {
    return "node " + std::to_string(id);
}
std::string edgeName(const GraphVert& v) {
    return "edge " + std::to_string(v.node1->nodeID) + "-" + std::to_string(v.node2->nodeID);
}

// A NaN, an infinity, or a width or height of zero or less makes the box unusable.
bool finiteBox(const Rectangle& r) {
    return std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.width) && std::isfinite(r.height) &&
           r.width > 0 && r.height > 0;
}

// The heap owns the box, so nobody deletes it. Its r keeps its default, which checkBuilding
// requires to be finite.
PhysicsBox* box(AmfHeap& heap, double x, double y, double w, double h) {
    PhysicsBox* b = heap.make<PhysicsBox>();
    b->x = x;
    b->y = y;
    b->w = w;
    b->h = h;
    return b;
}

// Projects p on the line and clamps to the ends. From (0,0)-(100,0) to (130,40), t is 1.3, cut to
// 1, and the distance is 50. An edge without length counts as the point a.
double distanceToSegment(const GraphVert& v, const Vector2D& p) {
    const Vector2D& a = *v.node1->position;
    const Vector2D& b = *v.node2->position;
    double dx = b.x - a.x, dy = b.y - a.y, l2 = dx * dx + dy * dy;
    double t = l2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / l2, 0.0, 1.0) : 0;
    return std::hypot(a.x + dx * t - p.x, a.y + dy * t - p.y);
}

} // namespace

// Stops at the first fault by throwing. Keep the result whole: copying out only its data leaves
// pointers into a heap and clips that may be gone.
CompiledBuilding compileBuilding(const BuildingLayout& layout, const BuildingClips& clips) {
    const std::string& file = layout.file;
    CompiledBuilding out;
    AmfHeap& heap = *out.heap;
    BuildingData& data = out.data;

    std::set<int> roomIDs;
    for (const auto& room : layout.rooms) {
        std::string where = "room " + std::to_string(room.id);
        if (room.id < 1 || room.id > BuildingData::ROOM_SLOTS)
            refuse(file, where, "room numbers run from 1 to " + std::to_string(BuildingData::ROOM_SLOTS));
        if (!roomIDs.insert(room.id).second) refuse(file, where, "duplicate room id");
        if (!finiteBox(room.box)) refuse(file, where, "degenerate box");
    }
    if (roomIDs.size() > static_cast<size_t>(BuildingData::ROOM_SLOTS))
        refuse(file, "rooms", "more than 20 rooms");

    std::set<int> isolatedRooms;
    for (const auto& room : layout.rooms)
        if (room.isolated) isolatedRooms.insert(room.id);
    std::map<int, GraphNode*> nodes;
    for (const auto& n : layout.nodes) {
        if (nodes.count(n.id)) refuse(file, nodeName(n.id), "duplicate node id");
        // Only positive rooms must exist. Zero or less places the node outside the rooms.
        if (n.room > 0 && !roomIDs.count(n.room))
            refuse(file, nodeName(n.id),
                   "lies in room " + std::to_string(n.room) + ", which the layout lacks");
        if (!std::isfinite(n.x) || !std::isfinite(n.y))
            refuse(file, nodeName(n.id), "position is not a number");
        GraphNode* g = heap.make<GraphNode>();
        g->nodeID = n.id;
        g->roomID = n.room;
        g->type = n.window ? GraphNode::WINDOW : GraphNode::NODE;
        g->position = heap.make<Vector2D>(n.x, n.y);
        // A room set apart keeps people from picking it: each of its nodes is isolated.
        g->isolated = n.isolated || isolatedRooms.count(n.room) > 0;
        nodes[n.id] = g;
        data.nodesList.push_back(g);
    }

    // Pairs are stored smaller id first, so 5-3 repeats 3-5, and two nodes cannot share a second
    // edge even of another type.
    std::set<std::pair<int, int>> joined;
    for (const auto& e : layout.edges) {
        std::string where = "edge " + std::to_string(e.a) + "-" + std::to_string(e.b);
        if (!nodes.count(e.a) || !nodes.count(e.b)) refuse(file, where, "joins a node the layout lacks");
        if (e.a == e.b) refuse(file, where, "joins a node to itself");
        if (!joined.insert({std::min(e.a, e.b), std::max(e.a, e.b)}).second)
            refuse(file, where, "joins two nodes already joined");
        GraphNode* a = nodes[e.a];
        GraphNode* b = nodes[e.b];
        GraphVert* v = heap.make<GraphVert>();
        v->node1 = a;
        v->node2 = b;
        v->type = e.type;
        v->nodeDiff = heap.make<Vector2D>(b->position->x - a->position->x, b->position->y - a->position->y);
        v->lengthSquared = v->nodeDiff->lengthSqr();
        // A teleport counts as no distance, while lengthSquared keeps the real gap. checkBuilding
        // relies on this zero: a teleport alone does not make a room walkable.
        v->length = e.type == GraphVert::TELEPORT ? 0 : std::sqrt(v->lengthSquared);
        if (!(v->lengthSquared > 0)) refuse(file, where, "has no length");
        // Two nodes in room 3 give 3, rooms 3 and 4 give -1, a room and the outside give -1, and
        // two outside nodes give 0. checkBuilding treats 0 as an exit.
        int ra = a->roomID > 0 ? a->roomID : 0, rb = b->roomID > 0 ? b->roomID : 0;
        v->roomID = ra == rb ? ra : -1;
        v->isolated = a->isolated && b->isolated;
        // The edge is entered at both ends, so it can be walked either way. verts and connections
        // grow together, and the same index means the same edge in both.
        for (GraphNode* n : {a, b}) {
            GraphNode* other = v->otherEnd(n);
            n->verts.push_back(v);
            n->connections.push_back(other);
            n->vertLookup.emplace_back(other, v);
        }
        data.vertsList.push_back(v);
    }

    // The highest room number, not the count: rooms 1, 2 and 5 give 5. The set is sorted, so its
    // last element is the highest.
    data.rooms = roomIDs.empty() ? 0 : *roomIDs.rbegin();
    for (const auto& room : layout.rooms) {
        PhysicsGroup* g = heap.make<PhysicsGroup>();
        g->id = room.id;
        g->x = room.box.x;
        g->y = room.box.y;
        g->boxes.push_back(box(heap, 0, 0, room.box.width, room.box.height));
        data.physicsRoomsList.push_back(g);
    }
    // All walls share one group left at its default position, with their boxes in building
    // coordinates; a room's box is instead relative to its own group.
    PhysicsGroup* walls = heap.make<PhysicsGroup>();
    for (size_t i = 0; i < layout.walls.size(); ++i) {
        const Rectangle& w = layout.walls[i];
        if (!finiteBox(w)) refuse(file, "wall #" + std::to_string(i + 1), "degenerate box");
        walls->boxes.push_back(box(heap, w.x, w.y, w.width, w.height));
    }
    data.physicsWalls = walls;
    for (size_t i = 0; i < layout.hauntables.size(); ++i) {
        const auto& p = layout.hauntables[i];
        std::string where = "hauntable #" + std::to_string(i + 1) + " (kind " + std::to_string(p.kind) + ")";
        if (p.kind < 1 || p.kind > 499) refuse(file, where, "kinds run from 1 to 499");
        if (!roomIDs.count(p.room))
            refuse(file, where, "stands in room " + std::to_string(p.room) + ", which the layout lacks");
        // Its origin (the foot of a standing object, the top of a hanging one) lies in its room, edges
        // included; anywhere else it would start in a wall or out in the street.
        auto holds = [&](const BuildingLayout::Room& r) {
            return p.x >= r.box.left() && p.x <= r.box.right() && p.y >= r.box.top() && p.y <= r.box.bottom();
        };
        if (std::none_of(layout.rooms.begin(), layout.rooms.end(), holds))
            refuse(file, where, "stands outside every room");
        // Always finds a room, because p.room was checked against roomIDs above.
        auto own = std::find_if(layout.rooms.begin(), layout.rooms.end(),
                                [&](const BuildingLayout::Room& r) { return r.id == p.room; });
        if (!holds(*own)) refuse(file, where, "stands outside its room " + std::to_string(p.room));
        if (!finiteBox({p.x, p.y, p.w, p.h})) refuse(file, where, "degenerate box");
        PhysicsGroup* g = heap.make<PhysicsGroup>();
        g->id = p.kind;
        g->x = p.x;
        g->y = p.y;
        g->room = p.room;
        // Standing on its origin: the body's box rises from the floor point.
        g->boxes.push_back(box(heap, -p.w * 0.5, -p.h, p.w, p.h));
        data.physicsHauntableList.push_back(g);
    }

    // Holds a share of the clip for as long as the result lives, since the record gets only a raw
    // pointer. A missing layer is passed on as null.
    auto keep = [&](const std::shared_ptr<KavuClip>& clip) -> KavuClip* {
        if (clip) out.clips.push_back(clip);
        return clip.get();
    };
    data.roomsBG2Data = keep(clips.roomsBG2);
    data.roomsBGData = keep(clips.roomsBG);
    data.roomsData = keep(clips.rooms);
    data.specialsData = keep(clips.specials);
    data.animalsFrontData = keep(clips.animalsFront);
    data.animalsBackData = keep(clips.animalsBack);
    data.doorsData = keep(clips.doors);
    data.foregroundData = keep(clips.foreground);
    data.wallsData = keep(clips.walls);

    auto checkSoundKind = [&](const std::string& where, const std::string& kind) {
        if (kind != "MetalDoor" && kind != "WoodDoor" && kind != "Hatch")
            refuse(file, where, "unknown sound kind \"" + kind + "\"");
    };
    // A sound for a door that does not exist is refused, so a misspelt name or a removed edge
    // cannot go unnoticed.
    for (const auto& [door, kind] : layout.doorSounds) {
        bool found = std::any_of(data.vertsList.begin(), data.vertsList.end(), [&](const GraphVert* v) {
            return v->type == GraphVert::DOOR && BuildingDoors::doorName(*v) == door;
        });
        if (!found) refuse(file, "door sound " + door, "names no door edge");
        checkSoundKind("door sound " + door, kind);
    }
    if (!layout.doorSoundDefault.empty()) checkSoundKind("door sound default", layout.doorSoundDefault);
    checkBuilding(data, layout.camBounds, file);
    return out;
}

// Needs only the record and the camera bounds, not the layout. BuildingData::check comes first,
// because the loops below follow node and edge pointers without testing them.
void checkBuilding(const BuildingData& data, const Rectangle& camBounds, const std::string& file) {
    std::string why = BuildingData::check(data);
    if (!why.empty()) refuse(file, "the record", why);
    std::set<int> ids;
    for (const GraphNode* n : data.nodesList) {
        if (!ids.insert(n->nodeID).second) refuse(file, nodeName(n->nodeID), "duplicate node id");
        if (n->roomID > BuildingData::ROOM_SLOTS) refuse(file, nodeName(n->nodeID), "more than 20 rooms");
    }
    if (data.rooms > BuildingData::ROOM_SLOTS) refuse(file, "rooms", "more than 20 rooms");

    // A missing group passes, but a null box inside a group is refused.
    auto checkBoxes = [&](const PhysicsGroup* g, const std::string& where) {
        if (!g) return;
        for (const PhysicsBox* b : g->boxes)
            if (!b || !finiteBox({b->x, b->y, b->w, b->h}) || !std::isfinite(b->r))
                refuse(file, where, "degenerate box");
    };
    for (const PhysicsGroup* g : data.physicsRoomsList)
        checkBoxes(g, "room " + std::to_string(g ? g->id : 0));
    for (const PhysicsGroup* g : data.physicsHauntableList)
        checkBoxes(g, "hauntable kind " + std::to_string(g ? g->id : 0));
    checkBoxes(data.physicsWalls, "walls");

    // Every room people can pick (one with no isolated node or edge) must have somewhere to walk.
    std::map<int, bool> isolated;
    // A single isolated node or edge is enough to take the room out of the walking test.
    for (const GraphNode* n : data.nodesList)
        if (n->roomID > 0) isolated[n->roomID] = isolated[n->roomID] || n->isolated;
    for (const GraphVert* v : data.vertsList)
        if (v->roomID > 0) isolated[v->roomID] = isolated[v->roomID] || v->isolated;
    // Adds the rooms that have no nodes at all, which would otherwise escape the test below; they
    // are then refused.
    for (const PhysicsGroup* g : data.physicsRoomsList)
        if (g) isolated.try_emplace(g->id, false);
    for (const auto& [room, away] : isolated) {
        if (away) continue;
        // Needs an edge with both ends in the room. One that leads to another room has roomID -1
        // and does not count.
        bool walkable = std::any_of(data.vertsList.begin(), data.vertsList.end(), [room](const GraphVert* v) {
            return v->roomID == room && v->length > 0;
        });
        if (!walkable) refuse(file, "room " + std::to_string(room), "people can pick it but it has no edges");
    }

    bool anyExit = false;
    for (const GraphVert* v : data.vertsList) {
        // Every edge that lies wholly outside must pass the test below, not just one of them. With
        // camera bounds from 0 to 1000 and the reach of 100 that the message names, an edge ending
        // at x 1101 passes and one ending at 1100 is refused.
        if (v->roomID != 0) continue;
        anyExit = true;
        double x1 = v->node1->position->x, x2 = v->node2->position->x;
        double lo = std::min(x1, x2), hi = std::max(x1, x2);
        if (!(lo < camBounds.left() - EXIT_REACH || hi > camBounds.right() + EXIT_REACH))
            refuse(file, edgeName(*v),
                   "an exit must lead out sideways, more than 100 past the camera bounds");
    }
    if (!anyExit) refuse(file, "exits", "the building has no exit");

    for (const GraphNode* n : data.nodesList) {
        if (n->type != GraphNode::WINDOW) continue;
        // The window needs an edge of its own and also a floor or door edge inside some room close
        // by. That second edge need not touch the window or be in its room.
        bool reach = !n->verts.empty() &&
                     std::any_of(data.vertsList.begin(), data.vertsList.end(), [n](const GraphVert* v) {
                         return (v->type == GraphVert::FLOOR || v->type == GraphVert::DOOR) &&
                                v->roomID > 0 && distanceToSegment(*v, *n->position) <= WINDOW_REACH;
                     });
        if (!reach) refuse(file, nodeName(n->nodeID), "a window with no edge within reach");
    }

    // Without a doors clip the set stays empty, which is fine until the building has a door edge.
    std::set<std::string> doorChildren;
    if (data.doorsData)
        doorChildren.insert(data.doorsData->pathLibrary.begin(), data.doorsData->pathLibrary.end());
    for (const GraphVert* v : data.vertsList) {
        if (v->type != GraphVert::DOOR) continue;
        std::string door = BuildingDoors::doorName(*v);
        if (!doorChildren.count(door))
            refuse(file, edgeName(*v), "a door edge without its door child \"" + door + "\"");
    }
}

// Checks nothing itself; it relies on compileBuilding having checked the record, and on the
// building still holding its heap and clips.
std::vector<uint8_t> buildingFile(const CompiledBuilding& building) {
    return BuildingData::write(building.data);
}

} // namespace gw::content
