/*
 * Gives the system's name and release as one text, taking an override set by setDescription()
 * first, then uname(), then SDL's platform name.
 */
#include "platform/services/OperatingSystem.h"

#include <SDL.h>

#if __has_include(<sys/utsname.h>)
#include <sys/utsname.h>
#define GW_HAS_UTSNAME 1
#endif

namespace gw {

namespace {
std::optional<std::string> s_override;
}

std::string OperatingSystem::description() {
    if (s_override) return *s_override;
#ifdef GW_HAS_UTSNAME
    utsname info{};
    if (uname(&info) == 0) return std::string(info.sysname) + " " + info.release;
#endif
    // Also reached when uname() fails; SDL gives a name without a release.
    return SDL_GetPlatform();
}

void OperatingSystem::setDescription(std::optional<std::string> description) {
    s_override = std::move(description);
}

void OperatingSystem::reset() {
    s_override.reset();
}

} // namespace gw
