/*
 * Sends the person to a new room once, on start.
 */
#include "game/town/actions/PersonPanickingAction.h"

#include "game/town/people/Person.h"

void PersonPanickingAction::start() {
    PersonThinkingAction::start();
    if (person) person->pickNewRoom();
}
