#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/Painter.h"

#include <cstdint>
#include <memory>

namespace gw {

class Texture;

// A rectangle with a colour and an alpha per corner (0 top-left, 1 top-right, 2 bottom-left, 3
// bottom-right), and texture coordinates per corner in the unit square of its texture (an image sets one).
class Quad : public DisplayObject {
public:
    explicit Quad(double width = 1, double height = 1, uint32_t rgb = 0xFFFFFF);

    void setColor(uint32_t rgb);
    uint32_t color() const { return _corners[0].rgb; }
    void setVertexColor(int corner, uint32_t rgb);
    uint32_t vertexColor(int corner) const;
    void setVertexAlpha(int corner, double alpha);
    double vertexAlpha(int corner) const;

    void setTexCoords(int corner, double u, double v);
    Point texCoords(int corner) const;

    // The corner's position in the quad's own space.
    Point vertexPosition(int corner) const;
    void setVertexPosition(int corner, double x, double y);
    // Resizes to width × height from the origin.
    void setSize(double width, double height);

    virtual Texture* texture() const { return nullptr; }
    virtual const std::shared_ptr<Texture>& sharedTexture() const;

    // The four corners under a matrix, alpha multiplied in, colours premultiplied, texture coordinates on the
    // texture's root.
    void writeVertices(const Matrix& m, double alpha, BatchVertex* out) const;

    Rectangle boundsUnder(const Matrix& m) const override;
    void draw(Painter& painter) override;

protected:
    struct Corner {
        double x = 0, y = 0, u = 0, v = 0;
        uint32_t rgb = 0xFFFFFF;
        double alpha = 1;
    };
    Corner _corners[4];
};

// A quad that shows a texture. A trimmed sub-texture's picture sits inside its untrimmed frame, so the
// image's origin is the frame's corner.
class Image : public Quad {
public:
    explicit Image(std::shared_ptr<Texture> texture);

    Texture* texture() const override { return _texture.get(); }
    const std::shared_ptr<Texture>& sharedTexture() const override { return _texture; }
    // Keeps the size unless readjustSize is called.
    void setTexture(std::shared_ptr<Texture> texture);
    // Resizes to the texture's picture and resets the texture coordinates.
    void readjustSize();

private:
    std::shared_ptr<Texture> _texture;
};

} // namespace gw
