#pragma once

#include "framework/sequence/Step.h"

#include <memory>
#include <vector>

// Steps run one after another; each step asks for the next one itself, at once or later.
class Sequence {
public:
    void addStep(std::unique_ptr<Step> step) { steps.push_back(std::move(step)); }
    void nextStep();

    std::vector<std::unique_ptr<Step>> steps;
    int currentStepID = 0;
};
