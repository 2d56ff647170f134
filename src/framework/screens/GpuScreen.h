#pragma once

#include "framework/screens/AbstractScreen.h"
#include "framework/texture/TextureManager.h"
#include "platform/display/DisplayObjectContainer.h"

#include <memory>
#include <string>
#include <vector>

// A screen drawn on the GPU layer: its sprite, and the texture atlases it registers and loads before it
// enters and releases when it is unloaded.
class GpuScreen : public AbstractScreen {
public:
    GpuScreen();
    ~GpuScreen() override;

    // The screen's players and images go on it; it takes touches only while the screen runs.
    gw::Sprite graphic;

    void enterFinish(AbstractScreen* oldScreen) override;
    void exitStart(AbstractScreen* newScreen) override;
    void addToDisplay(bool addToTop = true) override;
    void removeFromDisplay() override;
    void onAssetsLoad(LoadedAssets assets) override;
    void unload() override;

protected:
    // Called from a subclass's load before the base load. A shared atlas is added and loaded with both
    // flags false, and only while it is not loaded yet.
    void addAtlasToAdd(const std::string& name, const std::string& filename,
                       std::vector<std::string> prefixes = {}, double scale = 1, bool destroyOnUnload = true);
    void addAtlasToLoad(const std::string& name, bool unloadOnUnload = true);
    // A file the screen reads once it enters (its films): a missing one fails the load.
    void addFileToRead(const std::string& assetId);
    virtual void onAtlasesAdded();
    // Comes when every atlas was tried, also when one could not load: the screen still enters, after
    // loadFailed has named what is missing.
    virtual void onAtlasesLoaded();

    std::vector<std::string> _atlasesToAddNames;
    std::vector<std::string> _atlasesToAddFilenames;
    std::vector<std::vector<std::string>> _atlasesToAddPrefixes;
    std::vector<double> _atlasesToAddScales;
    std::vector<std::string> _atlasesToLoadNames;
    std::vector<std::string> _atlasesToDestroy;
    std::vector<std::string> _atlasesToUnload;
    std::vector<std::string> _filesToRead;

private:
    // How long one frame may register atlases for.
    static constexpr double ADD_SLICE_MS = 4;

    void uploadTextures();
    void uploadNext(size_t next);

    gw::TimerHandle _addStart, _uploadTimer;
    TextureBatchHandle _addBatch, _loadBatch;
    std::vector<std::weak_ptr<gw::ConcreteTexture>> _uploads;
};
