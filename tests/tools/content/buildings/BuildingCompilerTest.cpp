/*
 * Compiles one small two-room layout and checks the nodes, edges, rooms and physics derived from
 * it, then checks that damaged copies are refused with a message naming the part at fault. Layout
 * text is parsed, clipsOf draws it and exports its door clips, and compileBuilding takes both
 * results. The tests share GOOD but edit only copies of it. The edits look for exact pieces of its
 * text, so a change to its numbers or even its spacing has to be made in them too.
 */
#include "content/buildings/BuildingCompiler.h"
#include "content/buildings/BuildingArt.h"
#include "content/buildings/BuildingLayout.h"
#include "framework/kavu/data/KavuClip.h"
#include "framework/kavu/export/KavuExporter.h"
#include "framework/maths/Vector2D.h"
#include "game/town/buildings/BuildingData.h"
#include "game/town/graph/GraphNode.h"
#include "game/town/graph/GraphVert.h"
#include "game/town/physics/PhysicsGroup.h"

#include <gtest/gtest.h>

#include <functional>

namespace gw::content {
namespace {

// A one-room building with a window and a door between two rooms, exits on both sides.
const char* const GOOD = R"({
  "name": "small", "theme": "clock", "camBounds": [-500, -400, 1000, 500],
  "rooms": [{"id": 1, "box": [-300, -300, 300, 300]}, {"id": 2, "box": [0, -300, 300, 300]}],
  "walls": [[-330, 0, 660, 30]],
  "nodes": [[1, -260, 0, 1], [2, -40, 0, 1], [3, 40, 0, 2], [4, 260, 0, 2], [5, 280, 0, 2, "window"],
            [6, -360, 0, 0], [7, -700, 0, 0], [8, 360, 0, 0], [9, 700, 0, 0]],
  "edges": [[1, 2], [2, 3, "door"], [3, 4], [4, 5], [6, 1], [7, 6], [4, 8], [8, 9]],
  "doorSounds": {"door_2_3": "WoodDoor"},
  "hauntables": [{"kind": 12, "x": -150, "y": 0, "room": 1}]
})";

// Only the doors of the drawing are exported and filled in. registerClasses runs on each call, so
// it has to stand being repeated within one run.
BuildingClips clipsOf(const BuildingLayout& layout) {
    BuildingData::registerClasses();
    BuildingArt art = drawBuilding(layout);
    KavuExporter::ImageLibrary library;
    BuildingClips clips;
    clips.doors = KavuExporter::exportMovieClip(art.doors, library);
    return clips;
}

TEST(BuildingCompilerTest, DerivesEveryField) {
    BuildingLayout layout = BuildingLayout::parse(GOOD, "small.json");
    CompiledBuilding b = compileBuilding(layout, clipsOf(layout));
    const BuildingData& d = b.data;
    // Asserted rather than expected, because the checks below index both lists by position. The
    // lists keep the layout's order: vertsList[1] is edge 2-3 and nodesList[1] is node 2.
    ASSERT_EQ(d.nodesList.size(), 9u);
    ASSERT_EQ(d.vertsList.size(), 8u);
    EXPECT_EQ(d.rooms, 2);
    const GraphVert* door = d.vertsList[1];
    EXPECT_EQ(door->type, GraphVert::DOOR);
    // A door edge joins two rooms and belongs to neither, hence -1. Its nodes stand at x -40 and
    // 40 on one level, so the length is 80 and its square 6400.
    EXPECT_EQ(door->roomID, -1);
    EXPECT_DOUBLE_EQ(door->length, 80);
    EXPECT_DOUBLE_EQ(door->lengthSquared, 6400);
    EXPECT_DOUBLE_EQ(door->nodeDiff->x, 80);
    EXPECT_EQ(d.vertsList[0]->roomID, 1);
    EXPECT_EQ(d.vertsList[5]->roomID, 0); // the exit
    const GraphNode* n2 = d.nodesList[1];
    ASSERT_EQ(n2->verts.size(), 2u);
    // This compares pointers: the node must hold the very edge object that vertsList holds, not an
    // equal copy.
    EXPECT_EQ(n2->vertTo(d.nodesList[2]), door);
    EXPECT_EQ(d.nodesList[4]->type, GraphNode::WINDOW);
    ASSERT_EQ(d.physicsRoomsList.size(), 2u);
    EXPECT_EQ(d.physicsRoomsList[1]->id, 2);
    EXPECT_DOUBLE_EQ(d.physicsRoomsList[1]->boxes[0]->w, 300);
    ASSERT_EQ(d.physicsHauntableList.size(), 1u);
    EXPECT_EQ(d.physicsHauntableList[0]->id, 12);
    EXPECT_EQ(d.physicsHauntableList[0]->room, 1);
    ASSERT_TRUE(d.physicsWalls);
    EXPECT_EQ(d.physicsWalls->boxes.size(), 1u);
    // A room set apart isolates its nodes.
    std::string apart = GOOD;
    // 37 is the length of the room text being replaced and must be kept in step with it, or the
    // edit leaves stray characters or eats the ones after.
    apart.replace(apart.find(R"({"id": 2, "box": [0, -300, 300, 300]})"), 37,
                  R"({"id": 2, "box": [0, -300, 300, 300], "isolated": true})");
    BuildingLayout isolated = BuildingLayout::parse(apart, "small.json");
    CompiledBuilding withIsolated = compileBuilding(isolated, clipsOf(isolated));
    // Node 3 is in room 2 and node 2 in room 1. The door joins them, yet isolation must not pass
    // through it.
    EXPECT_TRUE(withIsolated.data.nodesList[2]->isolated);
    EXPECT_FALSE(withIsolated.data.nodesList[1]->isolated);
    // And it reads back as the game reads it.
    std::vector<uint8_t> file = buildingFile(b);
    std::string error;
    EXPECT_TRUE(BuildingData::read(file.data(), file.size(), &error)) << error;
}

TEST(BuildingCompilerTest, RefusesWhatWouldBreakPlay) {
    struct Case {
        const char* what;
        std::function<void(std::string&)> edit;
        const char* message;
    };
    // Builds an edit that swaps the first occurrence of a text. The strings are captured by value
    // since the edit outlives this call. A text that is not found fails the test but leaves only
    // the edit, so the loop still runs that case.
    auto replace = [](std::string from, std::string to) {
        return [from, to](std::string& s) {
            size_t at = s.find(from);
            ASSERT_NE(at, std::string::npos) << from;
            s.replace(at, from.size(), to);
        };
    };
    // Taking out edges 3-4 and 4-5 leaves room 2 touched only by its door and the way out, and
    // neither counts as an edge of its own. In the hauntable cases room 1 spans x -300 to 0 and
    // room 2 spans 0 to 300, so -450 is in neither, while 150 is in room 2 although the entry says
    // room 1.
    const Case cases[] = {
        {"room without edges", replace(R"([3, 4], [4, 5], )", R"()"),
         "room 2: people can pick it but it has no edges"},
        {"no exit",
         [&](std::string& s) {
             // Both outer nodes move indoors. Edges 6-1 and 4-8 still reach room 0, so one end
             // there does not make an exit: it takes an edge such as 7-6 with both ends in room 0.
             replace(R"([7, -700, 0, 0])", R"([7, -700, 0, 1])")(s);
             replace(R"([9, 700, 0, 0])", R"([9, 700, 0, 2])")(s);
         },
         "exits: the building has no exit"},
        {"exit inside the bounds", replace(R"([9, 700, 0, 0])", R"([9, 550, 0, 0])"),
         "edge 8-9: an exit must lead out"},
        {"window out of reach",
         [&](std::string& s) {
             // Moves the window 200 off the floor line and turns the one edge that touches it into
             // a ladder, which does not count as within reach.
             replace(R"([5, 280, 0, 2, "window"])", R"([5, 280, -200, 2, "window"])")(s);
             replace(R"([4, 5])", R"([4, 5, "ladder"])")(s);
         },
         "node 5: a window with no edge within reach"},
        {"duplicate node", replace(R"([9, 700, 0, 0])", R"([8, 700, 0, 0])"), "node 8: duplicate node id"},
        {"room past 20", replace(R"({"id": 2, "box")", R"({"id": 21, "box")"),
         "room 21: room numbers run from 1 to 20"},
        {"degenerate room box", replace(R"([0, -300, 300, 300])", R"([0, -300, 0, 300])"),
         "room 2: degenerate box"},
        {"degenerate wall", replace(R"([[-330, 0, 660, 30]])", R"([[-330, 0, 660, -1]])"),
         "wall #1: degenerate box"},
        {"unknown node", replace(R"([8, 9]])", R"([8, 10]])"), "edge 8-10: joins a node the layout lacks"},
        {"door sound of no door", replace(R"("door_2_3": "WoodDoor")", R"("door_3_4": "WoodDoor")"),
         "door sound door_3_4: names no door edge"},
        {"unknown door sound", replace(R"("door_2_3": "WoodDoor")", R"("door_2_3": "Gong")"),
         "door sound door_2_3: unknown sound kind \"Gong\""},
        {"unknown edge type", replace(R"([2, 3, "door"])", R"([2, 3, "chute"])"), "unknown edge type"},
        {"hauntable in no room", replace(R"("room": 1})", R"("room": 3})"), "hauntable #1 (kind 12)"},
        {"hauntable out in the street", replace(R"("x": -150, "y": 0)", R"("x": -450, "y": 0)"),
         "hauntable #1 (kind 12): stands outside every room"},
        {"hauntable in the next room", replace(R"("x": -150, "y": 0)", R"("x": 150, "y": 0)"),
         "hauntable #1 (kind 12): stands outside its room 1"},
        {"not JSON", replace(R"("name")", R"(name)"), "the file: not JSON"},
        {"a screen's building giving its view again", replace(R"("name": "small")", R"("name": "museum")"),
         "camBounds: the game's table of \"museum\" gives it already"},
        {"misspelt theme", replace(R"("theme": "clock")", R"("theme": "clok")"),
         "theme: unknown theme \"clok\""},
        {"no theme, and a name that is none", replace(R"("theme": "clock", )", R"()"),
         "theme: unknown theme \"small\""},
    };
    for (const Case& c : cases) {
        std::string text = GOOD;
        c.edit(text);
        // The refusal may come from parse or from compileBuilding; the case passes either way if
        // the message fits.
        try {
            BuildingLayout layout = BuildingLayout::parse(text, "small.json");
            compileBuilding(layout, clipsOf(layout));
            ADD_FAILURE() << c.what << ": accepted";
        } catch (const LayoutError& e) {
            std::string m = e.what();
            // rfind from position 0 can match only at the start, so the message must open with the
            // file name given to parse.
            EXPECT_EQ(m.rfind("small.json: ", 0), 0u) << c.what << ": " << m;
            EXPECT_NE(m.find(c.message), std::string::npos) << c.what << ": " << m;
        }
    }
}

TEST(BuildingCompilerTest, RefusesADoorEdgeWithoutItsDoorChild) {
    BuildingLayout layout = BuildingLayout::parse(GOOD, "small.json");
    // The layout is the good one, so the missing door child is the only thing left to refuse.
    BuildingClips none;
    try {
        compileBuilding(layout, none);
        ADD_FAILURE() << "accepted";
    } catch (const LayoutError& e) {
        EXPECT_NE(std::string(e.what()).find("edge 2-3: a door edge without its door child \"door_2_3\""),
                  std::string::npos)
            << e.what();
    }
}

} // namespace
} // namespace gw::content
