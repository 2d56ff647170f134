/*
 * Plays the special persons of a building from one clip and turns those who die into ghosts. The
 * constructor fills lookup tables for the ghosts not yet found; load then makes the player.
 * checkHauntableTrigger starts a death animation, and update watches the clip until its ghost part
 * appears, when it hands the ghost to GhostManager and the building. The found flag of the shared
 * Ghost objects and the "death" frame label together keep a person from dying twice.
 */
#include "game/town/people/BuildingSpecials.h"

#include "framework/audio/Audio.h"
#include "framework/kavu/data/KavuClip.h"
#include "framework/kavu/player/KavuPlayer.h"
#include "framework/utils/Random.h"
#include "game/data/BuildingStats.h"
#include "game/town/buildings/Building.h"
#include "game/town/buildings/BuildingData.h"
#include "game/town/ghosts/Ghost.h"
#include "game/town/ghosts/GhostManager.h"
#include "platform/display/MeshBatch.h"

#include <algorithm>

namespace {

std::string capitalised(std::string name) {
    if (!name.empty() && name[0] >= 'a' && name[0] <= 'z') name[0] = char(name[0] - 'a' + 'A');
    return name;
}

void speak(const std::string& sound, double volume = 1) {
    if (Audio::speech) Audio::speech->playShortAudioFile(sound, volume);
}

} // namespace

BuildingSpecials::BuildingSpecials(const std::shared_ptr<BuildingData>& data, std::vector<int> list,
                                   Building& building)
    : building(&building), specialsList(std::move(list)) {
    // Points at the clip inside data but shares ownership of data itself, so the building data
    // lives as long as this pointer.
    if (data && data->specialsData) _kavuClip = std::shared_ptr<KavuClip>(data, data->specialsData);
    for (int id : specialsList) {
        Ghost* g = GhostManager::instance().ghost(id);
        // Ghosts found earlier get no table entries, which is how update and the trigger checks
        // pass them by.
        if (!g || g->found) continue;
        const std::string& name = g->ghostName;
        std::string base = "voices/ghosts specials/" + capitalised(name);
        _specialsPositions[name] = g->humanPosition;
        _specialHauntableLookup[g->hauntableTrigger] = name;
        _specialDeathSounds[name] = base + " Death.mp3";
        _specialSpeak1Sounds[name] = base + " speak 1.mp3";
        _specialSpeak2Sounds[name] = base + " speak 2.mp3";
        _specialGhostPaths[name] = name + ".inner.ghost";
    }
}

BuildingSpecials::~BuildingSpecials() {
    unload();
}

void BuildingSpecials::install() {
    Building::makeSpecials = [](const std::shared_ptr<BuildingData>& data,
                                Building& b) -> std::unique_ptr<BuildingPart> {
        return std::make_unique<BuildingSpecials>(data, b.specialsList, b);
    };
}

void BuildingSpecials::load() {
    if (!_kavuClip) return;
    _kavuPlayer = std::make_unique<KavuPlayer>(_kavuClip, building->atlasNameSpecials, "s");
    _kavuPlayer->render();
    for (int id : specialsList) {
        Ghost* g = GhostManager::instance().ghost(id);
        if (!g) continue;
        // Found ghosts are in specialsList too, so their persons have to be hidden here.
        _kavuPlayer->setVisible(!g->found, g->ghostName);
        _kavuPlayer->gotoAndStop(1, g->ghostName);
    }
}

// Can be called repeatedly: destroy() and the destructor both end here, and a second call finds no
// player.
void BuildingSpecials::unload() {
    if (!_kavuPlayer) return;
    if (_kavuPlayer->graphic) _kavuPlayer->graphic->removeFromParent();
    _kavuPlayer->destroy();
    _kavuPlayer.reset();
}

gw::DisplayObject* BuildingSpecials::layer(BuildingLayer slot) const {
    return slot == BuildingLayer::SPECIALS && _kavuPlayer ? _kavuPlayer->graphic : nullptr;
}

// The person is stopped on the death frame, so this stays true after its inner animation has run
// out.
bool BuildingSpecials::isDying(const std::string& name) const {
    return _kavuPlayer && _kavuPlayer->getCurrentFrameLabel(name) == "death";
}

const std::string* BuildingSpecials::nameForHauntable(int hauntableID) const {
    auto it = _specialHauntableLookup.find(hauntableID);
    return it == _specialHauntableLookup.end() ? nullptr : &it->second;
}

void BuildingSpecials::update() {
    if (!_kavuPlayer) return;
    _kavuPlayer->render();
    GhostManager& roster = GhostManager::instance();
    for (int id : specialsList) {
        Ghost* g = roster.ghost(id);
        auto path = g ? _specialGhostPaths.find(g->ghostName) : _specialGhostPaths.end();
        if (path == _specialGhostPaths.end()) continue;
        const std::string& name = g->ghostName;
        const std::string& ghostPath = path->second;
        if (!g->found && !isDying(name) && Random::next() < 0.001) {
            double volume = 1;
            if (const Ghost* current = roster.currentGhost) {
                double d = Vector2D::distance(current->position, _specialsPositions[name]);
                // Full volume up to 100 away from the current ghost, then falling with distance:
                // at 400 it is 100 / 400 = 0.25.
                if (d > 100) volume = 100 / d;
            }
            speak(Random::next() < 0.5 ? _specialSpeak1Sounds[name] : _specialSpeak2Sounds[name], volume);
        }
        if (!g->found) {
            // A matrix for the ghost part means the animation has reached the frames that hold it.
            // Its place is copied before the clip is rendered again, so the ghost starts where
            // this frame put it.
            if (const gw::Matrix* m = _kavuPlayer->getStateMatrix(ghostPath)) {
                double x = m->tx, y = m->ty;
                _kavuPlayer->setVisible(false, ghostPath);
                _kavuPlayer->render();
                // Counted before the find, whose save must hold the person gone with the ghost found.
                if (BuildingStats* stats = building->stats) {
                    ++stats->killed;
                    --stats->people;
                    --stats->special;
                }
                roster.findGhost(id);
                // From here on the found test above fails, so the counting and addGhost happen
                // once per ghost.
                g->found = true;
                g->position.x = x;
                g->position.y = y;
                g->velocity.x = 0;
                g->velocity.y = -10;
                // One of the building's ghosts from now on: stepped with them, and off home to the clock
                // tower.
                building->addGhost(g);
                g->showTail();
                if (!g->moanSounds.empty()) speak(g->moanSounds[0]);
            }
        }
        // Keeps the clip's own ghost part out of sight on each update, since the building's Ghost
        // takes its place.
        _kavuPlayer->setVisible(false, ghostPath);
    }
}

void BuildingSpecials::checkHauntableTrigger(int hauntableID) {
    const std::string* name = nameForHauntable(hauntableID);
    if (!name || !_kavuPlayer) return;
    Ghost* g = GhostManager::instance().ghostNameLookup.count(*name)
                   ? GhostManager::instance().ghostNameLookup.find(*name)->second
                   : nullptr;
    if (!g || g->found || isDying(*name)) return;
    // The person holds on the death frame while its inner timeline plays through once from frame
    // 1. The ghost part is hidden here; update looks for its matrix, not its visibility.
    _kavuPlayer->gotoAndStopLabel("death", *name);
    _kavuPlayer->setLooping(KavuPlayer::LOOPING_NONE, *name + ".inner");
    _kavuPlayer->setVisible(false, *name + ".inner.ghost");
    _kavuPlayer->gotoAndPlay(1, *name + ".inner");
    speak(_specialDeathSounds[*name]);
}

// Adds 0.5 to the atmosphere per call until the special starts dying or is found; 99.8 becomes
// 100.
void BuildingSpecials::checkHauntablePreTrigger(int hauntableID) {
    const std::string* name = nameForHauntable(hauntableID);
    if (!name) return;
    auto it = GhostManager::instance().ghostNameLookup.find(*name);
    Ghost* g = it == GhostManager::instance().ghostNameLookup.end() ? nullptr : it->second;
    if (!g || g->found || isDying(*name) || !building->stats) return;
    // Capped at 100 like every other addition: the atmosphere is kept as 0.01 to 100, and its bars and the
    // award for every building at 100 read it so.
    building->stats->setAtmosphere(std::min(100.0, building->stats->atmosphere() + 0.5));
}
