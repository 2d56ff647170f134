/*
 * Carries a screen's load through a chain of stages: registering atlases, loading them, sending
 * their textures to the GPU, and checking what is missing before the load is reported as done.
 * Each stage starts the next from its own callback, and an empty list skips ahead at once. The
 * timer and batch handles hold the step still to come, so cancelling them stops the chain. The
 * name lists must be filled before the assets arrive and stay filled until unload, which reads
 * them to release the atlases.
 */
#include "framework/screens/GpuScreen.h"

#include "framework/assets/AssetManager.h"
#include "framework/screens/ScreenManager.h"

GpuScreen::GpuScreen() {
    // The sprite is on the display while the screen still loads, so touches stay off until
    // enterFinish.
    graphic.setTouchable(false);
}

// The pending callbacks capture this, so none may outlive the screen.
GpuScreen::~GpuScreen() {
    _addStart.cancel();
    _addBatch.cancel();
    _loadBatch.cancel();
    _uploadTimer.cancel();
}

void GpuScreen::enterFinish(AbstractScreen* oldScreen) {
    AbstractScreen::enterFinish(oldScreen);
    graphic.setTouchable(true);
}

void GpuScreen::exitStart(AbstractScreen* newScreen) {
    AbstractScreen::exitStart(newScreen);
    graphic.setTouchable(false);
}

void GpuScreen::addToDisplay(bool addToTop) {
    // The flag is turned round because addToGpu asks whether the object goes to the bottom.
    if (screenManager) screenManager->display.addToGpu(&graphic, !addToTop);
}

void GpuScreen::removeFromDisplay() {
    graphic.removeFromParent();
}

void GpuScreen::addAtlasToAdd(const std::string& name, const std::string& filename,
                              std::vector<std::string> prefixes, double scale, bool destroyOnUnload) {
    // Entry i of these four lists describes one atlas, so each call appends to all of them.
    _atlasesToAddNames.push_back(name);
    _atlasesToAddFilenames.push_back(filename);
    _atlasesToAddPrefixes.push_back(std::move(prefixes));
    _atlasesToAddScales.push_back(scale);
    if (destroyOnUnload) _atlasesToDestroy.push_back(name);
}

void GpuScreen::addAtlasToLoad(const std::string& name, bool unloadOnUnload) {
    _atlasesToLoadNames.push_back(name);
    if (unloadOnUnload) _atlasesToUnload.push_back(name);
}

void GpuScreen::addFileToRead(const std::string& assetId) {
    _filesToRead.push_back(assetId);
}

void GpuScreen::onAssetsLoad(LoadedAssets assets) {
    _assetsLoaders = std::move(assets);
    if (_atlasesToAddNames.empty()) {
        onAtlasesAdded();
        return;
    }
    // From the next frame: the frame of a swap has the old screen's exit and this screen's load to do.
    _addStart = after(1, [this] {
        // The batch consumes its lists; the screen keeps its own until unload.
        _addBatch = TextureManager::addAtlasBatch(_atlasesToAddNames, _atlasesToAddFilenames,
                                                  _atlasesToAddPrefixes, _atlasesToAddScales,
                                                  guarded([this] { onAtlasesAdded(); }), ADD_SLICE_MS);
    });
}

void GpuScreen::onAtlasesAdded() {
    if (_atlasesToLoadNames.empty()) {
        onAtlasesLoaded();
        return;
    }
    // One texture file a frame, so that a screen's atlases never hold one frame for all of them.
    _loadBatch = TextureManager::loadAtlasBatch(_atlasesToLoadNames,
                                                guarded<bool>([this](bool) { uploadTextures(); }), true);
}

void GpuScreen::uploadTextures() {
    // Each texture goes to the GPU in a frame of its own, not all in the screen's first drawing.
    _uploads.clear();
    // An atlas that did not load is passed over here and named later by onAtlasesLoaded.
    for (const auto& name : _atlasesToLoadNames)
        if (const TextureData* atlas = TextureManager::getAtlas(name); atlas && atlas->hasLoaded)
            for (const TextureData::Part& part : atlas->parts)
                if (part.texture && !part.texture->uploaded()) _uploads.push_back(part.texture);
    uploadNext(0);
}

void GpuScreen::uploadNext(size_t next) {
    if (next >= _uploads.size()) {
        _uploads.clear();
        onAtlasesLoaded();
        return;
    }
    // With three textures the callbacks send 0, 1 and 2, and the last one calls uploadNext(3),
    // which ends the load. The weak pointers let a texture that is released while it waits be
    // skipped.
    _uploadTimer = after(1, [this, next] {
        // Without a context (headless runs) nothing is sent; the frames are the same.
        if (std::shared_ptr<gw::ConcreteTexture> texture = _uploads[next].lock()) texture->upload();
        uploadNext(next + 1);
    });
}

void GpuScreen::onAtlasesLoaded() {
    std::string missing;
    auto add = [&](const std::string& what) { missing += (missing.empty() ? "" : ", ") + what; };
    for (const auto& id : _filesToRead)
        if (!AssetManager::hasAsset(id)) add(id);
    for (const auto& name : _atlasesToLoadNames)
        if (!TextureManager::hasLoadedAtlas(name)) {
            const TextureData* atlas = TextureManager::getAtlas(name);
            add("atlas " + (atlas ? atlas->filename : name));
        }
    hideLoadGraphic();
    // A failure is reported before the callback, because the callback lets the screen enter.
    if (!missing.empty()) loadFailed(missing);
    if (onLoadCallback) {
        // A copy is called because finishTransition sets onLoadCallback to null while it runs,
        // which would destroy the function being executed.
        auto done = onLoadCallback;
        done();
    }
}

void GpuScreen::unload() {
    AbstractScreen::unload();
    // Pending work stops before the atlases go, so no late callback can carry on the load of an
    // unloaded screen.
    _addStart.cancel();
    _addBatch.cancel();
    _loadBatch.cancel();
    _uploadTimer.cancel();
    _uploads.clear();
    for (const auto& name : _atlasesToUnload)
        TextureManager::unloadAtlas(name);
    for (const auto& name : _atlasesToDestroy)
        TextureManager::destroyAtlas(name);
    // Names left here would be registered again by the next load, on top of those it adds itself.
    _atlasesToAddNames.clear();
    _atlasesToAddFilenames.clear();
    _atlasesToAddPrefixes.clear();
    _atlasesToAddScales.clear();
    _atlasesToLoadNames.clear();
    _atlasesToDestroy.clear();
    _atlasesToUnload.clear();
    _filesToRead.clear();
}
