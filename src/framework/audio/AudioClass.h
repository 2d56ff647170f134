#pragma once

#include "platform/sound/Sound.h"

#include <functional>
#include <memory>

// A sound built into the program: each play asks it for a fresh sound object.
class AudioClass {
public:
    using Maker = std::function<std::shared_ptr<gw::Sound>()>;

    AudioClass() = default;
    explicit AudioClass(Maker make) : _make(std::move(make)) {}

    std::shared_ptr<gw::Sound> create() const { return _make ? _make() : nullptr; }
    explicit operator bool() const { return static_cast<bool>(_make); }

private:
    Maker _make;
};
