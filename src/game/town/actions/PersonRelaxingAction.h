#pragma once

#include "game/town/actions/PersonThinkingAction.h"

// A calm person's behaviour: the base one, which wanders, chats and changes rooms at its curiosity's pace.
class PersonRelaxingAction : public PersonThinkingAction {};
