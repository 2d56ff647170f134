#pragma once

#include "framework/control/display/IControlDisplay.h"

#include <string>
#include <vector>

class ControllerFeature;
class KavuPlayer;

// Keeps icon children of animation players stopped on the glyph frame of their control under the hub's
// current icon map. The player argument of the interface is a KavuPlayer. The display owns neither players
// nor features.
class KavuControlDisplay : public IControlDisplay {
public:
    KavuControlDisplay();
    ~KavuControlDisplay() override;
    KavuControlDisplay(const KavuControlDisplay&) = delete;
    KavuControlDisplay& operator=(const KavuControlDisplay&) = delete;

    void update(bool force = false) override;
    void add(void* player, const std::string& path, ControllerFeature* feature) override;
    void change(void* player, const std::string& path, ControllerFeature* feature) override;
    void remove(void* player, const std::string& path, ControllerFeature* feature) override;
    void clear() override;

    size_t numEntries() const { return _entries.size(); }

    // A destroyed player leaves every display, so that no entry can outlive it.
    static void playerDestroyed(const KavuPlayer* player);

private:
    struct Entry {
        KavuPlayer* player;
        std::string path;
        ControllerFeature* feature;
    };
    static void show(KavuPlayer* player, const std::string& path, const ControllerFeature* feature);

    std::vector<Entry> _entries;
    static std::vector<KavuControlDisplay*> _displays;
};
