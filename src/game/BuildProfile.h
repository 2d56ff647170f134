#pragma once

#include <array>
#include <optional>
#include <vector>

class ControlDisplayMap;

// What differs between the builds of the game, as one row per application class: the settings, the pause
// overlay's entries, the control icons and touch handling, and the folders the content is read from. A class
// hands its row to OruGame, whose start-up hooks apply each part at its step. Values that also differ per
// mode are arrays in game-type order (main town, holidays, retro, train).
//
// A new build adds: its row in BuildProfile.cpp; a class deriving from the build it extends that hands the
// row to OruGame and overrides only the hooks that do more than apply it; its executable under app/; and its
// rows in the build boot test.
struct BuildProfile {
    // A value that the development environment ("app:/dev.txt") may change.
    struct DevSwitch {
        bool value;
        bool inDevEnvironment;
        bool in(bool devEnvironment) const { return devEnvironment ? inDevEnvironment : value; }
    };

    // Written when the application object is made.
    struct Settings {
        bool touchControls;
        bool highSpec; // the glow of hauntables and the blizzard filter
        bool canBackOut;
        int hiscoreDivider;                         // the submitted score is the game time divided by it
        std::array<const char*, 4> hiscoreBoardIDs; // the ids each build's leaderboard service knows
        DevSwitch allowFullScreen;
    };

    // Which entries the pause overlay offers, written in init.
    struct PauseSwitches {
        DevSwitch windowedOption;
        bool controlsOption;
        bool quitGameOption;
        std::optional<bool> uiScaleOption; // none: the overlay's own default stands
    };

    // The control icons and how click areas take touches, written in setupControls.
    struct Controls {
        const ControlDisplayMap* startMap; // the icons shown first, with no controller connected
        const ControlDisplayMap* startMapWithController;
        const ControlDisplayMap* gameInputMap;
        const ControlDisplayMap* mouseMap;    // none: using the mouse keeps the icons shown
        const ControlDisplayMap* keyboardMap; // none: using the keyboard keeps the icons shown
        std::vector<const ControlDisplayMap*> bannedMaps;
        bool touchMode;
        bool eatControlSwitch; // the press that switches the input method does nothing else
    };

    struct TypeFolder {
        const char* type;
        const char* folder;
    };
    // Where the content is read from, written in setupAssets. A type without a folder is read directly from
    // the source folder.
    struct Assets {
        const char* source;
        std::vector<TypeFolder> typeFolders;
        double textureScale;
        int maxAutoSizedTexture; // the largest texture size used, of TextureManager's sizes; none: any
        int textureType; // the kind of texture file asked for first, of TextureManager's types; 0: its
                         // default
    };

    const char* name;
    // The build's own folder under the user's data folder, as separate apps on a device have.
    const char* storageFolder;
    Settings settings;
    PauseSwitches pause;
    Controls controls;
    Assets assets;

    void applySettings(bool devEnvironment) const;
    void applyPauseSwitches(bool devEnvironment) const;
    void applyControls(bool controllerConnected) const;
    void applyAssets() const;

    static const BuildProfile DESKTOP;
    static const BuildProfile MOBILE;
    static const BuildProfile ANDROID;
    static const BuildProfile STORE;
};
