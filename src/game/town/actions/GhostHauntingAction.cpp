/*
 * Runs a possession: the ghost sits in one hauntable, pushes it about, fires its powers and
 * frightens the people in its room. An act either reads input or, while a haunt is held, just
 * counts it down, and then puts the ghost at the hauntable's face and updates the display. Moving
 * and powers both end in scare, which turns strength and volume into fear. How used each person
 * has grown to this hauntable is kept in the action and is not reset by start or stop, so it
 * carries over to later possessions.
 */
#include "game/town/actions/GhostHauntingAction.h"

#include "framework/audio/Audio.h"
#include "framework/audio/AudioTrack.h"
#include "framework/control/ControlManager.h"
#include "game/controls/OruController.h"
#include "game/data/BuildingStats.h"
#include "game/data/OruConfig.h"
#include "game/data/OruGameStats.h"
#include "game/town/actions/HauntTriggers.h"
#include "game/town/actions/ScareablePeople.h"
#include "game/town/actions/ScareablePerson.h"
#include "game/town/buildings/Building.h"
#include "game/town/ghosts/Ghost.h"
#include "game/town/ghosts/HauntedObject.h"
#include "game/town/hauntables/HauntableData.h"
#include "platform/runtime/Timers.h"

#include <algorithm>
#include <cmath>

GhostHauntingAction::GhostHauntingAction(HauntedObject* hauntable)
    : hauntable(hauntable), accelX(OruConfig::TARGETING_30_FPS ? 22 : 18),
      accelY(OruConfig::TARGETING_30_FPS ? 22 : 18) {
    _firstTouchFlickEnabled = true;
}

double GhostHauntingAction::desensitisation(ScareablePerson* person) const {
    auto it = _desensitisation.find(person);
    return it == _desensitisation.end() ? 1 : it->second;
}

// _ghost has to be set before GhostAction::start, which looks at its building. _startCount starts
// again from zero, so unpossess refuses until LEAVE_AFTER acts have passed.
void GhostHauntingAction::start() {
    _haunting = false;
    _hauntCountdown = 0;
    state = STATE_STILL;
    OruGameStats::save();
    hauntable->haunt();
    _ghost = dynamic_cast<Ghost*>(actor());
    if (_ghost) {
        _ghost->resetSuck();
        _ghost->haunting = true;
        _ghost->hauntable = hauntable;
        _ghost->velocity.setFromNumbers(0, 0);
    }
    hauntable->unGlow();
    Building* b = _ghost ? _ghost->building : nullptr;
    if (OruConfig::TOUCH_CONTROLS && b) b->tightenCamera();
    if (_ghost && Audio::sfx) Audio::sfx->playShortAudioFile(_ghost->possessSound);
    _startCount = 0;
    if (b && b->stats) b->stats->markHauntablePossessed(hauntable->hauntableData().hauntableID);
    GhostAction::start();
}

void GhostHauntingAction::stop() {
    _haunting = false;
    _hauntCountdown = 0;
    state = STATE_STILL;
    // The move sound is stopped below, and act starts it only when _moving goes from false to
    // true, so the flag has to be cleared along with it.
    _moving = false;
    OruGameStats::save();
    if (Audio::sfx) {
        Audio::sfx->stopLongAudio();
        if (_ghost) Audio::sfx->playShortAudioFile(_ghost->unpossessSound);
    }
    hauntable->unhaunt();
    hauntable->setDisplayState(0);
    if (_ghost) _ghost->haunting = false;
    GhostAction::stop();
}

// Touches within 50 units on an axis give nothing; beyond that the share grows to full at 200. An
// offset of 40 gives 0, 60 gives 0.3 and -300 gives -1.
double GhostHauntingAction::touchTerm(double d) const {
    double k = std::min(std::abs(d) / 200, 1.0);
    return d > 50 ? k : d < -50 ? -k : 0;
}

// Adds to the hauntable's force and sets _moveInput as a side effect when a key, stick or touch
// takes part; a flick alone does not set it. With an acceleration of 18 and a mass of 2, holding
// right gives 36, and a touch 100 units to the right adds 0.5 to the share, making 54.
void GhostHauntingAction::applyMoveForces() {
    const HauntableData& data = hauntable->hauntableData();
    if (data.moveType == HauntableData::MOVE_NONE) return;
    OruController& c = OruController::controller();
    bool digital = c.directionsDuringGameplay;
    gw::Point& force = hauntable->force();
    double m = hauntable->mass();
    bool touch = OruConfig::TOUCH_CONTROLS && _touching;
    // The key, stick or touch share of one axis as a factor of the acceleration; 0 when none applies. Of two
    // keys held on one axis the first wins (right over left, up over down).
    auto axis = [&](bool first, double firstSign, bool second, const ControllerFeature& analog,
                    double touchD) {
        double share = 0;
        if (digital && first)
            share = firstSign;
        else if (digital && second)
            share = -firstSign;
        else if (analog.value() != 0)
            share = analog.value();
        double t = touch ? touchTerm(touchD) : 0;
        if (share != 0 || t != 0) _moveInput = true;
        return share + t;
    };
    double dx = _touchPoint.x - _ghost->position.x, dy = _touchPoint.y - _ghost->position.y;
    double sx = axis(c.right.on(), 1, c.left.on(), c.moveX, dx);
    force.x += accelX * m * sx;
    if (_firstTouchFlickSet) force.x += _firstTouchFlick.x * accelX;
    if (data.moveType == HauntableData::MOVE_SWING) {
        force.x += accelX * 0.01 * m * sx;
        if (_firstTouchFlickSet) force.x += _firstTouchFlick.x * accelX;
    }
    // Only floating hauntables take vertical input. Up is negative, as y grows downwards.
    if (data.moveType == HauntableData::MOVE_FLOAT) {
        double sy = axis(c.up.on(), -1, c.down.on(), c.moveY, dy);
        force.y += accelY * m * sy;
        if (_firstTouchFlickSet) force.y += _firstTouchFlick.y * accelY;
    }
}

void GhostHauntingAction::act() {
    if (!enabled || !_ghost) return;
    if (_startCount < LEAVE_AFTER) ++_startCount;
    Building* b = _ghost->building;
    if (_hauntCountdown == 0) {
        // applyMoveForces adds to the force, so last act's share has to be cleared or it would
        // pile up.
        hauntable->force() = {0, 0};
        _moveInput = false;
        updateTouch();
        if (_ghost->controlsEnabled && !hauntable->isLoading()) {
            OruController& c = OruController::controller();
            auto* targets = HauntableTargets::ofBuilding(b);
            bool leave = c.noHiscoresOptionsAchieves() && c.unpossess.consumeJustOff();
            // The act ends here even if unpossess refuses. After a successful pop the possession
            // is over, and nothing below may go on moving or scaring with it.
            if (leave || (targets && !targets->targetsEnabled())) {
                unpossess();
                return;
            }
            applyMoveForces();
            _firstTouchFlickSet = false;
            const HauntableData& data = hauntable->hauntableData();
            if (_moveInput) {
                // Moving scares again on each act, at a tenth of the move strength. The volume is
                // 0, so it reaches only people who can see the ghost.
                scare(data.moveStrength * (b ? b->scareMultiplierMove : 1) / 10, 0);
                // The sound and the statistics belong to the start of a movement, not to each act
                // of it.
                if (!_moving) {
                    _moving = true;
                    if (data.moveSound && !data.moveSound->empty() && Audio::sfx)
                        Audio::sfx->playLongAudioFile("sfx/hauntables/" + *data.moveSound + ".mp3");
                    if (b && b->stats) b->stats->markHauntMoved(data.hauntableID);
                }
            } else if (_moving) {
                _moving = false;
                if (Audio::sfx) Audio::sfx->stopLongAudio();
            }
            if (!data.powers.empty()) {
                if (ControlManager::isSimpleControls) {
                    // Tries the slots from the last down to the first; usePower returns false for
                    // a missing or locked power, which lets the next one have its turn.
                    if (c.possess.consumeJustOn()) usePower(2) || usePower(1) || usePower(0);
                } else if (c.action1.consumeJustOn()) {
                    usePower(0);
                } else if (c.action2.consumeJustOn()) {
                    usePower(1);
                } else if (c.action3.consumeJustOn()) {
                    usePower(2);
                }
            }
        }
        // A power fired just above has already set its own state, which must stay.
        if (!_haunting) state = _moveInput ? STATE_FLOATING : STATE_STILL;
    }
    // A haunt fired in this act is counted at once. A power of length 5 sets the countdown to 8,
    // so it ends in the eighth act, the firing one included, and input is read again in the ninth.
    if (_hauntCountdown > 0) {
        hauntable->setHaunting(true);
        if (--_hauntCountdown <= 0) {
            _hauntCountdown = 0;
            hauntable->setHaunting(false);
            _haunting = false;
            state = STATE_STILL;
        }
    }
    _ghost->position = hauntable->updateFacePos();
    // Also drops a flick made during a haunt or with the controls disabled, so it cannot push the
    // hauntable later.
    _firstTouchFlickSet = false;
    hauntable->setDisplayState(displayState());
    _ghost->suckTail(1);
    // At 30 frames a second there are half as many acts, so the tail is drawn in twice.
    if (OruConfig::TARGETING_30_FPS) _ghost->suckTail(1);
    if (_haunting) hauntable->showFace(_ghost->hauntableFace);
}

int GhostHauntingAction::displayState() const {
    switch (state) {
    case STATE_NORMAL:
        return 0;
    case STATE_MOVING:
        return _moveInput ? 2 : 1;
    case STATE_FLOATING:
        return _moveInput ? 3 : 1;
    case STATE_HAUNTING_FIRST:
    // The haunting states are passed on as their own numbers, so renumbering them would change
    // what setDisplayState receives.
    case STATE_HAUNTING_SECOND:
    case STATE_HAUNTING_THIRD:
        return state;
    default:
        return 1;
    }
}

// Returns false without side effects when the slot is absent or empty, or when the building's
// atmosphere is below the power's level. Without statistics the atmosphere counts as 0.
bool GhostHauntingAction::usePower(int index) {
    const HauntableData& data = hauntable->hauntableData();
    if (index < 0 || int(data.powers.size()) <= index || !data.powers[index]) return false;
    Building* b = _ghost ? _ghost->building : nullptr;
    double atmosphere = b && b->stats ? b->stats->atmosphere() : 0;
    const HauntPower& power = *data.powers[index];
    if (power.level > atmosphere) return false;
    return firePower(index, power);
}

// The power's ID picks the animation to look for and the building's multiplier, while its slot
// picks the state and the triggers. The refusals all come before the scare, so a false return has
// changed nothing.
bool GhostHauntingAction::firePower(int index, const HauntPower& power) {
    if (_haunting || hauntable->isLoading() || !_ghost) return false;
    Building* b = _ghost->building;
    double multiplier = 0;
    const char* label = nullptr;
    switch (power.powerID) {
    case 1:
        label = "haunt1", multiplier = b ? b->scareMultiplierLevel1 : 1;
        break;
    case 2:
        label = "haunt2", multiplier = b ? b->scareMultiplierLevel2 : 1;
        break;
    case 3:
        label = "haunt3", multiplier = b ? b->scareMultiplierLevel3 : 1;
        break;
    default:
        return false;
    }
    if (!hauntable->hasAnimation(label)) return false;
    // Has to come before _haunting is set, because scare does nothing during a haunt.
    scare(power.strength * multiplier, power.volume);
    if (power.sound && !power.sound->empty()) {
        // The sound outlives the possession; it keeps nothing but what it plays.
        std::string path = "sfx/hauntables/" + *power.sound + ".mp3";
        // The delay is in sixtieths of a second: 30 becomes 500 ms.
        gw::Timers::after(power.soundDelay * 1000.0 / 60, [path] {
            if (Audio::sfx) Audio::sfx->playShortAudioFile(path, 1);
        });
    }
    // A power shorter than two steps holds nothing, and must not leave the haunt running for good.
    _hauntCountdown = std::max(0, power.length * 2 - 2);
    _haunting = _hauntCountdown > 0;
    const HauntableData& data = hauntable->hauntableData();
    if (b && b->stats) b->stats->markHauntUsed(data.hauntableID, power.powerID);
    auto* triggers = b ? dynamic_cast<HauntTriggers*>(b->specials.get()) : nullptr;
    size_t count = data.powers.size();
    // The last power of a set of two or three reports the trigger and the one before it the
    // pre-trigger; a hauntable with a single power reports neither.
    if (index == 0) {
        state = STATE_HAUNTING_FIRST;
        if (triggers && count == 2) triggers->checkHauntablePreTrigger(data.hauntableID);
    } else if (index == 1) {
        state = STATE_HAUNTING_SECOND;
        if (triggers && count == 2) triggers->checkHauntableTrigger(data.hauntableID);
        if (triggers && count == 3) triggers->checkHauntablePreTrigger(data.hauntableID);
    } else {
        state = STATE_HAUNTING_THIRD;
        if (triggers && count == 3) triggers->checkHauntableTrigger(data.hauntableID);
    }
    return true;
}

// Take strength 60, volume 20 and a person who sees the ghost from 160 units. The sum of 80 falls
// to about 65 with distance, then to 57.2 with a desensitisation of 0.88. With a first-scare
// factor of 1 and bravery 10, f is 2 * 57.2 * 7 / 20, about 40, which the building's multiplier
// scales before it is added to the fear.
void GhostHauntingAction::scare(double strength, double volume) {
    if (_haunting || !_ghost || !_ghost->building) return;
    Building* b = _ghost->building;
    auto* people = dynamic_cast<ScareablePeople*>(b->people.get());
    if (!people) return;
    const Vector2D& ghostPos = _ghost->position;
    double total = 0;
    for (ScareablePerson* person : people->peopleInRoom(hauntable->hauntableRoomID())) {
        bool sees = person->canSee(ghostPos);
        // Someone who cannot see the ghost is reached by volume alone; a silent scare skips them
        // and leaves their desensitisation as it was.
        if (!sees && !(volume > 0)) continue;
        double s = sees ? volume + strength : volume;
        // The first 60 units cost nothing. From there the effect fades to zero at about 593 units;
        // farther out it turns negative and the clamp below makes it 0.
        double d = std::max(Vector2D::distance(person->personPosition(), ghostPos), 60.0) - 60;
        s *= (533.33 - d) / 533.33;
        double& k = _desensitisation.try_emplace(person, 1.0).first->second;
        // The floor is tested before multiplying, so the factor can end a little under 0.5. At
        // strength 60 it goes 0.88, 0.77, 0.68, 0.60, 0.53, 0.46 and then stays.
        if (k > 0.5) k *= (500 - strength) / 500;
        s *= k;
        // Volume can lift the sum above the strength, but not the result. The inner max keeps the
        // upper bound from falling below the lower one, which std::clamp does not allow.
        s = std::clamp(s, 0.0, std::max(0.0, strength));
        double f = (1 + person->firstScareFactor()) * s * 7 / (10 + person->bravery());
        person->setFear(person->fear() + b->scareMultiplier * f);
        total += f;
        // The bonus for being scared the first time shrinks quickly: 1, 0.4, 0.16 and so on, until
        // it is cut to 0 below 0.01.
        double first = person->firstScareFactor() * 0.4;
        person->setFirstScareFactor(first < 0.01 ? 0 : first);
        person->lookAtHaunt(Vector2D(ghostPos.x, ghostPos.y - 50));
        person->setLastScaredBy(hauntable);
    }
    if (total > 90 && strength > 60 && playVignette) playVignette();
}

// May refuse without telling the caller; doubleTap finds out by looking at the ghost's haunting
// flag afterwards.
void GhostHauntingAction::unpossess() {
    if (!_ghost || !_ghost->leavingEnabled || _startCount < LEAVE_AFTER || hauntable->isLoading()) return;
    _ghost->popAction();
}

bool GhostHauntingAction::onThis(const Vector2D& point) const {
    Building* b = _ghost ? _ghost->building : nullptr;
    auto* targets = HauntableTargets::ofBuilding(b);
    if (!targets) return false;
    for (HauntableTarget* t : targets->hauntablesInCircle(point.x, point.y, 30))
        if (t == hauntable) return true;
    return false;
}

void GhostHauntingAction::singleTap(const Vector2D& point) {
    if (onThis(point)) usePower(2) || usePower(1) || usePower(0);
}

void GhostHauntingAction::doubleTap(const Vector2D& point) {
    if (onThis(point) || !_ghost) return;
    // The push is given only if the ghost really left, and after the pop, because
    // GhostFloatingAction::start sets the velocity afresh. It is a tenth of the way to the tap:
    // 200 units to the right add 20.
    Ghost* ghost = _ghost;
    unpossess();
    if (!ghost->haunting) {
        ghost->velocity.x += (point.x - ghost->position.x) * 0.1;
        ghost->velocity.y += (point.y - ghost->position.y) * 0.1;
    }
}
