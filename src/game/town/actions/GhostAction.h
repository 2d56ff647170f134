#pragma once

#include "framework/maths/Vector2D.h"
#include "game/town/actions/OruAction.h"
#include "platform/signal/Signal.h"

#include <cstdint>
#include <optional>

class Building;
class Ghost;
namespace gw {
struct PointerEvent;
class Stage;
} // namespace gw

// The base of the ghost's actions. With touch controls on it turns the stage's pointer events into a small
// touch state that the derived action reads in its act (a touch down and where, a flick when it begins and
// one when it ends) and into single and double taps.
class GhostAction : public OruAction {
public:
    static constexpr int DOUBLE_TIME = 300;     // ms of the runtime's clock
    static constexpr double DOUBLE_RADIUS = 50; // building units; also the speed of a moving touch

    ~GhostAction() override;

    void start() override;
    void stop() override;
    void addedToBuilding(Building* building);
    void removedFromBuilding(Building* building);
    // Drops every subscription whatever the settings.
    void destroy();

    bool touching() const { return _touching; }
    const Vector2D& touchPoint() const { return _touchPoint; }
    bool hasPendingTap() const { return _lastTouchPoint.has_value(); }

    // Where pointer events come from: the application's stage, or the runtime's when no application runs.
    static gw::Stage& pointerStage();

protected:
    void updateTouch();
    virtual void singleTap(const Vector2D& buildingPoint);
    virtual void doubleTap(const Vector2D& buildingPoint);

    Ghost* _ghost = nullptr;
    bool _touching = false;
    bool _moving = false;
    bool _firstTouchFlickEnabled = false;
    bool _lastTouchFlickEnabled = false;
    bool _firstTouchFlickSet = false;
    Vector2D _touchPoint;
    Vector2D _firstTouchFlick;
    Vector2D _lastTouchFlick;
    std::optional<Vector2D> _lastTouchPoint;
    int64_t _lastTouchTime = 0;

private:
    void subscribeDown();
    void unsubscribeDown();
    void onMouseDown(gw::PointerEvent& event);
    void onMouseMove(gw::PointerEvent& event);
    void onMouseUp(gw::PointerEvent& event);
    bool controlled() const;
    void readPoint(const gw::PointerEvent& event);
    bool paused() const;
    void touchDown();
    void touchMove();
    void touchUp();

    gw::Connection _down, _move, _up;
};
