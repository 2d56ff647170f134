/*
 * Looks up control names in the six display maps and compares the icon frames they give, then
 * checks the size of four of the maps. A name that a map does not hold gives frame 0.
 */
#include "framework/control/display/ControlDisplayMap.h"

#include <gtest/gtest.h>

using Map = ControlDisplayMap;

TEST(ControlDisplayMap, FramesOfTheSixMaps) {
    struct Case {
        const Map& map;
        const char* name;
        int frame;
    };
    const Case cases[] = {
        {Map::MAP_KEYBOARD, "a", 1},
        {Map::MAP_KEYBOARD, "s", 19},
        {Map::MAP_KEYBOARD, "z", 26},
        {Map::MAP_KEYBOARD, "up", 27},
        {Map::MAP_KEYBOARD, "right", 30},
        {Map::MAP_KEYBOARD, "space", 0},
        {Map::MAP_KEYBOARD, "next", 0},
        {Map::MAP_KEYBOARD, "action_down", 0},
        {Map::MAP_TOUCH, "mouse", 43},
        {Map::MAP_GAMEPAD, "action_down", 31},
        {Map::MAP_GAMEPAD, "action_up", 34},
        {Map::MAP_XBOX, "action_right", 36},
        {Map::MAP_XBOX, "action_left", 37},
        {Map::MAP_PLAYSTATION, "action_down", 39},
        {Map::MAP_PLAYSTATION, "action_up", 42},
        {Map::MAP_PLAYSTATION, "dpad_up", 0},
        {Map::MAP_TV_REMOTE, "next", 48},
        {Map::MAP_TV_REMOTE, "back", 47},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.map.frame(c.name), c.frame) << c.name;

    // The 26 letters take frames 1 to 26, so "s", the 19th, gives 19. The arrows take 27 to 30,
    // which makes 30 entries.
    EXPECT_EQ(Map::MAP_KEYBOARD.entries().size(), 30u);
    for (const Map* m : {&Map::MAP_GAMEPAD, &Map::MAP_XBOX, &Map::MAP_PLAYSTATION})
        EXPECT_EQ(m->entries().size(), 4u);
}
