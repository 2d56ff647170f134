#pragma once

#include "game/screens/GameScreen.h"
#include "game/screens/holidays/BlizzardMix.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class BlizzardFilter;
struct BuildingDef;
namespace gw {
class Sprite;
}

// The holiday level: one department store in a blizzard. The storm thickens, the wind swells and the music
// falls back while the ghost is out in the street, and calms again inside; the level is won when the store
// is empty, and goes straight to the final screen.
class HolidaysGameScreen : public GameScreen {
public:
    // The kinds drawn among the back layers, behind the people.
    static constexpr int BACK_LAYER_KINDS[] = {201, 204, 206, 207, 212, 214, 217, 228, 230, 231,
                                               232, 239, 240, 242, 243, 244, 245, 246, 252};
    static constexpr int FIRST_KIND = 200, LAST_KIND = 253;

    HolidaysGameScreen();
    ~HolidaysGameScreen() override;

    std::unique_ptr<Building> store;

    // The store, with the statistics in force.
    static std::vector<BuildingDef> buildingDefs();
    // Lets a test fix the snow's noise; otherwise it is drawn at random.
    static inline std::optional<uint32_t> blizzardSeed;

    // The snow filter of strong devices, or none.
    const std::shared_ptr<BlizzardFilter>& blizzard() const { return _blizzard; }
    const BlizzardMix& mix() const { return _mix; }
    // The sprite snow of weaker devices; none on strong ones.
    gw::Sprite* snowLayer(int i) const { return _snow[static_cast<size_t>(i)]; }

    void load() override;
    void enterStart(AbstractScreen* oldScreen) override;
    void exitFinish(AbstractScreen* newScreen) override;

protected:
    void setupBuildings() override;
    void onLoadFirstBuilding() override;
    void playEnding() override;
    void updateBuildingStats() override;
    void updateAmbientEffects() override;

private:
    void disposeBlizzard();

    std::shared_ptr<BlizzardFilter> _blizzard;
    std::array<gw::Sprite*, 3> _snow{};
    BlizzardMix::Layers _snowOffsets{};
    BlizzardMix _mix;
};
