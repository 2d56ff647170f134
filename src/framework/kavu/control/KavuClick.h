#pragma once

#include "framework/kavu/control/KavuArea.h"
#include "framework/maths/Vector2D.h"
#include "platform/display/Geometry.h"
#include "platform/signal/Signal.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class KavuPlayer;
namespace gw {
class Stage;
struct PointerEvent;
} // namespace gw

// Buttons, sliders and touch buttons on named children of one player. Pointer events only set flags (and test
// a press, for a set that absorbs presses); every decision is taken in update, which the owning screen calls
// once per frame after the clock stepped the players and before it renders them.
class KavuClick {
public:
    using Callback = KavuArea::Callback;

    // Class-wide settings.
    static bool enabled;
    static bool touchMode;
    static double paddingH;
    static double paddingV;
    static void reset();

    bool soloEnabled = true;
    bool onlyOverOne = true;
    bool absorbsMouseEvent = false;
    double offsetX = 0;
    double offsetY = 0;
    double wrapX = 0;
    double wrapY = 0;
    int defaultOffFrame = 1;
    int defaultOverFrame = 2;
    int defaultDownFrame = 3;

    // Without a player the set works in stage coordinates and shows no frames.
    KavuClick(KavuPlayer* player, gw::Stage* stage);
    ~KavuClick();
    KavuClick(const KavuClick&) = delete;
    KavuClick& operator=(const KavuClick&) = delete;

    // The pointer in the player's space as of the last update that ran.
    const gw::Point& mouse() const { return _mouse; }

    // `r` in degrees. A path that already has an area moves it to the end of the list with the new values,
    // keeping its enabled flag and state.
    void addArea(const std::string& path, Callback onClick, double x, double y, double w, double h,
                 double r = 0, double scale = 1, int selectionID = 0, Callback onDrag = nullptr);
    void removeArea(const std::string& path);
    void setEnabled(const std::string& path, bool enabled);
    void setAllEnabled(bool enabled);
    void setOffFrame(const std::string& path, int frame);
    void setOverFrame(const std::string& path, int frame);
    void setDownFrame(const std::string& path, int frame);
    int getSelectionID() const { return _current ? _current->selectionID : 0; }

    void update();
    void destroy();

private:
    void onPress(gw::PointerEvent& e);
    gw::Point pointerInPlayer(gw::Point stagePoint) const;
    bool contains(const KavuArea& area, const gw::Point& p);
    void setState(KavuArea* area, int state);
    void unlink(KavuArea* area);
    KavuArea* find(const std::string& path) const;
    // Calls a callback of an area; false when it destroyed the set.
    bool call(const Callback& callback, const std::string& path);

    KavuPlayer* _player;
    gw::Stage* _stage;
    gw::ScopedConnection _press, _move, _release;
    KavuArea* _head = nullptr;
    KavuArea* _tail = nullptr;
    std::unordered_map<std::string, std::unique_ptr<KavuArea>> _areas;
    // Areas removed by a callback while update runs; freed when it ends.
    std::vector<std::unique_ptr<KavuArea>> _removedDuringUpdate;
    bool _updating = false;
    bool _pressed = false;
    bool _changed = false;
    bool _moved = false;
    // A press arrived since the last update, even if its release followed before it.
    bool _pressEdge = false;
    // The frame clock at that press: only a press of the frame just gone is taken as a tap, so that a
    // press made while this set's updates were skipped (a pause, another page) never clicks later.
    int32_t _pressTime = 0;
    KavuArea* _current = nullptr;
    KavuArea* _pressedArea = nullptr;
    gw::Point _mouse;
    Vector2D _scratch;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};
