/*
 * Turns a clip into a tree of element states and moves their playheads. Construction checks the
 * clip, maps paths to ids, builds the first states and joins the clock; the clock then calls
 * update, which steps the playing timelines, rebuilds the tree from the root and sweeps out states
 * it no longer reaches. A goto moves one playhead and rebuilds at once, leaving the sweep to the
 * next update. States sit both in a linked list, for walking, and in a slot by id, for lookup, so
 * the two must change together. Listeners run in the middle of an update and may call gotos or
 * destroy the player.
 */
#include "framework/kavu/player/KavuPlayer.h"

#include "framework/kavu/control/KavuControlDisplay.h"
#include "framework/kavu/data/KavuClip.h"
#include "framework/kavu/data/KavuClipValidator.h"
#include "framework/kavu/data/KavuFormatter.h"
#include "framework/kavu/player/KavuPlayerController.h"
#include "platform/display/MeshBatch.h"
#include "platform/runtime/Log.h"

#include <algorithm>
#include <limits>

KavuPlayer::KavuPlayer(std::shared_ptr<KavuClip> kavuClip, const std::string& textureName,
                       const std::string& prefix)
    : _kavuClip(std::move(kavuClip)) {
    construct();
    _textureName = textureName;
    _prefix = prefix;
    setImageList(textureName, prefix);
}

KavuPlayer::KavuPlayer(const std::string& clipAssetId, const std::string& textureName,
                       const std::string& prefix, bool compressed)
    : KavuPlayer(KavuFormatter::getFromAmfFile(clipAssetId, compressed), textureName, prefix) {}

KavuPlayer::~KavuPlayer() {
    destroy();
}

void KavuPlayer::construct() {
    // A null clip becomes an empty one, so that _kavuClip can be dereferenced without a check
    // until destroy.
    if (!_kavuClip) _kavuClip = std::make_shared<KavuClip>();
    KavuClip& clip = *_kavuClip;
    // A clip that did not come through the formatter (building data, code) is checked here as well: a player
    // never walks indices it has not seen checked.
    if (std::string why = KavuClipValidator::check(clip); !why.empty()) {
        gw::logLine("[KavuPlayer.KavuPlayer] damaged clip, drawing nothing: " + why);
        // Only this player switches to an empty clip; the damaged object stays as it is for
        // whoever else shares it.
        _kavuClip = std::make_shared<KavuClip>();
    }
    _hasRoot = _kavuClip->root != nullptr;

    const auto& paths = _kavuClip->pathLibrary;
    _pathIDLookup.reserve(paths.size());
    for (size_t i = 0; i < paths.size(); ++i) {
        // emplace keeps the first entry, so a path listed twice resolves to its lower index.
        _pathIDLookup.emplace(paths[i], static_cast<int>(i));
    }
    // -1 stands for a maximum not yet computed. The result is stored in the shared clip, so
    // further players of the same clip can skip the search.
    if (_kavuClip->maxNonRef == -1) _kavuClip->maxNonRef = KavuClipValidator::getMaxPathID(*_kavuClip);

    _kavuDisplayListTimeline.assign(paths.size() + 1, nullptr);
    _kavuDisplayListImage.assign(paths.size() + 1, nullptr);
    // Ids serve as indices, so the highest needs one slot more: a maximum of 7 gives slots 0 to 7.
    // Non-referencable timelines have a list of their own because the same number can stand for
    // another element among the path ids.
    _kavuDisplayListNonRefTimeline.assign(static_cast<size_t>(_kavuClip->maxNonRef) + 1, nullptr);
    // Built before the constructor returns, so that gotos, listeners and settings find the states
    // of the first frame without waiting for an update.
    rebuild();

    KavuPlayerController::addPlayer(this);
    _graphic = std::make_unique<gw::MeshBatch>();
    _graphic->setTouchable(false);
    graphic = _graphic.get();
}

void KavuPlayer::destroy() {
    // The destructor calls this too, so after an explicit destroy the second call has to end here.
    if (_destroyed) return;
    _destroyed = true;
    *_alive = false;
    // The states return to their pools as whole lists. The list heads, walk pointers and slots
    // below must be emptied with them, since a pooled state can be handed out again.
    KavuPlayerTimelineState::returnListToPool(_timelineStatesList);
    KavuPlayerImageState::returnListToPool(_imageStatesList);
    _timelineStatesList = nullptr;
    _imageStatesList = nullptr;
    _walkNext = _walkCurrent = nullptr;
    _kavuDisplayListTimeline = {};
    _kavuDisplayListImage = {};
    _kavuDisplayListNonRefTimeline = {};
    _drawInterrupts = {};
    // With the lookup and the slots empty, paths resolve to -1 and ids to null, so a goto on a
    // destroyed player returns false before it touches the clip.
    _pathIDLookup = {};
    _imageList.reset();
    _hasRoot = false;
    graphic = nullptr;
    _graphic.reset();
    // Leaving the clock also corrects a step in progress: if this player is the one being updated,
    // the clock goes on with the player behind it.
    KavuPlayerController::removePlayer(this);
    KavuControlDisplay::playerDestroyed(this);
    _kavuClip.reset();
}

// --- Addressing

int KavuPlayer::getPathID(std::string_view path) const {
    auto it = _pathIDLookup.find(path);
    return it == _pathIDLookup.end() ? -1 : it->second;
}

KavuPlayerTimelineState* KavuPlayer::timelineStateByID(int pathID) const {
    // Also catches the -1 that getPathID returns for an unknown path. Non-referencable timelines
    // are kept in another list and cannot be reached here.
    if (pathID < 0 || static_cast<size_t>(pathID) >= _kavuDisplayListTimeline.size()) return nullptr;
    return _kavuDisplayListTimeline[pathID];
}

KavuPlayerImageState* KavuPlayer::imageStateByID(int pathID) const {
    if (pathID < 0 || static_cast<size_t>(pathID) >= _kavuDisplayListImage.size()) return nullptr;
    return _kavuDisplayListImage[pathID];
}

KavuPlayerAbstractState* KavuPlayer::anyStateByID(int pathID) const {
    // At most one of the two slots is filled for an id, because creating a state of either kind
    // disposes the other.
    if (KavuPlayerTimelineState* t = timelineStateByID(pathID)) return t;
    return imageStateByID(pathID);
}

// --- Gotos

bool KavuPlayer::gotoFrame(KavuPlayerTimelineState* state, int frame, bool play, bool force) {
    if (!state) return false;
    // Set before the early return, so gotoAndPlay to the frame already current resumes a stopped
    // timeline even though it returns false. A timeline of one frame is not set playing.
    state->isPlaying = play && state->totalFrames > 1;
    if (frame == state->currentFrame && !force && checkForChangeOnGoto) return false;
    // Time gathered on the old frame is dropped, so the target frame gets its full length. With 12
    // frames, a request for 20 lands on 12 and one for -3 on 0.
    state->accumulator = 0;
    state->currentFrame = std::clamp(frame, 0, state->totalFrames);
    // Rebuilding here lets the caller address children of the new frame as soon as the goto
    // returns. States that fell out of the tree remain until the next sweep.
    rebuild();
    markDirty();
    return true;
}

bool KavuPlayer::gotoAndPlay(int frame, std::string_view path, bool force) {
    return gotoFrame(timelineState(path), frame, true, force);
}

bool KavuPlayer::gotoAndPlayByID(int frame, int pathID, bool force) {
    return gotoFrame(timelineStateByID(pathID), frame, true, force);
}

bool KavuPlayer::gotoAndStop(int frame, std::string_view path, bool force) {
    return gotoFrame(timelineState(path), frame, false, force);
}

bool KavuPlayer::gotoAndStopByID(int frame, int pathID, bool force) {
    return gotoFrame(timelineStateByID(pathID), frame, false, force);
}

bool KavuPlayer::gotoAndStopLabel(std::string_view label, std::string_view path, bool force) {
    return gotoAndStopLabelByID(label, getPathID(path), force);
}

bool KavuPlayer::gotoAndStopLabelByID(std::string_view label, int pathID, bool force) {
    KavuPlayerTimelineState* state = timelineStateByID(pathID);
    if (!state) return false;
    state->isPlaying = false;
    if (state->currentFrameLabel && *state->currentFrameLabel == label && !force && checkForChangeOnGoto)
        return false;
    state->accumulator = 0;
    state->currentFrameLabel = std::string(label);
    const auto& labels = _kavuClip->timelineLibrary[state->libraryID]->frameLabels;
    auto it = labels.find(std::string(label));
    // An unknown label leads to frame 0, not to frame 1 where new states start.
    state->currentFrame = it == labels.end() ? 0 : std::clamp(it->second, 0, state->totalFrames);
    rebuild();
    markDirty();
    return true;
}

// --- Playback settings and queries

void KavuPlayer::setLooping(int loopingType, std::string_view path) {
    if (KavuPlayerTimelineState* state = timelineState(path)) state->loopingType = loopingType;
}

void KavuPlayer::setFramerate(int framerate, std::string_view path) {
    KavuPlayerTimelineState* state = timelineState(path);
    if (!state) return;
    // 25 frames per second give 40 ms a frame. Infinity keeps a timeline standing, since no
    // accumulator can exceed it.
    state->frameLength = framerate > 0 ? 1000.0 / framerate : std::numeric_limits<double>::infinity();
}

void KavuPlayer::stopAll() {
    // The linked list includes the non-referencable timelines, which no path can stop. A timeline
    // that enters the tree later gets a new state and plays on its own.
    for (KavuPlayerTimelineState* s = _timelineStatesList; s; s = s->next) {
        s->isPlaying = false;
        s->accumulator = 0;
    }
}

void KavuPlayer::addFrameListener(FrameListener listener, int frame, std::string_view path) {
    // The listener is stored on the state, so it is dropped without notice when no timeline state
    // exists at the path at this moment.
    if (KavuPlayerTimelineState* state = timelineState(path))
        state->setFrameListener(frame, std::move(listener));
}

void KavuPlayer::setCompleteListener(CompleteListener listener, std::string_view path) {
    KavuPlayerTimelineState* state = timelineState(path);
    if (!state) return;
    // Tested before the move below, after which the parameter may be empty.
    state->hasCompleteListener = static_cast<bool>(listener);
    state->completeListener = std::move(listener);
}

int KavuPlayer::getCurrentFrame(std::string_view path) const {
    const KavuPlayerTimelineState* state = timelineState(path);
    return state ? state->currentFrame : -1;
}

std::string KavuPlayer::getCurrentFrameLabel(std::string_view path) const {
    const KavuPlayerTimelineState* state = timelineState(path);
    return state && state->currentFrameLabel ? *state->currentFrameLabel : std::string();
}

bool KavuPlayer::hasFrameLabel(std::string_view label, std::string_view path) const {
    const KavuPlayerTimelineState* state = timelineState(path);
    if (!state) return false;
    const auto& labels = _kavuClip->timelineLibrary[state->libraryID]->frameLabels;
    return labels.find(std::string(label)) != labels.end();
}

std::optional<std::vector<std::string>> KavuPlayer::getChildrenNames(std::string_view path) const {
    const KavuPlayerTimelineState* state = timelineState(path);
    if (!state) return std::nullopt;
    std::vector<std::string> names;
    const KavuTimeline& timeline = *_kavuClip->timelineLibrary[state->libraryID];
    if (state->currentFrame < 0 || static_cast<size_t>(state->currentFrame) >= timeline.frames.size())
        return names;
    const KavuFrame* frame = timeline.frames[state->currentFrame];
    if (!frame) return names;
    for (const auto& layer : frame->layers) {
        if (!layer->referencable) continue;
        const std::string& full = _kavuClip->pathLibrary[layer->pathID];
        // The separator stays: for path "body", "body.arm" gives ".arm". The min keeps substr from
        // throwing when the full path is shorter than the given one.
        names.push_back(full.substr(std::min(path.size(), full.size())));
    }
    return names;
}

// --- The state tree

void KavuPlayer::rebuild() {
    if (!_hasRoot) return;
    _rebuiltSinceSweep = true;
    const KavuLayer& root = *_kavuClip->root;
    updateTimelineState(root.libraryID, root.pathID, true);
}

void KavuPlayer::updateTimelineState(int timelineID, int pathID, bool referencable) {
    // Finds or creates the state of one timeline, marks it active, then goes through the layers of
    // its current frame. Each nested timeline is followed at its own playhead, so the shape of the
    // tree depends on the playheads from the root down.
    const KavuTimeline& timeline = *_kavuClip->timelineLibrary[timelineID];
    KavuPlayerTimelineState*& slot =
        referencable ? _kavuDisplayListTimeline[pathID] : _kavuDisplayListNonRefTimeline[pathID];
    KavuPlayerTimelineState* state = slot;
    if (!state) {
        state = KavuPlayerTimelineState::getFromPool();
        state->libraryID = timelineID;
        state->pathID = pathID;
        state->currentFrame = 1;
        state->totalFrames = timeline.framesNum;
        state->isPlaying = state->totalFrames > 1;
        // New states go to the head of the list, which a walk in update has already passed: a
        // timeline created by a listener's goto takes its first step in a later update.
        state->next = _timelineStatesList;
        if (_timelineStatesList) _timelineStatesList->prev = state;
        _timelineStatesList = state;
        slot = state;
        if (referencable) {
            // The element at this path was an image until now. Its slot is cleared before the
            // state goes back to the pool, so that no lookup can return a pooled state.
            if (KavuPlayerImageState* image = _kavuDisplayListImage[pathID]) {
                _kavuDisplayListImage[pathID] = nullptr;
                disposeImageState(image);
            }
        }
    } else if (state->libraryID != timelineID) {
        // The state survives the change of timeline, and with it the listeners, looping type and
        // drawing overrides set for this path.
        state->libraryID = timelineID;
        state->totalFrames = timeline.framesNum;
        if (resetTimelineOnSwitch) {
            state->currentFrame = 1;
        } else {
            // Frame 17 carried into a timeline of 5 frames goes 12, 7, 2 and stays at 2.
            while (state->currentFrame > state->totalFrames) {
                state->currentFrame -= state->totalFrames;
            }
        }
    }
    state->isActive = true;

    int frameIndex = state->currentFrame;
    // A playhead without a frame to show leaves the timeline without children; its own state is
    // already marked and survives the sweep.
    if (frameIndex < 0 || static_cast<size_t>(frameIndex) >= timeline.frames.size()) return;
    const KavuFrame* frame = timeline.frames[frameIndex];
    if (!frame) return;
    for (const auto& layerPtr : frame->layers) {
        const KavuLayer& layer = *layerPtr;
        if (layer.type == KavuLayer::TIMELINE)
            updateTimelineState(layer.libraryID, layer.pathID, layer.referencable);
        else if (layer.referencable)
            updateImageState(layer.libraryID, layer.pathID);
    }
}

void KavuPlayer::updateImageState(int imageID, int pathID) {
    KavuPlayerImageState*& slot = _kavuDisplayListImage[pathID];
    if (slot) {
        slot->isActive = true;
        return;
    }
    KavuPlayerImageState* state = KavuPlayerImageState::getFromPool();
    state->libraryID = imageID;
    state->pathID = pathID;
    state->next = _imageStatesList;
    if (_imageStatesList) _imageStatesList->prev = state;
    _imageStatesList = state;
    slot = state;
    // Only the replaced timeline itself is disposed. States of its children go in a sweep once no
    // rebuild marks them.
    if (KavuPlayerTimelineState* timeline = _kavuDisplayListTimeline[pathID]) {
        _kavuDisplayListTimeline[pathID] = nullptr;
        disposeTimelineState(timeline);
    }
}

void KavuPlayer::disposeTimelineState(KavuPlayerTimelineState* state) {
    if (!state) return;
    // The caller clears the slot; this unlinks the state and pools it. The walk fields are
    // corrected first, while state->next is still valid, because a listener's goto can dispose the
    // state being stepped or the one due next.
    if (state == _walkNext) _walkNext = state->next;
    if (state == _walkCurrent) _walkCurrentDisposed = true;
    if (state->prev)
        state->prev->next = state->next;
    else
        _timelineStatesList = state->next;
    if (state->next) state->next->prev = state->prev;
    KavuPlayerTimelineState::returnToPool(state);
}

void KavuPlayer::disposeImageState(KavuPlayerImageState* state) {
    if (!state) return;
    if (state->prev)
        state->prev->next = state->next;
    else
        _imageStatesList = state->next;
    if (state->next) state->next->prev = state->prev;
    KavuPlayerImageState::returnToPool(state);
}

// --- Update

void KavuPlayer::update(double timeStep) {
    _isDisplayListDirty = _changeUnseen;
    if (!enabled || !_hasRoot || _destroyed) return;
    _stepped = false;
    for (KavuPlayerTimelineState* s = _timelineStatesList; s; s = _walkNext) {
        _walkNext = s->next;
        // After a false result the player may no longer exist, so nothing here may touch a member
        // on the way out.
        if (s->isPlaying && !stepState(s, timeStep)) return;
    }
    _walkNext = nullptr;
    // The tree follows only the playheads: with none moved since a sweep that left the tree as it stands,
    // the rebuild would reach every state there is and the sweep would remove none.
    if (!_stepped && !_rebuiltSinceSweep && _treeSettled && !rebuildEveryUpdate) return;
    // Settled afterwards when this update's own rebuild is the only one its sweep answers to.
    const bool settles = !_rebuiltSinceSweep;
    rebuild();
    sweep();
    _rebuiltSinceSweep = false;
    // A goto to frame 5 may mark a child that a second goto to frame 6 drops. This sweep still
    // sees the mark, clears it and keeps the child, so one more rebuild and sweep must follow
    // before updates can be skipped.
    _treeSettled = settles;
}

bool KavuPlayer::stepState(KavuPlayerTimelineState* s, double timeStep) {
    // At most one frame is stepped per call and the rest is carried over: at 40 ms a frame, a step
    // of 100 advances once and leaves 60, so the next call advances again. Exactly 40 does not
    // step yet.
    s->accumulator += timeStep;
    if (!(s->accumulator > s->frameLength)) return true;
    s->accumulator -= s->frameLength;
    s->currentFrame += 1;
    _stepped = true;
    markDirty();

    _walkCurrent = s;
    _walkCurrentDisposed = false;
    // The last frame is shown for its full length, and the end counts as passed on the step after
    // it. From frame 10 of 10, looping and reset go to 1, LOOPING_NONE stays on 10, and the latter
    // two stop.
    const bool passedTheEnd = s->currentFrame > s->totalFrames;
    if (passedTheEnd) {
        switch (s->loopingType) {
        case LOOPING_RESET:
            s->currentFrame = 1;
            s->isPlaying = false;
            break;
        case LOOPING_NONE:
            s->currentFrame = s->totalFrames;
            s->isPlaying = false;
            break;
        default:
            s->currentFrame = 1;
            break;
        }
    }
    // Kept before the completion listener runs: a goto it makes does not change which frame playback reached.
    const int reached = s->currentFrame;
    if (passedTheEnd && s->hasCompleteListener && s->completeListener) {
        // Local copies outlast whatever the listener does: it may destroy the player, dispose this
        // state or replace the very function that is running.
        std::shared_ptr<bool> alive = _alive;
        std::shared_ptr<KavuClip> clip = _kavuClip;
        CompleteListener listener = s->completeListener;
        listener();
        if (!*alive) return false;
    }
    // A disposed state is back in the pool and no longer belongs to this walk, so it must not be
    // read here.
    if (!_walkCurrentDisposed && s->hasFrameListeners) {
        // Moved out for the call, so that the listener may replace its own entry while it runs.
        if (FrameListener listener = s->takeFrameListener(reached)) {
            std::shared_ptr<bool> alive = _alive;
            std::shared_ptr<KavuClip> clip = _kavuClip;
            listener(clip->pathLibrary[s->pathID]);
            if (!*alive) return false;
            // The frame's entry is emptied after the call: a registration the listener made for it is
            // dropped.
            if (!_walkCurrentDisposed) s->setFrameListener(reached, nullptr);
        }
    }
    _walkCurrent = nullptr;
    return true;
}

void KavuPlayer::sweep() {
    for (KavuPlayerTimelineState* s = _timelineStatesList; s;) {
        // Read first, because disposal hands the state back to the pool.
        KavuPlayerTimelineState* next = s->next;
        if (s->isActive) {
            // Clearing the mark makes the next rebuild prove again that the state is still in the
            // tree.
            s->isActive = false;
        } else {
            size_t id = static_cast<size_t>(s->pathID);
            // The id alone does not tell which list the state belongs to, as both may use the same
            // number; comparing the pointer does, and keeps another state's slot from being
            // cleared.
            if (id < _kavuDisplayListTimeline.size() && _kavuDisplayListTimeline[id] == s)
                _kavuDisplayListTimeline[id] = nullptr;
            else if (id < _kavuDisplayListNonRefTimeline.size() && _kavuDisplayListNonRefTimeline[id] == s)
                _kavuDisplayListNonRefTimeline[id] = nullptr;
            disposeTimelineState(s);
        }
        s = next;
    }
    for (KavuPlayerImageState* s = _imageStatesList; s;) {
        KavuPlayerImageState* next = s->next;
        if (s->isActive) {
            s->isActive = false;
        } else {
            size_t id = static_cast<size_t>(s->pathID);
            if (id < _kavuDisplayListImage.size() && _kavuDisplayListImage[id] == s)
                _kavuDisplayListImage[id] = nullptr;
            disposeImageState(s);
        }
        s = next;
    }
}
