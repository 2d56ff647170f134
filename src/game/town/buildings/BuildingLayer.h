#pragma once

// The drawings of a building from back to front. A part answers for the slots it draws.
enum class BuildingLayer {
    ROOMS_BG2,
    ANIMALS_BACK,
    PEOPLE_BACKGROUND2,
    ROOMS_BG,
    HAUNTABLES_INACTIVE_BACK,
    HAUNTABLES_ACTIVE_BACK,
    PEOPLE_BACKGROUND1,
    ROOMS,
    HAUNTABLES_INACTIVE,
    HAUNTABLES_ACTIVE,
    ANIMALS_FORE,
    SPECIALS,
    PEOPLE_FOREGROUND,
    DOORS,
    FOREGROUND,
    HAUNTABLES_INACTIVE_FRONT,
    HAUNTABLES_ACTIVE_FRONT,
    GHOSTS,
    WALLS,
};
