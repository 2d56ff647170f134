#pragma once

#include "game/town/actions/GhostAction.h"

#include <functional>
#include <map>

class HauntedObject;
class HauntPower;
class ScareablePerson;

// The ghost inside a hauntable: the player's directions push the object, the power controls fire its haunts
// once the building's atmosphere allows them, each haunt and move frightens the people of the room, and the
// ghost's face rides on the object while its tail is sucked in. Each hauntable owns one, for all its
// possessions.
class GhostHauntingAction : public GhostAction {
public:
    static constexpr int STATE_NORMAL = 0;
    static constexpr int STATE_STILL = 1;
    static constexpr int STATE_MOVING = 2;
    static constexpr int STATE_FLOATING = 3;
    static constexpr int STATE_HAUNTING_FIRST = 4;
    static constexpr int STATE_HAUNTING_SECOND = 5;
    static constexpr int STATE_HAUNTING_THIRD = 6;

    // Leaving is allowed from this step of a possession on.
    static constexpr int LEAVE_AFTER = 10;

    // The game screen's sting and vignette after a strong scare.
    static inline std::function<void()> playVignette;

    explicit GhostHauntingAction(HauntedObject* hauntable);

    HauntedObject* const hauntable;
    double accelX, accelY;

    void start() override;
    void stop() override;
    void act() override;
    void unpossess();
    // True when the power fired.
    bool usePower(int index);
    void scare(double strength, double volume);

    bool powerRunning() const { return _haunting; }
    int hauntCountdown() const { return _hauntCountdown; }
    bool moving() const { return _moving; }
    double desensitisation(ScareablePerson* person) const;

protected:
    void singleTap(const Vector2D& point) override;
    void doubleTap(const Vector2D& point) override;

private:
    bool firePower(int index, const HauntPower& power);
    void applyMoveForces();
    double touchTerm(double d) const;
    int displayState() const;
    bool onThis(const Vector2D& point) const;

    bool _moveInput = false;
    bool _moving = false;
    bool _haunting = false;
    int _hauntCountdown = 0;
    int _startCount = 0;
    std::map<ScareablePerson*, double> _desensitisation;
};
