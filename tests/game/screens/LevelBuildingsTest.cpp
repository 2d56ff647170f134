#include "game/data/BuildingStats.h"
#include "game/screens/GameScreen.h"
#include "game/town/buildings/Building.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// A level's buildings come from its table in order, joined in a row: the ghost flies on past a side that
// has a neighbour and is locked in at the ends. Their statistics count the objects again as init makes them.
TEST(LevelBuildings, AreMadeFromTheTableInOrderAndJoinedInARow) {
    for (size_t count : {1u, 2u, 5u}) {
        SCOPED_TRACE(count);
        std::vector<BuildingStats> stats(count);
        std::vector<BuildingDef> defs;
        for (size_t i = 0; i < count; ++i) {
            // A continued game's totals, counted when the level was last made.
            stats[i].hauntablesTotal = 12;
            stats[i].hauntsTotal = 30;
            const double x = 1000.0 * static_cast<double>(i);
            defs.push_back({.buildingID = static_cast<int>(i) + 1,
                            .buildingName = "b" + std::to_string(i),
                            .stats = &stats[i],
                            .singleLayer = i == 1,
                            .camBounds = {x, -500, 800, 600},
                            .hudLeft = x});
        }
        std::vector<std::unique_ptr<Building>> made(count);
        std::vector<std::unique_ptr<Building>*> slots;
        for (auto& slot : made)
            slots.push_back(&slot);

        const std::vector<Building*> order = GameScreen::makeBuildings(defs, slots);

        ASSERT_EQ(order.size(), count);
        for (size_t i = 0; i < count; ++i) {
            SCOPED_TRACE(i);
            Building* b = made[i].get();
            ASSERT_TRUE(b);
            EXPECT_EQ(order[i], b);
            EXPECT_EQ(b->buildingName, defs[i].buildingName);
            EXPECT_EQ(b->stats, &stats[i]);
            EXPECT_EQ(b->singleLayer, i == 1);
            EXPECT_EQ(b->camBounds, defs[i].camBounds);
            EXPECT_EQ(b->buildingLeft, i > 0 ? made[i - 1].get() : nullptr);
            EXPECT_EQ(b->buildingRight, i + 1 < count ? made[i + 1].get() : nullptr);
            EXPECT_EQ(stats[i].hauntablesTotal, 0);
            EXPECT_EQ(stats[i].hauntsTotal, 0);
        }
    }
}

} // namespace
