#pragma once

#include "game/town/actions/OruAction.h"

class Person;

// The base behaviour of a townsperson, one tick per act: it chooses what the person does (walk to a target,
// run out, stand in shock, talk, pick something new), moves it along its path and sets its frames from its
// fear, speed and talk.
class PersonThinkingAction : public OruAction {
public:
    static constexpr int EMOTION_CALM = 1, EMOTION_NERVOUS = 2, EMOTION_SCARED = 3, EMOTION_PANICKED = 4,
                         EMOTION_FREAKED = 5, EMOTION_TALK_CALM = 6, EMOTION_TALK_NERVOUS = 7;
    static constexpr int HANDS_STAND = 1, HANDS_NERVOUS = 2, HANDS_WALK = 3, HANDS_RUN = 4,
                         HANDS_FREAKOUT = 5, HANDS_TALK = 6, HANDS_CLIMB = 7;
    static constexpr int LEGS_STAND = 1, LEGS_NERVOUS = 2, LEGS_WALK = 3, LEGS_RUN = 4, LEGS_FREAKOUT = 5;
    static constexpr int ANIMATION_STILL = 1, ANIMATION_SHOCKED_1 = 2, ANIMATION_SHOCKED_2 = 3,
                         ANIMATION_SHOCKED_3 = 4, ANIMATION_JUMP = 5;
    static constexpr int STATE_NOTHING = 0, STATE_SHOCKED = 1, STATE_LISTENING = 2, STATE_TALKING = 3;

    Person* person = nullptr;

    void start() override;
    void act() override;

protected:
    void converse();
    virtual void pickNewActivity();
    // Counts an idle tick; on every 31st, true with the chance curiosity / divisor (a new activity is due).
    bool curiousNow(double divisor);
    void runOut();
    void moveTowardsTarget();
    // A new position with the chance given, else a new room.
    void pickPosOrRoom(double positionChance);
    int peopleLeft() const;

    int _curiosityCheck = 0;
    int _attentionCheck = 0;
    int _converseCount = 0;

private:
    void display();
};
