#pragma once

#include "game/data/TrainCars.h"
#include "game/screens/GameScreen.h"
#include "platform/signal/Signal.h"

#include <memory>
#include <vector>

class Building;
struct BuildingDef;
class Hauntable;
class KavuPlayer;

// The train's level: one building of four cars from the engine on the left to the carnival car, rolling
// along under a scrolling sky over a scrolling ground and jolting now and then. Each car keeps its own
// atmosphere, which the HUD and the achievements follow as the ghost passes from car to car; the track's
// rumble is loudest at the height of the rails. The level ends in the final screen once nobody is left.
class TrainGameScreen : public GameScreen {
public:
    // Where the ghost comes in, and how it drifts as the level opens.
    static constexpr double START_X = -2730, START_Y = -350;
    // The music's first pass starts just into the piece; the later ones go back to the end of its opening.
    static constexpr double MUSIC_START_MS = 0.1, MUSIC_LOOP_MS = 21289;

    // A hauntable the level moves on its own, found by its kind and its place among the kind's instances.
    struct Reached {
        int kind, instance;
    };
    // The two whose bodies never turn, and the one the rolling train keeps pushing up.
    static const Reached FIXED_ROTATION[2];
    static const Reached PUSHED_UP;

    // The bump of a jolt as the frames of a running level see it: a start at 1 with one chance in ten a
    // frame (at 60 frames a second) once the last one has died below 0.1, fading by 0.8 a frame.
    class Jolt {
    public:
        // One running frame: how far up the scene is drawn in it.
        double step();
        double bump() const { return _bump; }

    private:
        double _bump = 0;
    };
    // The track's loudness with the ghost at that height: full at the rails, nothing 500 above or below.
    static double trackLoudness(double ghostY);

    TrainGameScreen();
    ~TrainGameScreen() override;

    std::unique_ptr<Building> train;

    // The train as its screen makes it.
    static BuildingDef buildingDef();

    void load() override;
    void enterStart(AbstractScreen* oldScreen) override;
    void exitStart(AbstractScreen* newScreen) override;
    void exitFinish(AbstractScreen* newScreen) override;
    void update() override;

    int currentCar() const { return _currentCarID; }
    const TrainCars::Values& cars() const { return _cars; }
    const Jolt& jolt() const { return _jolt; }

protected:
    void setupBuildings() override;
    void onLoadFirstBuilding() override;
    void playEnding() override;
    void updateBuildingStats() override;

private:
    // The music and the track, then the level opens.
    void onWarmedUp();
    void onPreSave();
    void onPostSave();
    void onBuildingMade();
    // The hauntable of the building's list, or none (after one log line) when the train has no such one.
    Hauntable* reach(const Reached& r) const;
    // The building and the films go; the statics that lead to the films are cleared.
    void dropLevel();

    std::unique_ptr<KavuPlayer> _skyPlayer, _groundPlayer;
    Jolt _jolt;
    int _currentCarID = TrainCars::ENGINE;
    TrainCars::Values _cars{TrainCars::START, TrainCars::START, TrainCars::START, TrainCars::START};
    Hauntable* _pushed = nullptr;
    gw::ScopedConnection _preSave, _postSave;
};
