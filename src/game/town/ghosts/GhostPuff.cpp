/*
 * Emits steam puffs behind a flying ghost, ages them and draws them inside the face's batch.
 * updateTail is the step: it counts up to a speed-dependent interval, lets addPuff create a puff
 * and perhaps a sound, then updates the puffs and removes the finished ones. Drawing comes
 * separately, when the face player calls back into drawPuffs at "head.back". The pictures are
 * fetched at the first puff and then shared by the later ones.
 */
#include "game/town/ghosts/GhostPuff.h"

#include "framework/audio/Audio.h"
#include "framework/audio/AudioTrack.h"
#include "framework/kavu/player/KavuPlayer.h"
#include "framework/texture/TextureManager.h"
#include "framework/utils/Random.h"
#include "platform/display/MeshBatch.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

using Frames = std::vector<std::shared_ptr<gw::Texture>>;

// Returns a reference, so an index out of range needs a lasting null pointer to refer to: the
// static one.
const std::shared_ptr<gw::Texture>& frameOf(const Frames& frames, int n) {
    static const std::shared_ptr<gw::Texture> none;
    return n >= 0 && n < int(frames.size()) ? frames[n] : none;
}

} // namespace

// The base is initialised before _frames, so frames is still intact when the first picture is read
// and is moved from only afterwards.
Puff::Puff(std::shared_ptr<const Frames> frames, double vx, double vy)
    : gw::Image(frames ? frameOf(*frames, 0) : nullptr), vx(vx), vy(vy), _frames(std::move(frames)) {}

void Puff::update() {
    if (donePuffin) return;
    // Slowing by 5% a step over 60 steps carries a puff about 18 times its starting velocity in
    // all.
    vx *= 0.95;
    vy *= 0.95;
    setX(x() + vx);
    setY(y() + vy);
    if (++stepCounter < STEPS_PER_FRAME) return;
    stepCounter = 0;
    if (++textureNumber >= FRAMES) {
        donePuffin = true;
        return;
    }
    if (_frames) setTexture(frameOf(*_frames, textureNumber));
}

GhostPuff::GhostPuff(int ghostID, Vector2D& homePosition, Vector2D& leavePosition, Vector2D& humanPosition,
                     int hauntableTrigger, int hauntableFace, int moansNum)
    : Ghost(ghostID, homePosition, leavePosition, humanPosition, hauntableTrigger, hauntableFace, moansNum) {
    // The callback holds this, so the destructor has to take it off the face player again.
    if (_facePlayer) _facePlayer->setDrawInterrupt([this] { drawPuffs(); }, "head.back");
}

GhostPuff::~GhostPuff() {
    if (_facePlayer) _facePlayer->setDrawInterrupt(nullptr, "head.back");
}

int GhostPuff::interval(double speed) {
    // Speed 0 gives 20 steps, speed 10 gives 13, and from 25 on the lower bound of 2 holds.
    return std::max(2, static_cast<int>(20 - speed * 0.7));
}

int GhostPuff::soundCap(double speed) {
    return std::min(4, static_cast<int>(std::floor(speed / 7)));
}

void GhostPuff::updateTail() {
    const double v = velocity.length();
    // At or past the interval: a ghost speeding up shortens it under a counter that has already run further.
    if (++_emissionCounter >= interval(v)) {
        _emissionCounter = 0;
        // The puff starts 70 units along the face's own y axis, further out with speed: 76 at
        // speed 10. Its velocity is 5% of its offset from the face plus 60% of the ghost's.
        const gw::Point at = _faceMatrix.transformPoint(0, 70 + v * 0.6);
        addPuff(at.x, at.y, (at.x - _faceMatrix.tx) * 0.05 + velocity.x * 0.6,
                (at.y - _faceMatrix.ty) * 0.05 + velocity.y * 0.6, v);
    }
    for (auto& p : _puffs)
        p->update();
    std::erase_if(_puffs, [](const std::unique_ptr<Puff>& p) { return p->donePuffin; });
}

void GhostPuff::addPuff(double x, double y, double vx, double vy, double speed) {
    if (!_frames) {
        auto frames = std::make_shared<Frames>();
        for (int n = 0; n < Puff::FRAMES; ++n)
            frames->push_back(TextureManager::getTextureByName(PUFF_ATLAS, "t" + std::to_string(n)));
        _frames = std::move(frames);
    }
    auto puff = std::make_unique<Puff>(_frames, vx, vy);
    // The pivot in the middle makes x and y the puff's centre, so scale and rotation leave it in
    // place.
    puff->setPivot(puff->width() * 0.5, puff->height() * 0.5);
    puff->setX(x);
    puff->setY(y);
    puff->setScale(0.2 + Random::next() * 0.2 + speed / 90);
    puff->setRotation(Random::next() * 2 * M_PI);
    _puffs.push_back(std::move(puff));

    const int cap = soundCap(speed);
    // At speed 14 the cap is 2: two puffs pass silently and the third sounds. At cap 0 every puff
    // sounds, with k at 0.
    if (++_soundCounter <= cap) return;
    _soundCounter = 0;
    const int k = static_cast<int>(Random::next() * cap);
    const double volume = 0.1 + Random::next() * 0.1 + speed / 400;
    if (Audio::sfx)
        Audio::sfx->playShortAudioFile("sfx/train/steampuff" + std::to_string(k) + ".mp3", volume);
}

void GhostPuff::drawPuffs() {
    gw::MeshBatch* batch = _facePlayer ? _facePlayer->graphic : nullptr;
    if (!batch) return;
    // The batch is drawn under its own transform: the puffs are brought back to where they stand in the
    // building.
    gw::Matrix back = batch->transformationMatrix();
    // A transform that cannot be inverted, such as one scaled to zero, has no way back, so nothing
    // is drawn.
    if (!back.invert()) return;
    for (const auto& p : _puffs) {
        if (!p->texture()) continue;
        gw::Matrix m = p->transformationMatrix();
        // The order matters: first the puff's own transform into the building, then back into the
        // batch.
        m.concat(back);
        batch->addMesh(*p, &m, 1);
    }
}
