#pragma once

#include "game/town/actions/OruActor.h"
#include "game/town/ghosts/GhostRoster.h"
#include "game/town/ghosts/GhostTail.h"
#include "platform/display/Matrix.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class GhostFloatingAction;
class HauntableTarget;
class KavuClip;
class KavuPlayer;
struct GhostLocks;

// One ghost: its type, its animated face, its tails, its voice and its free flight. Its action stack holds
// the floating action at the bottom and, while it possesses an object, that object's haunting action above.
class Ghost : public OruActor {
public:
    static constexpr int GHOST_BOY = GhostRoster::GHOST_BOY;
    static constexpr int GHOST_THIEF = GhostRoster::GHOST_THIEF;
    static constexpr int GHOST_ACTOR = GhostRoster::GHOST_ACTOR;
    static constexpr int GHOST_PHANTOM = GhostRoster::GHOST_PHANTOM;
    static constexpr int GHOST_CAPTAIN = GhostRoster::GHOST_CAPTAIN;
    static constexpr int GHOST_NURSE = GhostRoster::GHOST_NURSE;
    static constexpr int GHOST_CLOWN = GhostRoster::GHOST_CLOWN;
    static constexpr int GHOST_DIVER = GhostRoster::GHOST_DIVER;
    static constexpr int GHOST_CHEF = GhostRoster::GHOST_CHEF;
    static constexpr int GHOST_PHARAOH = GhostRoster::GHOST_PHARAOH;
    static constexpr int GHOST_YUMO = GhostRoster::GHOST_YUMO;
    static constexpr int GHOST_ZIBBET = GhostRoster::GHOST_ZIBBET;
    static constexpr int GHOST_KWELL = GhostRoster::GHOST_KWELL;
    static constexpr int GHOST_TILK = GhostRoster::GHOST_TILK;
    static constexpr int GHOST_JORRIN = GhostRoster::GHOST_JORRIN;
    static constexpr int GHOST_GIRL = GhostRoster::GHOST_GIRL;
    static constexpr int GHOST_ORIGINAL = GhostRoster::GHOST_ORIGINAL;
    static constexpr int GHOST_PUFF = GhostRoster::GHOST_PUFF;
    static constexpr auto& GHOST_NAMES = GhostRoster::GHOST_NAMES;

    static constexpr double MAX_SPEED = 35;
    static constexpr int SPEED_FRAMES = 11;

    // The faces of the mode, set by its level driver before the ghosts are made: one root frame per type,
    // "head" with a frame per speed stage, "head.face" resting at 1 and moaning from 2.
    static inline std::shared_ptr<KavuClip> faceAnims;

    static inline bool radialLock = false, verticalLock = false, leftLock = false, rightLock = false;
    static double radialLockRadius() { return _radialLockRadius; }
    static void setRadialLockRadius(double radius) {
        _radialLockRadius = radius;
        _radialLockRadiusSqr = radius * radius;
    }
    static inline double lockEdgeTop = -250, lockEdgeBottom = 250, lockEdgeLeft = 250, lockEdgeRight = -250;
    // What a loaded building gives every ghost: its sides without neighbours and its edges.
    static void setLocks(const GhostLocks& locks);
    // The start-up values (tests).
    static void resetStatics();

    Ghost(int ghostID, Vector2D& homePosition, Vector2D& leavePosition, Vector2D& humanPosition,
          int hauntableTrigger, int hauntableFace, int moansNum);
    ~Ghost() override;

    const int ghostID;
    const std::string ghostName;
    const std::string ghostInnerName;
    int moanLength = GhostRoster::DEFAULT_MOAN_LENGTH;
    double drag = 0.95;
    Vector2D friction{0.95, 0.95};
    // Kept by reference: the roster edits the first two in place.
    Vector2D& homePosition;
    Vector2D& leavePosition;
    Vector2D& humanPosition;
    int hauntableTrigger;
    int hauntableFace;
    bool isBonusGhost = false;

    bool humanControl = false;
    bool haunting = false;
    bool found = false;
    bool controlsEnabled = true;
    bool leavingEnabled = true;

    std::string possessSound, unpossessSound;
    std::vector<std::string> moanSounds;

    Ghost* nearGhost = nullptr;
    // The hauntable selected while floating, or possessed while haunting.
    HauntableTarget* hauntable = nullptr;
    // The pause state of the screen showing the ghost; its taps wait while it says true.
    std::function<bool()> pausableScreen;

    Vector2D velocity;
    // At right angles to the velocity; the face and tails take their turn from it.
    Vector2D rotation;

    void setAtlasName(const std::string& name);
    void load();
    void unload() {}
    void destroy();
    // Moving to another building (or to none) the ghost leaves the object it possesses in the one it leaves.
    void setBuilding(Building* building);

    bool faceVisible() const;
    void setFaceVisible(bool visible);
    void showTail();

    void update(double time = 1);
    void render();
    virtual void updateTail();
    void resetSuck();
    void suckTail(double time);
    void groupTail();
    void moan();
    bool isMoaning() const { return _isMoaning; }

    // The touch buttons of the HUD.
    void action();
    void power1();
    void power2();
    void power3();

    KavuPlayer* facePlayer() const { return _facePlayer.get(); }
    const gw::Matrix& faceMatrix() const { return _faceMatrix; }
    const std::vector<std::unique_ptr<GhostTail>>& tails() const { return _tails; }
    GhostFloatingAction* floatingAction() const { return _floatingAction.get(); }
    // The head frame shown for a speed, 1 (at rest) to SPEED_FRAMES.
    static int headFrameForSpeed(double speed);

protected:
    void simulate(double time);

    std::unique_ptr<KavuPlayer> _facePlayer;
    gw::Matrix _faceMatrix;
    int _usageCount = 0;

private:
    // Out of the object at once and floating, without a haunt's goodbye (no sound, no save): the object stays
    // with its building, which may be going.
    void dropHaunting();
    void setTailFromType();
    void usePower(int index);

    static inline double _radialLockRadius = 230, _radialLockRadiusSqr = 230 * 230;

    bool _isMoaning = false;
    std::vector<std::unique_ptr<GhostTail>> _tails;
    int _tailsNum = 0;
    std::unique_ptr<GhostFloatingAction> _floatingAction;
};
