#pragma once

#include "platform/display/RgbaImage.h"

#include <string>

// What an image load gives for one asset: its decoded picture.
struct LoadedImage {
    std::string id;
    gw::RgbaImage image;
};
