#pragma once

#include "game/screens/IrisScreen.h"
#include "platform/signal/Signal.h"

#include <cstdint>
#include <memory>
#include <string>

struct GameMode;

// The results of a finished game of any mode, first under a panel with the best ranks of the four modes. It
// starts the mode's statistics afresh, sends the game time to the mode's leaderboard and leads back to the
// title.
class FinalScreen : public IrisScreen {
public:
    static constexpr double AREA_SCALE = 1.3333333333333333;

    FinalScreen();
    ~FinalScreen() override;

    bool showingOverlay = false;

    void load() override;
    void enterStart(AbstractScreen* oldScreen) override;
    void enterFinish(AbstractScreen* oldScreen) override;
    void exitStart(AbstractScreen* newScreen) override;
    void update() override;

    void setNumber(const std::string& name, int value, int digits);
    static int milliToMins(int ms);
    static int milliToSecs(int ms);
    static int milliToMilli(int ms);

    // The leaderboard score of a game time: the time divided by the build's divider, no larger than the
    // largest int.
    static int32_t scoreOf(uint32_t gameTime, int divider);

    int selectedState() const { return _selectedState; }
    KavuPlayer* overlayPlayer() const { return _overlayPlayer.get(); }

private:
    // The finished game's mode, looked up once.
    const GameMode& mode();
    void onClickScreen(const std::string& path);
    void onClickOverlayBack(const std::string& path);
    void showSelectedState(int n);
    void toTitle();
    void showBoard();
    void onSubmitted(bool success);

    std::unique_ptr<KavuPlayer> _overlayPlayer;
    std::unique_ptr<KavuClick> _overlayClick;
    const GameMode* _mode = nullptr;
    int _selectedState = 1;
    gw::ScopedConnection _submitSlot;
};
