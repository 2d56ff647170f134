#pragma once

#include "content/buildings/BuildingArt.h"
#include "content/buildings/BuildingLayout.h"
#include "platform/geom/Geometry.h"

#include <cstdint>
#include <string>
#include <vector>

namespace gw::content {

// The colours that give each building its own character within the night palette.
struct BuildingColours {
    uint32_t facade, facadeTrim, wall, wallPattern, floor, floorEdge, furniture, furnitureDark, accent, glow;
};

// What a big room's back wall shows between its hangings.
enum class WindowKind { Square, Arched, Porthole };
// The pattern over a room's back wall.
enum class WallMarks { Stripes, Tiles };

struct BuildingTheme;

// One room as a theme's decoration sees it: its layout entry, its id as it stands in child names, and whether
// hauntables furnish it (then nothing drawn may stand in their way).
struct ThemedRoom {
    const BuildingLayout::Room& room;
    const std::string& id;
    bool furnished;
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
};

// Every building look, one row each.
const std::vector<const BuildingTheme*>& buildingThemes();
// The theme of that name, or null when there is none.
const BuildingTheme* findBuildingTheme(const std::string& name);

// The themes' rows, each in its own file under themes/.
extern const BuildingTheme MUSEUM_THEME, HOSPITAL_THEME, CLOCK_THEME, THEATRE_THEME, SHIP_THEME,
    TUTORIAL_THEME;

} // namespace gw::content
