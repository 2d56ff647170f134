/*
 * Gives the whole program static access to assets by passing calls on to one owned source. The
 * caches and type folders live in that source, not here, so they vanish when it is replaced. Set
 * the source first, then add its type folders and load its caches. Nothing here locks, so calls
 * belong on one thread; only a reader from readerOf is meant for another.
 */
#pragma once

#include "framework/assets/AbstractAssetSource.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

// The process-wide facade for content by asset id: forwards every request to the current source. Until a
// source is set, every asset is missing.
class AssetManager {
public:
    using ByteArrayPtr = AbstractAssetSource::ByteArrayPtr;
    using AssetCache = AbstractAssetSource::AssetCache;

    // Takes ownership and destroys the previous source with its caches and type folders.
    static void setAssetSource(std::unique_ptr<AbstractAssetSource> source);
    // The reference holds only until the next setAssetSource or reset, so fetch it anew instead of
    // keeping it.
    static AbstractAssetSource& assetSource();

    static void addAssetTypeSource(const std::string& type, const std::string& source) {
        assetSource().addAssetTypeSource(type, source);
    }
    // For a cached asset the result can be the cache's own object, so writing into it changes what
    // later callers read.
    static ByteArrayPtr getByteArray(const std::string& id, gw::Endian endian = gw::Endian::BIG) {
        return assetSource().getByteArray(id, endian);
    }
    // Call this on the main thread and hand only the returned reader to the other one.
    static AbstractAssetSource::ByteReader readerOf(const std::string& id) {
        return assetSource().readerOf(id);
    }
    // The whole asset as UTF-8 text; none when missing.
    static std::optional<std::string> getStringFromBytes(const std::string& id);
    static bool hasAsset(const std::string& id) { return assetSource().hasAsset(id); }
    static std::string getAssetPath(const std::string& id) { return assetSource().getAssetPath(id); }
    static std::shared_ptr<gw::Sound> loadSound(const std::string& id) { return assetSource().loadSound(id); }
    static std::map<std::string, std::shared_ptr<gw::Sound>>
    loadSoundList(const AbstractAssetSource::AssetList& list) {
        return assetSource().loadSoundList(list);
    }
    // The callback may run before this returns, when the asset is missing, so it must not rely on
    // the handle being stored already.
    static gw::TimerHandle loadImage(const std::string& id, AbstractAssetSource::ImageCallback onLoad,
                                     const std::string& name = "") {
        return assetSource().loadImage(id, std::move(onLoad), name);
    }
    static gw::TimerHandle loadImageList(const AbstractAssetSource::AssetList& list,
                                         std::function<void(AbstractAssetSource::LoadedImages)> onLoad) {
        return assetSource().loadImageList(list, std::move(onLoad));
    }

    // The aliases of the runtime's dictionary, byte-array and text types; once per run.
    static void registerClasses();

    // Works on the given cache alone and neither needs nor creates a source.
    static ByteArrayPtr getCacheBytes(const AssetCache& cache, bool compressed = false) {
        return AbstractAssetSource::getCacheBytes(cache, compressed);
    }
    // Refers to a member of the current source and ends with it. An empty optional means no cache,
    // which differs from a cache without entries.
    static const std::optional<AssetCache>& assetCache() { return assetSource().assetCache(); }
    static void cacheAsset(const std::string& id) { assetSource().cacheAsset(id); }
    static void uncacheAsset(const std::string& id) { assetSource().uncacheAsset(id); }
    static void clearAssetCache() { assetSource().clearAssetCache(); }
    static void loadAssetCache(const std::string& id, bool compressed = false) {
        assetSource().loadAssetCache(id, compressed);
    }
    static void loadSpecialCache(const std::string& id) { assetSource().loadSpecialCache(id); }
    static void cacheAllAssetsInPath(const std::string& path, bool useType = false) {
        assetSource().cacheAllAssetsInPath(path, useType);
    }
    // Replaces the whole cache; entries of the old one are not merged in.
    static void setAssetCache(AssetCache cache) { assetSource().setAssetCache(std::move(cache)); }
    static void setAssetCacheBytes(gw::ByteArray& bytes, bool compressed = false) {
        assetSource().setAssetCacheBytes(bytes, compressed);
    }
    static std::vector<std::string> listAssetsInPath(const std::string& path, bool useType = false) {
        return assetSource().listAssetsInPath(path, useType);
    }

    // Drops the source (back to the empty base) and the registration flag.
    static void reset();
};
