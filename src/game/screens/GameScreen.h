#pragma once

#include "framework/control/PressListenerGroup.h"
#include "game/screens/LevelBackdrop.h"
#include "game/screens/PausableScreen.h"
#include "platform/runtime/Timers.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class Building;
struct BuildingDef;
class BuildingStats;
class Ghost;
class HUD;
class KavuPlayer;

// The level driver every mode shares: loads the first building behind the HUD's closed iris, runs the level's
// frame in its fixed order, moves the ghost between buildings behind the iris, plays the scare vignette and
// ends the level when the mode's completion test holds.
//
// A new mode's screen (in screens/<mode>/) derives from it and writes:
// - its table of buildings, one BuildingDef each (left to right when there are several), with only the
//   fields that differ from the defaults; the camera bounds, layers and door sounds as its layouts in
//   content/buildings/ have them, and the table added to the content test that compares the two;
// - load: its atlases (addBuildingAtlases for each building, one "hauntable" + id per kind) before the base;
// - enterStart: its row of the mode settings, then the base;
// - setupBuildings: the sky and ground into `_backdrop`, makeBuildings and initBuildings, currentBuilding;
// - the hooks it needs: onLoadFirstBuilding (the ghost's start and the music, then the base),
//   updateBuildingStats, playEnding, and exitFinish (the base, then its buildings go).
class GameScreen : public PausableScreen {
public:
    static constexpr int VIGNETTE_MS = 1600;
    static constexpr int FIRST_IRIS_MS = 500;
    static constexpr int SWITCH_IRIS_MS = 100;
    // Frames that a building's opening waits for its data file's or its music's decode before it waits for
    // it within one frame.
    static constexpr int MAX_WAIT_FRAMES = 90;

    // The running game screen's vignette; empty while no game screen runs.
    static inline std::function<void()> playVignette;

    GameScreen();
    ~GameScreen() override;

    std::unique_ptr<HUD> hud;
    Building* currentBuilding = nullptr;
    Building* nextBuilding = nullptr;
    bool isLoadingBuilding = false;

    void load() override;
    void enterStart(AbstractScreen* oldScreen) override;
    void enterFinish(AbstractScreen* oldScreen) override;
    void exitStart(AbstractScreen* newScreen) override;
    void exitFinish(AbstractScreen* newScreen) override;
    void update() override;
    void showPause() override;

    // Into and out of a building's ghosts, whose list the level steps for the current one.
    void addGhost(Building* building, Ghost* ghost);
    void removeGhost(Building* building, Ghost* ghost);
    // The ghost's place on the screen: its position plus the building's display offset.
    double ghostScreenX() const;
    double ghostScreenY() const;

    // A building of each definition into the slot beside it, in order, each the right-hand neighbour of the
    // one before. Their statistics count the objects afresh as init makes them, so that a continued game does
    // not count them twice. The buildings made, in order, for initBuildings.
    static std::vector<Building*> makeBuildings(const std::vector<BuildingDef>& defs,
                                                const std::vector<std::unique_ptr<Building>*>& slots);

    // What the world step of the last frames did, in order (tests read it).
    std::vector<const char*> frameLog;
    bool logFrames = false;

protected:
    void onUIScale() override;
    void onDeactivate() override;
    void quitToTitle() override;

    virtual void setupBuildings() {}
    virtual void onLoadFirstBuilding();
    virtual void onLoadNewBuilding();
    virtual void playEnding() {}
    virtual void gotoTitle();
    virtual void updateSideArrows() {}
    virtual void updateBuildingStats();
    virtual void updateAmbientEffects() {}
    virtual void updateGhostInBuilding(Ghost*) {}

    // Debug keys, bound only with cheats on: "1" to "6" put every hauntable of the building in that display
    // state, "0" puts them all back, "p" writes a tiled picture of the building.
    virtual void onHit1() { testHaunt(1); }
    virtual void onHit2() { testHaunt(2); }
    virtual void onHit3() { testHaunt(3); }
    virtual void onHit4() { testHaunt(4); }
    virtual void onHit5() { testHaunt(5); }
    virtual void onHit6() { testHaunt(6); }
    virtual void onHit0() { testHaunt(0); }
    virtual void onHitP();

    // For setupBuildings: initialises the buildings in this order, each data file decoded off the frame, then
    // calls `then`; the first building loads after that, behind the closed iris.
    void initBuildings(std::vector<Building*> buildings, std::function<void()> then = {});
    // For load: registers the atlases that a building loads itself, its one layer or its three.
    void addBuildingAtlases(const BuildingDef& def);
    // Takes a building the screen made off the stage and destroys it; nothing when there is none.
    static void dropBuilding(std::unique_ptr<Building>& building);
    // For load: the level's own atlases (the town's sky, ground and signs, the mode's people and ghosts and
    // its HUD, "town/<name>/<name>" each), every building's, and one per hauntable kind from `firstKind` to
    // `lastKind`, which loads while a ghost is inside one.
    // A mode with a sky and ground of its own names their atlas and its prefixes.
    void addLevelAtlases(const std::string& peopleGhosts, const std::string& hud,
                         const std::vector<BuildingDef>& defs, int firstKind, int lastKind,
                         const std::string& skyGroundSigns = "skygroundsigns",
                         const std::vector<std::string>& skyPrefixes = {"sig", "vig"});
    void startGhost(double x, double y, double vx, double vy);
    // One stage of a ghost's warm-up before its first building shows: `start` runs before the first of its
    // rounds, each round steps the building and the current ghost once.
    struct WarmUpStage {
        int rounds = 0;
        std::function<void()> start;
    };
    // Rounds of a warm-up in one frame: the others follow in the next frames, behind the closed iris, so no
    // frame of the load is long.
    static constexpr int WARM_UP_ROUNDS_PER_FRAME = 1;
    // For onLoadFirstBuilding: runs the stages in order, a few rounds a frame, then calls `then`.
    void warmUp(std::vector<WarmUpStage> stages, std::function<void()> then);
    void switchBuildings();
    // A building that cannot be loaded goes out of the level: its neighbours meet across it, and the level is
    // complete without its people and the ghosts it holds.
    void leaveOut(Building* building);
    bool isLeftOut(const Building* building) const;
    // The first building past this one on that side that the level still has; none at the end of the row.
    Building* nextInLevel(const Building* building, bool toLeft) const;
    void doPlayVignette();
    void stopVignette();

    double _musicPos = 0;
    // The level's sky and ground, from setupBuildings until the screen is left.
    LevelBackdrop _backdrop;

private:
    void firstIris();
    void testHaunt(int state);
    void registerDebugKeys();
    void unregisterDebugKeys();
    void initNextBuilding();
    static bool waitsOnWorkers();
    void loadFirstBuilding();
    void loadNewBuilding();
    void noBuildingLeft();
    void whenMusicReady(std::function<void()> then, int waited = 0);
    void warmUpRounds();
    void mark(const char* step) {
        if (logFrames) frameLog.push_back(step);
    }

    bool _isBuildingToLeft = false;
    std::unique_ptr<KavuPlayer> _vignettePlayer;
    gw::TimerHandle _vignetteTimeout, _firstIrisTimer, _switchTimer, _initTimer, _musicWaitTimer, _titleTimer;
    gw::TimerHandle _warmUpTimer;
    std::vector<WarmUpStage> _warmUpStages;
    size_t _warmUpStage = 0;
    int _warmUpRound = 0;
    std::function<void()> _afterWarmUp;
    std::vector<Ghost*> _tempGhosts;
    // The debug keys while they are registered, each with the listener that unregisters it.
    std::vector<std::pair<std::string, KeyPressListener>> _debugKeys;
    bool _running = false;
    std::vector<Building*> _buildingsToInit;
    size_t _nextInit = 0;
    int _initWaits = 0;
    std::function<void()> _afterInit;
    bool _initialising = false, _firstLoadWanted = false, _irisWhenLoaded = false;
    std::vector<Building*> _leftOut;
    std::vector<const BuildingStats*> _leftOutStats;
    int _ghostsOutOfReach = 0;
    // The building a switch left, to go back to when none past the one it went for can be loaded.
    Building* _switchedFrom = nullptr;
};
