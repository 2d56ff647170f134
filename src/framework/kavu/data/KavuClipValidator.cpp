/*
 * Walks the timelines of a clip in library order and returns the first problem found as text. Each
 * layer goes through checkLayer, and the depth and element totals of finished timelines feed those
 * that nest them, so one pass is enough. The root layer is checked last, against the same library.
 */
#include "framework/kavu/data/KavuClipValidator.h"

#include "framework/kavu/data/KavuClip.h"

#include <algorithm>
#include <vector>

namespace {

std::string at(size_t timeline, const std::string& what) {
    return "timeline " + std::to_string(timeline) + ": " + what;
}

// Returns an empty string for a good layer. It must pass before the caller uses libraryID as an
// index into its totals.
std::string checkLayer(const KavuClip& clip, size_t timeline, const KavuLayer& layer) {
    if (layer.type != KavuLayer::IMAGE && layer.type != KavuLayer::TIMELINE)
        return at(timeline, "layer of unknown type " + std::to_string(layer.type));
    if (layer.libraryID < 0) return at(timeline, "negative library id");
    // Timelines are stored after everything nested in them, which rules out cycles.
    if (layer.type == KavuLayer::TIMELINE && static_cast<size_t>(layer.libraryID) >= timeline)
        return at(timeline,
                  "nests timeline " + std::to_string(layer.libraryID) + " that does not come before it");
    if (layer.pathID < 0) return at(timeline, "negative path id");
    // The two kinds of path id have separate limits: the path library's size, or MAX_NON_REF_ID
    // and, once it is known, the clip's own maxNonRef. A maxNonRef of -1 sets no limit here.
    if (layer.referencable) {
        if (static_cast<size_t>(layer.pathID) >= clip.pathLibrary.size())
            return at(timeline, "path id " + std::to_string(layer.pathID) + " outside the path library");
    } else if (layer.pathID > KavuClipValidator::MAX_NON_REF_ID ||
               (clip.maxNonRef >= 0 && layer.pathID > clip.maxNonRef)) {
        return at(timeline, "non-referencable id " + std::to_string(layer.pathID) + " out of range");
    }
    return {};
}

} // namespace

std::string KavuClipValidator::check(const KavuClip& clip) {
    if (clip.maxNonRef < -1 || clip.maxNonRef > MAX_NON_REF_ID) return "maxNonRef out of range";
    if (clip.timelineLibrary.empty() && !clip.root) return {};
    const size_t count = clip.timelineLibrary.size();
    std::vector<int> depth(count, 0);
    // Totals are kept as double because a sum over many layers could pass the range of int before
    // the limit is tested.
    std::vector<double> elements(count, 0);
    for (size_t i = 0; i < count; ++i) {
        const KavuTimeline* t = clip.timelineLibrary[i];
        if (!t) return at(i, "missing");
        if (t->framesNum < 1) return at(i, "no frames");
        // Frames count from 1 and slot 0 stays empty, so a framesNum of 3 needs 4 slots.
        if (t->frames.size() != static_cast<size_t>(t->framesNum) + 1)
            return at(i, "frame slots do not match framesNum " + std::to_string(t->framesNum));
        if (t->frames[0]) return at(i, "frame slot 0 is not empty");
        for (const auto& [label, frame] : t->frameLabels)
            if (frame < 1 || frame > t->framesNum) return at(i, "label \"" + label + "\" outside the frames");
        int deepest = 0;
        double widest = 0;
        for (const auto& frame : t->frames) {
            // An empty slot is allowed and adds nothing to the totals.
            if (!frame) continue;
            if (frame->layersNum != static_cast<int>(frame->layers.size()))
                return at(i, "layersNum does not match the layers");
            double reached = 0;
            for (const auto& layer : frame->layers) {
                if (!layer) return at(i, "missing layer");
                if (std::string why = checkLayer(clip, i, *layer); !why.empty()) return why;
                if (layer->type == KavuLayer::TIMELINE) {
                    // checkLayer has ensured that libraryID is below i, so both totals are already
                    // filled in.
                    deepest = std::max(deepest, depth[layer->libraryID]);
                    reached += elements[layer->libraryID];
                } else {
                    reached += 1;
                }
            }
            // A timeline shows one frame at a time, so its widest frame counts, not the sum of its
            // frames.
            widest = std::max(widest, reached);
        }
        depth[i] = deepest + 1;
        // The extra 1 is the timeline itself. With 3 images in its widest frame, timeline 0 gets
        // depth 1 and 4 elements; timeline 1, placing it twice beside one image, gets depth 2 and
        // 2 * 4 + 1 + 1 = 10.
        elements[i] = widest + 1;
        if (depth[i] > MAX_DEPTH) return at(i, "nested too deep");
        if (elements[i] > MAX_ELEMENTS) return at(i, "reaches too many elements");
    }
    const KavuLayer* root = clip.root;
    if (!root) return "no root layer";
    if (root->type != KavuLayer::TIMELINE) return "root layer is no timeline";
    if (root->libraryID < 0 || static_cast<size_t>(root->libraryID) >= count)
        return "root timeline out of range";
    if (!root->referencable || root->pathID < 0 ||
        static_cast<size_t>(root->pathID) >= clip.pathLibrary.size())
        return "root path out of range";
    return {};
}

// Tolerates null timelines, frames and layers, so it does not depend on check having run.
int KavuClipValidator::getMaxPathID(const KavuClip& clip) {
    int highest = 0;
    for (const auto& timeline : clip.timelineLibrary) {
        if (!timeline) continue;
        for (const auto& frame : timeline->frames) {
            if (!frame) continue;
            for (const auto& layer : frame->layers)
                if (layer) highest = std::max(highest, layer->pathID);
        }
    }
    return highest;
}
