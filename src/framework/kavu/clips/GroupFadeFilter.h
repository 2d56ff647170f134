#pragma once

#include "platform/display/FragmentFilter.h"

// Draws an object unchanged through one off-screen pass: its parts are composed first, and its alpha then
// fades the composed picture, so overlapping parts do not show through each other.
class GroupFadeFilter : public gw::FragmentFilter {
public:
    std::string fragmentSource(int) const override {
        return "void main() { fragColor = texture(uTexture, vTexCoord); }\n";
    }
};
