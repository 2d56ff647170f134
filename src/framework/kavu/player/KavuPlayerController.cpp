/*
 * Drives the players through a doubly linked list threaded through their own nextPlayer and
 * prevPlayer fields. Each step turns the clock reading into a bounded time difference and passes
 * it to every player's update. Listeners called from there may add or remove players, so addPlayer
 * and removePlayer also maintain the position of the running walk.
 */
#include "framework/kavu/player/KavuPlayerController.h"

#include "framework/kavu/player/KavuPlayer.h"
#include "framework/resize/ResizableStage.h"
#include "framework/screens/FrameTime.h"

bool KavuPlayerController::enabled = true;
KavuPlayer* KavuPlayerController::_playersHead = nullptr;
KavuPlayer* KavuPlayerController::_playersTail = nullptr;
uint32_t KavuPlayerController::_lastTime = 0;
KavuPlayer* KavuPlayerController::_walkCurrent = nullptr;
KavuPlayer* KavuPlayerController::_walkResume = nullptr;
bool KavuPlayerController::_walkCurrentRemoved = false;
bool KavuPlayerController::_stepping = false;
gw::Connection KavuPlayerController::_deactivate;
gw::Connection KavuPlayerController::_reactivate;

void KavuPlayerController::listenToApplication() {
    // Runs with every added player, so the connection checks keep the handlers from being attached
    // twice.
    if (!_deactivate.connected()) _deactivate = ResizableStage::deactivate().add([] { enabled = false; });
    if (!_reactivate.connected()) {
        _reactivate = ResizableStage::reactivate().add([] {
            enabled = true;
            resetTime();
        });
    }
}

void KavuPlayerController::addPlayer(KavuPlayer* player) {
    listenToApplication();
    if (player->_inClock) return;
    player->_inClock = true;
    player->nextPlayer = nullptr;
    player->prevPlayer = _playersTail;
    if (_playersTail)
        _playersTail->nextPlayer = player;
    else
        _playersHead = player;
    _playersTail = player;
    // If the last player removed itself during its update, the walk has nowhere to go on. A player
    // added after that in the same update becomes the place to resume.
    if (_walkCurrentRemoved && !_walkResume) _walkResume = player;
}

void KavuPlayerController::removePlayer(KavuPlayer* player) {
    if (!player->_inClock) return;
    player->_inClock = false;
    if (player->prevPlayer)
        player->prevPlayer->nextPlayer = player->nextPlayer;
    else
        _playersHead = player->nextPlayer;
    if (player->nextPlayer)
        player->nextPlayer->prevPlayer = player->prevPlayer;
    else
        _playersTail = player->prevPlayer;
    if (player == _walkCurrent) {
        _walkCurrent = nullptr;
        _walkCurrentRemoved = true;
        _walkResume = player->nextPlayer;
    } else if (_walkCurrentRemoved && player == _walkResume) {
        // The player chosen to resume with was removed as well, so the choice moves one further.
        _walkResume = player->nextPlayer;
    }
}

void KavuPlayerController::timeStep() {
    step(static_cast<uint32_t>(FrameTime::timeInt()));
}

void KavuPlayerController::step(uint32_t now) {
    // A step requested by a listener during a step is ignored, as it would overwrite the walk
    // fields.
    if (_stepping) return;
    if (!enabled) {
        _lastTime = now;
        return;
    }
    if (_lastTime == 0) _lastTime = now;
    // The comparison keeps the unsigned subtraction from wrapping when the clock reads lower than
    // before.
    double dt = now > _lastTime ? static_cast<double>(now - _lastTime) : 0.0;
    if (dt > MAX_STEP) dt = MAX_STEP;
    // Time above the cap is lost, not caught up: from 1000 to 1250 players advance by 100, and the
    // next step counts from 1250.
    _lastTime = now;

    _stepping = true;
    for (KavuPlayer* p = _playersHead; p;) {
        _walkCurrent = p;
        _walkCurrentRemoved = false;
        _walkResume = nullptr;
        p->update(dt);
        // The player may have been deleted in its update, so its link is read only if it was not
        // removed.
        p = _walkCurrentRemoved ? _walkResume : p->nextPlayer;
    }
    _walkCurrent = nullptr;
    _walkCurrentRemoved = false;
    _walkResume = nullptr;
    _stepping = false;
}

void KavuPlayerController::resetTime() {
    _lastTime = 0;
}

void KavuPlayerController::reset() {
    for (KavuPlayer* p = _playersHead; p;) {
        KavuPlayer* next = p->nextPlayer;
        // With the flag cleared, a later removePlayer from a surviving player's destroy returns
        // before it touches the emptied list.
        p->_inClock = false;
        p->nextPlayer = p->prevPlayer = nullptr;
        p = next;
    }
    _playersHead = _playersTail = nullptr;
    _lastTime = 0;
    enabled = true;
    _walkCurrent = _walkResume = nullptr;
    _walkCurrentRemoved = false;
}
