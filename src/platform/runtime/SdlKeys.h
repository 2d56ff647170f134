#pragma once

#include <cstdint>

namespace gw {

// The classic runtime's key code for an SDL key (0 when it has none), and its key location.
uint32_t keyCodeFromSdl(int32_t sdlKeycode, int32_t sdlScancode);
int keyLocationFromSdl(int32_t sdlScancode);

} // namespace gw
