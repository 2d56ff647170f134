#pragma once

#include "game/data/GameType.h"
#include "platform/display/Matrix.h"
#include "platform/signal/Signal.h"
#include "platform/tween/Tween.h"

#include <array>
#include <functional>
#include <memory>
#include <string>

class HauntableData;
class HauntPower;
class Iris;
class KavuClick;
class KavuPlayer;
class PausableScreen;
namespace gw {
class MeshBatch;
}

// The in-game display of every level: people left, ghosts found and the ghost's place on the town strip, the
// building, the atmosphere bar and level, the action slot and three power slots, the side arrows and, with
// touch controls, touch buttons. It keeps no game state: its owner writes the setters every frame and calls
// update. It also runs the level's iris wipes on the shared mask.
class HUD {
public:
    static constexpr double ACTION_Y_DOWN = 160;
    static constexpr double BAR_LENGTH = 893;
    static constexpr double IRIS_OPEN = 1500;
    static constexpr double IRIS_SECONDS = 0.6;

    explicit HUD(GameType gameType, bool tutorialMode = false);
    ~HUD();
    HUD(const HUD&) = delete;
    HUD& operator=(const HUD&) = delete;

    gw::MeshBatch* graphic = nullptr;
    Iris* iris = nullptr;
    gw::TweenHandle irisTween;
    bool irisingIn = false;
    bool irisingOut = false;
    PausableScreen* pausableScreen = nullptr;

    KavuPlayer* player() const { return _hudPlayer.get(); }
    const std::string& hudType() const { return _hudType; }

    void setPeopleMuseum(int v) { setPeople(_peopleMuseum, v, MUSEUM); }
    void setPeopleHospital(int v) { setPeople(_peopleHospital, v, HOSPITAL); }
    void setPeopleTheatre(int v) { setPeople(_peopleTheatre, v, THEATRE); }
    void setPeopleShip(int v) { setPeople(_peopleShip, v, SHIP); }
    void setPeopleStore(int v) { setPeople(_peopleStore, v, STORE); }
    void setPeopleRetro(int v) { setPeople(_peopleRetro, v, RETRO); }
    void setPeopleTrain(int v) { setPeople(_peopleTrain, v, TRAIN); }
    void setGhostsFound(int v);
    void setGhostPos(double x);
    void setTopVisible(bool v);
    void setBottomVisible(bool v);
    void setSideArrowOnLeft(bool v) { _sideArrowOnLeft = v; }
    void setSideArrowAlpha(double v);
    void setSideArrowY(double y);
    void setBuilding(int id);
    void setAtmosphere(double a);
    void setNearGhost(bool v) { _nearGhost = v; }
    void setGhost(int id) { _ghost = id; }
    void setHaunting(bool v);
    // The hauntable in reach or possessed (its kind's record), or none.
    void setHauntable(HauntableData* data);

    void update();
    void destroy();

    // Does nothing while the iris closes.
    void irisIn(double x = 0, double y = 0);
    void irisOut(std::function<void()> callback, double x = 0, double y = 0);

    // What the touch buttons do; the level driver points them at the current ghost.
    std::function<void()> onAction;
    std::array<std::function<void()>, 3> onPower;

protected:
    void setPowers(HauntableData* data, bool possessing);
    double setPower(int id, HauntPower* power, int frame, bool possessing, bool withHandler);

private:
    // The buildings of the town strip, in the order of their names in the clip.
    enum Town { MUSEUM, HOSPITAL, THEATRE, SHIP, STORE, RETRO, TRAIN, TOWNS };
    // The parts of a power slot.
    enum SlotPart { SLOT, SLOT_BACK, SLOT_ALERT, SLOT_NAME_TEXT, SLOT_KEY, SLOT_PARTS };

    void resolvePaths();
    void setPeople(int& stored, int count, Town building);
    void resize();
    void addPowerArea(int id, HauntPower& power);
    // A slot part's path, and its path id in the HUD's clip, both found once.
    const std::string& slot(int id, SlotPart part = SLOT) const { return _slotPaths[id][part]; }
    int slotID(int id, SlotPart part = SLOT) const { return _slotIDs[id][part]; }

    std::string _hudType;
    std::unique_ptr<KavuPlayer> _hudPlayer;
    std::unique_ptr<KavuClick> _touchClick;
    std::array<std::array<std::string, SLOT_PARTS>, 4> _slotPaths;
    std::array<std::array<int, SLOT_PARTS>, 4> _slotIDs;
    // Each building's count of people left and its flash.
    std::array<int, TOWNS> _peopleLeftIDs, _peopleFlashIDs;
    double _atmosphere = 0;
    int _peopleMuseum = -1, _peopleHospital = -1, _peopleTheatre = -1, _peopleShip = -1, _peopleStore = -1,
        _peopleRetro = -1, _peopleTrain = -1, _ghostsFound = -1;
    int _ghost = 1;
    bool _nearGhost = false, _haunting = false, _wasHaunting = false, _wasPossessing = false;
    HauntableData* _currentHauntableData = nullptr;
    bool _sideArrowOnLeft = true;
    double _lastTopPosition = 0, _lastBottomPosition = 0;
    std::array<double, 4> _xTarget{0, 0, 0, 0}, _yTarget{0, ACTION_Y_DOWN, ACTION_Y_DOWN, ACTION_Y_DOWN};
    std::array<double, 4> _tx{0, 0, 0, 0}, _ty{0, ACTION_Y_DOWN, ACTION_Y_DOWN, ACTION_Y_DOWN};
    double _bounceTime = 0;
    std::array<double, 4> _bounces{0, 0, 0, 0};
    gw::ScopedConnection _resizeSlot;
    bool _destroyed = false;
};
