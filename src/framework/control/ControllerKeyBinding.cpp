/*
 * Keeps three indexes that add fills together, so position i under a key pairs a feature with its
 * value in the other list.
 */
#include "framework/control/ControllerKeyBinding.h"

void ControllerKeyBinding::add(ControllerFeature* feature, uint32_t keyCode, double analogueValue) {
    featuresByKey[keyCode].push_back(feature);
    valuesByKey[keyCode].push_back(analogueValue);
    keysByFeature[feature].push_back(keyCode);
}

double ControllerKeyBinding::valueOf(uint32_t keyCode, const ControllerFeature* feature) const {
    auto f = featuresByKey.find(keyCode);
    // An unbound key or feature yields 0, which a binding with value 0 yields too.
    if (f == featuresByKey.end()) return 0;
    const auto& values = valuesByKey.at(keyCode);
    for (std::size_t i = 0; i < f->second.size(); ++i) {
        if (f->second[i] == feature) return values[i];
    }
    return 0;
}
