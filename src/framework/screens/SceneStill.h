#pragma once

#include <memory>
#include <vector>

namespace gw {
class ConcreteTexture;
class DisplayObject;
class DisplayObjectContainer;
class Image;
} // namespace gw

// A still picture of a scene shown in its place: the scene's children stay as they are, left out of drawing
// only, and one picture of how they looked is drawn instead, so a scene that stands still under an overlay
// costs one quad a frame instead of its whole drawing.
class SceneStill {
public:
    SceneStill() = default;
    ~SceneStill();
    SceneStill(const SceneStill&) = delete;
    SceneStill& operator=(const SceneStill&) = delete;

    // Draws the scene's children but `live` as the stage shows them, over the GPU layer's clear colour and at
    // the stage's pixels, and puts the picture at the bottom of the scene in their place; `live`, and what is
    // added later, is drawn above it. A still already shown is taken anew. Nothing without a renderer.
    void take(gw::DisplayObjectContainer& scene, gw::DisplayObject* live);
    // Draws the children themselves again and drops the picture.
    void drop();
    bool showing() const { return _image != nullptr; }

private:
    gw::DisplayObjectContainer* _scene = nullptr;
    std::unique_ptr<gw::Image> _image;
    std::shared_ptr<gw::ConcreteTexture> _texture;
    std::vector<gw::DisplayObject*> _shown; // compared, never followed: one may be gone
};
