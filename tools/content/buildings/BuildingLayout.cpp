/*
 * Reads a building's JSON layout into plain records and stops at the first mistake in form with a
 * LayoutError that names the file and the element. load reads the file and hands its text to
 * parse, which goes through the sections in turn with the help of Reader's typed getters. What the
 * game's own building table gives is taken from there and refused in the layout. Only the form is
 * checked here: ids of rooms and nodes are read as whole numbers and not matched against each
 * other.
 */
#include "content/buildings/BuildingLayout.h"

#include "content/buildings/BuildingTheme.h"
#include "game/data/GameModes.h"
#include "game/town/buildings/BuildingDef.h"
#include "game/town/graph/GraphVert.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace gw::content {

using nlohmann::json;

// Returns 0 for an unknown name, and parse rejects an edge on that 0, so none of the type
// constants may itself be 0.
int edgeTypeOf(const std::string& name) {
    static const std::map<std::string, int> TYPES = {{"floor", GraphVert::FLOOR},
                                                     {"stairsFront", GraphVert::STAIRS_FRONT},
                                                     {"stairsBack", GraphVert::STAIRS_BACK},
                                                     {"ladder", GraphVert::LADDER},
                                                     {"teleport", GraphVert::TELEPORT},
                                                     {"door", GraphVert::DOOR}};
    auto it = TYPES.find(name);
    return it == TYPES.end() ? 0 : it->second;
}

namespace {

// Getters that check a value's type before reading it. Each takes the place to name in the
// message; the file name is held by reference and must outlive the reader.
struct Reader {
    const std::string& file;
    // Never returns, which lets the getters go straight on to the read after a failed test.
    [[noreturn]] void fail(const std::string& where, const std::string& what) const {
        throw LayoutError(file + ": " + where + ": " + what);
    }
    double number(const json& j, const std::string& where) const {
        if (!j.is_number()) fail(where, "expected a number");
        return j.get<double>();
    }
    int integer(const json& j, const std::string& where) const {
        // Tests how the number is written, not its value: 3 passes, while 3.0 is a floating-point
        // number to the parser and fails.
        if (!j.is_number_integer()) fail(where, "expected a whole number");
        return j.get<int>();
    }
    Rectangle rect(const json& j, const std::string& where) const {
        if (!j.is_array() || j.size() != 4) fail(where, "expected [x, y, width, height]");
        return {number(j[0], where), number(j[1], where), number(j[2], where), number(j[3], where)};
    }
    const json& array(const json& root, const char* key) const {
        // A missing list reads as an empty one. It is static because the function returns a
        // reference, which must stay valid after the call.
        static const json EMPTY = json::array();
        // Must come before the indexing: looking up a missing key in a const object is undefined.
        if (!root.contains(key)) return EMPTY;
        if (!root[key].is_array()) fail(key, "expected a list");
        return root[key];
    }
};

} // namespace

BuildingLayout BuildingLayout::parse(const std::string& text, const std::string& file) {
    Reader r{file};
    json root;
    try {
        root = json::parse(text);
    } catch (const json::exception& e) {
        // The parser's own exception becomes a LayoutError, so that the message carries the file's
        // name.
        r.fail("the file", std::string("not JSON (") + e.what() + ")");
    }
    if (!root.is_object()) r.fail("the file", "expected an object");
    BuildingLayout l;
    l.file = file;
    if (!root.contains("name") || !root["name"].is_string()) r.fail("name", "missing");
    l.name = root["name"];
    // A layout that gives no theme uses the theme called after the building itself.
    l.theme = root.value("theme", l.name);
    if (!findBuildingTheme(l.theme)) r.fail("theme", "unknown theme \"" + l.theme + "\"");
    // A building that a screen makes takes its view, its layers and its door sounds from the screen's table,
    // the game's own source; its layout must not give them a second time.
    const std::vector<BuildingDef> defs = GameModes::buildingDefs();
    // Points into defs, so that local copy has to stay alive as long as def is used.
    const auto def = std::find_if(defs.begin(), defs.end(),
                                  [&](const BuildingDef& d) { return d.buildingName == l.name; });
    const bool defined = def != defs.end();
    if (defined) {
        for (const char* key : {"camBounds", "singleLayer", "doorSounds"})
            if (root.contains(key)) r.fail(key, "the game's table of \"" + l.name + "\" gives it already");
        // singleLayer is settled here for both cases, since it decides later how the layers share
        // their atlases.
        l.singleLayer = def->singleLayer;
        l.camBounds = def->camBounds;
        l.doorSounds = def->doorSounds;
    } else {
        // A building outside the table must bring its own camera bounds, while a missing
        // singleLayer means several layers. Its door sounds are read further down.
        l.singleLayer = root.value("singleLayer", false);
        if (!root.contains("camBounds")) r.fail("camBounds", "missing");
        l.camBounds = r.rect(root["camBounds"], "camBounds");
    }

    l.backgroundsInBack = root.value("backgroundsInBack", false);
    const json& rooms = r.array(root, "rooms");
    for (size_t i = 0; i < rooms.size(); ++i) {
        // Elements are named by position, counted from 1, until their id has been read; the
        // messages after that use the id.
        std::string where = "room #" + std::to_string(i + 1);
        const json& j = rooms[i];
        if (!j.is_object() || !j.contains("id") || !j.contains("box")) r.fail(where, "expected {id, box}");
        Room room;
        room.id = r.integer(j["id"], where);
        room.box = r.rect(j["box"], "room " + std::to_string(room.id));
        room.style = j.value("style", "");
        room.isolated = j.value("isolated", false);
        l.rooms.push_back(room);
    }
    const json& walls = r.array(root, "walls");
    for (size_t i = 0; i < walls.size(); ++i)
        l.walls.push_back(r.rect(walls[i], "wall #" + std::to_string(i + 1)));

    const json& nodes = r.array(root, "nodes");
    for (size_t i = 0; i < nodes.size(); ++i) {
        std::string where = "node #" + std::to_string(i + 1);
        const json& j = nodes[i];
        // The first four entries are required and the rest are flags, so [3, 120, 400, 2,
        // "window"] is node 3 in room 2 with a window.
        if (!j.is_array() || j.size() < 4) r.fail(where, "expected [id, x, y, room, flags...]");
        Node n;
        n.id = r.integer(j[0], where);
        where = "node " + std::to_string(n.id);
        n.x = r.number(j[1], where);
        n.y = r.number(j[2], where);
        n.room = r.integer(j[3], where);
        for (size_t k = 4; k < j.size(); ++k) {
            if (j[k] == "window")
                n.window = true;
            else if (j[k] == "isolated")
                n.isolated = true;
            else
                r.fail(where, "unknown flag " + j[k].dump());
        }
        l.nodes.push_back(n);
    }
    const json& edges = r.array(root, "edges");
    for (size_t i = 0; i < edges.size(); ++i) {
        std::string where = "edge #" + std::to_string(i + 1);
        const json& j = edges[i];
        if (!j.is_array() || j.size() < 2 || j.size() > 3) r.fail(where, "expected [node, node, type]");
        Edge e;
        e.a = r.integer(j[0], where);
        e.b = r.integer(j[1], where);
        where = "edge " + std::to_string(e.a) + "-" + std::to_string(e.b);
        // An edge of two entries is a floor: [4, 5] joins nodes 4 and 5 with type floor.
        std::string type = j.size() == 3 && j[2].is_string() ? j[2].get<std::string>() : "floor";
        e.type = edgeTypeOf(type);
        if (!e.type) r.fail(where, "unknown edge type \"" + type + "\"");
        l.edges.push_back(e);
    }
    // For a building in the table this key has already been refused above, so it is read only for
    // the others.
    if (!defined && root.contains("doorSounds")) {
        if (!root["doorSounds"].is_object()) r.fail("doorSounds", "expected an object");
        for (const auto& [door, kind] : root["doorSounds"].items()) {
            if (!kind.is_string()) r.fail("door sound " + door, "expected a sound kind");
            l.doorSounds[door] = kind.get<std::string>();
        }
    }
    const json& placements = r.array(root, "hauntables");
    for (size_t i = 0; i < placements.size(); ++i) {
        std::string where = "hauntable #" + std::to_string(i + 1);
        const json& j = placements[i];
        if (!j.is_object() || !j.contains("kind") || !j.contains("x") || !j.contains("y") ||
            !j.contains("room"))
            r.fail(where, "expected {kind, x, y, room}");
        Placement p;
        p.kind = r.integer(j["kind"], where);
        p.x = r.number(j["x"], where);
        p.y = r.number(j["y"], where);
        p.room = r.integer(j["room"], where);
        // Width and height may be left out, and the placement then keeps the defaults of its type.
        if (j.contains("w")) p.w = r.number(j["w"], where);
        if (j.contains("h")) p.h = r.number(j["h"], where);
        l.hauntables.push_back(p);
    }
    // Both lists have the same form, so one loop reads them and the key decides where an entry
    // goes.
    for (const char* key : {"specials", "dust"}) {
        const json& list = r.array(root, key);
        for (size_t i = 0; i < list.size(); ++i) {
            std::string where = std::string(key) + " #" + std::to_string(i + 1);
            const json& j = list[i];
            if (!j.is_object() || !j.contains("ghost") || !j["ghost"].is_string())
                r.fail(where, "expected {ghost, x, y}");
            // A missing coordinate becomes a null value, which number then refuses, so leaving out
            // x or y fails just as a wrong type does.
            Special s{j["ghost"].get<std::string>(), r.number(j.value("x", json()), where),
                      r.number(j.value("y", json()), where)};
            (std::string(key) == "dust" ? l.dust : l.specials).push_back(s);
        }
    }
    return l;
}

// The path doubles as the file name in the messages and is kept in the layout for later errors.
BuildingLayout BuildingLayout::load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw LayoutError(path + ": cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    return parse(text.str(), path);
}

} // namespace gw::content
