#pragma once

#include "platform/geom/Geometry.h"

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace gw::content {

// A layout refused by the building compiler: the message names the layout's file and the element at fault.
class LayoutError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A building as its layout file (content/buildings/<name>.json) describes it.
struct BuildingLayout {
    struct Room {
        int id = 0;
        Rectangle box;
        std::string style; // what the room is, for its art ("hall", "ward", "stage" ...)
        bool isolated = false;
    };
    struct Node {
        int id = 0;
        double x = 0, y = 0;
        int room = 0;
        bool window = false;
        bool isolated = false;
    };
    struct Edge {
        int a = 0, b = 0;
        int type = 1;
    };
    struct Placement {
        int kind = 0;
        double x = 0, y = 0;
        int room = 0;
        double w = 60, h = 60;
    };
    struct Special {
        std::string ghost;
        double x = 0, y = 0;
    };

    std::string file; // for the messages
    std::string name;
    std::string theme;
    bool singleLayer = false;
    // Both background room films draw from the back atlas (with the rooms) rather than the fore atlas.
    bool backgroundsInBack = false;
    Rectangle camBounds;
    std::vector<Room> rooms;
    std::vector<Rectangle> walls;
    std::vector<Node> nodes;
    std::vector<Edge> edges;
    std::map<std::string, std::string> doorSounds;
    std::vector<Placement> hauntables;
    std::vector<Special> specials;
    std::vector<Special> dust; // the clock tower's markers of ghosts not found yet

    // Parses the JSON text; throws LayoutError for malformed input.
    static BuildingLayout parse(const std::string& text, const std::string& file);
    static BuildingLayout load(const std::string& path);
};

// Edge type names as layouts write them.
int edgeTypeOf(const std::string& name);

} // namespace gw::content
