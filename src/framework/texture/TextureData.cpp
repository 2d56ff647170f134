/*
 * Takes one atlas from its description files to usable textures and back. parse fills parts, which
 * load needs; load then reads one texture file per part, directly or through TextureLoader
 * workers, and ends in complete or fail. _partsLeft counts the parts still to come and marks a
 * load as under way, while _loadToken lets late worker results be recognised and dropped. complete
 * builds the lookups that the getters read, and unload clears them but keeps the descriptions, so
 * the atlas can be loaded again.
 */
#include "framework/texture/TextureData.h"

#include "framework/assets/AssetManager.h"
#include "framework/texture/TextureLoader.h"
#include "framework/texture/TextureManager.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Timers.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

namespace {
// Numbered parts run from 0 to 999 at most; parse stops earlier at the first missing number.
constexpr int MAX_PARTS = 1000;

// The number after a prefix, truncated; a rest that is not a number counts as 0.
long long numberAfter(const std::string& name, size_t prefixLength) {
    std::string rest = name.substr(prefixLength);
    char* end = nullptr;
    double v = std::strtod(rest.c_str(), &end);
    if (end == rest.c_str() || *end != '\0' || !std::isfinite(v)) return 0;
    return static_cast<long long>(std::trunc(v));
}
} // namespace

// A zero, negative or NaN scale becomes 1, since it would otherwise go straight into the texture
// options.
TextureData::TextureData(std::string name, std::string filename, std::vector<std::string> prefixes,
                         double scale)
    : name(std::move(name)), filename(std::move(filename)), prefixes(std::move(prefixes)),
      scale(scale > 0 ? scale : 1) {}

// Waiting callers are dropped without a call here. TextureManager calls unload() itself before it
// destroys or replaces an atlas, so that they are told.
TextureData::~TextureData() {
    unload(false);
}

void TextureData::parse() {
    parts.clear();
    auto readPart = [&](const std::string& stem, const std::string& id) {
        Part part;
        part.stem = stem;
        auto xml = AssetManager::getStringFromBytes(id);
        auto regions = xml ? gw::TextureAtlas::parseXml(*xml, scale) : std::nullopt;
        // A damaged description still adds a part, with no regions, so the later numbers are read
        // and parts does not stay empty on its account.
        if (regions)
            part.regions = std::move(*regions);
        else
            gw::logLine("[TextureData.parse] damaged atlas description \"" + id + "\"");
        parts.push_back(std::move(part));
    };
    // An unnumbered description wins: numbered parts are looked for only when it is absent.
    if (AssetManager::hasAsset(filename + ".xml")) {
        single = true;
        readPart(filename, filename + ".xml");
        return;
    }
    single = false;
    for (int i = 0; i < MAX_PARTS; ++i) {
        std::string stem = filename + std::to_string(i);
        // Numbers must have no gap: with parts 0, 1 and 3 present, only 0 and 1 are read.
        if (!AssetManager::hasAsset(stem + ".xml")) break;
        readPart(stem, stem + ".xml");
    }
    if (parts.empty()) gw::logLine("[TextureData.parse] no atlas description for \"" + filename + "\"");
}

void TextureData::load(std::function<void(bool)> onLoad, bool forcedAsync) {
    if (hasLoaded) {
        if (onLoad) onLoad(true);
        return;
    }
    // A second caller while a load runs waits for the same load.
    if (onLoad) _callbacks.push_back(std::move(onLoad));
    if (loading()) return;
    if (parts.empty()) {
        fail("[TextureData.load] atlas \"" + name + "\" has no description");
        return;
    }
    // The first part decides for the whole atlas. Its suffix is used for the other parts too,
    // which keeps them at one scale; a part without a file of that suffix fails the load.
    auto variant = TextureManager::chooseVariant(parts[0].stem);
    if (!variant) {
        fail("[TextureData.load] no texture file for atlas \"" + name + "\"");
        return;
    }
    localScale = variant->localScale;
    auto dot = variant->suffix.rfind('.');
    std::string kind = variant->suffix.substr(dot + 1);
    std::transform(kind.begin(), kind.end(), kind.begin(), [](unsigned char c) { return std::tolower(c); });
    gw::TextureOptions options;
    // The three factors multiply: a manager scale of 1, an atlas scale of 2 and a HALF file's 0.5
    // give 1.
    options.scale = TextureManager::scale * scale * localScale;
    options.mipMaps = TextureManager::useMipMaps;

    // Each load gets a new token, so a result from an earlier, dropped load finds its own token
    // expired and cannot count towards this one.
    _loadToken = std::make_shared<bool>(true);
    _partsLeft = parts.size();
    // PNG parts go to workers even when the caller did not ask for it; ATF parts are read on the
    // spot unless forcedAsync is set.
    _async = kind == "png" || forcedAsync;
    _kind = kind == "png" ? TextureLoader::Kind::Png : TextureLoader::Kind::Atf;
    _suffix = variant->suffix;
    _options = options;
    // An asked-for asynchronous load of compressed parts reads one part a frame, so that a large atlas
    // never holds one frame for all its files; decoded parts start together on their workers.
    _sliced = forcedAsync && _kind == TextureLoader::Kind::Atf;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (!loadPart(i)) return;
        // Only part 0 starts here; onPartLoaded starts each following one.
        if (_sliced) return;
    }
    if (!_async) complete();
}

bool TextureData::loadPart(size_t i) {
    std::string id = parts[i].stem + _suffix;
    if (_async) {
        // The file is read, and decoded when it must be, on a worker: the frame only starts it.
        auto loader = std::make_unique<TextureLoader>(*this, i, id, _kind, _options, _loadToken);
        TextureLoader* raw = loader.get();
        // The loader stays owned here until the load ends or is dropped, because the callbacks of
        // its worker and timer point back to it.
        _loaders.push_back(std::move(loader));
        raw->start(AssetManager::readerOf(id));
        return true;
    }
    auto asset = AssetManager::getByteArray(id);
    if (!asset) {
        fail(missingLine(i));
        return false;
    }
    std::vector<uint8_t> bytes = asset->data(); // a copy: the asset service may keep its bytes cached
    auto texture = gw::ConcreteTexture::fromAtf(std::move(bytes), _options);
    if (!texture) {
        fail("[TextureData.load] damaged texture \"" + id + "\" of atlas \"" + name + "\"");
        return false;
    }
    parts[i].texture = std::move(texture);
    --_partsLeft;
    return true;
}

std::string TextureData::missingLine(size_t part) const {
    return "[TextureData.load] missing texture \"" + parts[part].stem + _suffix + "\" of atlas \"" + name +
           "\"";
}

void TextureData::onPartMissing(size_t part) {
    fail(missingLine(part));
}

// Called from TextureLoader::deliver. Both complete and fail clear _loaders and so destroy the
// calling loader, which is why deliver must not use its members after this call.
void TextureData::onPartLoaded(size_t part, std::shared_ptr<gw::ConcreteTexture> texture) {
    if (!texture) {
        fail("[TextureLoader.onLoad] Couldn't load texture \"" + parts[part].stem + "\" of atlas \"" + name +
             "\"");
        return;
    }
    parts[part].texture = std::move(texture);
    if (--_partsLeft == 0) {
        complete();
        return;
    }
    // Sliced parts arrive in order, so the next index follows from the count: with 3 parts, once
    // part 0 is in, 2 are left and 3 - 2 = 1 is started.
    if (!_sliced) return;
    // One part at a time: the next file is read once this one has come.
    loadPart(parts.size() - _partsLeft);
}

void TextureData::complete() {
    _partsLeft = 0;
    _loadToken.reset();
    _loaders.clear();
    for (Part& p : parts)
        p.atlas = std::make_unique<gw::TextureAtlas>(p.texture, p.regions);
    // Must be set before buildLookups, which fetches through getTexture and would get nullptr for
    // each name otherwise.
    hasLoaded = true;
    buildLookups();
    // The list is moved out first because a callback may call load or unload, which change
    // _callbacks.
    auto callbacks = std::move(_callbacks);
    _callbacks.clear();
    for (auto& cb : callbacks)
        cb(true);
}

void TextureData::fail(const std::string& line) {
    gw::logLine(line);
    // Taken before unload, which would discard the callbacks. They run last, when the atlas is
    // back in its unloaded state and a callback may start a new load.
    auto callbacks = std::move(_callbacks);
    _callbacks.clear();
    unload(false);
    for (auto& cb : callbacks)
        cb(false);
}

void TextureData::buildLookups() {
    _nameLookup.clear();
    // When two parts hold a region of the same name, the later part wins.
    for (size_t i = 0; i < parts.size(); ++i)
        for (const gw::AtlasRegion& r : parts[i].regions)
            _nameLookup[r.name] = i;
    for (const std::string& prefix : prefixes) {
        // A name belongs to a prefix when a digit follows it directly, and the lists are in
        // numeric order. For prefix "run", "run2" comes before "run10", "run_1" is left out, and
        // "run2b" is taken but sorts as 0.
        std::vector<std::pair<long long, std::string>> names;
        for (const Part& p : parts)
            for (const gw::AtlasRegion& r : p.regions)
                if (r.name.size() > prefix.size() && r.name.starts_with(prefix) &&
                    std::isdigit(static_cast<unsigned char>(r.name[prefix.size()])))
                    names.emplace_back(numberAfter(r.name, prefix.size()), r.name);
        // The stable sort keeps names of equal number in part and region order.
        std::stable_sort(names.begin(), names.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<std::shared_ptr<gw::Texture>> textures;
        auto images = std::make_shared<TextureImageList>();
        for (auto& [number, textureName] : names) {
            auto t = getTexture(textureName);
            textures.push_back(t);
            images->push_back(std::make_shared<gw::Image>(t));
        }
        // A declared prefix without matches still gets an empty list, so for a loaded atlas
        // nullptr means that the prefix was not declared.
        _textureLists[prefix] = std::move(textures);
        _imageLists[prefix] = std::move(images);
    }
}

void TextureData::unload(bool notify) {
    // Read now, because loading() turns false once _partsLeft is cleared below.
    bool wasLoading = loading();
    auto callbacks = std::move(_callbacks);
    _callbacks.clear();
    for (Part& p : parts) {
        // dispose runs even if others still share the texture; it does not wait for the last
        // owner.
        if (p.texture) p.texture->dispose();
        p.texture.reset();
        p.atlas.reset();
    }
    _nameLookup.clear();
    _textureLists.clear();
    _imageLists.clear();
    _loaders.clear(); // waits for decodes still running; their results are dropped
    _loadToken.reset();
    _partsLeft = 0;
    hasLoaded = false;
    // Whoever waits hears that this load will not finish (a batch would otherwise wait for ever).
    if (!notify || callbacks.empty()) return;
    if (wasLoading) gw::logLine("[TextureData.unload] load of atlas \"" + name + "\" given up");
    for (auto& cb : callbacks)
        cb(false);
}

std::shared_ptr<gw::Texture> TextureData::getTexture(const std::string& textureName) const {
    if (!hasLoaded) return nullptr;
    auto it = _nameLookup.find(textureName);
    if (it == _nameLookup.end() || !parts[it->second].atlas) return nullptr;
    return parts[it->second].atlas->getTexture(textureName);
}

// The pointer refers into _textureLists and is valid only until the next unload; TextureManager
// copies the list before handing it out.
const std::vector<std::shared_ptr<gw::Texture>>*
TextureData::getTextureList(const std::string& prefix) const {
    auto it = _textureLists.find(prefix);
    return it == _textureLists.end() ? nullptr : &it->second;
}

std::shared_ptr<TextureImageList> TextureData::getImageList(const std::string& prefix) const {
    auto it = _imageLists.find(prefix);
    return it == _imageLists.end() ? nullptr : it->second;
}
