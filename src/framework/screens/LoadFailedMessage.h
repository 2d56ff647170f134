#pragma once

#include "framework/control/PressListenerGroup.h"
#include "platform/display/DisplayObjectContainer.h"

#include <memory>
#include <string>

namespace gw {
class Image;
class Quad;
} // namespace gw

// What the framework shows over a screen that could not load all it needs: a plain text of its own drawing,
// which needs no file of the game, naming what is missing; Esc (or back) leaves the game, whatever the
// screen beneath makes of the key. Placed on the overlay layer, centred on its origin.
class LoadFailedMessage : public gw::Sprite {
public:
    explicit LoadFailedMessage(const std::string& what);
    ~LoadFailedMessage() override;
    LoadFailedMessage(const LoadFailedMessage&) = delete;
    LoadFailedMessage& operator=(const LoadFailedMessage&) = delete;

    const std::string& text() const { return _text; }

private:
    std::string _text;
    std::unique_ptr<gw::Quad> _backdrop;
    std::unique_ptr<gw::Image> _letters;
    KeyPressListener _leave;
};
