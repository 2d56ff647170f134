# The field libraries, all from Debian 12 packages (scripts/deps installs them).
find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(SDL2_MIXER REQUIRED IMPORTED_TARGET SDL2_mixer)
pkg_check_modules(MPG123 REQUIRED IMPORTED_TARGET libmpg123)
pkg_check_modules(EPOXY REQUIRED IMPORTED_TARGET epoxy)
pkg_check_modules(CAIRO REQUIRED IMPORTED_TARGET cairo)
pkg_check_modules(FREETYPE REQUIRED IMPORTED_TARGET freetype2)
pkg_check_modules(PNG REQUIRED IMPORTED_TARGET libpng)
pkg_check_modules(ZLIB REQUIRED IMPORTED_TARGET zlib)
pkg_check_modules(PUGIXML REQUIRED IMPORTED_TARGET pugixml)
pkg_check_modules(BOX2D REQUIRED IMPORTED_TARGET box2d)
pkg_check_modules(MP3LAME IMPORTED_TARGET lame)
find_package(Threads REQUIRED)
find_package(nlohmann_json 3 REQUIRED)

find_path(STB_INCLUDE_DIR stb/stb_dxt.h PATHS /usr/include)
find_library(MP3LAME_LIBRARY mp3lame)
find_library(ESPEAK_NG_LIBRARY espeak-ng)
find_path(ESPEAK_NG_INCLUDE_DIR espeak-ng/speak_lib.h)

add_library(gloomwick_platform_deps INTERFACE)
target_link_libraries(gloomwick_platform_deps INTERFACE
    PkgConfig::SDL2 PkgConfig::SDL2_MIXER PkgConfig::MPG123 PkgConfig::EPOXY PkgConfig::CAIRO PkgConfig::FREETYPE PkgConfig::PNG PkgConfig::ZLIB
    PkgConfig::PUGIXML PkgConfig::BOX2D Threads::Threads)
target_include_directories(gloomwick_platform_deps INTERFACE ${STB_INCLUDE_DIR})
