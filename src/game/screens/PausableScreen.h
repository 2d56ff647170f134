#pragma once

#include "framework/screens/GpuScreen.h"
#include "framework/screens/SceneStill.h"
#include "game/screens/AbstractPauseOverlay.h"
#include "platform/signal/Signal.h"

#include <memory>
#include <vector>

// The base of every screen of the game: the one shared pause overlay and the pause state, the audio's answer
// to the application losing and regaining focus, a hook that runs when the interface scale changes, and the
// options atlas that the overlay draws from, loaded by the first screen for the whole run.
class PausableScreen : public GpuScreen {
public:
    static constexpr const char* OPTIONS_ATLAS = "options";
    static constexpr const char* OPTIONS_FILE = "screens/options/options";
    static constexpr const char* OPTIONS_PREFIX = "opt";
    static constexpr const char* SOUND_CONFIRM = "sfx/menus/ORU menu CONFIRM.mp3";

    PausableScreen();
    ~PausableScreen() override;

    // True from the moment this screen shows the overlay until the overlay exits.
    bool isPaused = false;

    void load() override;
    void enterStart(AbstractScreen* oldScreen) override;
    void exitStart(AbstractScreen* newScreen) override;
    void exitFinish(AbstractScreen* newScreen) override;

    void onResize() override;

    virtual void showPause();

    // The picture that stands in for the scene while the overlay is up (tests drop it to see the scene).
    SceneStill& sceneStill() { return _sceneStill; }

    // The shared overlay; none before the first pausable screen entered or without a factory.
    static AbstractPauseOverlay* pauseOverlay() { return _pauseOverlay.get(); }
    // Drops the shared overlay (tests).
    static void reset();

protected:
    virtual void onUIScale() {}
    virtual void onDeactivate();
    virtual void onReactivate();
    virtual void quitToTitle() {}
    virtual void quitGame();

    void updatePause();
    void showOptions();
    void showQuit();
    void showAchievements();
    virtual void onOverlayExit(int action);

    // Music ids of the music track that this screen will play: decoded on a worker while the screen loads,
    // and the screen enters once they are decoded, so that the first play does not wait for the decode.
    std::vector<int> _musicToPrepare;
    // The same for the ambient track's loops.
    std::vector<int> _ambientToPrepare;
    static constexpr int MAX_MUSIC_WAIT_FRAMES = 90;

    void onAtlasesLoaded() override;

private:
    void showScreen(int page, bool pause);
    // The effects track's long sound is a possessed object's move sound: it stands still with the game and
    // ends with the screen; the object's next movement starts it again.
    static void stopMoveSound();
    // The scene is drawn anew, and pictured again once it stands still.
    void retakeStill();
    void enterWhenMusicPrepared(int waited);

    static inline std::unique_ptr<AbstractPauseOverlay> _pauseOverlay;
    gw::ScopedConnection _uiScaleSlot, _deactivateSlot, _reactivateSlot, _overlayExitSlot;
    // Under the overlay the scene stands still: from the second update that runs paused on, one picture of
    // it is drawn instead of the scene itself.
    SceneStill _sceneStill;
    int _updatesPaused = 0;
};
