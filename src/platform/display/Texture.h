#pragma once

#include "platform/display/Geometry.h"
#include "platform/display/RgbaImage.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace gw {

class ConcreteTexture;

struct TextureOptions {
    double scale = 1; // pixels per point: a texture of 512 pixels at scale 0.5 covers 1024 points
    bool mipMaps = false;
    bool repeat = false; // wrap instead of clamping at the edges
    bool smoothing = true;
};

// A texture measured in points. Everything but the renderer works on textures without a GL context: a texture
// keeps its pixels or blocks until the renderer first draws it and uploads them.
class Texture {
public:
    virtual ~Texture() = default;
    virtual double width() const = 0;
    virtual double height() const = 0;
    // The untrimmed frame, relative to the texture's own origin; none for an untrimmed texture.
    virtual std::optional<Rectangle> frame() const { return std::nullopt; }
    virtual ConcreteTexture* root() = 0;
    // The shared root, given this texture's own shared pointer.
    virtual std::shared_ptr<Texture> sharedRoot(const std::shared_ptr<Texture>& self) const = 0;
    // The rectangle of this texture on its root, in the root's unit texture coordinates.
    virtual Rectangle rootRegion() const = 0;
    // Maps a point of this texture's unit square to the root's texture coordinates.
    Point rootTexCoords(double u, double v) const {
        Rectangle r = rootRegion();
        return {r.x + u * r.width, r.y + v * r.height};
    }
    // Releases the GPU texture (a sub-texture disposes nothing: its root belongs to its owner).
    virtual void dispose() {}
};

class ConcreteTexture final : public Texture {
public:
    enum class Format { Rgba8, Bc3 };

    // Premultiplies the pixels; the renderer works in premultiplied alpha throughout.
    static std::shared_ptr<ConcreteTexture> fromImage(RgbaImage image, const TextureOptions& options = {});
    // Nothing for bytes that are no PNG or cannot be decoded.
    static std::shared_ptr<ConcreteTexture> fromPng(const std::vector<uint8_t>& bytes,
                                                    const TextureOptions& options = {});
    // Nothing for a damaged or truncated ".atf" file. Mip levels beyond the first are used only when the
    // options ask for mipmaps.
    static std::shared_ptr<ConcreteTexture> fromAtf(std::vector<uint8_t> bytes,
                                                    const TextureOptions& options = {});
    static std::shared_ptr<ConcreteTexture> fromColor(int width, int height, uint32_t rgba,
                                                      const TextureOptions& options = {});
    // A texture of width × height pixels without pixels of its own: the renderer draws them (off-screen
    // pictures). Until then it holds nothing defined.
    static std::shared_ptr<ConcreteTexture> forDrawing(int width, int height,
                                                       const TextureOptions& options = {});

    ~ConcreteTexture() override;

    double width() const override { return _nativeWidth / _options.scale; }
    double height() const override { return _nativeHeight / _options.scale; }
    ConcreteTexture* root() override { return this; }
    std::shared_ptr<Texture> sharedRoot(const std::shared_ptr<Texture>& self) const override { return self; }
    Rectangle rootRegion() const override { return {0, 0, 1, 1}; }
    void dispose() override;

    int nativeWidth() const { return _nativeWidth; }
    int nativeHeight() const { return _nativeHeight; }
    double scale() const { return _options.scale; }
    Format format() const { return _format; }
    int mipLevels() const { return _mipLevels; }
    const TextureOptions& options() const { return _options; }
    bool disposed() const { return _disposed; }
    bool uploaded() const { return _glName != 0; }
    size_t pendingBytes() const { return _data.size(); }

    // Creates the GPU texture now; needs a current GL context. Returns false when there is nothing to
    // upload (disposed, or no context).
    bool upload();
    // The GL name for the renderer, uploading first when needed; 0 when the texture cannot be drawn.
    uint32_t glName();

private:
    ConcreteTexture() = default;

    int _nativeWidth = 0, _nativeHeight = 0;
    Format _format = Format::Rgba8;
    int _mipLevels = 1;
    TextureOptions _options;
    std::vector<uint8_t> _data; // pixels or the whole ".atf" file until uploaded
    bool _drawnInto = false;    // storage only: the renderer fills it
    uint32_t _glName = 0;
    uint64_t _contextGeneration = 0;
    bool _disposed = false;
};

// A rectangle of a parent texture, optionally with the untrimmed frame it was cut from.
class SubTexture final : public Texture {
public:
    // region: in the parent's points; frame: the untrimmed frame relative to the region's top-left corner,
    // negative offsets where the trimmed picture starts inside it.
    SubTexture(std::shared_ptr<Texture> parent, Rectangle region,
               std::optional<Rectangle> frame = std::nullopt);

    double width() const override { return _frame ? _frame->width : _region.width; }
    double height() const override { return _frame ? _frame->height : _region.height; }
    std::optional<Rectangle> frame() const override { return _frame; }
    ConcreteTexture* root() override { return _parent->root(); }
    std::shared_ptr<Texture> sharedRoot(const std::shared_ptr<Texture>&) const override { return _root; }
    Rectangle rootRegion() const override { return _rootRegion; }
    const Rectangle& region() const { return _region; }
    // The size of the trimmed picture itself.
    double regionWidth() const { return _region.width; }
    double regionHeight() const { return _region.height; }
    const std::shared_ptr<Texture>& parent() const { return _parent; }

private:
    std::shared_ptr<Texture> _parent;
    std::shared_ptr<Texture> _root;
    Rectangle _region;
    std::optional<Rectangle> _frame;
    Rectangle _rootRegion;
};

} // namespace gw
