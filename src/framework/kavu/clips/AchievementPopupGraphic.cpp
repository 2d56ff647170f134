#include "framework/kavu/clips/AchievementPopupGraphic.h"

#include "framework/kavu/clips/GroupFadeFilter.h"
#include "framework/kavu/player/KavuPlayer.h"
#include "platform/display/MeshBatch.h"
#include "platform/runtime/Log.h"

AchievementPopupGraphic::AchievementPopupGraphic() : KavuOverlayClip(FILENAME, ATLAS_NAME) {
    // The banner shows one achievement at a time and never plays on by itself.
    if (player()) player()->gotoAndStop(1);
    render();
}

AchievementPopupGraphic::~AchievementPopupGraphic() = default;

void AchievementPopupGraphic::setAlpha(double alpha) {
    gw::Sprite::setAlpha(alpha);
}

void AchievementPopupGraphic::setVisible(bool visible) {
    gw::Sprite::setVisible(visible);
}

void AchievementPopupGraphic::setPosition(double x, double y) {
    gw::Sprite::setPosition(x, y);
}

void AchievementPopupGraphic::gotoAndStop(int frame) {
    if (!player()) return;
    showContent(true);
    player()->gotoAndStop(frame);
    render();
}

void AchievementPopupGraphic::gotoAndStop(const std::string& label) {
    if (!player()) return;
    // Another achievement's banner would tell the player something false.
    if (!player()->hasFrameLabel(label)) {
        gw::logLine("[AchievementPopupGraphic.gotoAndStop] no frame labelled \"" + label + "\"");
        showContent(false);
        return;
    }
    showContent(true);
    // Forced: the player remembers the last label it went to even after a goto by number.
    player()->gotoAndStopLabel(label, "", true);
    render();
}

void AchievementPopupGraphic::setCacheAsBitmap(bool cached) {
    _cached = cached;
    updateFilter();
}

void AchievementPopupGraphic::setGroupBlend(bool grouped) {
    _grouped = grouped;
    updateFilter();
}

void AchievementPopupGraphic::showContent(bool shown) {
    player()->graphic->setVisible(shown);
}

void AchievementPopupGraphic::updateFilter() {
    // Both come from the same off-screen pass: the whole is composed, then drawn with the clip's alpha.
    if (!_cached && !_grouped) {
        setFilter(nullptr);
        return;
    }
    if (!_filter) _filter = std::make_shared<GroupFadeFilter>();
    setFilter(_filter);
}
