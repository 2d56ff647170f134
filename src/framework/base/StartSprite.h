#pragma once

#include "platform/display/DisplayObjectContainer.h"

// The GPU framework's root object: an empty sprite that becomes the GPU layer's root.
class StartSprite : public gw::Sprite {};
