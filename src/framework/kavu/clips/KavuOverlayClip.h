#pragma once

#include "platform/display/DisplayObjectContainer.h"

#include <memory>
#include <string>

class KavuPlayer;

// A clip file played on the overlay layer from an atlas of its own. The atlas is registered and loaded by the
// first instance and stays for the rest of the run, so later instances draw at once. A missing or damaged
// clip or atlas costs one log line and leaves an object that draws nothing.
class KavuOverlayClip : public gw::Sprite {
public:
    ~KavuOverlayClip() override;
    KavuOverlayClip(const KavuOverlayClip&) = delete;
    KavuOverlayClip& operator=(const KavuOverlayClip&) = delete;

    // Null when the clip file is missing or damaged.
    KavuPlayer* player() const { return _player.get(); }
    // The atlas has loaded and the player draws from it.
    bool hasImages() const;

protected:
    // The clip file is stem + ".amf"; the atlas files share the stem.
    KavuOverlayClip(const std::string& stem, const std::string& atlasName, const std::string& prefix = "i");

    // Refills the player's batch when something changed since the last render.
    void render();

private:
    void loadAtlas(const std::string& stem);
    void onAtlasLoaded();

    std::unique_ptr<KavuPlayer> _player;
    std::string _atlasName;
    std::string _prefix;
    // The atlas may arrive after this object is gone (PNG textures decode on a worker thread).
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};
