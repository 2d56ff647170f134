#include "framework/sequence/Sequence.h"

void Sequence::nextStep() {
    if (currentStepID >= static_cast<int>(steps.size())) return;
    Step* step = steps[currentStepID].get();
    // Advanced before the step runs, so a step that calls nextStep from its function runs the following one
    // nested inside its own call.
    ++currentStepID;
    if (!step->applyStep()) --currentStepID;
}
