#pragma once

#include "platform/vector/Container.h"
#include "platform/vector/Placement.h"

#include <map>
#include <string>
#include <string_view>

namespace gw::vector {

// A container with a timeline of frames 1..totalFrames. Each child lives on a span of frames at its own depth
// (the order it was added in, first = bottom) and is the same object on every frame of that span; the clip
// shows, and gives its pose, colour and filters to, the children of its current frame.
class MovieClip : public Container {
public:
    explicit MovieClip(int totalFrames = 1);

    int totalFrames() const { return _totalFrames; }
    // Never shrinks below a frame that a label or a child's span uses.
    void setTotalFrames(int frames);
    int currentFrame() const { return _currentFrame; }
    // Clamped to 1..totalFrames.
    void gotoAndStop(int frame);
    // The first frame with that label; false, staying put, when there is none.
    bool gotoAndStop(std::string_view label);

    // A frame carries at most one label; one label may sit on several frames.
    void addLabel(int frame, std::string label);
    // The label on the current frame, or none.
    const std::string* currentFrameLabel() const { return labelAt(_currentFrame); }
    const std::string* labelAt(int frame) const;
    // The first frame carrying the label, 0 for none.
    int frameOfLabel(std::string_view label) const;
    const std::map<int, std::string>& labels() const { return _labels; }

    // Places a child on every frame, above the children placed so far. The timeline sets its matrix from the
    // placement's pose (the identity until told), and starts its colour and filters as the object's own.
    // Throws std::logic_error for no object, one shown or placed elsewhere already, or one that contains this
    // clip: those are mistakes in the code that writes the clip.
    Placement add(ObjectPtr child);
    Placement add(ObjectPtr child, std::string name);
    // The handle of a child placed earlier.
    Placement placement(const DisplayObject& child);
    // What the child shows on a frame of its span.
    FrameState stateAt(const DisplayObject& child, int frame) const;

    std::shared_ptr<DisplayObject> clone() const override;

private:
    friend class Placement;
    struct Entry {
        ObjectPtr object;
        int first = 1;
        int last = 0;
        FrameState base;
        std::map<int, FrameState> keys;
        bool livesOn(int frame, int total) const { return frame >= first && frame <= (last ? last : total); }
    };
    FrameState entryStateAt(const Entry& e, int frame) const;
    void applyFrame();

    std::vector<Entry> _entries;
    std::map<int, std::string> _labels;
    int _totalFrames;
    int _currentFrame = 1;
};

} // namespace gw::vector
