/*
 * Keeps the atlases by name and owns the running batches, both in one registry shared by the
 * static methods. Atlas calls find their TextureData there and pass the work on to it. Batches are
 * put in the registry before they start and leave it through cancelBatch, whether they finish or
 * are stopped. chooseVariant serves TextureData::load, picking a texture file from the size limit
 * and the files present.
 */
#include "framework/texture/TextureManager.h"

#include "framework/assets/AssetManager.h"
#include "framework/texture/TextureAddBatch.h"
#include "framework/texture/TextureLoadBatch.h"
#include "platform/runtime/Log.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace {

// The registry's shared pointer keeps a running batch alive, as handles hold weak ones. The void
// pointer lets both batch classes share one list, and cancel remembers which class to call.
struct Batch {
    std::shared_ptr<void> object;
    std::function<void()> cancel;
};

struct Registry {
    // Held by pointer so that a TextureData keeps its address when the map grows; loaders keep
    // references to it.
    std::unordered_map<std::string, std::unique_ptr<TextureData>> atlases;
    std::vector<Batch> batches;
    // Stems already logged as loading from another copy than the wanted one.
    std::unordered_set<std::string> fallbacks;
};

Registry& registry() {
    static Registry r;
    return r;
}

struct VariantRow {
    const char* suffix;
    int allowedUpTo; // the largest maxAutoSizedTexture that allows it; 99 for any
    double localScale;
};

// Every compressed variant before every PNG one.
constexpr VariantRow VARIANTS[] = {
    {"FULL.atf", 1, 1}, {"HALF.atf", 2, 0.5}, {"QURT.atf", 3, 0.25}, {".atf", 99, 1},
    {"FULL.png", 1, 1}, {"HALF.png", 2, 0.5}, {"QURT.png", 3, 0.25}, {".png", 99, 1},
};

// Serves both a stopped batch and one that has finished. A batch no longer listed is ignored, so
// cancelling twice does nothing.
void cancelBatch(const void* batch) {
    auto& batches = registry().batches;
    auto it =
        std::find_if(batches.begin(), batches.end(), [&](const Batch& b) { return b.object.get() == batch; });
    if (it == batches.end()) return;
    // Taken out of the list before cancel runs; b then keeps the batch alive until the call is
    // over.
    Batch b = std::move(*it);
    batches.erase(it);
    b.cancel();
}

} // namespace

void TextureBatchHandle::cancel() {
    if (auto b = _batch.lock()) cancelBatch(b.get());
    _batch.reset();
}

void TextureManager::release(const void* batch) {
    cancelBatch(batch);
}

TextureData* TextureManager::getAtlas(const std::string& name) {
    auto& atlases = registry().atlases;
    auto it = atlases.find(name);
    return it == atlases.end() ? nullptr : it->second.get();
}

void TextureManager::addAtlas(const std::string& name, const std::string& filename,
                              std::vector<std::string> prefixes, double scale) {
    auto& atlases = registry().atlases;
    auto it = atlases.find(name);
    // The same name with the same filename keeps the existing registration, its textures included;
    // new prefixes or another scale are ignored.
    if (it != atlases.end() && it->second->filename == filename) return;
    auto data = std::make_unique<TextureData>(name, filename, std::move(prefixes), scale);
    data->parse();
    // The registration it replaces gives its textures back.
    auto old = it != atlases.end() ? std::move(it->second) : nullptr;
    // The new atlas is in place before the old one is unloaded, so a waiting caller told of the
    // failure already finds the new one under this name.
    atlases[name] = std::move(data);
    if (old) old->unload();
}

bool TextureManager::hasLoadedAtlas(const std::string& atlasName) {
    TextureData* d = getAtlas(atlasName);
    return d && d->hasLoaded;
}

std::shared_ptr<gw::Texture> TextureManager::getTextureByName(const std::string& atlasName,
                                                              const std::string& textureName) {
    TextureData* d = getAtlas(atlasName);
    return d ? d->getTexture(textureName) : nullptr;
}

// Returns a copy, empty when the atlas is unknown or not loaded or the prefix was not declared, so
// it stays usable after an unload.
std::vector<std::shared_ptr<gw::Texture>> TextureManager::getTextureList(const std::string& atlasName,
                                                                         const std::string& prefix) {
    TextureData* d = getAtlas(atlasName);
    auto* list = d ? d->getTextureList(prefix) : nullptr;
    return list ? *list : std::vector<std::shared_ptr<gw::Texture>>{};
}

std::shared_ptr<TextureImageList> TextureManager::getImageList(const std::string& atlasName,
                                                               const std::string& prefix) {
    TextureData* d = getAtlas(atlasName);
    return d ? d->getImageList(prefix) : nullptr;
}

TextureBatchHandle TextureManager::addAtlasBatch(std::vector<std::string> names,
                                                 std::vector<std::string> filenames,
                                                 std::vector<std::vector<std::string>> prefixes,
                                                 std::vector<double> scales,
                                                 std::function<void()> onAddCallback, double timeAllowed) {
    auto batch =
        std::make_shared<TextureAddBatch>(std::move(names), std::move(filenames), std::move(prefixes),
                                          std::move(scales), std::move(onAddCallback), timeAllowed);
    TextureAddBatch* raw = batch.get();
    // Listed before start, because a batch may finish inside start and must then find its entry to
    // remove. The local pointer keeps it alive until this method returns, and the handle of such a
    // batch reports not running.
    registry().batches.push_back({batch, [raw] { raw->cancel(); }});
    TextureBatchHandle handle(batch);
    raw->start();
    return handle;
}

TextureBatchHandle TextureManager::loadAtlasBatch(std::vector<std::string> names,
                                                  std::function<void(bool)> onLoadCallback,
                                                  bool forcedAsync) {
    auto batch = std::make_shared<TextureLoadBatch>(std::move(names), std::move(onLoadCallback), forcedAsync);
    TextureLoadBatch* raw = batch.get();
    registry().batches.push_back({batch, [raw] { raw->cancel(); }});
    TextureBatchHandle handle(batch);
    raw->start();
    return handle;
}

void TextureManager::loadAtlas(const std::string& name, std::function<void(bool)> onLoadCallback,
                               bool forcedAsync) {
    TextureData* d = getAtlas(name);
    if (!d) {
        gw::logLine("[TextureManager.loadAtlas] atlas \"" + name + "\" is not registered");
        if (onLoadCallback) onLoadCallback(false);
        return;
    }
    d->load(std::move(onLoadCallback), forcedAsync);
}

void TextureManager::unloadAtlas(const std::string& name) {
    if (TextureData* d = getAtlas(name)) d->unload();
}

void TextureManager::destroyAtlas(const std::string& name) {
    auto& atlases = registry().atlases;
    auto it = atlases.find(name);
    if (it == atlases.end()) return;
    // Removed from the map before unload, so a callback told of the failure no longer finds the
    // atlas and may register the name again.
    auto data = std::move(it->second);
    atlases.erase(it);
    data->unload();
}

namespace {
bool allowed(const VariantRow& v) {
    return TextureManager::maxAutoSizedTexture <= v.allowedUpTo;
}

// The file the build's settings ask for first: the largest size allowed, in the build's kind of texture.
const VariantRow* wantedVariant() {
    const char* kind =
        TextureManager::defaultTextureType == TextureManager::TEXTURE_TYPE_PNG ? ".png" : ".atf";
    // For a limit of 2 and PNG textures this gives HALF.png, the first row that passes both tests.
    for (const VariantRow& v : VARIANTS)
        if (allowed(v) && std::string_view(v.suffix).ends_with(kind)) return &v;
    return nullptr;
}
} // namespace

std::optional<TextureManager::Variant> TextureManager::chooseVariant(const std::string& stem) {
    for (const VariantRow& v : VARIANTS) {
        if (!allowed(v) || !AssetManager::hasAsset(stem + v.suffix)) continue;
        // A copy taken in place of a missing file works, but draws at another size or decodes slower.
        const VariantRow* wanted = wantedVariant();
        // insert comes last in the test, so a stem is remembered only when a fallback is really
        // used, and it is logged once until reset.
        if (wanted && wanted != &v && registry().fallbacks.insert(stem).second)
            gw::logLine("[TextureManager.chooseVariant] no \"" + stem + wanted->suffix + "\"; \"" + stem +
                        v.suffix + "\" is used instead");
        return Variant{v.suffix, v.localScale};
    }
    return std::nullopt;
}

void TextureManager::reset() {
    Registry& r = registry();
    // Batches are cancelled before the atlases go, so none of them moves on to its next atlas
    // meanwhile. Both lists are moved out first, leaving the registry empty during the teardown.
    auto batches = std::move(r.batches);
    r.batches.clear();
    for (Batch& b : batches)
        b.cancel();
    auto atlases = std::move(r.atlases);
    r.atlases.clear();
    r.fallbacks.clear();
    // Passing false drops the waiting callbacks unheard, unlike unloadAtlas and destroyAtlas.
    for (auto& [name, data] : atlases)
        data->unload(false);
    scale = 1;
    useMipMaps = false;
    maxAutoSizedTexture = TEXTURE_SIZE_NONE;
    defaultTextureType = TEXTURE_TYPE_ATF;
}
