#include "platform/display/GlContext.h"

#include <SDL.h>

namespace gw::gl {

namespace {
void* lastContext = nullptr;
uint64_t generation = 0;
} // namespace

uint64_t currentGeneration() {
    void* ctx = SDL_GL_GetCurrentContext();
    if (!ctx) {
        lastContext = nullptr; // the next context, even one at the same address, is a new generation
        return 0;
    }
    if (ctx != lastContext) {
        lastContext = ctx;
        ++generation;
    }
    return generation;
}

void contextDestroyed() {
    lastContext = nullptr;
    ++generation;
}

} // namespace gw::gl
