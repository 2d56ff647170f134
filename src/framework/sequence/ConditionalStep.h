#pragma once

#include "framework/sequence/NamedProperties.h"
#include "framework/sequence/Step.h"

#include <string>
#include <vector>

// A step that runs only when named boolean properties of its objects hold; otherwise the sequence tries it
// again at its next call.
class ConditionalStep : public Step {
public:
    static constexpr int MODE_AND = 1;
    static constexpr int MODE_OR = 2;

    // properties[i] lists the names read on objects[i].
    ConditionalStep(std::function<void()> functionCall, std::vector<const NamedProperties*> objects,
                    std::vector<std::vector<std::string>> properties, int conditionMode = MODE_AND);

    bool applyStep() override;
    bool conditionHolds() const;

    std::vector<const NamedProperties*> objects;
    std::vector<std::vector<std::string>> properties;
    int conditionMode;
};
