#include "harness/ScriptedPlayer.h"

#include "framework/control/KeyboardControlManager.h"
#include "framework/resize/ResizableStage.h"
#include "game/data/BuildingStats.h"
#include "game/data/GameModes.h"
#include "game/data/OruConfig.h"
#include "game/data/OruGameStats.h"
#include "game/screens/murkholm/MurkholmGameScreen.h"
#include "game/screens/train/TrainGameScreen.h"
#include "game/town/actions/GhostHauntingAction.h"
#include "game/town/buildings/Building.h"
#include "game/town/ghosts/Ghost.h"
#include "game/town/ghosts/GhostManager.h"
#include "game/town/hauntables/BuildingHauntables.h"
#include "game/town/hauntables/Hauntable.h"
#include "game/town/hauntables/HauntableData.h"
#include "game/town/hauntables/HauntableHaunt.h"
#include "game/town/hud/HUD.h"
#include "game/town/people/BuildingPeople.h"
#include "game/town/people/BuildingSpecials.h"
#include "game/town/people/Person.h"
#include "harness/AppHarness.h"
#include "harness/ScreenGame.h"
#include "platform/runtime/Timers.h"

#include <algorithm>
#include <cmath>

namespace {
// The keys of the three powers, first to third.
const char* const POWER_KEYS[] = {"d", "w", "a"};
// Frames of flying at one object before another is chosen.
constexpr int GIVE_UP_FRAMES = 900;
// Frames a power waits for the person to face it before it is fired to be heard only.
constexpr int HEARD_AFTER_FRAMES = 240;
// How near another person who sees a possessed object must be for its power to be worth firing at them.
constexpr double SEEN_REACH = 300;

double atmosphereOf(const Building* b) {
    return b && b->stats ? b->stats->atmosphere() : 0;
}

bool powerAllowed(const Hauntable& h, int index, double atmosphere) {
    const auto& powers = h.data->powers;
    return index >= 0 && index < int(powers.size()) && powers[index] && powers[index]->level <= atmosphere;
}

// The strongest power the atmosphere allows, or -1.
int strongestPower(const Hauntable& h, double atmosphere) {
    for (int i = int(h.data->powers.size()) - 1; i >= 0; --i)
        if (powerAllowed(h, i, atmosphere)) return i;
    return -1;
}

// Still to frighten: inside and not yet on the way out by a door or a window. A panicking person who wants
// out stands in whatever room they reached until their fear changes, and one who ran for a window only jumps
// while still freaking out, so both count until they are gone.
bool stillHere(const Person* p) {
    return !p->removed && !p->isExiting && !p->isJumping &&
           !(p->isRunningUp && p->fear() >= Person::FEAR_FREAKED);
}

// On the way out already, if left alone for a while.
bool wantsOut(const Person* p) {
    return p->isLeaving || p->isRunningUp;
}
} // namespace

std::function<std::unique_ptr<AbstractScreen>()> ScriptedPlayer::newGame(bool shortGame) {
    return [shortGame]() -> std::unique_ptr<AbstractScreen> {
        OruGameStats::gameType = OruGameStats::TYPE_MURKHOLM;
        OruConfig::SHORT_GAME = shortGame;
        OruGameStats::reset();
        return std::make_unique<MurkholmGameScreen>();
    };
}

template <class Screen> Screen* ScriptedPlayer::waitForScreen(AppHarness& harness, bool decoded) {
    Screen* screen = nullptr;
    auto in = [&] {
        screen = dynamic_cast<Screen*>(harness.currentScreen());
        return screen && screen->isRunning && !screen->isLoadingBuilding && screen->hud &&
               !screen->hud->irisingIn && !screen->hud->irisingOut;
    };
    return (decoded ? harness.runUntilDecoded(in) : harness.runUntil(in, 900)) ? screen : nullptr;
}
template MurkholmGameScreen* ScriptedPlayer::waitForScreen<MurkholmGameScreen>(AppHarness&, bool);

GameScreen* ScriptedPlayer::startNewGame(AppHarness& harness, bool shortGame, GameType type) {
    harness.boot<ScreenGame>([shortGame, type]() -> std::unique_ptr<AbstractScreen> {
        OruGameStats::gameType = type;
        OruConfig::SHORT_GAME = shortGame;
        OruGameStats::reset();
        const GameMode* mode = GameModes::of(type);
        return mode && mode->continueGame ? mode->continueGame() : nullptr;
    });
    return waitForLevel(harness);
}

GameScreen* ScriptedPlayer::waitForLevel(AppHarness& harness, int maxFrames) {
    GameScreen* screen = nullptr;
    bool in = harness.runUntil(
        [&] {
            screen = dynamic_cast<GameScreen*>(harness.currentScreen());
            return screen && screen->isRunning && !screen->isLoadingBuilding && screen->hud &&
                   !screen->hud->irisingIn && !screen->hud->irisingOut;
        },
        maxFrames);
    return in ? screen : nullptr;
}

TrainGameScreen* ScriptedPlayer::startNewTrainGame(AppHarness& harness, bool shortGame) {
    return dynamic_cast<TrainGameScreen*>(startNewGame(harness, shortGame, GameType::TYPE_TRAIN));
}

ScriptedPlayer::ScriptedPlayer(AppHarness& harness, GameScreen& screen, Input input)
    : _harness(harness), _screen(screen), _input(input) {}

ScriptedPlayer::~ScriptedPlayer() {
    hold({});
    if (_release) _release();
    if (_fingerDown) touchAt(0, 0, 2);
}

Ghost* ScriptedPlayer::ghost() const {
    return GhostManager::instance().currentGhost;
}

std::string ScriptedPlayer::status() const {
    std::string s = _doing;
    if (const GameMode* mode = GameModes::of(OruGameStats::gameType))
        for (const GameMode::Building& b : mode->buildings)
            if (b.haunted && *b.stats)
                s += std::string(" ") + b.name + ":" + std::to_string((*b.stats)->people) + "/" +
                     std::to_string(int((*b.stats)->atmosphere()));
    if (auto* people = _screen.currentBuilding
                           ? dynamic_cast<BuildingPeople*>(_screen.currentBuilding->people.get())
                           : nullptr)
        for (const Person* p : people->personList)
            s += " [fear " + std::to_string(int(p->fear())) + " room " + std::to_string(p->roomID()) +
                 (stillHere(p) ? (wantsOut(p) ? " wants out" : "") : " leaving") + "]";
    return s;
}

bool ScriptedPlayer::play(int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (!_screen.isRunning && framesPlayed > 0 && !targetBuilding()) return true;
        step();
    }
    return false;
}

void ScriptedPlayer::step() {
    if (!_gesture.empty()) {
        auto next = std::move(_gesture.front());
        _gesture.pop_front();
        if (next) next();
    } else {
        decide();
    }
    // A building's pictures may be decoding on a worker: its answer gets a moment before the frame.
    if (_screen.isLoadingBuilding) gw::MainQueue::waitAndDrain(2);
    _harness.frame();
    ++framesPlayed;
    if (auto* people = dynamic_cast<BuildingPeople*>(
            _screen.currentBuilding ? _screen.currentBuilding->people.get() : nullptr))
        for (const Person* p : people->personList)
            peakFear = std::max(peakFear, p->fear());
    if (_release) {
        _release();
        _release = nullptr;
        // A frame with the key up, so the next press is seen as new.
        _wait = std::max(_wait, 1);
    }
    if (afterFrame) afterFrame(framesPlayed);
}

void ScriptedPlayer::hold(const std::set<std::string>& keys) {
    if (_input == Input::Controller) return holdPad(keys);
    if (_input == Input::Touch) return finger(keys);
    for (const std::string& k : _held)
        if (!keys.count(k)) _harness.keyUp(KeyboardControlManager::keyToKeyCode(k));
    for (const std::string& k : keys)
        if (!_held.count(k)) _harness.keyDown(KeyboardControlManager::keyToKeyCode(k));
    _held = keys;
}

void ScriptedPlayer::press(const std::string& key) {
    if (_input == Input::Touch) return touchPress(key);
    hold({});
    if (_input == Input::Controller) {
        using B = gw::GamepadButton;
        const B button = key == "d" ? B::B : key == "w" ? B::Y : key == "a" ? B::X : B::A;
        _harness.gamepad().press(button);
        _release = [this, button] { _harness.gamepad().release(button); };
        return;
    }
    std::string sent = key;
    if (_input == Input::Remote) {
        // OK possesses and, in an object, uses its strongest power; back lets it go.
        const bool haunting = ghost() && dynamic_cast<GhostHauntingAction*>(ghost()->currentAction);
        sent = key == "s" && haunting ? "backspace" : "enter";
    }
    const uint32_t code = KeyboardControlManager::keyToKeyCode(sent);
    _harness.keyDown(code);
    _release = [this, code] { _harness.keyUp(code); };
}

void ScriptedPlayer::holdPad(const std::set<std::string>& keys) {
    using B = gw::GamepadButton;
    static const std::map<std::string, B> DPAD = {
        {"left", B::DpadLeft}, {"right", B::DpadRight}, {"up", B::DpadUp}, {"down", B::DpadDown}};
    for (const auto& [name, button] : DPAD)
        if (keys.count(name) != _held.count(name)) _harness.gamepad().set(button, keys.count(name) > 0);
    _held = keys;
}

namespace {
// How far from the ghost the finger is held to steer, and where it is lifted, in building units.
constexpr double STEER_REACH = 150;
constexpr double LIFT_REACH = 220;
// Frames after lifting the finger or tapping before the next tap, so that the two do not pair as a double
// tap.
constexpr int AFTER_LIFT_FRAMES = 24;
// The height of the bar at the bottom of the screen that takes taps for its own buttons, in design units.
constexpr double HUD_BAR_UNITS = 150;
} // namespace

void ScriptedPlayer::touchAt(double x, double y, int phase) {
    Building* b = _screen.currentBuilding;
    const gw::Point p = b ? b->localToGlobal({x, y}) : gw::Point{x, y};
    const float sx = static_cast<float>(p.x), sy = static_cast<float>(p.y);
    if (phase == 0) {
        _harness.mouseMove(sx, sy);
        _harness.mouseDown(sx, sy);
    } else if (phase == 1) {
        _harness.mouseMove(sx, sy);
    } else {
        _harness.mouseUp(sx, sy);
    }
}

bool ScriptedPlayer::withinFingerReach(const gw::Point& at) const {
    Building* b = _screen.currentBuilding;
    if (!b) return false;
    const gw::Point p = b->localToGlobal(at);
    const gw::Stage& stage = _harness.stage();
    return p.x >= 0 && p.x <= stage.stageWidth() && p.y >= 0 &&
           p.y <= stage.stageHeight() - HUD_BAR_UNITS * ResizableStage::scale;
}

void ScriptedPlayer::finger(const std::set<std::string>& directions) {
    const Ghost* g = ghost();
    if (!g || (directions.empty() && !_fingerDown)) return;
    double dx = (directions.count("right") ? 1 : 0) - (directions.count("left") ? 1 : 0);
    double dy = (directions.count("down") ? 1 : 0) - (directions.count("up") ? 1 : 0);
    // With nowhere to go the finger rests on the ghost, where it pulls nothing.
    const double x = g->position.x + dx * STEER_REACH, y = g->position.y + dy * STEER_REACH;
    touchAt(x, y, _fingerDown ? 1 : 0);
    _fingerDown = true;
    _held = directions;
}

void ScriptedPlayer::liftFinger() {
    if (!_fingerDown) return;
    _fingerDown = false;
    _held.clear();
    // Lifted away from the ghost and its object, where a tap does nothing.
    auto at = std::make_shared<std::pair<double, double>>();
    _gesture.push_back([this, at] {
        if (const Ghost* g = ghost()) *at = {g->position.x, g->position.y - LIFT_REACH};
        touchAt(at->first, at->second, 1);
    });
    _gesture.push_back([this, at] { touchAt(at->first, at->second, 2); });
    for (int i = 0; i < AFTER_LIFT_FRAMES; ++i)
        _gesture.push_back(nullptr);
}

void ScriptedPlayer::tapAt(std::function<std::pair<double, double>()> where) {
    auto at = std::make_shared<std::pair<double, double>>();
    _gesture.push_back([this, where, at] {
        *at = where();
        touchAt(at->first, at->second, 0);
    });
    _gesture.push_back([this, at] { touchAt(at->first, at->second, 2); });
}

void ScriptedPlayer::touchPress(const std::string& key) {
    liftFinger();
    const bool haunting = ghost() && dynamic_cast<GhostHauntingAction*>(ghost()->currentAction);
    // On the object: the one possessed, or the one the plan flies to.
    auto onObject = [this]() -> std::pair<double, double> {
        const Ghost* g = ghost();
        if (auto* haunt = g ? dynamic_cast<HauntableHaunt*>(g->hauntable) : nullptr)
            return {haunt->hauntable.position.x, haunt->hauntable.position.y};
        if (_plan.hauntable) return {_plan.hauntable->position.x, _plan.hauntable->position.y};
        return g ? std::pair{g->position.x, g->position.y} : std::pair{0.0, 0.0};
    };
    // Away from it, where a double tap lets the object go and throws the ghost that way.
    auto away = [this]() -> std::pair<double, double> {
        const Ghost* g = ghost();
        return g ? std::pair{g->position.x, g->position.y - LIFT_REACH} : std::pair{0.0, 0.0};
    };
    if (key != "s") {
        tapAt(onObject); // a tap on the object: its strongest power
    } else {
        // A double tap on an object possesses it; away from the one possessed, lets it go.
        using Where = std::function<std::pair<double, double>()>;
        const Where where = haunting ? Where(away) : Where(onObject);
        tapAt(where);
        tapAt(where);
    }
    // The next tap after a pause, so that it does not pair with these as a double tap.
    for (int i = 0; i < AFTER_LIFT_FRAMES; ++i)
        _gesture.push_back(nullptr);
}

void ScriptedPlayer::flyTo(double x, double y) {
    // Steers the speed towards one that falls off near the target, so the ghost slows down instead of
    // overshooting.
    const Ghost* g = ghost();
    std::set<std::string> keys;
    auto axis = [&](double d, double v, const char* minus, const char* plus) {
        double wanted = std::clamp(d * 0.06, -20.0, 20.0);
        if (v < wanted - 0.6) keys.insert(plus);
        if (v > wanted + 0.6) keys.insert(minus);
    };
    axis(x - g->position.x, g->velocity.x, "left", "right");
    axis(y - g->position.y, g->velocity.y, "up", "down");
    hold(keys);
}

Building* ScriptedPlayer::targetBuilding() const {
    Building* here = _screen.currentBuilding;
    // The nearest building along the street that still has people in it, trying the right first.
    for (int reach = 0; reach < 5; ++reach) {
        Building* right = here;
        Building* left = here;
        for (int i = 0; i < reach; ++i) {
            right = right ? right->buildingRight : nullptr;
            left = left ? left->buildingLeft : nullptr;
        }
        for (Building* b : {right, left})
            if (b && b->stats && b->stats->people > 0 && b->buildingID != Building::BUILDING_CLOCK) return b;
    }
    return nullptr;
}

ScriptedPlayer::Plan ScriptedPlayer::choose(Building* b) {
    auto* hauntables = dynamic_cast<BuildingHauntables*>(b->hauntables.get());
    if (!hauntables) return {};
    const double atmosphere = atmosphereOf(b);
    const Ghost* g = ghost();
    auto distance = [](const gw::Point& a, const Vector2D& c) { return std::hypot(a.x - c.x, a.y - c.y); };

    // An unfound special whose trigger the atmosphere already allows goes first.
    if (auto* specials = dynamic_cast<BuildingSpecials*>(b->specials.get())) {
        for (Hauntable* h : hauntables->hauntableList) {
            const std::string* name = specials->nameForHauntable(h->hauntableID());
            if (!name || specials->isDying(*name)) continue;
            auto it = GhostManager::instance().ghostNameLookup.find(*name);
            if (it == GhostManager::instance().ghostNameLookup.end() || it->second->found) continue;
            int trigger = int(h->data->powers.size()) - 1;
            if (powerAllowed(*h, trigger, atmosphere)) return {h, trigger, true};
        }
    }

    // Otherwise the room with the most people still inside who do not want out yet (the nearest such room on
    // a tie), and in it the least used object with a power to use that is nearest to all of them: it stays on
    // one crowd until they flee rather than chasing single people from room to room.
    auto* people = dynamic_cast<BuildingPeople*>(b->people.get());
    if (!people) return {};
    std::map<int, double> crowd, nearest;
    for (Person* p : people->personList) {
        if (!stillHere(p)) continue;
        const int room = p->roomID();
        crowd[room] += wantsOut(p) ? 0.01 : 1;
        const double d = std::hypot(p->position.x - g->position.x, p->position.y - g->position.y);
        if (!nearest.count(room) || d < nearest[room]) nearest[room] = d;
    }
    int room = -1;
    for (const auto& [r, n] : crowd)
        if (room < 0 || n > crowd[room] + 0.5 || (n > crowd[room] - 0.5 && nearest[r] < nearest[room]))
            room = r;
    if (room < 0) return {};
    Hauntable* chosen = nullptr;
    double score = 0;
    for (Hauntable* h : hauntables->hauntableList) {
        // With no power the atmosphere allows yet, an object that moves still frightens by being shaken.
        const bool usable = strongestPower(*h, atmosphere) >= 0;
        if (h->roomID != room || (!usable && h->data->moveType == HauntableData::MOVE_NONE)) continue;
        // One they face and can see is worth a long way round.
        Vector2D at(h->position.x, h->position.y);
        double near = 0;
        int seenBy = 0, inRoom = 0;
        for (Person* p : people->personList) {
            if (!stillHere(p) || p->roomID() != room) continue;
            ++inRoom;
            near += distance(h->position, p->position);
            if (p->canSee(at)) ++seenBy;
        }
        double s = _uses[h] * 2000 + near / std::max(1, inRoom) + (seenBy > 0 ? 0 : 600) - seenBy * 100 +
                   (usable ? 0 : 1000);
        if (!chosen || s < score) chosen = h, score = s;
    }
    if (!chosen) return {};
    Person* target = nullptr;
    for (Person* p : people->personList)
        if (stillHere(p) && p->roomID() == room &&
            (!target ||
             distance(chosen->position, p->position) < distance(chosen->position, target->position)))
            target = p;
    return {chosen, -1, false, target ? target->personID : -1};
}

void ScriptedPlayer::decide() {
    Ghost* g = ghost();
    if (!g || !_screen.isRunning || _screen.isLoadingBuilding || !_screen.hud || _screen.hud->irisingOut) {
        _doing = "waiting";
        hold({});
        return;
    }
    if (_wait > 0) {
        --_wait;
        hold({});
        return;
    }
    Building* here = _screen.currentBuilding;

    if (dynamic_cast<GhostHauntingAction*>(g->currentAction)) return haunt(here);

    Building* target = targetBuilding();
    if (!target) {
        _doing = "done";
        return hold({});
    }
    if (here != target) {
        bool right = false;
        for (Building* b = here->buildingRight; b; b = b->buildingRight)
            if (b == target) right = true;
        _doing = "flying to " + target->buildingName;
        const gw::Rectangle& cb = here->camBounds;
        return flyTo(right ? cb.right() + 400 : cb.left() - 400, g->position.y);
    }
    if (!_plan.hauntable || ++_stuck > GIVE_UP_FRAMES) {
        if (_plan.hauntable) _uses[_plan.hauntable] += 3;
        _plan = choose(here);
        _stuck = 0;
    }
    if (!_plan.hauntable) {
        _doing = "waiting for people in " + here->buildingName;
        return hold({});
    }
    auto* haunts = dynamic_cast<BuildingHauntables*>(here->hauntables.get());
    HauntableHaunt* haunt = haunts ? haunts->hauntOf(_plan.hauntable) : nullptr;
    if (!haunt) {
        _plan = {};
        return hold({});
    }
    if (g->hauntable == haunt && _input == Input::Touch && !withinFingerReach(_plan.hauntable->position)) {
        // Under the bar at the bottom of the screen a tap reaches its buttons, not the object.
        _uses[_plan.hauntable] += 3;
        _plan = {};
        return hold({});
    }
    if (g->hauntable == haunt) {
        _doing = "possessing";
        ++possessions;
        ++_uses[_plan.hauntable];
        _hauntFrames = 0;
        _nextPower = 0;
        _triggered = false;
        _stuck = 0;
        _wait = 2;
        return press("s");
    }
    _doing = "flying to an object in " + here->buildingName;
    const Vector2D& p = haunt->targetPosition();
    flyTo(p.x, p.y);
}

const Person* ScriptedPlayer::planned(Building* here) const {
    auto* people = dynamic_cast<BuildingPeople*>(here->people.get());
    if (!people || _plan.personID < 0) return nullptr;
    auto it = people->personLookup.find(_plan.personID);
    return it == people->personLookup.end() || !stillHere(it->second) ? nullptr : it->second;
}

void ScriptedPlayer::haunt(Building* here) {
    auto* haunt = dynamic_cast<HauntableHaunt*>(ghost()->hauntable);
    if (!haunt) return press("s");
    if (haunt->isLoading()) return hold({});
    Hauntable& h = haunt->hauntable;
    const double atmosphere = atmosphereOf(here);
    ++_hauntFrames;
    auto leave = [&] {
        _doing = "leaving";
        _plan = {};
        _wait = 10;
        press("s");
    };
    auto fire = [&](int power) {
        _doing = "haunting " + h.data->powers[power]->powerName;
        press(POWER_KEYS[power]);
        ++powersUsed;
        // The next power as soon as this one has run its course.
        _nextPower = _hauntFrames + h.data->powers[power]->length * 2 + 2;
    };
    if (_plan.special) {
        if (_triggered) return leave();
        _triggered = true;
        return fire(_plan.power);
    }
    const Vector2D& at = ghost()->position;
    // On the person it was meant for while they are still in its room; when they walk out, on the nearest
    // one still in it, whose fright the object's powers keep up.
    const Person* p = planned(here);
    if (p && p->roomID() != h.roomID) p = nullptr;
    if (auto* people = p ? nullptr : dynamic_cast<BuildingPeople*>(here->people.get()))
        for (const Person* other : people->personList)
            if (stillHere(other) && other->roomID() == h.roomID &&
                (!p || std::abs(other->position.x - at.x) < std::abs(p->position.x - at.x)))
                p = other;
    if (!p || _hauntFrames > 1200) return leave();
    _plan.personID = p->personID;
    // Seen by the one meant, or by anyone else in the room near enough to be frightened by it.
    bool seen = p->canSee(at);
    if (auto* people = seen ? nullptr : dynamic_cast<BuildingPeople*>(here->people.get()))
        for (const Person* other : people->personList)
            if (stillHere(other) && other->roomID() == h.roomID && other->canSee(at) &&
                std::hypot(other->position.x - at.x, other->position.y - at.y) < SEEN_REACH)
                seen = true;
    int power = strongestPower(h, atmosphere);
    // A power seen from close by frightens far more than one only heard: it waits a while for the person to
    // face it, but not so long that a person already frightened calms down.
    const int heardAfter = p->fear() >= Person::FEAR_NERVOUS ? HEARD_AFTER_FRAMES / 4 : HEARD_AFTER_FRAMES;
    if (power >= 0 && _hauntFrames >= _nextPower && (seen || _hauntFrames >= _nextPower + heardAfter))
        return fire(power);
    if (seen && power < 0 && h.data->moveType != HauntableData::MOVE_NONE) {
        // Nothing to fire yet: shaken in front of them, its movement frightens them and raises the
        // atmosphere.
        _doing = "shaking kind " + std::to_string(h.hauntableID()) + " in front of a person";
        const bool flip = (_hauntFrames / 8) % 2;
        std::set<std::string> keys = {flip ? "left" : "right"};
        if (h.data->moveType == HauntableData::MOVE_FLOAT) keys.insert(flip ? "up" : "down");
        return hold(keys);
    }
    if (seen || h.data->moveType == HauntableData::MOVE_NONE) {
        // Shaking it in front of them would spend the bonus of their first fright on small scares.
        _doing = "waiting to fire kind " + std::to_string(h.hauntableID()) + (seen ? " seen" : " unseen");
        return hold({});
    }
    // Carried round to the side the person faces, where they will see the next power.
    const double ahead = p->canSee(Vector2D(p->position.x + 1, p->position.y)) ? 1 : -1;
    const double dx = p->position.x + ahead * 90 - at.x;
    _doing = "carrying kind " + std::to_string(h.hauntableID()) + " in front of a person";
    std::set<std::string> keys;
    if (std::abs(dx) > 20) keys.insert(dx < 0 ? "left" : "right");
    if (h.data->moveType == HauntableData::MOVE_FLOAT) {
        const double dy = p->position.y - 60 - at.y;
        if (std::abs(dy) > 20) keys.insert(dy < 0 ? "up" : "down");
    }
    hold(keys);
}
