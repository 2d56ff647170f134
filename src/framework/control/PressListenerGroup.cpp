#include "framework/control/PressListenerGroup.h"

#include <algorithm>

void PressListenerGroup::add(const KeyPressListener& listener) {
    if (listener) _listeners.push_back(listener);
}

void PressListenerGroup::remove(const KeyPressListener& listener) {
    std::erase(_listeners, listener);
}

bool PressListenerGroup::call() const {
    // A listener may register or unregister listeners of this group while it runs.
    auto snapshot = _listeners;
    for (auto& l : snapshot) {
        if ((*l)()) return true;
    }
    return false;
}
