/*
 * Ends the person's talk before each base tick, and favours changing rooms over moving within one.
 */
#include "game/town/actions/PersonDreadingAction.h"

#include "framework/utils/Random.h"
#include "game/town/people/Person.h"
#include "game/town/people/PersonConvo.h"

void PersonDreadingAction::start() {
    PersonThinkingAction::start();
    if (!person) return;
    if (peopleLeft() <= 4)
        person->pickNewRoom();
    else
        pickPosOrRoom(0.7);
}

void PersonDreadingAction::act() {
    if (!person) person = dynamic_cast<Person*>(actor());
    if (enabled && person && person->convo) person->convo->leave(person);
    PersonThinkingAction::act();
}

void PersonDreadingAction::pickNewActivity() {
    // The divisor of 3, against the base's 5, makes each curiosity check likelier to pass; then
    // about four picks in five are a room.
    if (!curiousNow(3)) return;
    pickPosOrRoom(0.2);
}
