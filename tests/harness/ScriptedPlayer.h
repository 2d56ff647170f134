#pragma once

#include "game/data/GameType.h"
#include "game/screens/murkholm/MurkholmGameScreen.h"

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>

class AppHarness;
class Building;
class Ghost;
class Hauntable;
class Person;

// Plays a level to its end through the keyboard alone, as a player would: it reads the game's state to
// decide, flies between buildings past their sides, possesses objects near the people left, uses the powers
// the atmosphere allows, haunts each special's trigger power and so finds the ghosts. Any mode's level: the
// main town's row of buildings or a side mode's one.
class ScriptedPlayer {
public:
    // Boots the game on the harness straight into a new main-town game (the short one, or the full length)
    // and frames until its first building is in and the iris open; none when it does not come up.
    static MurkholmGameScreen* startNewGame(AppHarness& harness, bool shortGame);
    // The same for any mode: its game screen, as the title's continue makes it, on a new game.
    static GameScreen* startNewGame(AppHarness& harness, GameType type, bool shortGame);

    ScriptedPlayer(AppHarness& harness, GameScreen& screen);
    ~ScriptedPlayer();

    // Frames until the level reports completion; false when it still runs after maxFrames.
    bool play(int maxFrames);

    int framesPlayed = 0;
    int possessions = 0, powersUsed = 0;
    // The highest fear of anyone in the building it was in.
    double peakFear = 0;
    // Called after each frame with its number (benches time the frames).
    std::function<void(int)> afterFrame;
    // What it was doing when it gave up.
    std::string status() const;

private:
    struct Plan {
        Hauntable* hauntable = nullptr;
        int power = -1; // the power to use; -1: any the atmosphere allows
        bool special = false;
        int personID = -1; // whom it is meant to frighten
    };

    void step();
    void decide();
    Building* targetBuilding() const;
    Plan choose(Building* building);
    void flyTo(double x, double y);
    void hold(const std::set<std::string>& keys);
    void press(const std::string& key);
    Ghost* ghost() const;
    void haunt(Building* here);
    const Person* planned(Building* here) const;

    AppHarness& _harness;
    GameScreen& _screen;
    std::set<std::string> _held;
    std::string _tap;
    Plan _plan;
    int _wait = 0, _stuck = 0, _hauntFrames = 0, _nextPower = 0;
    bool _triggered = false;
    std::string _doing;
    std::map<Hauntable*, int> _uses;
};
