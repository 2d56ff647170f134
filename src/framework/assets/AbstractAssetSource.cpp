/*
 * Supplies the shared machinery of asset sources: caching bytes by id, packing a cache into one
 * AMF dictionary and back, and turning bytes into sounds and images. Everything is read through
 * the virtual getByteArray, so a derived source gets the loaders by overriding that one read. The
 * base only fills the two caches; consulting them is left to the override. Images are read at once
 * but decoded from the timer queue, and a list of them shares one counter and one cancel flag.
 */
#include "framework/assets/AbstractAssetSource.h"

#include "platform/bytes/Amf.h"
#include "platform/runtime/Log.h"
#include "platform/sound/Sounds.h"

#include <algorithm>

void AbstractAssetSource::cacheAsset(const std::string& id) {
    if (!_assetCache) _assetCache.emplace();
    // An entry already present is kept, so changed content needs uncacheAsset first. A missing
    // asset is not entered, and a later call tries it again.
    if (_assetCache->count(id)) return;
    if (auto bytes = getByteArray(id)) (*_assetCache)[id] = std::move(bytes);
}

void AbstractAssetSource::uncacheAsset(const std::string& id) {
    if (_assetCache) _assetCache->erase(id);
}

void AbstractAssetSource::loadAssetCache(const std::string& id, bool compressed) {
    // The old cache goes first, because an override of getByteArray may look in it and would then
    // answer from the cache being replaced.
    _assetCache.reset();
    auto bytes = getByteArray(id);
    if (!bytes) {
        gw::logLine("[AbstractAssetSource.loadAssetCache] no cache file " + id);
        return;
    }
    // Uncompressing works in place, and the bytes may be shared with a cache entry, so the work is
    // done on a copy.
    gw::ByteArray copy(bytes->data());
    std::string error;
    _assetCache = readCacheBytes(copy, compressed, &error);
    if (!_assetCache) gw::logLine("[AbstractAssetSource.loadAssetCache] " + id + ": " + error);
}

void AbstractAssetSource::loadSpecialCache(const std::string& id) {
    _specialCache.reset();
    auto bytes = getByteArray(id);
    if (!bytes) {
        gw::logLine("[AbstractAssetSource.loadSpecialCache] no cache file " + id);
        return;
    }
    std::string error;
    // No copy is needed here: without decompression only the read position moves.
    _specialCache = readCacheBytes(*bytes, false, &error);
    if (!_specialCache) gw::logLine("[AbstractAssetSource.loadSpecialCache] " + id + ": " + error);
}

void AbstractAssetSource::cacheAllAssetsInPath(const std::string& path, bool useType) {
    // Listed paths are relative to the listed folder; below a non-empty path they need it in front to be ids.
    std::string prefix = path.empty() || path.back() == '/' ? path : path + "/";
    // For path "img", a listed "ui/a.png" is cached under "img/ui/a.png".
    for (const auto& p : listAssetsInPath(path, useType))
        cacheAsset(prefix + p);
}

// Reads from a copy, so the caller's bytes and read position stay as they were. Bytes that cannot
// be read leave no cache, even if there was one before.
void AbstractAssetSource::setAssetCacheBytes(gw::ByteArray& bytes, bool compressed) {
    gw::ByteArray copy(bytes.data());
    std::string error;
    _assetCache = readCacheBytes(copy, compressed, &error);
    if (!_assetCache) gw::logLine("[AbstractAssetSource.setAssetCacheBytes] " + error);
}

std::vector<std::string> AbstractAssetSource::listAssetsInPath(const std::string&, bool) const {
    return {};
}

// The type is given without its dot, as folderFor looks it up that way. Adding a type again
// replaces its folder.
void AbstractAssetSource::addAssetTypeSource(const std::string& type, const std::string& source) {
    _assetTypeSources[type] = source;
}

bool AbstractAssetSource::hasAsset(const std::string&) const {
    return false;
}

AbstractAssetSource::ByteArrayPtr AbstractAssetSource::getByteArray(const std::string&, gw::Endian) {
    return nullptr;
}

// The reader shares ownership of the bytes, so they outlive a cache that is cleared before it
// runs.
AbstractAssetSource::ByteReader AbstractAssetSource::readerOf(const std::string& id) {
    return [bytes = getByteArray(id)]() -> std::optional<std::vector<uint8_t>> {
        if (!bytes) return std::nullopt;
        return bytes->data();
    };
}

std::string AbstractAssetSource::folderFor(const std::string& id) const {
    auto dot = id.rfind('.');
    // The type is what follows the last dot: "ui/a.png" gives "png". An id without a dot is looked
    // up whole, so "fonts" can itself be registered as a type.
    std::string ext = dot == std::string::npos ? id : id.substr(dot + 1);
    auto it = _assetTypeSources.find(ext);
    return it == _assetTypeSources.end() ? std::string() : it->second;
}

// Rewinds the given object itself, not a copy. Callers that hold the same cached bytes share one
// read position and byte order, so each read should start from a fresh request.
AbstractAssetSource::ByteArrayPtr AbstractAssetSource::positioned(const ByteArrayPtr& b, gw::Endian endian) {
    if (b) {
        b->setEndian(endian);
        b->setPosition(0);
        b->clearFailed();
    }
    return b;
}

AbstractAssetSource::ByteArrayPtr AbstractAssetSource::getCacheBytes(const AssetCache& cache,
                                                                     bool compressed) {
    // Pointers to the entries are sorted, which avoids copying the map; its own order is
    // unspecified.
    std::vector<const AssetCache::value_type*> entries;
    for (const auto& e : cache)
        entries.push_back(&e);
    std::sort(entries.begin(), entries.end(), [](auto* a, auto* b) { return a->first < b->first; });

    gw::AmfWriter w;
    w.beginDictionary(entries.size(), false);
    for (const auto* e : entries) {
        w.writeString(e->first);
        // An entry without bytes is still written, because the dictionary's size has already been
        // announced. readCacheBytes drops it again.
        if (e->second)
            w.writeByteArray(*e->second);
        else
            w.writeNull();
    }
    auto out = std::make_shared<gw::ByteArray>(w.take());
    if (compressed) out->compress();
    out->setPosition(0);
    return out;
}

// With compression the caller's bytes are replaced by their uncompressed form, so callers that
// must keep them pass a copy. The error pointer may be null.
std::optional<AbstractAssetSource::AssetCache>
AbstractAssetSource::readCacheBytes(gw::ByteArray& bytes, bool compressed, std::string* error) {
    if (compressed && !bytes.uncompress()) {
        if (error) *error = bytes.lastError();
        return std::nullopt;
    }
    bytes.setPosition(0);
    auto doc = gw::readObject(bytes, error);
    if (!doc) return std::nullopt;
    const gw::AmfDictionary* d = doc->value.asDictionary();
    if (!d) {
        if (error) *error = "the cache file holds no dictionary";
        return std::nullopt;
    }
    AssetCache cache;
    // Entries whose key is not text or whose value is not a byte array are skipped without failing
    // the rest.
    for (const auto& [key, value] : d->entries)
        if (key.isString() && value.asByteArray()) cache[key.asString()] = value.asByteArray();
    return cache;
}

std::shared_ptr<gw::Sound> AbstractAssetSource::loadSound(const std::string& id) {
    // The bytes are fetched inside the callback, so nothing is read unless it is called. It
    // captures by reference and must not be kept beyond this call.
    return gw::Sounds::load(id, [&]() -> std::optional<std::vector<uint8_t>> {
        auto bytes = getByteArray(id);
        if (!bytes) return std::nullopt;
        return bytes->data();
    });
}

std::map<std::string, std::shared_ptr<gw::Sound>> AbstractAssetSource::loadSoundList(const AssetList& list) {
    std::map<std::string, std::shared_ptr<gw::Sound>> sounds;
    for (const auto& [name, id] : list)
        sounds[name] = loadSound(id);
    return sounds;
}

gw::TimerHandle AbstractAssetSource::loadImage(const std::string& id, ImageCallback onLoad,
                                               const std::string& name) {
    return startImageLoad(id, std::move(onLoad), name, nullptr);
}

gw::TimerHandle AbstractAssetSource::startImageLoad(const std::string& id, ImageCallback onLoad,
                                                    const std::string& name, std::shared_ptr<bool> live) {
    // The read happens now and only the decoding waits, so later changes to the cache do not
    // affect which bytes are decoded. A missing asset calls back before this method returns and
    // leaves an empty handle.
    auto bytes = getByteArray(id);
    if (!bytes) {
        if (onLoad) onLoad(nullptr, name);
        return {};
    }
    return gw::Timers::after(0, [id, name, bytes, live, onLoad = std::move(onLoad)] {
        if (live && !*live) return; // the list was cancelled: skip the decoding too
        std::shared_ptr<LoadedImage> loaded;
        if (auto image = gw::decodePng(bytes->data())) {
            loaded = std::make_shared<LoadedImage>();
            loaded->id = id;
            loaded->image = std::move(*image);
        } else {
            gw::logLine("[AbstractAssetSource.loadImage] cannot decode " + id);
        }
        // A file that cannot be decoded still answers, with null; loadImageList relies on one
        // answer per entry to finish its count.
        if (onLoad) onLoad(std::move(loaded), name);
    });
}

gw::TimerHandle AbstractAssetSource::loadImageList(const AssetList& list,
                                                   std::function<void(LoadedImages)> onLoad) {
    if (list.empty()) {
        if (onLoad) onLoad({});
        return {};
    }
    struct Pending {
        std::size_t count;
        LoadedImages results;
        std::function<void(LoadedImages)> onLoad;
    };
    // The count starts at the full list size, not at zero and rising, because missing assets
    // answer during the loop below and must not end the load early. With three entries, one of
    // them missing, it goes from 3 to 2 in the loop and reaches 0 after the two decodings.
    auto pending = std::make_shared<Pending>(Pending{list.size(), {}, std::move(onLoad)});
    auto live = std::make_shared<bool>(true);
    // The handle and all the answers share this flag, so one cancel stops the entries still
    // waiting.
    gw::TimerHandle handle(live);
    for (const auto& [name, id] : list) {
        auto answer = [pending, live](std::shared_ptr<LoadedImage> image, const std::string& name) {
            pending->results[name] = std::move(image);
            if (--pending->count == 0 && *live && pending->onLoad) {
                *live = false;
                // The callback is moved out before it runs, so the shared state no longer holds
                // what it captured. If every entry is missing, this happens before loadImageList
                // has returned its handle.
                auto done = std::move(pending->onLoad);
                done(std::move(pending->results));
            }
        };
        startImageLoad(id, std::move(answer), name, live);
    }
    return handle;
}
