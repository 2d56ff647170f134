#include "harness/ScriptedPlayer.h"

#include "framework/control/KeyboardControlManager.h"
#include "game/data/BuildingStats.h"
#include "game/data/GameModes.h"
#include "game/data/OruConfig.h"
#include "game/data/OruGameStats.h"
#include "game/screens/murkholm/MurkholmGameScreen.h"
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

#include <algorithm>
#include <cmath>

namespace {
// The keys of the three powers, first to third.
const char* const POWER_KEYS[] = {"d", "w", "a"};
// Frames of flying at one object before another is chosen.
constexpr int GIVE_UP_FRAMES = 900;
// Frames a power waits for the person to face it before it is fired to be heard only.
constexpr int HEARD_AFTER_FRAMES = 240;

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

MurkholmGameScreen* ScriptedPlayer::startNewGame(AppHarness& harness, bool shortGame) {
    return dynamic_cast<MurkholmGameScreen*>(startNewGame(harness, GameType::TYPE_MURKHOLM, shortGame));
}

GameScreen* ScriptedPlayer::startNewGame(AppHarness& harness, GameType type, bool shortGame) {
    harness.boot<ScreenGame>([type, shortGame]() -> std::unique_ptr<AbstractScreen> {
        OruGameStats::gameType = type;
        OruConfig::SHORT_GAME = shortGame;
        OruGameStats::reset();
        return GameModes::of(type)->continueGame();
    });
    GameScreen* screen = nullptr;
    bool in = harness.runUntil(
        [&] {
            screen = dynamic_cast<GameScreen*>(harness.currentScreen());
            return screen && screen->isRunning && !screen->isLoadingBuilding && screen->hud &&
                   !screen->hud->irisingIn && !screen->hud->irisingOut;
        },
        900);
    return in ? screen : nullptr;
}

ScriptedPlayer::ScriptedPlayer(AppHarness& harness, GameScreen& screen)
    : _harness(harness), _screen(screen) {}

ScriptedPlayer::~ScriptedPlayer() {
    hold({});
}

Ghost* ScriptedPlayer::ghost() const {
    return GhostManager::instance().currentGhost;
}

std::string ScriptedPlayer::status() const {
    std::string s = _doing;
    // The level's buildings from left to right.
    Building* first = _screen.currentBuilding;
    while (first && first->buildingLeft)
        first = first->buildingLeft;
    for (Building* b = first; b; b = b->buildingRight)
        if (b->stats && b->buildingID != Building::BUILDING_CLOCK)
            s += " " + b->buildingName + ":" + std::to_string(b->stats->people) + "/" +
                 std::to_string(int(b->stats->atmosphere()));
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
    decide();
    _harness.frame();
    ++framesPlayed;
    if (auto* people = dynamic_cast<BuildingPeople*>(
            _screen.currentBuilding ? _screen.currentBuilding->people.get() : nullptr))
        for (const Person* p : people->personList)
            peakFear = std::max(peakFear, p->fear());
    if (!_tap.empty()) {
        _harness.keyUp(KeyboardControlManager::keyToKeyCode(_tap));
        _tap.clear();
        // A frame with the key up, so the next press is seen as new.
        _wait = std::max(_wait, 1);
    }
    if (afterFrame) afterFrame(framesPlayed);
}

void ScriptedPlayer::hold(const std::set<std::string>& keys) {
    for (const std::string& k : _held)
        if (!keys.count(k)) _harness.keyUp(KeyboardControlManager::keyToKeyCode(k));
    for (const std::string& k : keys)
        if (!_held.count(k)) _harness.keyDown(KeyboardControlManager::keyToKeyCode(k));
    _held = keys;
}

void ScriptedPlayer::press(const std::string& key) {
    hold({});
    _harness.keyDown(KeyboardControlManager::keyToKeyCode(key));
    _tap = key;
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

    // Otherwise the nearest person still inside, from the least used object of their room that has a
    // power to use.
    auto* people = dynamic_cast<BuildingPeople*>(b->people.get());
    if (!people) return {};
    Person* target = nullptr;
    double best = 0;
    for (Person* p : people->personList) {
        if (!stillHere(p)) continue;
        // Those who do not want out yet go first.
        double d = std::hypot(p->position.x - g->position.x, p->position.y - g->position.y) +
                   (wantsOut(p) ? 1500 : 0);
        if (!target || d < best) target = p, best = d;
    }
    if (!target) return {};
    Hauntable* chosen = nullptr;
    double score = 0;
    for (Hauntable* h : hauntables->hauntableList) {
        // With no power the atmosphere allows yet, an object that moves still frightens by being shaken.
        const bool usable = strongestPower(*h, atmosphere) >= 0;
        if (h->roomID != target->roomID() || (!usable && h->data->moveType == HauntableData::MOVE_NONE))
            continue;
        // One the person faces and can see is worth a long way round.
        Vector2D at(h->position.x, h->position.y);
        double s = _uses[h] * 2000 + distance(h->position, target->position) +
                   (target->canSee(at) ? 0 : 600) + (usable ? 0 : 1000);
        if (!chosen || s < score) chosen = h, score = s;
    }
    return {chosen, -1, false, target->personID};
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
    // On the person it was meant for while they are still in its room.
    const Person* p = planned(here);
    if (!p || p->roomID() != h.roomID || _hauntFrames > 1200) return leave();
    const Vector2D& at = ghost()->position;
    const bool seen = p->canSee(at);
    int power = strongestPower(h, atmosphere);
    // A power seen from close by frightens far more than one only heard: it waits a while for the person to
    // face it.
    if (power >= 0 && _hauntFrames >= _nextPower && (seen || _hauntFrames >= _nextPower + HEARD_AFTER_FRAMES))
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
