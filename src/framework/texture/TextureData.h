#pragma once

#include "framework/texture/TextureLoader.h"
#include "platform/display/Quad.h"
#include "platform/display/Texture.h"
#include "platform/display/TextureAtlas.h"
#include "platform/runtime/Timers.h"

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

// The images of one prefix, entry i showing texture i. One list per load, shared by every caller.
using TextureImageList = std::vector<std::shared_ptr<gw::Image>>;

// One registered atlas: its parsed descriptions (one per part), and while loaded its textures and lookups.
class TextureData {
public:
    struct Part {
        std::string stem; // the files' stem without suffix: the filename, or the filename and part number
        std::vector<gw::AtlasRegion> regions;
        std::shared_ptr<gw::ConcreteTexture> texture;
        std::unique_ptr<gw::TextureAtlas> atlas;
    };

    TextureData(std::string name, std::string filename, std::vector<std::string> prefixes, double scale);
    ~TextureData();

    // Reads and parses the description files now.
    void parse();
    // Loads the textures, then calls back (true once loaded; false, after one log line, when it cannot be).
    void load(std::function<void(bool)> onLoad, bool forcedAsync);
    // Releases the textures and lookups; the descriptions stay. Callers waiting for a load under way are
    // told it failed, unless notify is false.
    void unload(bool notify = true);

    std::shared_ptr<gw::Texture> getTexture(const std::string& textureName) const;
    const std::vector<std::shared_ptr<gw::Texture>>* getTextureList(const std::string& prefix) const;
    std::shared_ptr<TextureImageList> getImageList(const std::string& prefix) const;

    const std::string name, filename;
    const std::vector<std::string> prefixes;
    const double scale;
    bool single = true;
    std::vector<Part> parts;
    double localScale = 1;
    bool hasLoaded = false;
    bool loading() const { return _partsLeft > 0; }

private:
    friend class TextureLoader;
    // Makes one part's texture, or starts its loader; false after a failure.
    bool loadPart(size_t part);
    void onPartLoaded(size_t part, std::shared_ptr<gw::ConcreteTexture> texture);
    void onPartMissing(size_t part);
    std::string missingLine(size_t part) const;
    void complete();
    void fail(const std::string& logLine);
    void buildLookups();

    std::unordered_map<std::string, size_t> _nameLookup;
    std::unordered_map<std::string, std::vector<std::shared_ptr<gw::Texture>>> _textureLists;
    std::unordered_map<std::string, std::shared_ptr<TextureImageList>> _imageLists;
    size_t _partsLeft = 0;
    std::vector<std::function<void(bool)>> _callbacks;
    std::vector<std::unique_ptr<TextureLoader>> _loaders;
    std::shared_ptr<bool> _loadToken; // the load under way; replaced when it ends or is dropped
    // How the load under way reads its parts.
    bool _async = false, _sliced = false;
    TextureLoader::Kind _kind = TextureLoader::Kind::Atf;
    std::string _suffix;
    gw::TextureOptions _options;
};
