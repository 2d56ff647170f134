/*
 * Builds textures from pixels, PNG or ATF bytes, a plain colour or nothing at all, and moves them
 * to OpenGL on demand. The factories need no GL context: they only store data and options, and the
 * first glName call uploads them and frees the memory copy. The GL name is tied to the context
 * generation it was made in, which both glName and dispose check before using it. A SubTexture
 * holds no pixels, only its place within the root texture.
 */
#include "platform/display/Texture.h"

#include "platform/display/AtfFormat.h"
#include "platform/display/GlContext.h"

#include <epoxy/gl.h>

namespace gw {

std::shared_ptr<ConcreteTexture> ConcreteTexture::fromImage(RgbaImage image, const TextureOptions& options) {
    if (image.width <= 0 || image.height <= 0 ||
        image.pixels.size() != static_cast<size_t>(image.width) * image.height * 4)
        return nullptr;
    // The image is taken by value, so this changes only the factory's copy. fromPng and fromColor
    // also pass through here and therefore take straight alpha: the colour 0xFF000080 is stored as
    // 0x80000080.
    premultiplyAlpha(image);
    std::shared_ptr<ConcreteTexture> t(new ConcreteTexture());
    t->_nativeWidth = image.width;
    t->_nativeHeight = image.height;
    t->_format = Format::Rgba8;
    t->_options = options;
    // Written as a negated comparison so that NaN is replaced by 1 too, along with zero and
    // negative scales.
    if (!(t->_options.scale > 0)) t->_options.scale = 1;
    t->_data = std::move(image.pixels);
    return t;
}

std::shared_ptr<ConcreteTexture> ConcreteTexture::fromPng(const std::vector<uint8_t>& bytes,
                                                          const TextureOptions& options) {
    auto image = decodePng(bytes);
    if (!image) return nullptr;
    return fromImage(std::move(*image), options);
}

std::shared_ptr<ConcreteTexture> ConcreteTexture::fromAtf(std::vector<uint8_t> bytes,
                                                          const TextureOptions& options) {
    auto header = atf::readHeader(bytes.data(), bytes.size());
    if (!header) return nullptr;
    std::shared_ptr<ConcreteTexture> t(new ConcreteTexture());
    t->_nativeWidth = static_cast<int>(header->width);
    t->_nativeHeight = static_cast<int>(header->height);
    t->_format = Format::Bc3;
    t->_options = options;
    if (!(t->_options.scale > 0)) t->_options.scale = 1;
    // Without mipMaps only the largest level is uploaded, even if the file holds more.
    t->_mipLevels = options.mipMaps ? header->mipLevels : 1;
    // Drops whatever follows the size worked out from the header. The header itself stays in the
    // buffer, and upload skips it.
    bytes.resize(atf::fileBytes(*header));
    t->_data = std::move(bytes);
    return t;
}

std::shared_ptr<ConcreteTexture> ConcreteTexture::fromColor(int width, int height, uint32_t rgba,
                                                            const TextureOptions& options) {
    if (width <= 0 || height <= 0) return nullptr;
    RgbaImage image(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, rgba);
    return fromImage(std::move(image), options);
}

std::shared_ptr<ConcreteTexture> ConcreteTexture::forDrawing(int width, int height,
                                                             const TextureOptions& options) {
    if (width <= 0 || height <= 0) return nullptr;
    std::shared_ptr<ConcreteTexture> t(new ConcreteTexture());
    t->_nativeWidth = width;
    t->_nativeHeight = height;
    t->_options = options;
    if (!(t->_options.scale > 0)) t->_options.scale = 1;
    // There are no pixels to build smaller levels from at upload, and later drawing would not
    // update them. _drawnInto is what lets upload accept the empty buffer.
    t->_options.mipMaps = false;
    t->_drawnInto = true;
    return t;
}

ConcreteTexture::~ConcreteTexture() {
    dispose();
}

void ConcreteTexture::dispose() {
    // A name from an earlier context may by now belong to another texture in the current one, so
    // it is only forgotten, not deleted.
    if (_glName != 0 && _contextGeneration == gl::currentGeneration()) {
        GLuint name = _glName;
        glDeleteTextures(1, &name);
    }
    _glName = 0;
    _data.clear();
    _data.shrink_to_fit();
    _drawnInto = false;
    _disposed = true;
}

// Leaves the new texture bound to GL_TEXTURE_2D on the active unit, so a caller that depends on
// the earlier binding must restore it.
bool ConcreteTexture::upload() {
    if (_disposed || (_data.empty() && !_drawnInto)) return false;
    uint64_t generation = gl::currentGeneration();
    if (generation == 0) return false;
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    bool mips = _options.mipMaps;
    if (_format == Format::Rgba8) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, _nativeWidth, _nativeHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     _data.empty() ? nullptr : _data.data());
        if (mips) glGenerateMipmap(GL_TEXTURE_2D);
    } else {
        size_t offset = atf::HEADER_SIZE;
        // Levels lie back to back after the header, largest first. Halving stops at 1 on each
        // side: an 8 × 4 texture has a level 3 of 1 × 1, although 4 >> 3 is 0.
        for (int level = 0; level < _mipLevels; ++level) {
            size_t n = atf::levelBytes(_nativeWidth, _nativeHeight, level);
            glCompressedTexImage2D(GL_TEXTURE_2D, level, GL_COMPRESSED_RGBA_S3TC_DXT5_EXT,
                                   std::max(1, _nativeWidth >> level), std::max(1, _nativeHeight >> level), 0,
                                   static_cast<GLsizei>(n), _data.data() + offset);
            offset += n;
        }
        // Tells GL where the chain ends; otherwise a chain that stops before 1 × 1 counts as
        // incomplete under a mipmap filter.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, _mipLevels - 1);
        mips = _mipLevels > 1;
    }
    GLint mag = _options.smoothing ? GL_LINEAR : GL_NEAREST;
    // A mipmap filter is chosen only when the levels exist, since GL treats the texture as
    // incomplete without them. Magnification has no mipmap modes.
    GLint min = mips ? (_options.smoothing ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_NEAREST) : mag;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, min);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mag);
    GLint wrap = _options.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    _glName = name;
    _contextGeneration = generation;
    _data.clear();
    _data.shrink_to_fit();
    return true;
}

// Returns 0 when there is nothing to upload or no context. Because upload frees the pixels, after
// a context change only a texture made by forDrawing gets a new name, with undefined contents
// until it is drawn into again.
uint32_t ConcreteTexture::glName() {
    if (_glName != 0 && _contextGeneration != gl::currentGeneration()) _glName = 0; // its context is gone
    if (_glName == 0) upload();
    return _glName;
}

SubTexture::SubTexture(std::shared_ptr<Texture> parent, Rectangle region, std::optional<Rectangle> frame)
    : _parent(std::move(parent)), _region(region), _frame(frame) {
    _root = _parent->sharedRoot(_parent);
    // The region is in the parent's units and is scaled into the parent's own part of the root, so
    // nesting works to any depth. If a 100 × 50 parent covers x 0.5, y 0, width 0.5, height 1, the
    // region (20, 10, 50, 25) becomes (0.6, 0.2, 0.25, 0.5).
    Rectangle pr = _parent->rootRegion();
    double pw = _parent->width(), ph = _parent->height();
    // Avoids dividing by zero for a parent without area.
    if (pw <= 0 || ph <= 0) pw = ph = 1;
    _rootRegion = {pr.x + region.x / pw * pr.width, pr.y + region.y / ph * pr.height,
                   region.width / pw * pr.width, region.height / ph * pr.height};
}

} // namespace gw
