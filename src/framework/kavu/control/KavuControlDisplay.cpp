/*
 * Keeps icon entries, each a player, a child path and a control, and sends the child to the frame
 * ControlManager gives for its control whenever an entry is added, changed or updated. The
 * constructor and destructor keep a static list of live displays in step, through which
 * playerDestroyed reaches the entries of each one.
 */
#include "framework/kavu/control/KavuControlDisplay.h"

#include "framework/control/ControlManager.h"
#include "framework/kavu/player/KavuPlayer.h"

#include <algorithm>

std::vector<KavuControlDisplay*> KavuControlDisplay::_displays;

KavuControlDisplay::KavuControlDisplay() {
    _displays.push_back(this);
}

KavuControlDisplay::~KavuControlDisplay() {
    std::erase(_displays, this);
}

// A null feature sends the child to frame 0, so an entry may exist without a control.
void KavuControlDisplay::show(KavuPlayer* player, const std::string& path, const ControllerFeature* feature) {
    if (!player) return;
    player->gotoAndStop(feature ? ControlManager::getFeatureFrame(*feature) : 0, path);
}

void KavuControlDisplay::update(bool force) {
    if (ControlManager::isSimpleControls && !force) return;
    // A goto never reaches back into the display, so the list cannot change under the walk.
    for (const Entry& e : _entries) {
        show(e.player, e.path, e.feature);
    }
}

void KavuControlDisplay::add(void* player, const std::string& path, ControllerFeature* feature) {
    // The cast from void* is unchecked, so callers must pass a pointer that was a KavuPlayer* when
    // it was converted.
    auto* p = static_cast<KavuPlayer*>(player);
    _entries.push_back({p, path, feature});
    show(p, path, feature);
}

void KavuControlDisplay::change(void* player, const std::string& path, ControllerFeature* feature) {
    auto* p = static_cast<KavuPlayer*>(player);
    for (Entry& e : _entries) {
        if (e.player == p && e.path == path) e.feature = feature;
    }
    show(p, path, feature);
}

void KavuControlDisplay::remove(void* player, const std::string& path, ControllerFeature*) {
    auto* p = static_cast<KavuPlayer*>(player);
    // Takes out only the first match, so a pair added twice needs two removals, whereas change
    // touches both.
    auto it = std::find_if(_entries.begin(), _entries.end(),
                           [&](const Entry& e) { return e.player == p && e.path == path; });
    if (it != _entries.end()) _entries.erase(it);
}

void KavuControlDisplay::clear() {
    _entries.clear();
}

void KavuControlDisplay::playerDestroyed(const KavuPlayer* player) {
    for (KavuControlDisplay* d : _displays) {
        // Compares addresses only and never dereferences the player, so it works while the player
        // is being torn down.
        std::erase_if(d->_entries, [player](const Entry& e) { return e.player == player; });
    }
}
