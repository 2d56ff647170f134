#pragma once

#include "game/data/GameType.h"
#include "game/screens/IrisScreen.h"

#include <memory>
#include <string>
#include <vector>

// The first screen of every run and the one every game returns to: the title page, the mode select, one page
// per mode with its best time and achievements, new game and continue, and the sign-in that the leaderboard
// and achievements buttons wait for.
class TitleScreen : public IrisScreen {
public:
    static constexpr int STATE_TITLE = 1, STATE_SELECT = 2, STATE_TRAIN = 3, STATE_MURKHOLM = 4,
                         STATE_HOLIDAYS = 5, STATE_RETRO = 6, STATE_NEW_CONTINUE = 7;
    static constexpr int OVERLAY_NONE = 0, OVERLAY_CONTINUE = 1, OVERLAY_NEW_GAME = 2, OVERLAY_LOGGING_IN = 3,
                         OVERLAY_LOGIN_FAILED = 4;
    static constexpr double AREA_SCALE = 1.3333333333333333;
    static constexpr const char* FILM = "screens/title/title.amf";

    TitleScreen();
    ~TitleScreen() override;

    int state = 0;
    int overlayState = OVERLAY_NONE;
    int selectedMode = 0;
    int titleState = 1;
    int selectionState = 1;
    bool hasTrainSave = false, hasMurkholmSave = false, hasHolidaysSave = false, hasRetroSave = false;

    void load() override;
    void enterStart(AbstractScreen* oldScreen) override;
    void exitStart(AbstractScreen* newScreen) override;
    void update() override;

    void showOverlay(int overlay);
    void hideOverlay(bool action = true);
    void showHighScores();
    void showAchievements();

    void setNumber(const std::string& name, int value, int digits);
    static int milliToMins(int ms);
    static int milliToSecs(int ms);
    static int milliToMilli(int ms);

    bool loggingIn() const { return _loggingIn; }
    bool waitingForAchieves() const { return _waitingForAchieves; }
    bool waitingForScores() const { return _waitingForScores; }

protected:
    void setState(int newState, bool action = true);
    void confirmOverlay();
    void setTime(int64_t ms);
    void setAchievement(const std::string& name, const std::string& path);
    void onLogin(bool success);

private:
    // The field of the mode's continue flag, copied from the statistics at entry.
    static bool TitleScreen::*saveFlagOf(GameType type);
    bool hasSave(int pageState) const;
    void enableModePages();
    void hideDialogues();
    void askSignIn();
    void showTitleState(int n);
    void showSelectionState(int n);
    void highlight(const std::string& button, bool lit);
    void playMoan();
    void onClickScreen(const std::string& path);
    void handleControls();
    bool gameCenterShown() const;

    bool _loggingIn = false;
    bool _waitingForAchieves = false;
    bool _waitingForScores = false;
    // Set when the title begins to leave: a sign-in answer after that changes nothing here.
    bool _leaving = false;
    std::vector<std::string> _moans;
};
