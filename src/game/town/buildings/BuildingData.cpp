/*
 * Converts between a building's file bytes and its record in memory. The amfMembers functions tie
 * field names in the data to C++ members, and registerClasses makes the record types known to the
 * AMF coder, which is why both read and write call it first. read then inflates, decodes and
 * checks, and hands out a record only when all three succeed; write encodes and compresses.
 */
#include "game/town/buildings/BuildingData.h"

#include "framework/kavu/data/KavuAmfMatrix.h"
#include "framework/kavu/data/KavuClip.h"
#include "framework/kavu/data/KavuClipValidator.h"
#include "framework/kavu/data/KavuFormatter.h"
#include "framework/maths/Vector2D.h"
#include "game/town/graph/GraphNode.h"
#include "game/town/graph/GraphVert.h"
#include "game/town/hauntables/HauntableData.h"
#include "game/town/physics/PhysicsGroup.h"
#include "platform/bytes/ClassAliases.h"
#include "platform/bytes/Zlib.h"

#include <unordered_set>

// The strings are the member names stored in the data, so changing one breaks the match with
// existing files, while a C++ member can be renamed freely. A new field needs an entry here to be
// read or written.
void BuildingData::amfMembers(gw::AmfMembers<BuildingData>& m) {
    m.field("rooms", &BuildingData::rooms);
    m.field("roomsBG2Data", &BuildingData::roomsBG2Data).field("roomsBGData", &BuildingData::roomsBGData);
    m.field("roomsData", &BuildingData::roomsData).field("specialsData", &BuildingData::specialsData);
    m.field("animalsFrontData", &BuildingData::animalsFrontData);
    m.field("animalsBackData", &BuildingData::animalsBackData);
    m.field("doorsData", &BuildingData::doorsData).field("foregroundData", &BuildingData::foregroundData);
    m.field("wallsData", &BuildingData::wallsData);
    m.field("nodesList", &BuildingData::nodesList).field("vertsList", &BuildingData::vertsList);
    m.field("physicsHauntableList", &BuildingData::physicsHauntableList);
    m.field("physicsRoomsList", &BuildingData::physicsRoomsList);
    m.field("physicsWalls", &BuildingData::physicsWalls).field("hauntables", &BuildingData::hauntables);
}

void HauntableData::amfMembers(gw::AmfMembers<HauntableData>& m) {
    m.field("hauntableID", &HauntableData::hauntableID);
    m.field("unhauntedImageID", &HauntableData::unhauntedImageID);
    m.field("unhauntedCenter", &HauntableData::unhauntedCenter).field("kavuClip", &HauntableData::kavuClip);
    m.field("instances", &HauntableData::instances).field("moveType", &HauntableData::moveType);
    m.field("moveStrength", &HauntableData::moveStrength).field("moveSound", &HauntableData::moveSound);
    m.field("isSolid", &HauntableData::isSolid).field("ropeColour", &HauntableData::ropeColour);
    m.field("powers", &HauntableData::powers);
}

void BuildingData::registerClasses() {
    // The alias of BuildingData stands for the whole set: once it is found, everything below is
    // taken as registered.
    if (gw::ClassAliases::of<BuildingData>()) return;
    KavuFormatter::registerClasses();
    gw::ClassAliases::registerRecord<BuildingData>(ALIAS);
    gw::ClassAliases::registerRecord<GraphNode>(ALIAS_NODE);
    gw::ClassAliases::registerRecord<GraphVert>(ALIAS_VERT);
    gw::ClassAliases::registerRecord<PhysicsGroup>(ALIAS_GROUP);
    gw::ClassAliases::registerRecord<PhysicsBox>(ALIAS_BOX);
    gw::ClassAliases::registerRecord<HauntableData>(ALIAS_HAUNTABLE);
    gw::ClassAliases::registerRecord<HauntPower>(ALIAS_POWER);
    // The vector is a framework class with no member list of its own.
    gw::AmfMembers<Vector2D> v;
    v.field("x", &Vector2D::x).field("y", &Vector2D::y);
    // The void pointer drops the type, so the object made here must be the very type that the type
    // index and the member pointers name.
    auto factory = [](gw::AmfHeap& heap) -> void* { return heap.make<Vector2D>(); };
    gw::ClassAliases::add(std::make_unique<gw::RecordClass>(ALIAS_VECTOR, std::type_index(typeid(Vector2D)),
                                                            factory, v.take()));
    gw::ClassAliases::registerName(gw::RuntimeAliases::DICTIONARY);
}

std::shared_ptr<BuildingData> BuildingData::read(const uint8_t* data, std::size_t size, std::string* error) {
    registerClasses();
    // Each stage leaves its reason here, and the first to fail ends the read. The caller's error
    // is touched only on failure and may be null.
    std::string why;
    std::optional<std::vector<uint8_t>> inflated =
        gw::zlibUncompress(data, size, gw::DEFAULT_INFLATE_CAP, &why);
    if (!inflated) {
        if (error) *error = "not a zlib stream (" + why + ")";
        return nullptr;
    }
    std::shared_ptr<BuildingData> record = gw::amfDecodeRecord<BuildingData>(*inflated, &why);
    if (!record) {
        if (error) *error = why;
        return nullptr;
    }
    // Decoding proves only that the bytes form a record; the links between its objects are tested
    // here. A record that fails is released on return, as nothing else holds it.
    why = check(*record);
    if (!why.empty()) {
        if (error) *error = why;
        return nullptr;
    }
    return record;
}

std::vector<uint8_t> BuildingData::write(const BuildingData& data) {
    registerClasses();
    std::optional<gw::Bytes> bytes = gw::amfEncodeRecord(data);
    // The record is encoded as it stands, without a call to check, so a caller that builds or
    // edits one should run check itself if read is to accept the file.
    if (!bytes) return {};
    return gw::zlibCompress(bytes->data(), bytes->size());
}

// Returns the first problem found. The order of the loops matters: the nodes are proved non-null
// before the later loops follow them without a test.
std::string BuildingData::check(const BuildingData& data) {
    for (const KavuClip* clip :
         {data.roomsBG2Data, data.roomsBGData, data.roomsData, data.specialsData, data.animalsFrontData,
          data.animalsBackData, data.doorsData, data.foregroundData, data.wallsData}) {
        // A missing clip is allowed and means that the building lacks that layer.
        if (!clip) continue;
        std::string why = KavuClipValidator::check(*clip);
        if (!why.empty()) return "a layer clip: " + why;
    }
    // Holds the node objects themselves, so an edge must point to a listed node and not to a copy
    // with the same id. Null is never put in, so the lookups below also refuse an edge with an end
    // missing.
    std::unordered_set<const GraphNode*> nodes;
    for (const GraphNode* n : data.nodesList) {
        if (!n || !n->position) return "a node without its position";
        nodes.insert(n);
    }
    for (const GraphVert* v : data.vertsList) {
        if (!v || !nodes.count(v->node1) || !nodes.count(v->node2) || !v->nodeDiff)
            return "an edge whose ends are not in the node list";
    }
    for (const GraphNode* n : data.nodesList) {
        for (const GraphVert* v : n->verts) {
            // The node must be one of the edge's two ends: if node 4 lists the edge between 2 and
            // 3, the record is refused.
            if (!v || (v->node1 != n && v->node2 != n))
                return "node " + std::to_string(n->nodeID) + " lists an edge that does not meet it";
            // The lookup by neighbour must give back this same edge object. It can name one edge
            // for each neighbour, so two edges listed between the same pair of nodes fail here.
            if (n->vertTo(v->otherEnd(n)) != v)
                return "node " + std::to_string(n->nodeID) + " has no lookup entry for its edge";
        }
    }
    for (const HauntableData* h : data.hauntables) {
        // Unlike a null node, an empty entry is accepted, as is a hauntable without a clip, so
        // code that walks this list has to test for both.
        if (!h) continue;
        if (h->kavuClip) {
            std::string why = KavuClipValidator::check(*h->kavuClip);
            if (!why.empty()) return "hauntable " + std::to_string(h->hauntableID) + ": " + why;
        }
    }
    return "";
}
