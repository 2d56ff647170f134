#pragma once

// Puts the game's own process-wide state back to the start of a run: settings, statistics, the controller's
// bindings, the input managers, the save back-end and the shared screens' state. Harness runs of the game
// call it before booting and after the application is gone.
void resetGameState();
