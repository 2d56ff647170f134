#pragma once

#include "framework/apis/APILogin.h"
#include "framework/apis/LoginHost.h"
#include "framework/resize/ResizableStage.h"
#include "framework/screens/ScreenManager.h"
#include "framework/sequence/Sequence.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

// The application base: starts the application through its seven start-up steps, owns the screen manager
// and drives it once per frame, keeps the display layers centred and scaled with the stage, quiets audio and
// clocks while the application is inactive, and has every save on disk before it goes to the background or
// ends. Each build's application class fills the hooks.
class GameBase : public ResizableStage, public LoginHost {
public:
    GameBase(double designedWidth, double designedHeight, double maxWidth, double maxHeight,
             bool showBlackBars = false, bool startsFullScreen = true);
    ~GameBase() override;

    // The application instance; other code reaches the runtime stage through it.
    static inline GameBase* base = nullptr;

    bool isDevEnvironment = false;

    virtual void quitGame() {}
    // Starts a login; false when one is already under way. The callback hears the outcome once.
    virtual bool tryLogin(std::function<void(bool)> callback);
    virtual void logoutFromAPI();

    gw::Stage* stage() const { return _stage; }
    ScreenManager* screenManager() const { return _screenManager.get(); }
    Sequence* setupSequence() const { return _setupSequence.get(); }

protected:
    void onAddedToStage() override;
    virtual void defineSetupSequence();
    virtual void setupAPI();
    virtual void init();
    void onScreenSizeSet() override;
    virtual void setupGraphics();
    virtual void setupControls();
    virtual void setupAssets();
    virtual void setupAudio();
    virtual void setupScreenManager();
    // Registers the game's achievements on _login.registeringAchievements().
    void createAchievements() override {}
    // An override calls the base first: it publishes the services and reports the login.
    void onLoadAchievements(bool success) override;
    virtual void onResize();
    virtual void onAddToOverlay(gw::DisplayObject* object);
    void onDeactivate() override;
    void onReactivate() override;

    // Ends the current start-up step.
    void nextStep();

    std::unique_ptr<ScreenManager> _screenManager;
    std::unique_ptr<Sequence> _setupSequence;
    // The login state; a build with online services hands them over with _login.setServices in setupAPI.
    APILogin _login{*this};

private:
    void onEnterFrame();

    std::optional<double> _masterVolumeBeforeDeactivate;
    std::vector<gw::ScopedConnection> _loopConnections;
};
