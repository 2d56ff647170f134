#pragma once

#include "game/OruGame.h"
#include "platform/services/ReviewPrompt.h"
#include "platform/services/TimerGroup.h"

#include <memory>

class LoadingScreenClip;

// The application class of the mobile build: touch controls with the touch icons, the mobile key and
// controller tables, wider click areas on small screens, the screen kept awake, a loading clip while the game
// starts and the app-rating prompt.
class OruGameMob : public OruGame {
public:
    // The game's page in the app store, and the prompt's texts.
    static constexpr const char* STORE_APP_ID = "net.gloomwick.game";
    static const gw::ReviewPromptTexts REVIEW_TEXTS;
    // How long the loading clip stays after the controls are set up.
    static constexpr double CONTROLS_PAUSE_MS = 1000;

    explicit OruGameMob(bool startsFullScreen = true);
    ~OruGameMob() override;

    // The margin on every side of each click area for a stage this many inches wide: 120 / width below six
    // inches, none from six inches up, and none (with one log line) when the width is unknown.
    static double touchMargin(double inches);

    void showReviewPrompt() override;
    LoadingScreenClip* loadingClip() const { return _loadingClip.get(); }

protected:
    OruGameMob(const BuildProfile& profile, bool startsFullScreen);

    void setupControls() override;
    void setupScreenManager() override;
    void onStageResize() override;
    void onDeactivate() override;
    void createAchievements() override;
    void setupReviewPrompt() override;

private:
    void placeLoadingClip();

    std::unique_ptr<LoadingScreenClip> _loadingClip;
    gw::TimerGroup _controlsPause;
};
