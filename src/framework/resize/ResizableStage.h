#pragma once

#include "framework/sequence/NamedProperties.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Quad.h"
#include "platform/geom/Geometry.h"
#include "platform/runtime/Stage.h"
#include "platform/signal/Signal.h"

#include <string>
#include <vector>

// The lowest base of the application object: turns the stage's pixel size into one uniform scale and the
// visible area in design units, so the design area always shows in full and wider or taller screens show
// more. The application object is this sprite: the root of the overlay layer.
class ResizableStage : public gw::Sprite, public NamedProperties {
public:
    ResizableStage(double minWidth, double minHeight, double maxWidth, double maxHeight,
                   bool showBlackBars = false, bool startsFullScreen = true);
    ~ResizableStage() override;

    static inline ResizableStage* resizableStage = nullptr;
    static inline gw::Rectangle stageArea;
    static inline gw::Point stageCentre;
    static inline double scale = 1;
    static inline gw::Rectangle viewport;
    static inline gw::Rectangle viewportScaled;
    static inline gw::Rectangle minArea;
    static inline bool allowFullScreen = true;
    // Alt+Enter is heard before every other key listener.
    static constexpr int FULL_SCREEN_KEY_PRIORITY = 1000;
    static gw::Signal<>& resize();
    static gw::Signal<>& deactivate();
    static gw::Signal<>& reactivate();
    static void reset();

    bool isScreenSizeSet = false;

    bool fullscreen() const;
    void setFullscreen(bool value);
    // The player's switch by key (Alt+Enter, and a build's own key): through the setter, then
    // onToggleFullscreen, so the application class can keep the choice.
    void toggleFullscreen();
    double physWidth() const;
    virtual void addDebugLine(const std::string& line);

    bool booleanProperty(std::string_view name) const override;

    // Starts the object on the runtime's stage (the runtime constructs the application with the stage
    // present).
    void start(gw::Stage& stage);

    // The black bars, in the units of the layer that holds them; empty while none are needed.
    const std::vector<gw::Rectangle>& blackBars() const { return _bars; }
    bool barsShown() const { return _barsShown; }

protected:
    virtual void onAddedToStage();
    virtual void onReactivate();
    virtual void onDeactivate();
    virtual void onStageResize();
    virtual void onScreenSizeSet() {}
    virtual void onToggleFullscreen() {}
    virtual void updateScales(double width, double height);
    virtual void relayerBlackBars();

    gw::Stage* _stage = nullptr;

private:
    void placeBlackBars();

    double _minWidth, _minHeight, _maxWidth, _maxHeight;
    double _designRatio, _widestRatio, _tallestRatio;
    bool _showBlackBars, _startsFullScreen;
    bool _barsNeeded = false;
    bool _barsShown = false;
    std::vector<gw::Rectangle> _bars;
    gw::Quad _barQuads[4];
    gw::Sprite _barContainer;
    std::vector<gw::ScopedConnection> _listeners;
};
