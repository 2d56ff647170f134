#pragma once

#include <cstdint>

namespace gw::gl {

// Which GL context GPU objects were made in. A texture or buffer made under an older generation belongs to a
// context that is gone: its name is dropped, never deleted in the new context.
uint64_t currentGeneration(); // 0 when no GL context is current
void contextDestroyed();      // for whoever destroys a context it made

} // namespace gw::gl
