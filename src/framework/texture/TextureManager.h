#pragma once

#include "framework/texture/TextureData.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class TextureAddBatch;
class TextureLoadBatch;

// Stops a running batch: it registers or loads nothing more and never calls back.
class TextureBatchHandle {
public:
    TextureBatchHandle() = default;
    explicit TextureBatchHandle(std::weak_ptr<void> batch) : _batch(std::move(batch)) {}
    void cancel();
    bool running() const { return !_batch.expired(); }

private:
    std::weak_ptr<void> _batch;
};

// The static registry of texture atlases, known by name. Registering reads an atlas's XML description (one
// file, or numbered parts); loading picks one texture file per part among size and format variants.
class TextureManager {
public:
    static constexpr int TEXTURE_TYPE_ATF = 1, TEXTURE_TYPE_PNG = 2;
    static constexpr int TEXTURE_SIZE_NONE = 0, TEXTURE_SIZE_FULL = 1, TEXTURE_SIZE_HALF = 2,
                         TEXTURE_SIZE_QURT = 3;

    static inline double scale = 1;
    static inline bool useMipMaps = false;
    static inline int maxAutoSizedTexture = TEXTURE_SIZE_NONE;
    static inline int defaultTextureType = TEXTURE_TYPE_ATF;

    static void addAtlas(const std::string& name, const std::string& filename,
                         std::vector<std::string> prefixes = {}, double scale = 1);
    static bool hasLoadedAtlas(const std::string& atlasName);
    static std::shared_ptr<gw::Texture> getTextureByName(const std::string& atlasName,
                                                         const std::string& textureName);
    static std::vector<std::shared_ptr<gw::Texture>> getTextureList(const std::string& atlasName,
                                                                    const std::string& prefix);
    // nullptr when the atlas is not registered or not loaded or the prefix was not declared.
    static std::shared_ptr<TextureImageList> getImageList(const std::string& atlasName,
                                                          const std::string& prefix);

    static TextureBatchHandle addAtlasBatch(std::vector<std::string> names,
                                            std::vector<std::string> filenames,
                                            std::vector<std::vector<std::string>> prefixes,
                                            std::vector<double> scales, std::function<void()> onAddCallback,
                                            double timeAllowed = 10);
    // Calls back when every atlas was tried: true when all of them loaded.
    static TextureBatchHandle loadAtlasBatch(std::vector<std::string> names,
                                             std::function<void(bool)> onLoadCallback,
                                             bool forcedAsync = false);
    // Calls back (true) when the textures are present, at once for a loaded atlas; false, after one log
    // line, for a name that is not registered or an atlas that cannot load.
    static void loadAtlas(const std::string& name, std::function<void(bool)> onLoadCallback = nullptr,
                          bool forcedAsync = false);
    static void unloadAtlas(const std::string& name);
    static void destroyAtlas(const std::string& name);

    static TextureData* getAtlas(const std::string& name);
    // Forgets every atlas and batch and restores the settings.
    static void reset();

    // The file the next load of a stem would use and its local scale; nothing when no variant exists.
    struct Variant {
        std::string suffix;
        double localScale;
    };
    static std::optional<Variant> chooseVariant(const std::string& stem);

private:
    friend class TextureAddBatch;
    friend class TextureLoadBatch;
    static void release(const void* batch);
};
