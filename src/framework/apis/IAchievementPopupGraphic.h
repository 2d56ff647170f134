#pragma once

#include <string>

// What the achievement pop-up needs of its clip, a player of a clip with one frame per achievement name that
// lies on the overlay layer; the adapter over the animation player implements it.
class IAchievementPopupGraphic {
public:
    virtual ~IAchievementPopupGraphic() = default;

    virtual void setAlpha(double alpha) = 0;
    virtual void setVisible(bool visible) = 0;
    // In design units on the overlay layer, 0,0 at the centre of the screen.
    virtual void setPosition(double x, double y) = 0;
    virtual void gotoAndStop(int frame) = 0;
    virtual void gotoAndStop(const std::string& label) = 0;
    // Draws the clip from a bitmap of itself instead of from its parts.
    virtual void setCacheAsBitmap(bool cached) = 0;
    // Composes the parts first and fades the whole, so overlapping parts do not show through each other.
    virtual void setGroupBlend(bool grouped) = 0;
};
