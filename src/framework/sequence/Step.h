#pragma once

#include <functional>

// One step of a start-up sequence; its function is expected to end, now or later, with nextStep of the
// sequence that holds it.
class Step {
public:
    explicit Step(std::function<void()> functionCall) : functionCall(std::move(functionCall)) {}
    virtual ~Step() = default;

    virtual bool applyStep() {
        functionCall();
        return true;
    }

    std::function<void()> functionCall;
};
