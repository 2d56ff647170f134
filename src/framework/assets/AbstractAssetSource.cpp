#include "framework/assets/AbstractAssetSource.h"

#include "platform/bytes/Amf.h"
#include "platform/runtime/Log.h"

#include <algorithm>

void AbstractAssetSource::cacheAsset(const std::string& id) {
    if (!_assetCache) _assetCache.emplace();
    if (_assetCache->count(id)) return;
    if (auto bytes = getByteArray(id)) (*_assetCache)[id] = std::move(bytes);
}

void AbstractAssetSource::uncacheAsset(const std::string& id) {
    if (_assetCache) _assetCache->erase(id);
}

void AbstractAssetSource::loadAssetCache(const std::string& id, bool compressed) {
    _assetCache.reset();
    auto bytes = getByteArray(id);
    if (!bytes) {
        gw::logLine("[AbstractAssetSource.loadAssetCache] no cache file " + id);
        return;
    }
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
    _specialCache = readCacheBytes(*bytes, false, &error);
    if (!_specialCache) gw::logLine("[AbstractAssetSource.loadSpecialCache] " + id + ": " + error);
}

void AbstractAssetSource::cacheAllAssetsInPath(const std::string& path, bool useType) {
    // Listed paths are relative to the listed folder; below a non-empty path they need it in front to be ids.
    std::string prefix = path.empty() || path.back() == '/' ? path : path + "/";
    for (const auto& p : listAssetsInPath(path, useType))
        cacheAsset(prefix + p);
}

void AbstractAssetSource::setAssetCacheBytes(gw::ByteArray& bytes, bool compressed) {
    gw::ByteArray copy(bytes.data());
    std::string error;
    _assetCache = readCacheBytes(copy, compressed, &error);
    if (!_assetCache) gw::logLine("[AbstractAssetSource.setAssetCacheBytes] " + error);
}

std::vector<std::string> AbstractAssetSource::listAssetsInPath(const std::string&, bool) const {
    return {};
}

void AbstractAssetSource::addAssetTypeSource(const std::string& type, const std::string& source) {
    _assetTypeSources[type] = source;
}

bool AbstractAssetSource::hasAsset(const std::string&) const {
    return false;
}

AbstractAssetSource::ByteArrayPtr AbstractAssetSource::getByteArray(const std::string&, gw::Endian) {
    return nullptr;
}

std::string AbstractAssetSource::folderFor(const std::string& id) const {
    auto dot = id.rfind('.');
    std::string ext = dot == std::string::npos ? id : id.substr(dot + 1);
    auto it = _assetTypeSources.find(ext);
    return it == _assetTypeSources.end() ? std::string() : it->second;
}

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
    std::vector<const AssetCache::value_type*> entries;
    for (const auto& e : cache)
        entries.push_back(&e);
    std::sort(entries.begin(), entries.end(), [](auto* a, auto* b) { return a->first < b->first; });

    gw::AmfWriter w;
    w.beginDictionary(entries.size(), false);
    for (const auto* e : entries) {
        w.writeString(e->first);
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
    for (const auto& [key, value] : d->entries)
        if (key.isString() && value.asByteArray()) cache[key.asString()] = value.asByteArray();
    return cache;
}
