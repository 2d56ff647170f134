#pragma once

#include <string_view>

// The scale at which each building draws the still images of its objects (`Hauntable::overQuality`, which the
// building's screen sets before it loads). Header-only, so the content builder bakes every building's stills
// at the inverse: an object at rest is drawn as large as its body, as its possessed clip is.
namespace StillQuality {

constexpr double TOWN = 0.6666666666666666;
constexpr double TUTORIAL = 0.3333333333333333;
// The holiday store's, ten twenty-firsts.
constexpr double STORE = 0.4761904761904763;

constexpr double of(std::string_view buildingName) {
    return buildingName == "tutorial" ? TUTORIAL : buildingName == "store" ? STORE : TOWN;
}

} // namespace StillQuality
