/*
 * Checks an address, then passes it to the function set by setOpener or, if there is none, to SDL.
 */
#include "platform/runtime/Browser.h"

#include "platform/runtime/Log.h"

#include <SDL.h>

namespace gw {

namespace {

std::function<bool(const std::string&)>& opener() {
    static std::function<bool(const std::string&)> o;
    return o;
}

} // namespace

bool Browser::isWebAddress(const std::string& url) {
    auto starts = [&](const char* scheme) {
        return url.rfind(scheme, 0) == 0 && url.size() > std::string(scheme).size();
    };
    if (!starts("http://") && !starts("https://")) return false;
    // Refuses spaces and control characters. Without the cast, UTF-8 bytes could be negative where
    // char is signed and be refused too.
    for (char c : url)
        if (static_cast<unsigned char>(c) <= ' ' || c == 0x7f) return false;
    return true;
}

bool Browser::open(const std::string& url) {
    if (!isWebAddress(url)) {
        logLine("[Browser.open] not a web address: refused");
        return false;
    }
    if (opener()) return opener()(url);
    if (SDL_OpenURL(url.c_str()) != 0) {
        logLine(std::string("[Browser.open] the page could not be opened: ") + SDL_GetError());
        return false;
    }
    return true;
}

void Browser::setOpener(std::function<bool(const std::string&)> o) {
    opener() = std::move(o);
}

} // namespace gw
