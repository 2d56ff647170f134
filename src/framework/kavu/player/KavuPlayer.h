#pragma once

#include "framework/kavu/player/KavuPlayerImageState.h"
#include "framework/kavu/player/KavuPlayerTimelineState.h"
#include "platform/display/Matrix.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class KavuClip;
class KavuPlayerController;
namespace gw {
class Image;
class MeshBatch;
} // namespace gw

// Plays one clip into one mesh batch from the image list of one atlas and prefix. Elements are addressed by
// their dotted path (or its path id); each element in the current frame tree has a state that holds its
// playhead, playback settings and drawing overrides for as long as it stays in the tree.
class KavuPlayer final {
public:
    static constexpr int LOOPING_LOOP = 1;
    static constexpr int LOOPING_RESET = 2;
    static constexpr int LOOPING_NONE = 3;

    using FrameListener = KavuPlayerTimelineState::FrameListener;
    using CompleteListener = KavuPlayerTimelineState::CompleteListener;
    using DrawInterrupt = std::function<void()>;
    using ImageList = std::vector<std::shared_ptr<gw::Image>>;

    // Plays a clip object, shared with its owner and other players, never copied.
    explicit KavuPlayer(std::shared_ptr<KavuClip> kavuClip, const std::string& textureName = "",
                        const std::string& prefix = "i");
    // Plays the clip file with that asset id.
    explicit KavuPlayer(const std::string& clipAssetId, const std::string& textureName = "",
                        const std::string& prefix = "i", bool compressed = true);
    explicit KavuPlayer(const char* clipAssetId, const std::string& textureName = "",
                        const std::string& prefix = "i", bool compressed = true)
        : KavuPlayer(std::string(clipAssetId), textureName, prefix, compressed) {}
    ~KavuPlayer();
    KavuPlayer(const KavuPlayer&) = delete;
    KavuPlayer& operator=(const KavuPlayer&) = delete;

    // False makes update do nothing but clear the dirty flag.
    bool enabled = true;
    // The batch that render refills; it takes no pointer input. Owned by the player until destroy; owners put
    // it into their display tree and take it out again before destroy.
    gw::MeshBatch* graphic = nullptr;
    // When another timeline takes an element's place, restart at frame 1 (else keep the frame, wrapped).
    bool resetTimelineOnSwitch = true;
    bool onlyRenderWhenDirty = true;
    // A goto to the frame or label already current does not act.
    bool checkForChangeOnGoto = true;
    // Every update rebuilds and sweeps the state tree, also when nothing stepped and no goto acted since the
    // last sweep, which leaves the tree as it is (tests compare the two).
    static inline bool rebuildEveryUpdate = false;

    // Empty texts mean no image list. The atlas must have been loaded.
    void setImageList(const std::string& textureName, const std::string& prefix);
    void destroy();
    bool isDestroyed() const { return _destroyed; }

    int getPathID(std::string_view path) const;

    bool gotoAndPlay(int frame, std::string_view path = "", bool force = false);
    bool gotoAndPlayByID(int frame, int pathID, bool force = false);
    bool gotoAndStop(int frame, std::string_view path = "", bool force = false);
    bool gotoAndStopByID(int frame, int pathID, bool force = false);
    bool gotoAndStopLabel(std::string_view label, std::string_view path = "", bool force = false);
    bool gotoAndStopLabelByID(std::string_view label, int pathID, bool force = false);

    void setLooping(int loopingType, std::string_view path = "");
    // Frames per second; a rate of 0 or below never steps.
    void setFramerate(int framerate, std::string_view path = "");
    void stopAll();

    // A one-shot listener for the frame that playback steps onto; null removes it.
    void addFrameListener(FrameListener listener, int frame, std::string_view path = "");
    // Called each time playback passes the last frame; null removes it.
    void setCompleteListener(CompleteListener listener, std::string_view path = "");

    int getCurrentFrame(std::string_view path = "") const;
    std::string getCurrentFrameLabel(std::string_view path = "") const;
    bool hasFrameLabel(std::string_view label, std::string_view path = "") const;
    // The referencable children of the timeline's current frame, their paths with `path` cut from the front;
    // none when there is no timeline at `path`.
    std::optional<std::vector<std::string>> getChildrenNames(std::string_view path) const;

    // Advances the playheads; called by the clock once per frame with 0 to 100 ms.
    void update(double timeStep);

    // Refills the batch when something changed (always, with onlyRenderWhenDirty off); `transform` places the
    // whole clip.
    void render(const gw::Matrix* transform = nullptr);
    void setVisible(bool visible, std::string_view path = "");
    void setVisibleByID(bool visible, int pathID);
    void setTransform(const gw::Matrix& transform, std::string_view path = "");
    void setTransformByID(const gw::Matrix& transform, int pathID);
    // Where the element was placed by the last render that drew it, in the player's space.
    const gw::Matrix* getStateMatrix(std::string_view path) const;
    KavuPlayerImageState* getImageState(std::string_view path = "") const;
    // Runs in every render that draws, right after the element; null removes it.
    void setDrawInterrupt(DrawInterrupt interupt, std::string_view path = "");

    const std::shared_ptr<KavuClip>& clip() const { return _kavuClip; }
    const std::string& textureName() const { return _textureName; }
    const std::string& prefix() const { return _prefix; }
    const std::shared_ptr<ImageList>& imageList() const { return _imageList; }
    bool isDisplayListDirty() const { return _isDisplayListDirty; }

private:
    friend class KavuPlayerController;

    struct PathHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };

    void construct();
    void markDirty() { _isDisplayListDirty = _changeUnseen = true; }
    KavuPlayerTimelineState* timelineStateByID(int pathID) const;
    KavuPlayerImageState* imageStateByID(int pathID) const;
    KavuPlayerTimelineState* timelineState(std::string_view path) const {
        return timelineStateByID(getPathID(path));
    }
    KavuPlayerAbstractState* anyState(std::string_view path) const { return anyStateByID(getPathID(path)); }
    KavuPlayerAbstractState* anyStateByID(int pathID) const;

    bool gotoFrame(KavuPlayerTimelineState* state, int frame, bool play, bool force);
    void rebuild();
    void updateTimelineState(int timelineID, int pathID, bool referencable);
    void updateImageState(int imageID, int pathID);
    void disposeTimelineState(KavuPlayerTimelineState* state);
    void disposeImageState(KavuPlayerImageState* state);
    // Steps one playing state; false when a listener destroyed the player.
    bool stepState(KavuPlayerTimelineState* state, double timeStep);
    void sweep();

    // False when a draw interrupt destroyed the player.
    bool renderTimeline(int timelineID, int pathID, const gw::Matrix& transform, bool referencable);
    bool renderImage(int imageID, int pathID, const gw::Matrix& transform, double pivotX, double pivotY,
                     bool referencable);
    bool callDrawInterrupt(int pathID);

    std::shared_ptr<KavuClip> _kavuClip;
    bool _hasRoot = false;
    std::string _textureName;
    std::string _prefix;
    // Shared with the atlas; kept alive here so that an atlas unloaded under a live player leaves no dangling
    // list.
    std::shared_ptr<ImageList> _imageList;
    std::unique_ptr<gw::MeshBatch> _graphic;

    std::vector<KavuPlayerTimelineState*> _kavuDisplayListTimeline;
    std::vector<KavuPlayerImageState*> _kavuDisplayListImage;
    std::vector<KavuPlayerTimelineState*> _kavuDisplayListNonRefTimeline;
    KavuPlayerTimelineState* _timelineStatesList = nullptr;
    KavuPlayerImageState* _imageStatesList = nullptr;

    // A rebuild other than an update's own ran since the last sweep (construction, a goto): states it
    // reached may since have left the tree.
    bool _rebuiltSinceSweep = true;
    // The last sweep left exactly the states of the tree as it stands, every mark cleared.
    bool _treeSettled = false;
    // A playhead moved in the update running.
    bool _stepped = false;

    bool _isDisplayListDirty = false;
    // A change that no render call has seen yet: it keeps the dirty flag through the next update, so that a
    // change made after a frame's render still shows at the next render.
    bool _changeUnseen = false;
    bool _doneFirstRender = false;
    std::vector<DrawInterrupt> _drawInterrupts;
    std::unordered_map<std::string, int, PathHash, std::equal_to<>> _pathIDLookup;
    gw::Matrix _identMatrix;

    // The clock's list.
    KavuPlayer* nextPlayer = nullptr;
    KavuPlayer* prevPlayer = nullptr;
    bool _inClock = false;

    // The walk of update over the timeline list: a state that a listener's goto disposes moves the walk on.
    KavuPlayerTimelineState* _walkNext = nullptr;
    KavuPlayerTimelineState* _walkCurrent = nullptr;
    bool _walkCurrentDisposed = false;
    // Turns false at destroy; a callback that destroys its own player ends the update or render at once.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    bool _destroyed = false;
};
