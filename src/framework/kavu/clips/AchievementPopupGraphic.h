#pragma once

#include "framework/apis/IAchievementPopupGraphic.h"
#include "framework/kavu/clips/KavuOverlayClip.h"

#include <memory>
#include <string>

class GroupFadeFilter;

// The achievement pop-up's clip on the overlay layer: one frame per achievement, labelled with its name,
// shown by AchievementPopupOverlay through its graphic interface.
class AchievementPopupGraphic : public KavuOverlayClip, public IAchievementPopupGraphic {
public:
    static constexpr const char* FILENAME = "framework/achievementPopup/achievementPopup";
    static constexpr const char* ATLAS_NAME = "achievementPopup";

    AchievementPopupGraphic();
    ~AchievementPopupGraphic() override;

    void setAlpha(double alpha) override;
    void setVisible(bool visible) override;
    void setPosition(double x, double y) override;
    void gotoAndStop(int frame) override;
    // A name without a frame logs one line and shows nothing until a known name comes.
    void gotoAndStop(const std::string& label) override;
    // The GPU layer keeps no bitmaps between frames: a cached clip is drawn through an off-screen picture of
    // itself, and its player refills its batch only when the frame changes.
    void setCacheAsBitmap(bool cached) override;
    void setGroupBlend(bool grouped) override;

    bool cacheAsBitmap() const { return _cached; }
    bool groupBlend() const { return _grouped; }

private:
    void showContent(bool shown);
    void updateFilter();

    bool _cached = false;
    bool _grouped = false;
    std::shared_ptr<GroupFadeFilter> _filter;
};
