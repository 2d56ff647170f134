#pragma once

#include <memory>

namespace gw {

// A hidden window with an OpenGL 3.3 core context (and a stencil buffer), for tools, tests and benchmarks
// that draw without the runtime. Under SDL_VIDEODRIVER=offscreen it needs no display server.
class HeadlessGl {
public:
    HeadlessGl(int width = 64, int height = 64);
    ~HeadlessGl();
    HeadlessGl(const HeadlessGl&) = delete;
    HeadlessGl& operator=(const HeadlessGl&) = delete;

    bool ok() const { return _context != nullptr; }
    void makeCurrent();

private:
    void* _window = nullptr;
    void* _context = nullptr;
    bool _ownsVideo = false;
};

} // namespace gw
