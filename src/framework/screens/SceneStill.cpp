/*
 * Renders a scene once into a texture, marks its children as drawn by the still, and shows the
 * texture as the scene's lowest child. The same mark keeps the live object out of the capture.
 * Dropping the still clears the marks and frees the picture, and both a new take and the
 * destructor go through it.
 */
#include "framework/screens/SceneStill.h"

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/GpuLayer.h"
#include "platform/display/Quad.h"
#include "platform/display/Renderer.h"
#include "platform/display/Texture.h"
#include "platform/runtime/Runtime.h"

#include <algorithm>

SceneStill::~SceneStill() {
    drop();
}

void SceneStill::take(gw::DisplayObjectContainer& scene, gw::DisplayObject* live) {
    drop();
    gw::Renderer* renderer = gw::GpuLayer::started() ? gw::GpuLayer::renderer() : nullptr;
    if (!renderer) return;
    const gw::Stage& stage = gw::Runtime::stage();
    const double w = stage.stageWidth(), h = stage.stageHeight();
    if (live) live->setDrawnByStill(true);
    _texture = renderer->drawToTexture(scene, {0, 0, w, h}, 1, gw::GpuLayer::clearColor());
    // Unmarked before the texture is checked, so a failed capture leaves the live object drawn as
    // before.
    if (live) live->setDrawnByStill(false);
    if (!_texture) return;

    _scene = &scene;
    for (gw::DisplayObject* child : scene.children())
        if (child != live) {
            child->setDrawnByStill(true);
            _shown.push_back(child);
        }
    // Placed in the scene's space so that it covers the stage pixel for pixel.
    const gw::Point topLeft = scene.globalToLocal({0, 0});
    // In an unmoved scene scaled by 2, a stage 800 wide ends at local x 400, so the image gets
    // scale 0.5 and the two cancel out.
    const gw::Point bottomRight = scene.globalToLocal({w, h});
    _image = std::make_unique<gw::Image>(_texture);
    _image->setTouchable(false);
    _image->setPosition(topLeft.x, topLeft.y);
    _image->setScaleX((bottomRight.x - topLeft.x) / w);
    _image->setScaleY((bottomRight.y - topLeft.y) / h);
    // Added after the loop above, or the picture would be marked and left out of drawing too.
    scene.addChildAt(_image.get(), 0);
}

void SceneStill::drop() {
    if (_scene) {
        const auto& children = _scene->children();
        // Only objects that are still children are touched: one removed meanwhile is drawn again already.
        for (gw::DisplayObject* child : children)
            if (std::find(_shown.begin(), _shown.end(), child) != _shown.end()) child->setDrawnByStill(false);
    }
    // The image leaves the scene before its texture is disposed of, so the scene never holds an
    // image without its pixels.
    if (_image) _image->removeFromParent();
    _image.reset();
    if (_texture) _texture->dispose();
    _texture.reset();
    _shown.clear();
    _scene = nullptr;
}
