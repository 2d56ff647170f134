#pragma once

#include "platform/display/Geometry.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace gw {

class Texture;

// One sub-texture of an atlas description, in points (the file's pixels divided by the parse scale).
struct AtlasRegion {
    std::string name;
    Rectangle region;
    std::optional<Rectangle> frame; // the untrimmed frame, relative to the region's corner
};

// Sub-textures cut from one texture by the standard atlas XML:
//   <TextureAtlas imagePath="..."><SubTexture name="a0" x="0" y="0" width="32" height="32"
//       frameX="-2" frameY="-1" frameWidth="36" frameHeight="34"/>...</TextureAtlas>
class TextureAtlas {
public:
    // Nothing for text that is not such XML. Entries without a name or with a size that is not a positive
    // number are left out.
    static std::optional<std::vector<AtlasRegion>> parseXml(std::string_view xml, double scale = 1);

    TextureAtlas(std::shared_ptr<Texture> texture, const std::vector<AtlasRegion>& regions);

    // Empty for a name the atlas does not have.
    std::shared_ptr<Texture> getTexture(std::string_view name) const;
    // The names beginning with prefix, in alphabetical order.
    std::vector<std::string> getNames(std::string_view prefix = "") const;
    std::vector<std::shared_ptr<Texture>> getTextures(std::string_view prefix = "") const;
    const std::shared_ptr<Texture>& texture() const { return _texture; }

private:
    std::shared_ptr<Texture> _texture;
    std::unordered_map<std::string, std::shared_ptr<Texture>> _textures;
};

} // namespace gw
