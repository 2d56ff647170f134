#pragma once

#include "game/data/GameType.h"
#include "game/screens/IrisScreen.h"

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>

class BlizzardFilter;
namespace gw {
class Image;
}

// The page a new game of a side mode opens on: the mode's picture with play and how to play; how to play
// turns the film to the mode's instructions with a back button. Play closes the iris on the mode's level,
// which goes on with the music this page starts. It shows the mode of the statistics' game type.
class StartScreen : public IrisScreen {
public:
    static constexpr double AREA_SCALE = 1.3333333333333333;
    static constexpr const char* ATLAS = "start";
    static constexpr const char* PREFIX = "srt";
    static constexpr const char* SOUND_MOVE = "sfx/menus/ORU menu MOVE.mp3";
    static constexpr const char* SOUND_BACK = "sfx/menus/ORU menu BACK.mp3";
    static constexpr int PAGE_START = 1, PAGE_HOW = 2;
    static constexpr int SELECT_PLAY = 1, SELECT_HOW = 2;

    struct Area {
        double x, y, w, h;
    };
    // What differs between the side modes' pages. The level that play opens is the mode's game screen, the
    // one a continued game opens (GameModes).
    struct Mode {
        GameType type;
        const char* atlas; // the atlas file; the film is the same with ".amf"
        const char* film;
        Area play, how;
        double irisInX, irisInY;
        int music;
        // Where the music's first play starts and where its later loops start, in milliseconds.
        double musicStartMs, musicLoopMs;
        double irisOutX, irisOutY;
        // A blizzard behind the film, on strong devices.
        bool blizzard;
    };
    static constexpr Area BACK_AREA{145, -220, 102, 41};
    static std::span<const Mode> modes();
    // The row of a game type; none for one that is not a side mode.
    static const Mode* modeOf(GameType type);

    StartScreen();
    ~StartScreen() override;

    bool showingHow() const { return _showingHow; }
    int selectedState() const { return _selectedState; }
    // The blizzard behind the holiday page; none on other pages and on weaker devices.
    const std::shared_ptr<BlizzardFilter>& blizzard() const { return _blizzard; }
    // Lets a test fix the snow's noise; otherwise it is drawn at random.
    static inline std::optional<uint32_t> blizzardSeed;

    void load() override;
    void enterStart(AbstractScreen* oldScreen) override;
    void enterFinish(AbstractScreen* oldScreen) override;
    void exitFinish(AbstractScreen* newScreen) override;
    void update() override;
    void onResize() override;

    void showHow();
    void hideHow();

protected:
    void onLoadFailed(const std::string& what) override;

private:
    void onClickScreen(const std::string& path);
    void showSelectedState(int state);
    void startGame();
    void handleControls();
    // Leaves for the title with one log line, when this page cannot be shown.
    void backToTitle(const std::string& why);
    void disposeBlizzard();
    void placeBackdrop();

    const Mode* _mode = nullptr;
    bool _showingHow = false;
    int _selectedState = SELECT_PLAY;
    bool _started = false;
    std::string _failure;
    std::unique_ptr<gw::Image> _backdrop;
    std::pair<double, double> _backdropSize;
    std::shared_ptr<BlizzardFilter> _blizzard;
};
