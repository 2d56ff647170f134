#pragma once

#include "framework/assets/AssetManager.h"
#include "framework/assets/FileAssetSource.h"
#include "framework/texture/TextureManager.h"
#include "framework/utils/Random.h"
#include "game/controls/OruController.h"
#include "game/data/GameStatsFixture.h"
#include "game/town/actions/GhostAction.h"
#include "game/town/buildings/Building.h"
#include "game/town/ghosts/Ghost.h"
#include "game/town/ghosts/GhostManager.h"
#include "game/town/ghosts/HauntableTarget.h"
#include "platform/display/AtfFormat.h"
#include "platform/display/RgbaImage.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Stage.h"
#include "platform/runtime/Timers.h"

#include <memory>

// A fresh roster, controller, clock and statistics per test, with the save file in the test's own folder.
class GhostTest : public GameStatsTest {
protected:
    void SetUp() override {
        GameStatsTest::SetUp();
        gw::Clock::useManual(true);
        gw::Clock::reset();
        gw::Timers::reset();
        Random::seed(7);
        Ghost::resetStatics();
        clearRoster();
        clearControls();
        AssetManager::reset();
        AssetManager::setAssetSource(std::make_unique<FileAssetSource>("assets/"));
        TextureManager::reset();
    }
    void TearDown() override {
        clearRoster();
        clearControls();
        Ghost::resetStatics();
        TextureManager::reset();
        AssetManager::reset();
        gw::Timers::reset();
        gw::Clock::useManual(false);
        GameStatsTest::TearDown();
    }
    static void clearRoster() {
        GhostManager& roster = GhostManager::instance();
        roster.unload();
        roster.destroyGhosts();
        roster.isSwitchingGhost = false;
    }
    static void clearControls() {
        OruController& c = OruController::controller();
        for (ControllerFeature* f : {&c.left, &c.right, &c.up, &c.down, &c.moveX, &c.moveY, &c.possess,
                                     &c.unpossess, &c.action1, &c.action2, &c.action3})
            f->setValue(0);
        c.directionsDuringGameplay = true;
        c.reset(0, 0);
        c.reset(1, 1);
    }
    // Holds the direction keys and puts the stick where a case of the movement tables has them.
    template <class Case> static void holdDirections(const Case& k) {
        OruController& c = OruController::controller();
        c.left.setValue(k.left);
        c.right.setValue(k.right);
        c.up.setValue(k.up);
        c.down.setValue(k.down);
        c.moveX.setValue(k.moveX);
        c.moveY.setValue(k.moveY);
    }
    // The main town's roster, made and loaded as a level starts.
    static GhostManager& murkholm() {
        newGame(OruGameStats::TYPE_MURKHOLM);
        GhostManager::instance().reset();
        return GhostManager::instance();
    }
    // A touch and its release at one point of the stage, as the ghosts' actions hear it.
    static void tap(float x, float y) {
        gw::Stage& s = GhostAction::pointerStage();
        gw::PointerEvent e;
        e.stageX = x;
        e.stageY = y;
        s.mouseDown.dispatch(e);
        s.mouseUp.dispatch(e);
    }
    // An atlas ("ghosts" unless named) whose "t" images are `tails` squares of `side` pixels.
    void tailAtlas(int tails, int side = 84, const std::string& atlas = "ghosts") {
        std::string xml = "<TextureAtlas imagePath=\"" + atlas + ".atf\">\n";
        for (int i = 0; i < tails; ++i)
            xml += "  <SubTexture name=\"t" + std::to_string(i) + "\" x=\"0\" y=\"" +
                   std::to_string(i * side) + "\" width=\"" + std::to_string(side) + "\" height=\"" +
                   std::to_string(side) + "\"/>\n";
        xml += "</TextureAtlas>\n";
        write("assets/" + atlas + ".xml", {xml.begin(), xml.end()});
        gw::RgbaImage img(side, std::max(1, tails) * side);
        write("assets/" + atlas + "FULL.atf", gw::atf::encode(img, false));
        TextureManager::addAtlas(atlas, atlas, {"t"});
        bool loaded = false;
        TextureManager::loadAtlas(atlas, [&](bool ok) { loaded = ok; });
        ASSERT_TRUE(loaded);
    }
    void write(const std::string& id, const std::vector<uint8_t>& bytes) {
        std::filesystem::path p = app / id;
        std::filesystem::create_directories(p.parent_path());
        ASSERT_TRUE(gw::Files::writeAtomic(p, bytes));
    }
    // A building of that id; it needs no data for what the ghosts ask of it.
    std::unique_ptr<Building> building(int id = Building::BUILDING_MUSEUM) {
        auto stats = std::make_unique<BuildingStats>();
        auto b = std::make_unique<Building>(id, "museum", stats.get());
        _stats.push_back(std::move(stats));
        return b;
    }

    std::vector<std::unique_ptr<BuildingStats>> _stats;
};
