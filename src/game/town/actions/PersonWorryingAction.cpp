#include "game/town/actions/PersonWorryingAction.h"

#include "framework/utils/Random.h"
#include "game/town/people/Person.h"

void PersonWorryingAction::act() {
    PersonThinkingAction::act();
    ++_attentionCheck;
}

void PersonWorryingAction::pickNewActivity() {
    if (++_curiosityCheck <= 30) return;
    _curiosityCheck = 0;
    if (Random::next() >= person->curiosity / 5) return;
    if (Random::below(3) == 0)
        person->lookForConversation();
    else
        pickPosOrRoom(peopleLeft() <= 4 ? 0.2 : 0.5);
}
