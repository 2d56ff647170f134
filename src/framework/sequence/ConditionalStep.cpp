#include "framework/sequence/ConditionalStep.h"

ConditionalStep::ConditionalStep(std::function<void()> functionCall,
                                 std::vector<const NamedProperties*> objects,
                                 std::vector<std::vector<std::string>> properties, int conditionMode)
    : Step(std::move(functionCall)), objects(std::move(objects)), properties(std::move(properties)),
      conditionMode(conditionMode) {}

bool ConditionalStep::conditionHolds() const {
    // Any mode but AND and OR starts false and nothing changes it: such a step never runs.
    bool value = conditionMode == MODE_AND;
    if (conditionMode != MODE_AND && conditionMode != MODE_OR) return false;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        if (i >= properties.size()) break;
        for (const auto& name : properties[i]) {
            // Short-circuit: later properties are not read once the outcome is fixed.
            if (conditionMode == MODE_AND && !value) return false;
            if (conditionMode == MODE_OR && value) return true;
            bool p = objects[i] && objects[i]->booleanProperty(name);
            value = conditionMode == MODE_AND ? (value && p) : (value || p);
        }
    }
    return value;
}

bool ConditionalStep::applyStep() {
    if (!conditionHolds()) return false;
    functionCall();
    return true;
}
