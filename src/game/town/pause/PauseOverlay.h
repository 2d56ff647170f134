#pragma once

#include "game/screens/AbstractPauseOverlay.h"

#include <array>
#include <memory>
#include <string>

class KavuClick;
class KavuPlayer;

// The one menu overlay that every screen shares: the pause menu, the two quit questions, the options with
// their sliders and the full-screen switch, an empty control-settings page and one achievements page per
// mode. The root frames of its clip are the pages.
class PauseOverlay : public AbstractPauseOverlay {
public:
    static constexpr int PAGE_QUIT_TITLE = 2;
    static constexpr int PAGE_CONTROL_SETTINGS = 5;
    static constexpr int DIR_NONE = 0, DIR_LEFT = 1, DIR_RIGHT = 2;

    static constexpr const char* CLIP = "screens/options/options.amf";
    static constexpr const char* SOUND_MOVE = "sfx/menus/ORU menu MOVE.mp3";
    static constexpr const char* SOUND_CONFIRM = "sfx/menus/ORU menu CONFIRM.mp3";
    static constexpr const char* SOUND_BACK = "sfx/menus/ORU menu BACK.mp3";
    // The sample sounds that a step of the effects volume plays, "sfx/hauntables/<name>.mp3".
    static const std::array<const char*, 102> SOUNDS;

    // Set before the overlay is made: they decide which areas exist.
    static inline bool uiScaleOptionEnabed = false;
    // Off while the title screen is shown.
    static inline bool quitTitleEnabled = true;

    // Registers this class as the overlay the pausable screens share.
    static void install();

    PauseOverlay();
    ~PauseOverlay() override;

    void showPage(int page) override;
    void update() override;
    gw::DisplayObject& graphic() override;

    int currentPage() const { return _currentPage; }
    const KavuPlayer& player() const { return *_optionsPlayer; }
    int currentSelection() const { return _currentSelection; }
    // The achievements page that follows `page` in the cycle, skipping the modes whose achievements are off.
    static int nextAchievementsPage(int page);

protected:
    void setPauseSelect(int value, bool movement = false);
    void setQuitSelect(int value, bool movement = false);
    void setOptionsSelect(int value, bool movement = false);
    void pressBack();
    void selectPause(int value);
    void selectQuitTitle(int value);
    void selectQuitGame(int value);
    void selectOptions(int value, int dir = DIR_NONE);
    void selectControlSettings(int) {}
    void exit(int action);

private:
    void onClickOption(const std::string& path);
    void onDragSlider(const std::string& path);
    // Sets a slider from the pointer; true when its shown step changed (and the record was saved).
    bool setSliderFromPointer(const std::string& path);
    double getValueFromClick() const;
    void updateAchievements();
    void setAchievement(const std::string& name, const std::string& path);
    // The full-screen switch and its click frames as the display is now.
    void showDisplayState();
    void setWindowedFrames();
    void setSliderFrames(const std::string& path, int step);
    void playSampleSound();
    void playMoan();
    void onAddedToStage();
    void onRemovedFromStage();
    bool touchLook() const;

    std::unique_ptr<KavuPlayer> _optionsPlayer;
    std::unique_ptr<KavuClick> _optionsClick;
    int _currentPage = 1;
    int _currentSelection = 0;
    bool _isFirstPage = false;
    bool _shownWindowed = true;
    // The key icons are registered while the graphic has a parent.
    bool _onStage = false;
};
