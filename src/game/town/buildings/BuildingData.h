#pragma once

#include "platform/bytes/AmfRecord.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class GraphNode;
class GraphVert;
class HauntableData;
class KavuClip;
class PhysicsGroup;

// Everything the game knows of one building, as its data file holds it. A decoded record and everything it
// points to live as long as the shared pointer that `read` returns.
class BuildingData {
public:
    static constexpr const char* ALIAS = "com.wrenfold.oru.town.buildings.BuildingData";
    static constexpr const char* ALIAS_NODE = "com.wrenfold.oru.town.graph.GraphNode";
    static constexpr const char* ALIAS_VERT = "com.wrenfold.oru.town.graph.GraphVert";
    static constexpr const char* ALIAS_GROUP = "com.wrenfold.oru.town.physics.PhysicsGroup";
    static constexpr const char* ALIAS_BOX = "com.wrenfold.oru.town.physics.PhysicsBox";
    static constexpr const char* ALIAS_HAUNTABLE = "com.wrenfold.oru.town.hauntables.HauntableData";
    static constexpr const char* ALIAS_POWER = "com.wrenfold.oru.town.hauntables.HauntPower";
    static constexpr const char* ALIAS_VECTOR = "com.quendle.maths.Vector2D";
    // Rooms a building has, whatever its file says.
    static constexpr int ROOM_SLOTS = 20;

    int32_t rooms = 0;
    KavuClip* roomsBG2Data = nullptr;
    KavuClip* roomsBGData = nullptr;
    KavuClip* roomsData = nullptr;
    KavuClip* specialsData = nullptr;
    KavuClip* animalsFrontData = nullptr;
    KavuClip* animalsBackData = nullptr;
    KavuClip* doorsData = nullptr;
    KavuClip* foregroundData = nullptr;
    KavuClip* wallsData = nullptr;
    std::vector<GraphNode*> nodesList;
    std::vector<GraphVert*> vertsList;
    std::vector<PhysicsGroup*> physicsHauntableList;
    std::vector<PhysicsGroup*> physicsRoomsList;
    PhysicsGroup* physicsWalls = nullptr;
    std::vector<HauntableData*> hauntables;

    static void amfMembers(gw::AmfMembers<BuildingData>& m);

    // Registers the aliases of the file's records (the clip records' own aliases too); later calls change
    // nothing.
    static void registerClasses();

    // The record in a building data file's bytes (one zlib stream of one AMF3 value); null, with the reason
    // in `error`, when they are damaged, short, or hold something else.
    static std::shared_ptr<BuildingData> read(const uint8_t* data, std::size_t size, std::string* error);
    // The file's bytes; empty when the record cannot be encoded.
    static std::vector<uint8_t> write(const BuildingData& data);
    // What a decoded record holds that would break play: an edge without both ends, a node that is not on
    // its own edges, a clip that fails the clip checks. Empty when none.
    static std::string check(const BuildingData& data);
    // The asset id of a building's file.
    static std::string assetId(const std::string& buildingName) {
        return "town/buildings/" + buildingName + "/buildingData.amf";
    }
};
