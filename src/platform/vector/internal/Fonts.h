#pragma once

#include "platform/vector/StaticText.h"

#include <cairo.h>

namespace gw::vector {

// The cairo face of a bundled font, loaded from its file on first use and kept for the process; none (and one
// log line per face) when the file is missing.
cairo_font_face_t* fontFace(Font font);

// Where the faces are read from: GLOOMWICK_FONT_DIR, else the Debian fonts-dejavu-core folder.
const char* fontDirectory();

} // namespace gw::vector
