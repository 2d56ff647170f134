#pragma once

#include "content/buildings/BuildingArt.h"
#include "content/buildings/BuildingLayout.h"
#include "platform/display/RgbaImage.h"
#include "platform/geom/Geometry.h"
#include "platform/vector/Shape.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace gw::content {

// The colours that give each building its own character within the night palette.
struct BuildingColours {
    uint32_t facade, facadeTrim, wall, wallPattern, floor, floorEdge, furniture, furnitureDark, accent, glow;
};

// What a big room's back wall shows between its hangings. Shop windows are wide panes cut through the wall,
// so the sky behind the building (and whatever weather is on it) shows through them.
enum class WindowKind { Square, Arched, Porthole, Shop };
// The pattern over a room's back wall.
enum class WallMarks { Stripes, Tiles };

struct BuildingTheme;

// Stretches of a room's back wall from left to right, in the room's own frame.
using WallSpans = std::vector<std::pair<double, double>>;

// One room as a theme's decoration sees it: its layout entry, its id as it stands in child names, whether
// hauntables furnish it (then nothing drawn may stand in their way), the see-through panes of its windows,
// the stretches of its back wall that a lift or a flight of stairs takes, and those where a flight rising to
// the floor above meets its ceiling, all in its own frame.
struct ThemedRoom {
    const BuildingLayout::Room& room;
    const std::string& id;
    bool furnished;
    const std::vector<Rectangle>& panes;
    const WallSpans& taken;
    const WallSpans& overhead;
};

// The look of one kind of building: its colours and the pieces only it has. A layout names its theme by
// `name`; a new building look is one more row of buildingThemes() and a file of its own under themes/.
struct BuildingTheme {
    const char* name;
    BuildingColours colours;
    WindowKind window = WindowKind::Square;
    WallMarks wallMarks = WallMarks::Stripes;
    // A building raised above the street stands on a plinth down to the ground line.
    bool plinth = true;
    // Every room's back wall has a gear (other buildings have one only in rooms of style "gears").
    bool gearsInEveryRoom = false;
    // Moored at sea: the sea's animals, and no dog.
    bool atSea = false;
    // Pieces drawn behind the rooms, after the facade (the whole building's box is given).
    void (*decorateFacade)(BuildingArt& art, const Rectangle& whole, const BuildingTheme& theme) = nullptr;
    // Hangings of a big room's back wall, after its window.
    void (*decorateRoom)(BuildingArt& art, const ThemedRoom& room, const BuildingTheme& theme) = nullptr;
    // Pieces in front of everything, after the lamps.
    void (*decorateFront)(BuildingArt& art, const BuildingLayout& layout, const Rectangle& whole,
                          const BuildingTheme& theme) = nullptr;
    // A flight between two floors from its foot at the origin to (dx, dy), drawn before (`front`) or behind
    // the far people; null draws steps.
    std::shared_ptr<vector::Shape> (*stairs)(double dx, double dy, bool front,
                                             const BuildingTheme& theme) = nullptr;
    // What stands at one end of a teleport edge, its foot at `end` (a lift's doors), behind everything in the
    // room; null draws nothing.
    void (*decorateTeleport)(BuildingArt& art, Point end, const std::string& name,
                             const BuildingTheme& theme) = nullptr;
    // What every picture of the building goes through once drawn (the retro mode's coarse blocks); none
    // keeps them as drawn.
    void (*look)(RgbaImage&) = nullptr;
};

// Every building look, one row each.
const std::vector<const BuildingTheme*>& buildingThemes();
// The theme of that name, or null when there is none.
const BuildingTheme* findBuildingTheme(const std::string& name);

// The themes' rows, each in its own file under themes/.
extern const BuildingTheme MUSEUM_THEME, HOSPITAL_THEME, CLOCK_THEME, THEATRE_THEME, SHIP_THEME,
    TUTORIAL_THEME, STORE_THEME, MANSION_THEME, TRAIN_THEME;

} // namespace gw::content
