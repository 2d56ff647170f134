/*
 * Turns a font choice into a cairo face by loading a TrueType file through FreeType. A single
 * table, shared by all threads and guarded by one mutex, holds the library handle and one slot per
 * font. The first request for a font fills its slot, and later ones read it back, whether the load
 * worked or not.
 */
#include "platform/vector/internal/Fonts.h"

#include "platform/runtime/Log.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <array>
#include <cstdlib>
#include <mutex>
#include <string>

namespace gw::vector {

namespace {

const char* fileOf(Font f) {
    switch (f) {
    case Font::Sans:
        return "DejaVuSans.ttf";
    case Font::SansBold:
        return "DejaVuSans-Bold.ttf";
    case Font::SansOblique:
        return "DejaVuSans-Oblique.ttf";
    case Font::SansCondensed:
        return "DejaVuSansCondensed.ttf";
    case Font::SansCondensedBold:
        return "DejaVuSansCondensed-Bold.ttf";
    case Font::Serif:
        return "DejaVuSerif.ttf";
    case Font::SerifBold:
        return "DejaVuSerif-Bold.ttf";
    case Font::Mono:
        return "DejaVuSansMono.ttf";
    case Font::MonoBold:
        return "DejaVuSansMono-Bold.ttf";
    }
    return "DejaVuSans.ttf";
}

// Sizes the arrays below, so MonoBold has to stay the last enumerator; a font placed after it
// would index past their ends.
constexpr size_t FONT_COUNT = static_cast<size_t>(Font::MonoBold) + 1;

struct Faces {
    std::mutex mutex;
    FT_Library library = nullptr;
    bool libraryTried = false;
    std::array<cairo_font_face_t*, FONT_COUNT> faces{};
    std::array<bool, FONT_COUNT> tried{};
};

// Kept for the whole process: cairo may hold scaled fonts of these faces until exit.
Faces& faces() {
    static Faces* f = new Faces;
    return *f;
}

} // namespace

const char* fontDirectory() {
    const char* dir = std::getenv("GLOOMWICK_FONT_DIR");
    // A variable that is set but empty counts as unset.
    return dir && *dir ? dir : "/usr/share/fonts/truetype/dejavu";
}

cairo_font_face_t* fontFace(Font font) {
    Faces& f = faces();
    std::lock_guard lock(f.mutex);
    size_t i = static_cast<size_t>(font);
    // A failed load leaves a null in the slot, so later calls return null without touching the
    // disk or logging again.
    if (f.tried[i]) return f.faces[i];
    f.tried[i] = true;
    if (!f.libraryTried) {
        f.libraryTried = true;
        if (FT_Init_FreeType(&f.library) != 0) {
            f.library = nullptr;
            logLine("[StaticText.font] FreeType did not start");
        }
    }
    if (!f.library) return nullptr;
    std::string path = std::string(fontDirectory()) + "/" + fileOf(font);
    FT_Face face = nullptr;
    if (FT_New_Face(f.library, path.c_str(), 0, &face) != 0) {
        logLine("[StaticText.font] cannot read \"" + path + "\"");
        return nullptr;
    }
    // The cairo face uses the FT_Face without owning it, so on success the FT_Face stays open. On
    // failure the cairo face goes first.
    cairo_font_face_t* cf = cairo_ft_font_face_create_for_ft_face(face, 0);
    if (cairo_font_face_status(cf) != CAIRO_STATUS_SUCCESS) {
        logLine("[StaticText.font] cairo refused \"" + path + "\"");
        cairo_font_face_destroy(cf);
        FT_Done_Face(face);
        return nullptr;
    }
    f.faces[i] = cf;
    return cf;
}

} // namespace gw::vector
