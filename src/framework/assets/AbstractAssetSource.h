#pragma once

#include "framework/assets/LoadedImage.h"

#include "platform/bytes/ByteArray.h"
#include "platform/runtime/Timers.h"
#include "platform/sound/Sound.h"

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
    // Asset name -> asset id, and asset name -> what was loaded for it (null for a missing or damaged asset).
    using AssetList = std::map<std::string, std::string>;
    using LoadedImages = std::map<std::string, std::shared_ptr<LoadedImage>>;
    using ImageCallback = std::function<void(std::shared_ptr<LoadedImage>, const std::string& name)>;
    // Gives an asset's bytes when called, on any thread; none when it is missing or cannot be read.
    using ByteReader = std::function<std::optional<std::vector<uint8_t>>()>;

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
    // A reader of the asset's bytes for another thread: what it needs of this source is taken now, on the
    // main thread, and the file is read when the reader is called. By default the bytes are read now.
    virtual ByteReader readerOf(const std::string& id);
    // The sound of an MP3 asset, decoded once per id; null (and one log line) when missing or undecodable.
    virtual std::shared_ptr<gw::Sound> loadSound(const std::string& id);
    virtual std::map<std::string, std::shared_ptr<gw::Sound>> loadSoundList(const AssetList& list);
    // Decodes a PNG asset and answers from the timer queue, between frames; a missing asset answers at once
    // with null. The handle cancels an answer still to come.
    virtual gw::TimerHandle loadImage(const std::string& id, ImageCallback onLoad,
                                      const std::string& name = "");
    // Loads every entry and answers once with all of them, after the last has loaded; an empty list answers
    // at once. The handle cancels the answer.
    virtual gw::TimerHandle loadImageList(const AssetList& list, std::function<void(LoadedImages)> onLoad);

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
    // A load whose answer is dropped, decoding included, once `live` turns false.
    gw::TimerHandle startImageLoad(const std::string& id, ImageCallback onLoad, const std::string& name,
                                   std::shared_ptr<bool> live);

    std::unordered_map<std::string, std::string> _assetTypeSources;
    std::optional<AssetCache> _assetCache;
    std::optional<AssetCache> _specialCache;
};
