/*
 * Makes a worried person's talks shorter and its talk-seeking rarer.
 */
#include "game/town/actions/PersonWorryingAction.h"

#include "framework/utils/Random.h"
#include "game/town/people/Person.h"

void PersonWorryingAction::act() {
    PersonThinkingAction::act();
    // Added on every tick, talking or not: from zero, the attention check comes on the 12th tick
    // of talk, not the 32nd.
    ++_attentionCheck;
}

void PersonWorryingAction::pickNewActivity() {
    if (!curiousNow(5)) return;
    if (Random::below(3) == 0)
        person->lookForConversation();
    else
        pickPosOrRoom(peopleLeft() <= 4 ? 0.2 : 0.5);
}
