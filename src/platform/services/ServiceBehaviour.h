#pragma once

namespace gw {

// How a stand-in service answers one kind of request, so tests can make it fail or fall silent.
enum class ServiceOutcome {
    Succeed,  // answers as the real service would for the current state
    Fail,     // answers with a failure
    NoAnswer, // never answers (a request that times out)
};

struct ServiceBehaviour {
    ServiceOutcome outcome = ServiceOutcome::Succeed;
    double delayMs = 0;  // how long the answer takes; for a window, how long the player keeps it open
    int failStatus = -1; // the status that a failed answer carries, where the answer has one
};

} // namespace gw
