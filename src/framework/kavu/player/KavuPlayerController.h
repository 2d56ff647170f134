#pragma once

#include "platform/signal/Signal.h"

#include <cstdint>

class KavuPlayer;

// The clock of every animation player: once per frame it advances each live player, in creation order, by the
// time since the previous frame, at most 100 ms.
class KavuPlayerController {
public:
    static constexpr double MAX_STEP = 100;

    // False makes a step follow the clock without advancing any player (the application is inactive).
    static bool enabled;

    static void addPlayer(KavuPlayer* player);
    static void removePlayer(KavuPlayer* player);
    // Reads the frame clock and advances every player.
    static void timeStep();
    // The next step advances by 0.
    static void resetTime();

    // Forgets every player and the time; for tests.
    static void reset();

private:
    static void step(uint32_t now);
    // The application's deactivation switches the clock off, its reactivation on with a fresh time. The
    // application base sits in a lower layer than the players, so the clock listens to its signals itself.
    static void listenToApplication();
    static gw::Connection _deactivate;
    static gw::Connection _reactivate;

    static KavuPlayer* _playersHead;
    static KavuPlayer* _playersTail;
    static uint32_t _lastTime;
    // The walk of a step, kept here so that a player removed (or destroyed) by a listener during the walk
    // moves the walk on to the player that followed it, and a player added behind the last is still reached.
    static KavuPlayer* _walkCurrent;
    static KavuPlayer* _walkResume;
    static bool _walkCurrentRemoved;
    static bool _stepping;
};
