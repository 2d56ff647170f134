#pragma once

#include "platform/vector/MovieClip.h"

#include <memory>
#include <string>

namespace gw::content {

// The framework's loading graphic: a ghost bobbing over a moonlit disc above "Loading" and three hopping
// dots, a loop of LOADING_FRAMES frames centred on the origin (the middle of the screen).
std::shared_ptr<vector::MovieClip> loadingScreenClip();
constexpr int LOADING_FRAMES = 48;

// The achievement pop-up: a banner of about 220 by 84 units centred on the origin, one frame per achievement,
// labelled with the achievement's name.
std::shared_ptr<vector::MovieClip> achievementPopupClip();

// "theFinalCurtain" → "The Final Curtain"; the mode's own prefix ("holidays", "retro", "train") is left out.
std::string achievementTitle(const std::string& name);

// A pale ghost with a dark outline, facing right, about 70 by 80 units with its head's centre at the origin.
std::shared_ptr<vector::MovieClip> ghostFigure();

} // namespace gw::content
