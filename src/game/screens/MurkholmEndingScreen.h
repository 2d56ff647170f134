#pragma once

#include "game/screens/EndingFilmScreen.h"

#include <memory>
#include <string>

class BuildingStats;
namespace gw {
class Image;
}

// The ending of a completed main-town game: a results slide for each emptied building with wipes between
// them, a pan along the ship, then the portrait whose face changes, and on to the final screen. It runs on
// timers and tweens alone and reads no input.
class MurkholmEndingScreen : public EndingFilmScreen {
public:
    static constexpr const char* FILM = "screens/ending/ending.amf";
    // From entering until the iris starts to close on the final screen.
    static constexpr double LENGTH_MS = 26500;

    MurkholmEndingScreen();
    ~MurkholmEndingScreen() override;

    std::unique_ptr<gw::Image> sceneImage, wipeImage, paintingImage, faceImage;

    void load() override;
    void enterFinish(AbstractScreen* oldScreen) override;
    void exitFinish(AbstractScreen* newScreen) override;

    void setBuilding(int buildingID);
    void setFromStats(const BuildingStats& stats);
    void setNumber(const std::string& name, int value, int digits);
    static int milliToMins(int ms);
    static int milliToSecs(int ms);
    static int milliToMilli(int ms);
    void wipe(int nextBuilding);

    int currentBuilding() const { return _building; }
    int currentFace() const { return _face; }

protected:
    void startFilm() override;

private:
    void panOver();
    void showPainting();
    void setFace(int face);
    void endEnding();
    void addTween(std::unique_ptr<gw::Animatable> tween);

    std::unique_ptr<gw::Image> _blackBar;
    std::vector<gw::TweenHandle> _tweens;
    int _building = 0;
    int _face = 0;
};
