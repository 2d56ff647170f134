#include <gtest/gtest.h>

#include <cstdlib>

#if defined(__SANITIZE_ADDRESS__)
#define GLOOMWICK_LEAK_CHECK 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define GLOOMWICK_LEAK_CHECK 1
#endif
#endif

#ifdef GLOOMWICK_LEAK_CHECK
#include <sanitizer/lsan_interface.h>

#include <dlfcn.h>

#include <cstring>

// Leaks are looked for when the tests have run, not at exit, and only in a program that never opened the GL
// libraries: Mesa's drivers keep allocations until exit, and unload before it, so their reports would name
// nothing and drown the ones we want.
extern "C" const char* __asan_default_options() {
    return "detect_leaks=1:leak_check_at_exit=0";
}

namespace {

bool openedGl = false;

bool isGlLibrary(const char* file) {
    for (const char* part : {"libGL", "libEGL", "libOpenGL", "_dri.so", "libgallium"})
        if (std::strstr(file, part)) return true;
    return false;
}

} // namespace

// Every library that SDL, the GL dispatch or Mesa opens comes through here first; the window's libraries
// are gone again by the time the tests end.
extern "C" void* dlopen(const char* file, int mode) {
    using Open = void* (*)(const char*, int);
    static const Open next = reinterpret_cast<Open>(dlsym(RTLD_NEXT, "dlopen"));
    if (file && isGlLibrary(file)) openedGl = true;
    return next(file, mode);
}
#endif

extern "C" const char* __ubsan_default_options() {
    return "print_stacktrace=1";
}

int main(int argc, char** argv) {
    // Headless by default, whether ctest or a developer starts the program.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("GLOOMWICK_SOURCE_DIR", GLOOMWICK_SOURCE_DIR, 0);
    setenv("GLOOMWICK_BUILD_DIR", GLOOMWICK_BUILD_DIR, 0);
    ::testing::InitGoogleTest(&argc, argv);
    int result = RUN_ALL_TESTS();
#ifdef GLOOMWICK_LEAK_CHECK
    // Ends the program with an error when something was leaked.
    if (!openedGl) __lsan_do_leak_check();
#endif
    return result;
}
