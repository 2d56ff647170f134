#pragma once

#include "framework/base/GpuGameBase.h"
#include "framework/control/PressListenerGroup.h"

#include <memory>
#include <string>
#include <vector>

class AbstractScreen;
class AchievementPopupGraphic;
class AchievementPopupOverlay;
struct BuildProfile;
class ControllerFeature;
class OruController;

// The application class of the desktop build and the root of the builds' chain: fills the start-up hooks with
// the game's records, input, save, assets, audio tracks and first screen, and holds the binding tables of
// every build. What differs between the builds comes from the build's row of the build table, which the
// hooks apply part by part.
class OruGame : public GpuGameBase {
public:
    // One control with the keys or pad controls that drive it, the first giving its icon.
    struct Binding {
        ControllerFeature OruController::*control;
        std::vector<std::string> inputs;
        bool cheatsOnly = false;
    };

    static const std::vector<Binding> KEYBOARD_BINDINGS;
    static const std::vector<Binding> MOBILE_BUTTON_BINDINGS;
    static const std::vector<Binding> GAME_INPUT_BINDINGS;
    static const std::vector<Binding> MOBILE_GAME_INPUT_BINDINGS;

    explicit OruGame(bool startsFullScreen = true);
    ~OruGame() override;

    // The achievement's id in the base build: its name in upper snake case.
    static std::string achievementID(const std::string& name);

    void quitGame() override;
    // Filled by the mobile build; the title screen calls it when entered from the final screen.
    virtual void showReviewPrompt() {}

protected:
    // For the other builds, each with its row of the build table; the row's settings are in force from here
    // on.
    OruGame(const BuildProfile& profile, bool startsFullScreen);

    const BuildProfile& profile() const { return _profile; }

    void init() override;
    void setupControls() override;
    void setupAssets() override;
    void setupAudio() override;
    void setupScreenManager() override;
    void createAchievements() override;
    void onLoadAchievements(bool success) override;
    void setAnimationClockEnabled(bool enabled) override;

    // The screen the run starts on.
    virtual std::unique_ptr<AbstractScreen> makeFirstScreen();

    void setupKeyboard();
    void setupMobileButtons();
    void setupGameInput();
    void setupMobileGameInput();
    virtual void onHitFullScreenKey();
    // Kept with the options, so the next load of the record does not switch the display back.
    void onToggleFullscreen() override;
    virtual void setupReviewPrompt() {}

private:
    static void applyKeys(const std::vector<Binding>& table);
    static void applyGameInput(const std::vector<Binding>& table);

    const BuildProfile& _profile;
    KeyPressListener _fullScreenKey;
    std::unique_ptr<AchievementPopupGraphic> _popupGraphic;
    std::unique_ptr<AchievementPopupOverlay> _popup;
};
