/*
 * Draws the clip's current frames by walking from the root timeline through its layers, joining
 * matrices on the way down and adding image quads to _graphic. Per-path states supply visibility,
 * transform and texture overrides; setVisible and setTransform change them and mark the player
 * dirty. Draw interrupts run after a referencable element and may destroy the player, so the
 * render methods return whether it is still alive, and a false unwinds the recursion without
 * touching members.
 */
#include "framework/kavu/data/KavuClip.h"
#include "framework/kavu/player/KavuPlayer.h"
#include "framework/texture/TextureManager.h"
#include "platform/display/MeshBatch.h"
#include "platform/display/Quad.h"

void KavuPlayer::setImageList(const std::string& textureName, const std::string& prefix) {
    if (_destroyed) return;
    if (textureName.empty() || prefix.empty()) {
        _imageList.reset();
        return;
    }
    _imageList = TextureManager::getImageList(textureName, prefix);
    if (_imageList) _doneFirstRender = false;
}

void KavuPlayer::render(const gw::Matrix* transform) {
    _changeUnseen = false;
    if (!_imageList || !_hasRoot) return;
    if (onlyRenderWhenDirty && !_isDisplayListDirty && _doneFirstRender) return;
    // Set before drawing, so an interrupt that calls setImageList can clear it again and get
    // another draw.
    _doneFirstRender = true;
    _graphic->clear();
    gw::Matrix m = _identMatrix;
    if (transform) m.concat(*transform);
    const KavuLayer& root = *_kavuClip->root;
    renderTimeline(root.libraryID, root.pathID, m, true);
}

bool KavuPlayer::renderTimeline(int timelineID, int pathID, const gw::Matrix& transform, bool referencable) {
    KavuPlayerTimelineState* state =
        referencable ? _kavuDisplayListTimeline[pathID] : _kavuDisplayListNonRefTimeline[pathID];
    if (!state) return true;
    // Stored before the visibility test and without the state's own transform, so getStateMatrix
    // leaves that override out.
    state->matrix = transform;
    if (!state->visible) return true;

    const KavuTimeline& timeline = *_kavuClip->timelineLibrary[timelineID];
    int frameIndex = state->currentFrame;
    const KavuFrame* frame = frameIndex >= 0 && static_cast<size_t>(frameIndex) < timeline.frames.size()
                                 ? timeline.frames[frameIndex]
                                 : nullptr;
    if (frame) {
        for (const auto& layerPtr : frame->layers) {
            const KavuLayer& layer = *layerPtr;
            gw::Matrix& w = state->scratchMatrix;
            // The order matters: place the layer in this timeline, apply the timeline's override,
            // then the parent's mapping.
            w = layer.matrix;
            if (state->transform) w.concat(*state->transform);
            w.concat(transform);
            // A child timeline gets its own copy because w is a field of the state, which a nested
            // render could overwrite.
            bool alive =
                layer.type == KavuLayer::TIMELINE
                    ? renderTimeline(layer.libraryID, layer.pathID, gw::Matrix(w), layer.referencable)
                    : renderImage(layer.libraryID, layer.pathID, w, layer.pivotX, layer.pivotY,
                                  layer.referencable);
            if (!alive) return false;
        }
    }
    return !referencable || callDrawInterrupt(pathID);
}

bool KavuPlayer::renderImage(int imageID, int pathID, const gw::Matrix& transform, double pivotX,
                             double pivotY, bool referencable) {
    KavuPlayerImageState* state = referencable ? _kavuDisplayListImage[pathID] : nullptr;
    gw::Matrix w = transform;
    bool visible = true;
    if (state) {
        state->matrix = w;
        visible = state->visible;
        // Unlike a timeline's, this override comes after the full mapping, so it works in the
        // outermost space.
        if (visible && state->transform) w.concat(*state->transform);
    }
    // An image list that does not belong to the clip draws what it can instead of reading past its end; a
    // draw interrupt may have dropped the list.
    if (visible && _imageList && static_cast<size_t>(imageID) < _imageList->size() &&
        (*_imageList)[imageID]) {
        gw::Image& image = *(*_imageList)[imageID];
        // Moves the origin so that the pivot lands where tx, ty pointed: scale 2, pivot (10, 5)
        // and translation (100, 50) give (80, 40), and 2 * 10 + 80 is 100 again.
        w.tx -= w.a * pivotX + w.c * pivotY;
        w.ty -= w.b * pivotX + w.d * pivotY;
        // The image is shared by the layers that use the same imageID, so its own corners are put
        // back once the quad is added.
        if (state && state->quadMod) {
            gw::Point saved[4];
            for (int k = 0; k < 4; ++k) {
                saved[k] = image.texCoords(k);
                if (const auto& corner = state->quadCorner(k)) image.setTexCoords(k, corner->x, corner->y);
            }
            // Scales without moving tx, so the picture stretches from its own origin, not from the
            // pivot.
            if (state->quadScaleX != 0) {
                w.a *= state->quadScaleX;
                w.c *= state->quadScaleX;
            }
            if (state->quadScaleY != 0) {
                w.b *= state->quadScaleY;
                w.d *= state->quadScaleY;
            }
            _graphic->addQuad(image, &w);
            for (int k = 0; k < 4; ++k) {
                if (state->quadCorner(k)) image.setTexCoords(k, saved[k].x, saved[k].y);
            }
        } else {
            _graphic->addQuad(image, &w);
        }
    }
    // Runs for a hidden image too, whereas a hidden timeline returns before its interrupt.
    return !referencable || callDrawInterrupt(pathID);
}

bool KavuPlayer::callDrawInterrupt(int pathID) {
    if (static_cast<size_t>(pathID) >= _drawInterrupts.size() || !_drawInterrupts[pathID]) return true;
    // Local copies outlive the player and the slot, either of which the interrupt may destroy or
    // replace; afterwards only the copied flag is read.
    std::shared_ptr<bool> alive = _alive;
    DrawInterrupt interrupt = _drawInterrupts[pathID];
    interrupt();
    return *alive;
}

void KavuPlayer::setVisible(bool visible, std::string_view path) {
    setVisibleByID(visible, getPathID(path));
}

void KavuPlayer::setVisibleByID(bool visible, int pathID) {
    if (KavuPlayerAbstractState* state = anyStateByID(pathID)) {
        state->visible = visible;
        markDirty();
    }
}

void KavuPlayer::setTransform(const gw::Matrix& transform, std::string_view path) {
    setTransformByID(transform, getPathID(path));
}

void KavuPlayer::setTransformByID(const gw::Matrix& transform, int pathID) {
    if (KavuPlayerAbstractState* state = anyStateByID(pathID)) {
        state->transform = transform;
        markDirty();
    }
}

const gw::Matrix* KavuPlayer::getStateMatrix(std::string_view path) const {
    const KavuPlayerAbstractState* state = anyState(path);
    // Points into the live state, so later renders change what it shows.
    return state ? &state->matrix : nullptr;
}

KavuPlayerImageState* KavuPlayer::getImageState(std::string_view path) const {
    return imageStateByID(getPathID(path));
}

void KavuPlayer::setDrawInterrupt(DrawInterrupt interupt, std::string_view path) {
    int id = getPathID(path);
    if (id < 0) return;
    if (!interupt) {
        if (static_cast<size_t>(id) < _drawInterrupts.size()) _drawInterrupts[id] = nullptr;
        return;
    }
    // Sized once, on the first real interrupt, with a slot per path.
    if (_drawInterrupts.empty()) _drawInterrupts.resize(_kavuClip->pathLibrary.size());
    _drawInterrupts[id] = std::move(interupt);
}
