/*
 * Gathers the building looks into one table and finds a theme in it by exact name, in the table's
 * order.
 */
#include "content/buildings/BuildingTheme.h"

namespace gw::content {

const std::vector<const BuildingTheme*>& buildingThemes() {
    // Only addresses are stored, so building the table reads no row.
    static const std::vector<const BuildingTheme*> THEMES = {&MUSEUM_THEME,  &HOSPITAL_THEME, &CLOCK_THEME,
                                                             &THEATRE_THEME, &SHIP_THEME,     &TUTORIAL_THEME,
                                                             &STORE_THEME,   &MANSION_THEME,  &TRAIN_THEME};
    return THEMES;
}

const BuildingTheme* findBuildingTheme(const std::string& name) {
    for (const BuildingTheme* t : buildingThemes())
        if (name == t->name) return t;
    return nullptr;
}

} // namespace gw::content
