/*
 * Reads atlas XML into regions measured in points, then cuts those regions out of one texture and
 * serves the pieces by name. parseXml needs no texture, so a description can be read first and its
 * result handed to the constructor, which makes a SubTexture for each entry. Lookups by prefix go
 * through the sorted name list, so textures come back in the order of their names.
 */
#include "platform/display/TextureAtlas.h"

#include "platform/display/Texture.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cmath>

namespace gw {

std::optional<std::vector<AtlasRegion>> TextureAtlas::parseXml(std::string_view xml, double scale) {
    // Written as a negation so that NaN, like zero and negative scales, falls back to 1.
    if (!(scale > 0)) scale = 1;
    pugi::xml_document doc;
    if (!doc.load_buffer(xml.data(), xml.size())) return std::nullopt;
    pugi::xml_node root = doc.child("TextureAtlas");
    if (!root) return std::nullopt;
    std::vector<AtlasRegion> regions;
    for (pugi::xml_node sub : root.children("SubTexture")) {
        AtlasRegion r;
        r.name = sub.attribute("name").as_string();
        // At scale 2, x="64" width="32" becomes x 32 and width 16; a missing attribute reads as 0,
        // so an entry without a width is dropped below.
        r.region = {sub.attribute("x").as_double() / scale, sub.attribute("y").as_double() / scale,
                    sub.attribute("width").as_double() / scale, sub.attribute("height").as_double() / scale};
        bool finite = std::isfinite(r.region.x) && std::isfinite(r.region.y);
        if (r.name.empty() || !finite || !(r.region.width > 0) || !(r.region.height > 0) ||
            !std::isfinite(r.region.width) || !std::isfinite(r.region.height))
            continue;
        // Without two positive, finite frame sizes the entry is kept as untrimmed.
        double fw = sub.attribute("frameWidth").as_double(), fh = sub.attribute("frameHeight").as_double();
        if (fw > 0 && fh > 0 && std::isfinite(fw) && std::isfinite(fh))
            r.frame = Rectangle{sub.attribute("frameX").as_double() / scale,
                                sub.attribute("frameY").as_double() / scale, fw / scale, fh / scale};
        regions.push_back(std::move(r));
    }
    return regions;
}

TextureAtlas::TextureAtlas(std::shared_ptr<Texture> texture, const std::vector<AtlasRegion>& regions)
    : _texture(std::move(texture)) {
    if (!_texture) return;
    // For a repeated name the last region wins.
    for (const AtlasRegion& r : regions)
        _textures[r.name] = std::make_shared<SubTexture>(_texture, r.region, r.frame);
}

std::shared_ptr<Texture> TextureAtlas::getTexture(std::string_view name) const {
    auto it = _textures.find(std::string(name));
    return it == _textures.end() ? nullptr : it->second;
}

std::vector<std::string> TextureAtlas::getNames(std::string_view prefix) const {
    std::vector<std::string> names;
    for (auto& [name, tex] : _textures)
        if (name.starts_with(prefix)) names.push_back(name);
    // The map has no order of its own. The comparison goes character by character, so "a10" comes
    // before "a2"; numbered frames need leading zeros.
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::shared_ptr<Texture>> TextureAtlas::getTextures(std::string_view prefix) const {
    std::vector<std::shared_ptr<Texture>> out;
    for (const std::string& n : getNames(prefix))
        out.push_back(getTexture(n));
    return out;
}

} // namespace gw
