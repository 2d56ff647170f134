/*
 * Plays a random one of an animal's sounds at a volume set by its distance from the current ghost.
 */
#include "game/town/animals/AbstractAnimal.h"

#include "framework/audio/Audio.h"
#include "framework/utils/Random.h"
#include "game/town/ghosts/Ghost.h"
#include "game/town/ghosts/GhostManager.h"

#include <algorithm>

AbstractAnimal::AbstractAnimal(std::string path, const Vector2D& startPos, Building* building,
                               KavuPlayer* player)
    : building(building), kavuPlayer(player), path(std::move(path)), startPos(startPos), position(startPos) {}

const Vector2D* AbstractAnimal::ghostPosition() {
    const Ghost* g = GhostManager::instance().currentGhost;
    // Points into the ghost itself, so fetch it anew for each use and don't keep it.
    return g ? &g->position : nullptr;
}

void AbstractAnimal::playSoundEffect() {
    const Vector2D* ghost = ghostPosition();
    if (sounds.empty() || !ghost) return;
    double d = Vector2D::distance(position, *ghost);
    // Full volume within 75 units, then inverse to distance: 150 units gives 0.5, and 750 gives
    // 0.1, which the next test drops.
    double volume = d <= 75 ? 1 : std::min(1.0, 75 / d);
    if (volume <= 0.1 || !Audio::sfx) return;
    Audio::sfx->playShortAudioFile("sfx/animals/" + sounds[Random::below(int(sounds.size()))] + ".mp3",
                                   volume);
}
