#include "framework/kavu/clips/KavuOverlayClip.h"

#include "framework/kavu/data/KavuClip.h"
#include "framework/kavu/data/KavuFormatter.h"
#include "framework/kavu/player/KavuPlayer.h"
#include "framework/texture/TextureManager.h"
#include "platform/display/MeshBatch.h"

KavuOverlayClip::KavuOverlayClip(const std::string& stem, const std::string& atlasName,
                                 const std::string& prefix)
    : _atlasName(atlasName), _prefix(prefix) {
    setTouchable(false);
    // The reader has logged its line for a missing or damaged file; without a clip the atlas is not needed.
    std::shared_ptr<KavuClip> clip = KavuFormatter::getFromAmfFile(stem + ".amf");
    if (!clip->root) return;
    _player = std::make_unique<KavuPlayer>(std::move(clip));
    addChild(_player->graphic);
    loadAtlas(stem);
}

KavuOverlayClip::~KavuOverlayClip() {
    *_alive = false;
    if (_player) {
        removeChild(_player->graphic);
        _player->destroy();
    }
}

bool KavuOverlayClip::hasImages() const {
    return _player && _player->imageList();
}

void KavuOverlayClip::render() {
    if (_player) _player->render();
}

void KavuOverlayClip::loadAtlas(const std::string& stem) {
    // Does nothing when the atlas is already registered from this file.
    TextureManager::addAtlas(_atlasName, stem, {_prefix});
    // A registration without a description has logged its line; asking it for textures would log another.
    TextureData* atlas = TextureManager::getAtlas(_atlasName);
    if (!atlas || atlas->parts.empty()) return;
    std::weak_ptr<bool> alive = _alive;
    TextureManager::loadAtlas(_atlasName, [this, alive](bool loaded) {
        auto a = alive.lock();
        if (a && *a && loaded) onAtlasLoaded();
    });
}

void KavuOverlayClip::onAtlasLoaded() {
    _player->setImageList(_atlasName, _prefix);
    render();
}
