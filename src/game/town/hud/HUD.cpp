/*
 * Turns the values written by the level into frames, transforms and touch areas of one HUD clip.
 * The constructor resolves the clip's paths, parks its parts and hooks up key icons, touch buttons
 * and resizing. Most setters act on the clip at once, while the power slots only receive targets
 * that update() eases towards before it renders. Atmosphere and haunting state are stored and read
 * when setHauntable lays out the slots, so they should be set before it. The iris wipes run
 * separately, on a shared mask driven by tweens.
 */
#include "game/town/hud/HUD.h"

#include "framework/control/ControlManager.h"
#include "framework/control/display/IControlDisplay.h"
#include "framework/kavu/control/KavuClick.h"
#include "framework/kavu/player/KavuPlayer.h"
#include "framework/resize/ResizableStage.h"
#include "game/controls/OruController.h"
#include "game/data/GameModes.h"
#include "game/data/OruConfig.h"
#include "game/screens/PausableScreen.h"
#include "game/town/hauntables/HauntPower.h"
#include "game/town/hauntables/HauntableData.h"
#include "game/town/hud/Iris.h"
#include "platform/display/MeshBatch.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Runtime.h"

#include <algorithm>
#include <cmath>

namespace {
// Indexed by Town, so the order must match that enum; resolvePaths builds names such as
// "top.museumLeft" and "top.museumFlash" from it.
const char* const TOWN_NAMES[] = {"museum", "hospital", "theatre", "ship", "store", "retro", "train"};
// Indexed by SlotPart. The empty first entry makes SLOT the path of the slot itself,
// "bottom.power1" for example.
const char* const SLOT_PART_NAMES[] = {"", ".back", ".alert", ".nameText", ".key"};
const char* const FLASHES[] = {"top.museumFlash", "top.hospitalFlash", "top.theatreFlash", "top.shipFlash",
                               "top.storeFlash",  "top.retroFlash",    "top.trainFlash",   "top.bellsFlash"};

gw::Matrix translation(double x, double y) {
    gw::Matrix m;
    m.tx = x;
    m.ty = y;
    return m;
}
} // namespace

HUD::HUD(GameType gameType, bool tutorialMode) {
    const GameMode& mode = GameModes::shown(gameType, "[HUD.HUD]");
    _hudType = mode.hudType;
    const std::string stem = "town/hud" + _hudType + "/hud" + _hudType;
    _hudPlayer = std::make_unique<KavuPlayer>(stem + ".amf", "hud", "hud");
    // Must come before the first slot() call below, which returns the strings built here.
    resolvePaths();
    KavuPlayer& p = *_hudPlayer;
    // Every goto acts, even onto the frame already shown.
    p.onlyRenderWhenDirty = false;
    p.resetTimelineOnSwitch = false;
    p.checkForChangeOnGoto = false;
    p.gotoAndStop(typeNumber(mode.type), "top");
    // Frame 10 is the arrow at zero alpha, the same frame setSideArrowAlpha picks for 0.
    p.gotoAndStop(10, "arrowLeft");
    p.gotoAndStop(10, "arrowRight");
    for (int n = 1; n <= 3; ++n) {
        // A slot waits parked and still until the first hauntable lays it out: no frame of it, its name or
        // its touch button plays by itself.
        p.gotoAndStop(1, slot(n, SLOT));
        p.gotoAndStop(1, slot(n, SLOT_BACK));
        p.gotoAndStop(1, slot(n, SLOT_NAME_TEXT));
        const std::string& alert = slot(n, SLOT_ALERT);
        p.gotoAndStop(1, alert);
        p.setFramerate(20, alert);
        p.setVisible(false, alert);
        p.setLooping(KavuPlayer::LOOPING_NONE, alert);
    }
    for (const char* flash : FLASHES) {
        p.gotoAndStop(1, flash);
        p.setFramerate(15, flash);
        p.setVisible(false, flash);
        p.setLooping(KavuPlayer::LOOPING_NONE, flash);
    }
    OruController& c = OruController::controller();
    if (IControlDisplay* icons = ControlManager::kavuControlDisplay.get()) {
        icons->add(&p, "bottom.action.key", &c.possess);
        icons->add(&p, "bottom.pause.key", &c.pause);
        icons->add(&p, "bottom.power1.key", &c.action1);
        icons->add(&p, "bottom.power2.key", &c.action2);
        icons->add(&p, "bottom.power3.key", &c.action3);
        icons->update(true);
    }
    p.render();
    if (KavuPlayerImageState* bar = p.getImageState("bottom.bar")) {
        bar->quadCorner1 = gw::Point{0, 0};
        bar->quadCorner3 = gw::Point{0, 1};
        bar->quadScaleX = 1;
        bar->quadMod = true;
    }
    graphic = p.graphic;
    iris = Iris::instance.get();
    // Has to run before the touch areas are added, because their y positions include the bottom
    // offset it computes.
    resize();
    if (OruConfig::TOUCH_CONTROLS) {
        _touchClick = std::make_unique<KavuClick>(&p, &gw::Runtime::stage());
        _touchClick->absorbsMouseEvent = true;
        _touchClick->addArea(
            "bottom.bottomBack.rightArea",
            [this](const std::string&) {
                gw::logLine("Do action");
                if (onAction) onAction();
            },
            500, 125 + _lastBottomPosition, 170, 260);
        _touchClick->addArea(
            "bottom.bottomBack.leftArea",
            [this](const std::string&) {
                gw::logLine("Do pause");
                if (pausableScreen) pausableScreen->showPause();
            },
            -670, 125 + _lastBottomPosition, 170, 260);
    } else {
        p.gotoAndStop(1, "bottom.bottomBack.rightArea");
        p.gotoAndStop(1, "bottom.bottomBack.leftArea");
        p.setVisible(false, "bottom.pause");
    }
    if (tutorialMode) p.setVisible(false, "bottom.pause");
    // The handler captures this, so destroy() disconnects it before taking the HUD apart.
    _resizeSlot = ResizableStage::resize().add([this] { resize(); });
}

HUD::~HUD() {
    destroy();
}

// Fills the tables behind slot() and slotID(), so that per-frame calls need not build strings.
// Slots in use are 1 to 3; row 0 keeps the slot number usable as an index.
void HUD::resolvePaths() {
    for (int id = 0; id < 4; ++id)
        for (int part = 0; part < SLOT_PARTS; ++part) {
            _slotPaths[id][part] = "bottom.power" + std::to_string(id) + SLOT_PART_NAMES[part];
            _slotIDs[id][part] = _hudPlayer->getPathID(_slotPaths[id][part]);
        }
    for (int town = 0; town < TOWNS; ++town) {
        const std::string name = std::string("top.") + TOWN_NAMES[town];
        _peopleLeftIDs[town] = _hudPlayer->getPathID(name + "Left");
        _peopleFlashIDs[town] = _hudPlayer->getPathID(name + "Flash");
    }
}

void HUD::resize() {
    if (!_hudPlayer) return;
    // How far the visible area reaches past the minimum area at each edge. With a minimum bottom
    // of 360 and a viewport bottom of 400, the bottom group moves down by 40 and stays at the
    // screen's edge.
    _lastTopPosition = ResizableStage::viewport.top() - ResizableStage::minArea.top();
    _lastBottomPosition = ResizableStage::viewport.bottom() - ResizableStage::minArea.bottom();
    _hudPlayer->setTransform(translation(0, _lastTopPosition), "top");
    _hudPlayer->setTransform(translation(0, _lastBottomPosition), "bottom");
}

// Frames count from 1, so 0 people is frame 1 and 3 people is frame 4. A stored -1 means no count
// was shown yet: the first call sets the number without a flash, and later ones flash only on a
// change.
void HUD::setPeople(int& stored, int count, Town building) {
    if (!_hudPlayer) return;
    _hudPlayer->gotoAndStopByID(1 + count, _peopleLeftIDs[building]);
    if (stored != -1 && stored != count) {
        _hudPlayer->gotoAndPlayByID(1, _peopleFlashIDs[building]);
        _hudPlayer->setVisibleByID(true, _peopleFlashIDs[building]);
    }
    stored = count;
}

// Unlike the people counts, the value is used as the frame number itself, with no 1 added.
void HUD::setGhostsFound(int v) {
    if (!_hudPlayer) return;
    _hudPlayer->gotoAndStop(v, "top.bells");
    if (_ghostsFound != -1 && _ghostsFound != v) {
        _hudPlayer->gotoAndPlay(1, "top.bellsFlash");
        _hudPlayer->setVisible(true, "top.bellsFlash");
    }
    _ghostsFound = v;
}

void HUD::setGhostPos(double x) {
    if (_hudPlayer) _hudPlayer->setTransform(translation(x, 0), "top.ghost");
}

void HUD::setTopVisible(bool v) {
    if (_hudPlayer) _hudPlayer->setVisible(v, "top");
}

void HUD::setBottomVisible(bool v) {
    if (_hudPlayer) _hudPlayer->setVisible(v, "bottom");
}

void HUD::setSideArrowAlpha(double v) {
    if (!_hudPlayer) return;
    // Past the limit the arrow fades out again; far past it, it stays gone (the curve would rise again).
    if (v > 1.4) v = v >= 2.4 ? 0 : std::pow(2.4 - v, 6);
    v = std::clamp(v, 0.0, 1.0);
    // Maps alpha to ten frames, 1 for full and 10 for none: 0.5 gives floor(5.0) = 5 and so frame
    // 5. An input of 1.6 has become 0.8 to the sixth, about 0.26, which gives frame 8.
    const int frame = 10 - static_cast<int>(std::floor(v * 9 + 0.5));
    _hudPlayer->gotoAndStop(frame, _sideArrowOnLeft ? "arrowLeft" : "arrowRight");
    // The other arrow is cleared on each call, so none stays behind when the side changes.
    _hudPlayer->gotoAndStop(10, _sideArrowOnLeft ? "arrowRight" : "arrowLeft");
}

void HUD::setSideArrowY(double y) {
    if (!_hudPlayer) return;
    _hudPlayer->setTransform(translation(0, y), "arrowLeft");
    _hudPlayer->setTransform(translation(0, y), "arrowRight");
}

void HUD::setBuilding(int id) {
    if (_hudPlayer) _hudPlayer->gotoAndStop(id, "bottom.building");
}

void HUD::setAtmosphere(double a) {
    // Stored before the clip is checked, since setPower compares each power's level with this
    // number.
    _atmosphere = a;
    if (!_hudPlayer) return;
    const double f = a / 100;
    if (KavuPlayerImageState* bar = _hudPlayer->getImageState("bottom.bar")) {
        // The bar is cut to the fraction, not squeezed.
        bar->quadCorner1 = gw::Point{f, 0};
        bar->quadCorner3 = gw::Point{f, 1};
        bar->quadScaleX = f;
        bar->quadMod = true;
    }
    // Adding 0.5 before the cast rounds to the nearest of eight frames: 0 gives frame 1, 50 gives
    // 1 + 4 = 5 and 100 gives 8.
    _hudPlayer->gotoAndStop(1 + static_cast<int>(0.5 + 7 * f), "bottom.atmosphere");
}

// Keeps the previous value for exactly one call. The start of a haunting is visible to setPower
// only until the next call, so call this once per frame, before setHauntable; a second call with
// true would hide the start.
void HUD::setHaunting(bool v) {
    _wasHaunting = _haunting;
    _haunting = v;
}

// With no hauntable the slots get a target 160 below their place and glide out in update(). The
// action slot then shows the ghost's face, 20 frames further on when another ghost is near: ghost
// 3 uses frame 23.
void HUD::setHauntable(HauntableData* data) {
    if (!_hudPlayer) return;
    if (data) {
        _hudPlayer->gotoAndStop(_haunting ? 3 : 2, "bottom.action");
        _hudPlayer->gotoAndStop(data->hauntableID, "bottom.action.item");
        setPowers(data, _haunting);
    } else {
        _hudPlayer->gotoAndStop(1, "bottom.action");
        _hudPlayer->gotoAndStop(_nearGhost ? _ghost + 20 : _ghost, "bottom.action.ghostFace");
        _yTarget[1] = _yTarget[2] = _yTarget[3] = ACTION_Y_DOWN;
    }
}

void HUD::setPowers(HauntableData* data, bool possessing) {
    // True for another kind, and also when possession begins on the kind already shown. The old
    // touch areas are removed then, before setPower below adds new ones; the reverse order would
    // delete fresh buttons.
    const bool changed = data != _currentHauntableData || (possessing && !_wasPossessing);
    OruController& c = OruController::controller();
    IControlDisplay* icons = ControlManager::kavuControlDisplay.get();
    if (icons) {
        if (possessing && !_wasPossessing) icons->change(_hudPlayer.get(), "bottom.action.key", &c.unpossess);
        if (!possessing && _wasPossessing) icons->change(_hudPlayer.get(), "bottom.action.key", &c.possess);
    }
    _wasPossessing = possessing;
    if (_touchClick && changed)
        for (int n = 1; n <= 3; ++n)
            _touchClick->removeArea(slot(n, SLOT_BACK));
    _currentHauntableData = data;
    const std::vector<HauntPower*>& powers = data->powers;
    // Gives null past the end of the list, which the loops take as an empty slot.
    auto power = [&](size_t i) { return i < powers.size() ? powers[i] : nullptr; };
    // With simple controls all three slots show the possess key instead of their own action keys.
    const bool simple = ControlManager::isSimpleControls;
    // A kind that cannot move fills slots 1 to 3 with powers 0 to 2. Any other kind shows MOVE in
    // slot 1 and powers 0 and 1 in slots 2 and 3, so a third power has no slot there.
    if (data->moveType == HauntableData::MOVE_NONE) {
        if (icons) {
            icons->change(_hudPlayer.get(), slot(1, SLOT_KEY), simple ? &c.possess : &c.action1);
            icons->change(_hudPlayer.get(), slot(2, SLOT_KEY), simple ? &c.possess : &c.action2);
            icons->change(_hudPlayer.get(), slot(3, SLOT_KEY), simple ? &c.possess : &c.action3);
        }
        for (int n = 1; n <= 3; ++n) {
            if (HauntPower* p = power(n - 1)) {
                _xTarget[n] = setPower(n, p, 4, possessing, true);
                _yTarget[n] = 0;
            } else {
                _yTarget[n] = n == 3 ? 1000 : ACTION_Y_DOWN;
            }
        }
    } else {
        if (icons) {
            icons->change(_hudPlayer.get(), slot(1, SLOT_KEY), simple ? &c.possess : &c.action1);
            icons->change(_hudPlayer.get(), slot(2, SLOT_KEY), simple ? &c.possess : &c.action1);
            icons->change(_hudPlayer.get(), slot(3, SLOT_KEY), simple ? &c.possess : &c.action2);
        }
        _xTarget[1] = setPower(1, nullptr, 2, possessing, false);
        _yTarget[1] = 0;
        for (int n = 2; n <= 3; ++n) {
            if (HauntPower* p = power(n - 2)) {
                _xTarget[n] = setPower(n, p, 4, possessing, true);
                _yTarget[n] = 0;
            } else {
                _yTarget[n] = ACTION_Y_DOWN;
            }
        }
    }
}

// Needs _touchClick and the kind already stored by setPowers, because the layout decides the
// handler. Slot 2 calls onPower[1] for a kind that cannot move, but onPower[0] for one that can,
// as MOVE takes slot 1. The area follows the power's mark on the bar: level 50 puts it at -490 +
// 446.5 = -43.5.
void HUD::addPowerArea(int id, HauntPower& power) {
    // Adding the area again replaces it, so a slot never holds two buttons.
    const int handler = id - 1 + (_currentHauntableData && _currentHauntableData->moveType != 0 ? -1 : 0);
    _touchClick->addArea(
        slot(id, SLOT_BACK),
        [this, handler, id](const std::string&) {
            gw::logLine("[HUD.onClickPower" + std::to_string(handler + 1) + "]");
            if (handler >= 0 && onPower[handler]) onPower[handler]();
            (void)id;
        },
        -490 + BAR_LENGTH * power.level / 100, 240 + _lastBottomPosition, 90, 140);
}

// Shows one slot and returns its x target along the bar, 446.5 for level 50. A null power is the
// MOVE slot, at 0. The given frame is the free look and the next one the possessed look, so 4
// becomes 5; a power above the atmosphere shows frame 1 but keeps its place.
double HUD::setPower(int id, HauntPower* power, int frame, bool possessing, bool withHandler) {
    const int p = possessing ? 1 : 0;
    KavuPlayer& player = *_hudPlayer;
    player.setVisibleByID(true, slotID(id));
    if (!power) {
        player.gotoAndStopByID(1, slotID(id, SLOT_BACK));
        player.gotoAndStopByID(frame + p, slotID(id));
        player.gotoAndStopLabelByID("MOVE", slotID(id, SLOT_NAME_TEXT));
        return 0;
    }
    if (power->level <= _atmosphere) {
        if (possessing && _touchClick && withHandler) {
            // A power that has just come within reach gets the alert, a bounce and its button. One
            // that was already in reach needs only the button, added when haunting starts.
            if (!power->wasAvailable) {
                _bounces[id] = 50;
                _bounceTime = 0;
                player.setVisibleByID(true, slotID(id, SLOT_ALERT));
                player.gotoAndPlayByID(1, slotID(id, SLOT_ALERT));
                addPowerArea(id, *power);
            } else if (_haunting && !_wasHaunting) {
                addPowerArea(id, *power);
            }
        } else {
            player.gotoAndStopByID(1, slotID(id, SLOT_BACK));
        }
        // Set after the test above has read it. The flag lives in the power's record, so it
        // outlasts this HUD's current selection.
        power->wasAvailable = true;
        player.gotoAndStopByID(frame + p, slotID(id));
        player.gotoAndStopLabelByID(power->powerName, slotID(id, SLOT_NAME_TEXT));
    } else {
        power->wasAvailable = false;
        player.gotoAndStopByID(1, slotID(id, SLOT_BACK));
        player.gotoAndStopByID(1, slotID(id));
        player.gotoAndStopLabelByID(power->powerName, slotID(id, SLOT_NAME_TEXT));
    }
    return BAR_LENGTH * power->level / 100;
}

void HUD::update() {
    if (!_hudPlayer) return;
    // The steps are per call, not per elapsed time, so the speed of the motion follows the call
    // rate. One phase serves all three slots, and a new bounce restarts it for each.
    _bounceTime += 0.2;
    const double c = std::cos(_bounceTime);
    for (int n = 1; n <= 3; ++n) {
        const double bounce = _bounces[n] * c;
        // The swing shrinks by a tenth each call: 50 is down to about 17 after ten.
        _bounces[n] *= 0.9;
        _tx[n] += (_xTarget[n] - _tx[n]) * 0.3;
        // Each call covers 30% of the remaining distance, so a slot 160 below its place moves up
        // 48 first, then 33.6.
        _ty[n] += (_yTarget[n] - bounce - _ty[n]) * 0.3;
        _hudPlayer->setTransformByID(translation(_tx[n], _ty[n]), slotID(n));
    }
    // Touch buttons rest while the game is paused; without a pausable screen they are always
    // updated.
    if (_touchClick && !(pausableScreen && pausableScreen->isPaused)) _touchClick->update();
    _hudPlayer->render();
}

// Runs once, whether called by the owner or by the destructor. The order matters: the atmosphere
// reset needs the clip, and the icons and touch areas were given a pointer to the player, so they
// go before it.
void HUD::destroy() {
    if (_destroyed) return;
    _destroyed = true;
    _resizeSlot.disconnect();
    setAtmosphere(100);
    if (ControlManager::kavuControlDisplay) ControlManager::kavuControlDisplay->clear();
    if (_touchClick) {
        _touchClick->destroy();
        _touchClick.reset();
    }
    if (_hudPlayer) {
        _hudPlayer->destroy();
        _hudPlayer.reset();
    }
    graphic = nullptr;
    // The tween's functions capture this and must not run after the HUD is gone.
    irisTween.cancel();
}

void HUD::irisIn(double x, double y) {
    // One wipe at a time, and a closing one wins: it leads out of the screen (the level's end, the title,
    // another building), and an opening due from a timer would stop it short of its callback.
    if (!iris || irisingOut) return;
    iris->setPosition(x, y);
    iris->setVisible(true);
    irisingOut = false;
    irisingIn = true;
    // Drop the running wipe first, so that two tweens never drive the same radius.
    irisTween.cancel();
    auto tween = std::make_unique<gw::Tween>(IRIS_SECONDS);
    tween->to([this] { return iris->radius(); }, [this](double r) { iris->setRadius(r); }, IRIS_OPEN)
        .onComplete([this] {
            iris->setVisible(false);
            irisingIn = false;
        });
    irisTween = gw::Tweens::add(std::move(tween));
}

// Replaces any wipe in progress, even another closing one. Without an iris it returns at once and
// the callback is not called, so a caller must not rely on it then.
void HUD::irisOut(std::function<void()> callback, double x, double y) {
    if (!iris) return;
    iris->setPosition(x, y);
    iris->setVisible(true);
    irisingOut = true;
    irisingIn = false;
    irisTween.cancel();
    auto tween = std::make_unique<gw::Tween>(IRIS_SECONDS);
    tween->to([this] { return iris->radius(); }, [this](double r) { iris->setRadius(r); }, 0);
    auto sequence = std::make_unique<gw::TweenSequence>();
    // The flag is cleared as a step of the sequence, ahead of the completion callback, so the
    // callback can start irisIn without being turned away.
    sequence->add(std::move(tween)).call([this] { irisingOut = false; }).onComplete(std::move(callback));
    irisTween = gw::Tweens::add(std::move(sequence));
}
