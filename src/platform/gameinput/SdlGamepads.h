#pragma once

namespace gw::sdlgamepads {

// SDL's game controllers as GameInput devices. start() opens the pads already connected and follows
// hot-plug and input through the runtime's event hook; false when SDL cannot read game controllers.
bool start();
void stop();

} // namespace gw::sdlgamepads
