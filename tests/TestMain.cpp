#include <gtest/gtest.h>

#include <cstdlib>

// Mesa's drivers keep allocations until exit; leak reports would drown the use-after-free reports we want.
extern "C" const char* __asan_default_options() {
    return "detect_leaks=0";
}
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
    return RUN_ALL_TESTS();
}
