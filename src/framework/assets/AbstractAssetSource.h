#pragma once

#include "platform/bytes/ByteArray.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

// Where assets come from: the folder of each file type, two optional in-memory caches, and the reads that a
// concrete source overrides. The base holds no files: every id is missing.
class AbstractAssetSource {
public:
    using ByteArrayPtr = std::shared_ptr<gw::ByteArray>;
    using AssetCache = std::unordered_map<std::string, ByteArrayPtr>;

    virtual ~AbstractAssetSource() = default;

    const std::optional<AssetCache>& assetCache() const { return _assetCache; }
    const std::optional<AssetCache>& specialCache() const { return _specialCache; }

    virtual std::string getAssetPath(const std::string& id) const { return id; }
    virtual void cacheAsset(const std::string& id);
    virtual void uncacheAsset(const std::string& id);
    virtual void clearAssetCache() { _assetCache.reset(); }
    // One AMF3 dictionary from asset id to bytes, zlib-compressed as a whole when `compressed`. A missing or
    // damaged cache file leaves no cache and writes one log line.
    virtual void loadAssetCache(const std::string& id, bool compressed = false);
    virtual void loadSpecialCache(const std::string& id);
    virtual void cacheAllAssetsInPath(const std::string& path, bool useType = false);
    virtual void setAssetCache(AssetCache cache) { _assetCache = std::move(cache); }
    virtual void setAssetCacheBytes(gw::ByteArray& bytes, bool compressed = false);
    virtual std::vector<std::string> listAssetsInPath(const std::string& path, bool useType = false) const;
    virtual void addAssetTypeSource(const std::string& type, const std::string& source);
    virtual bool hasAsset(const std::string& id) const;
    // The whole asset with the given byte order and read position 0, or null when it is missing.
    virtual ByteArrayPtr getByteArray(const std::string& id, gw::Endian endian = gw::Endian::BIG);

    // The bytes of an asset cache file for `cache`, entries in id order so that equal caches give equal
    // files.
    static ByteArrayPtr getCacheBytes(const AssetCache& cache, bool compressed = false);
    // The cache held in the bytes of a cache file, or none (with the reason in `error`).
    static std::optional<AssetCache> readCacheBytes(gw::ByteArray& bytes, bool compressed,
                                                    std::string* error);

protected:
    // The folder of an id's file type ("" when its extension has none).
    std::string folderFor(const std::string& id) const;
    static ByteArrayPtr positioned(const ByteArrayPtr& b, gw::Endian endian);

    std::unordered_map<std::string, std::string> _assetTypeSources;
    std::optional<AssetCache> _assetCache;
    std::optional<AssetCache> _specialCache;
};
