#pragma once

#include "framework/audio/AudioTrack.h"
#include "game/screens/PausableScreen.h"
#include "game/screens/TutorialSteps.h"

#include <functional>
#include <memory>
#include <string>

class Building;
struct BuildingDef;
class BuildingStats;
class HUD;
class KavuClick;
class KavuPlayer;

// Teaches the main mode's controls before the first level of a new game: one room with one armchair to
// possess, the boy ghost, the HUD in tutorial mode and an instruction film of fifteen steps, each with a
// spoken line. Some steps wait for the player to possess the armchair, use its first power or leave it; the
// last closes the iris and goes on to the level.
class MurkholmTutorialScreen : public PausableScreen {
public:
    static constexpr int BUILDING_ID = 9;
    static constexpr int HAUNTABLE_ID = 65;
    static constexpr double IRIS_DELAY_MS = 500;
    static constexpr double NEXT_SCREEN_DELAY_MS = 100;
    static constexpr const char* SOUND_CONFIRM = "sfx/menus/ORU menu CONFIRM.mp3";
    static constexpr const char* SOUND_BACK = "sfx/menus/ORU menu BACK.mp3";

    // The screen the tutorial leads to: the main town's level unless a test says otherwise.
    static inline std::function<std::unique_ptr<AbstractScreen>()> nextScreenMaker;

    // The tutorial's one building, playing into those statistics.
    static BuildingDef buildingDef(BuildingStats* stats = nullptr);

    MurkholmTutorialScreen();
    ~MurkholmTutorialScreen() override;

    std::unique_ptr<Building> tutorialBuilding;
    std::unique_ptr<KavuPlayer> tutorialPlayer;
    std::unique_ptr<KavuClick> screenClick;
    std::unique_ptr<HUD> hud;
    int tutorialStep = 0;
    bool isTutorialLoaded = false;
    AudioTrack::Handle lineSound;

    void load() override;
    void enterStart(AbstractScreen* oldScreen) override;
    void exitStart(AbstractScreen* newScreen) override;
    void exitFinish(AbstractScreen* newScreen) override;
    void update() override;

    void next();
    void back();
    void setTutorial(int tutStep);

protected:
    void onUIScale() override;
    void onLoadBuilding();
    void gotoNextScreen();
    void playLine(int line);

private:
    TutorialSteps::Doing doing() const;
    void addButtons(int row);
    void removeButtons();
    void applyRow(const TutorialSteps::Row& row);
    void checkStep();
    void destroyAll();

    std::unique_ptr<BuildingStats> _stats;
    gw::TimerHandle _irisTimer, _nextTimer;
    bool _leaving = false;
    // A press of next or back held when the step moved on by the player's doing: the key that possessed or
    // used the power is bound to them too, and its release is not the new step's next or back.
    bool _nextSpent = false, _backSpent = false;
};
