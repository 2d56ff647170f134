#pragma once

#include "framework/kavu/data/KavuClip.h"
#include "platform/bytes/AmfValue.h"

#include <initializer_list>
#include <map>
#include <memory>
#include <string>

// Builds small clips in code, the way the converter lays them out: a timeline is added after the timelines
// nested in it, referencable paths get ids in the path library, paths with "instance" get ids of their own,
// and the root's empty path comes last.
class TestClip {
public:
    // A timeline whose frames 1 to `frames` are exported and empty.
    int timeline(int frames) {
        auto* t = _owner->heap.make<KavuTimeline>();
        t->framesNum = frames;
        t->frames.resize(frames + 1);
        for (int f = 1; f <= frames; ++f) {
            t->frames[f] = _owner->heap.make<KavuFrame>();
        }
        _clip->timelineLibrary.push_back(t);
        return static_cast<int>(_clip->timelineLibrary.size()) - 1;
    }
    // Leaves a frame unexported: its slot is empty.
    void skip(int timeline, int frame) { _clip->timelineLibrary[timeline]->frames[frame] = nullptr; }
    void label(int timeline, const std::string& name, int frame) {
        _clip->timelineLibrary[timeline]->frameLabels.emplace(name, frame);
    }

    void image(int timeline, std::initializer_list<int> frames, const std::string& path, int imageID,
               gw::Matrix m = {}, double pivotX = 0, double pivotY = 0) {
        place(timeline, frames, path, KavuLayer::IMAGE, imageID, m, pivotX, pivotY);
    }
    void child(int timeline, std::initializer_list<int> frames, const std::string& path, int childTimeline,
               gw::Matrix m = {}) {
        place(timeline, frames, path, KavuLayer::TIMELINE, childTimeline, m, 0, 0);
    }

    int pathID(const std::string& path) {
        auto it = _ids.find(path);
        if (it != _ids.end()) return it->second;
        int id;
        if (path.find("instance") != std::string::npos) {
            id = _nonRef++;
        } else {
            id = static_cast<int>(_clip->pathLibrary.size());
            _clip->pathLibrary.push_back(path);
        }
        _ids.emplace(path, id);
        return id;
    }

    // Closes the clip with `rootTimeline` as its root.
    std::shared_ptr<KavuClip> build(int rootTimeline) {
        auto* root = _owner->heap.make<KavuLayer>();
        root->type = KavuLayer::TIMELINE;
        root->libraryID = rootTimeline;
        root->pathID = pathID("");
        _clip->root = root;
        return std::shared_ptr<KavuClip>(_owner, _clip);
    }

    static gw::Matrix translate(double x, double y) {
        gw::Matrix m;
        m.tx = x;
        m.ty = y;
        return m;
    }
    static gw::Matrix scale(double sx, double sy, double x = 0, double y = 0) {
        gw::Matrix m;
        m.a = sx;
        m.d = sy;
        m.tx = x;
        m.ty = y;
        return m;
    }

private:
    void place(int timeline, std::initializer_list<int> frames, const std::string& path, int type, int id,
               const gw::Matrix& m, double pivotX, double pivotY) {
        int pid = pathID(path);
        for (int f : frames) {
            auto* layer = _owner->heap.make<KavuLayer>();
            layer->type = type;
            layer->libraryID = id;
            layer->pathID = pid;
            layer->referencable = path.find("instance") == std::string::npos;
            layer->matrix = m;
            layer->pivotX = pivotX;
            layer->pivotY = pivotY;
            auto& frame = _clip->timelineLibrary[timeline]->frames[f];
            frame->layers.push_back(layer);
            frame->layersNum = static_cast<int>(frame->layers.size());
        }
    }

    // The records live as long as any shared pointer to the clip.
    struct Owner {
        gw::AmfHeap heap;
    };
    std::shared_ptr<Owner> _owner = std::make_shared<Owner>();
    KavuClip* _clip = _owner->heap.make<KavuClip>();
    std::map<std::string, int> _ids;
    int _nonRef = 0;
};
