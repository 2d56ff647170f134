/*
 * Draws the failure text into a texture, lays it over a padded backdrop centred on the sprite's
 * origin, and listens for the leave keys as long as the object lives. If the letters cannot be
 * drawn, the backdrop and the keys still work.
 */
#include "framework/screens/LoadFailedMessage.h"

#include "framework/base/GameBase.h"
#include "framework/control/KeyboardControlManager.h"
#include "platform/display/Quad.h"
#include "platform/display/Texture.h"
#include "platform/vector/StaticText.h"
#include "platform/vector/Surface.h"

#include <cmath>

namespace {

constexpr double TEXT_SIZE = 26;
constexpr double PADDING = 28;
constexpr const char* LEAVE_KEYS[] = {"escape", "back"};

// The letters drawn into a texture of their own; nothing when no face could draw them.
std::unique_ptr<gw::Image> drawLetters(const std::string& text) {
    gw::vector::StaticText letters(text, TEXT_SIZE, gw::vector::Font::SansBold);
    letters.fill(0xF2ECFF).outline(0x0D0A1E, 3).align(gw::vector::TextAlign::Centre).leading(1.25);
    gw::Rectangle r = letters.bounds();
    // Written as a negated comparison so that a NaN size is refused along with zero and negative
    // ones.
    if (!(r.width > 0) || !(r.height > 0)) return nullptr;
    // A width of 100.3 gives a surface of 101 + 4 = 105 pixels. The drawing below moves the text's
    // corner to (2, 2), which leaves a margin on every side.
    auto surface = gw::vector::Surface::create(static_cast<int>(std::ceil(r.width)) + 4,
                                               static_cast<int>(std::ceil(r.height)) + 4);
    if (!surface) return nullptr;
    surface->draw(letters, gw::vector::Matrix::fromPose(2 - r.x, 2 - r.y, 1, 1, 0));
    gw::RgbaImage image(surface->width(), surface->height());
    image.pixels = surface->rgba();
    auto texture = gw::ConcreteTexture::fromImage(std::move(image));
    if (!texture) return nullptr;
    auto out = std::make_unique<gw::Image>(texture);
    out->readjustSize();
    return out;
}

} // namespace

LoadFailedMessage::LoadFailedMessage(const std::string& what)
    : _text("This part of the game could not be loaded:\n" + what + "\nPress Esc to leave the game.") {
    _letters = drawLetters(_text);
    // Without letters the backdrop becomes 656 by 176, which is 600 by 120 plus 28 on each side.
    double w = _letters ? _letters->width() : 600, h = _letters ? _letters->height() : 120;
    _backdrop = std::make_unique<gw::Quad>(w + 2 * PADDING, h + 2 * PADDING, 0x1A1433);
    _backdrop->setAlpha(0.92);
    _backdrop->setPosition(-w / 2 - PADDING, -h / 2 - PADDING);
    addChild(_backdrop.get());
    if (_letters) {
        _letters->setPosition(-w / 2, -h / 2);
        addChild(_letters.get());
    }
    _leave = makeKeyPressListener([] {
        if (GameBase::base) GameBase::base->quitGame();
    });
    for (const char* key : LEAVE_KEYS)
        KeyboardControlManager::registerKeyPress(key, _leave);
}

LoadFailedMessage::~LoadFailedMessage() {
    for (const char* key : LEAVE_KEYS)
        KeyboardControlManager::unregisterKeyPress(key, _leave);
    // The members are destroyed before the base sprite, so the children come off while they still
    // exist.
    removeChildren();
}
