#pragma once

#include "game/data/GameType.h"
#include "game/screens/murkholm/MurkholmGameScreen.h"
#include "harness/AppHarness.h"
#include "harness/ScreenGame.h"
#include "platform/geom/Geometry.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

class AbstractScreen;
class Building;
class Ghost;
class Hauntable;
class Person;
class TrainGameScreen;

// Plays a mode's level to its end through one kind of input, as a player would: it reads the game's state to
// decide, flies between buildings past their sides, possesses objects near the people left, uses the powers
// the atmosphere allows, haunts each special's trigger power and so finds the ghosts. Any mode's level: the
// main town's row of buildings or a side mode's one.
class ScriptedPlayer {
public:
    enum class Input {
        Keys,       // the desktop keyboard: arrows, S, D W A
        Controller, // a game controller: d-pad, A, B Y X
        Remote,     // a television remote, the two-button scheme: arrows, OK (enter) and back (backspace)
        Touch,      // a finger (the mouse as one): drags steer, flicks throw, taps haunt, double taps possess
    };

    // Boots the game of a build on the harness straight into a new main-town game (the short one, or the full
    // length) and frames until its first building is in and the iris open; none when it does not come up.
    template <class Build = OruGame>
    static MurkholmGameScreen* startNewGame(AppHarness& harness, bool shortGame) {
        harness.boot<BuildScreenGame<Build>>(newGame(shortGame));
        // The Android builds' pictures are decoded on workers.
        return waitForScreen<MurkholmGameScreen>(harness, !std::is_same_v<Build, OruGame>);
    }

    // The same for the level of a mode, which its continue opens.
    static GameScreen* startNewGame(AppHarness& harness, bool shortGame, GameType type);
    // Frames until the level is in, its iris open; none when it does not come up.
    static GameScreen* waitForLevel(AppHarness& harness, int maxFrames = 900);
    // A new train game.
    static TrainGameScreen* startNewTrainGame(AppHarness& harness, bool shortGame);

    ScriptedPlayer(AppHarness& harness, GameScreen& screen, Input input = Input::Keys);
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
    static std::function<std::unique_ptr<AbstractScreen>()> newGame(bool shortGame);
    template <class Screen> static Screen* waitForScreen(AppHarness& harness, bool decoded);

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
    // One of the keyboard's actions ("s", or a power's "d", "w", "a") through the player's input.
    void press(const std::string& key);
    void holdPad(const std::set<std::string>& keys);
    // The finger: on the stage point of a point of the building, lifted, and the gestures queued frame by
    // frame.
    void finger(const std::set<std::string>& directions);
    void touchAt(double x, double y, int phase);
    void liftFinger();
    bool withinFingerReach(const gw::Point& buildingPoint) const;
    void tapAt(std::function<std::pair<double, double>()> where);
    void touchPress(const std::string& key);
    Ghost* ghost() const;
    void haunt(Building* here);
    const Person* planned(Building* here) const;

    ScriptedPlayer(AppHarness& harness, GameScreen& screen, std::vector<Building*> haunted);

    AppHarness& _harness;
    GameScreen& _screen;
    Input _input;
    std::set<std::string> _held;
    std::function<void()> _release; // lets go of the press of the frame before
    bool _fingerDown = false;
    std::deque<std::function<void()>> _gesture; // one step before each frame, ahead of any decision
    Plan _plan;
    int _wait = 0, _stuck = 0, _hauntFrames = 0, _nextPower = 0;
    bool _triggered = false;
    std::string _doing;
    std::map<Hauntable*, int> _uses;
};
