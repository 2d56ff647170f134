/*
 * Opens a hidden window with a GL 3.3 core context, for GL work with nothing on screen. The
 * constructor reports failure by a log line and sets _window and _context only when both exist, so
 * the destructor and makeCurrent test them first.
 */
#include "platform/display/HeadlessGl.h"

#include "platform/display/GlContext.h"
#include "platform/runtime/Log.h"

#include <SDL.h>

#include <string>

namespace gw {

HeadlessGl::HeadlessGl(int width, int height) {
    // Video that is already running is left running: the destructor shuts down only what was
    // started here, and does so even when the window or context failed.
    if (!SDL_WasInit(SDL_INIT_VIDEO)) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            logLine(std::string("[HeadlessGl] video init failed: ") + SDL_GetError());
            return;
        }
        _ownsVideo = true;
    }
    // SDL reads these attributes when it creates the window and context, so they have to be set
    // first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_Window* window = SDL_CreateWindow("gloomwick-headless", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, width,
                                          height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!window) {
        logLine(std::string("[HeadlessGl] no window: ") + SDL_GetError());
        return;
    }
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) {
        logLine(std::string("[HeadlessGl] no GL 3.3 core context: ") + SDL_GetError());
        SDL_DestroyWindow(window);
        return;
    }
    _window = window;
    _context = context;
}

HeadlessGl::~HeadlessGl() {
    if (_context) {
        SDL_GL_DeleteContext(static_cast<SDL_GLContext>(_context));
        // Starts a new generation, so a later context counts as new even if it gets the same
        // address.
        gl::contextDestroyed();
    }
    if (_window) SDL_DestroyWindow(static_cast<SDL_Window*>(_window));
    if (_ownsVideo) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void HeadlessGl::makeCurrent() {
    if (_context) SDL_GL_MakeCurrent(static_cast<SDL_Window*>(_window), static_cast<SDL_GLContext>(_context));
}

} // namespace gw
