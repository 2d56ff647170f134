/*
 * Finds the application and storage folders, turns "app:/" addresses into paths below the first,
 * and reads, lists and replaces files. The folders are worked out afresh on each call from
 * overrides kept in function statics, so an override counts from the next call on. An address goes
 * through percentDecode and then below, which judges the decoded text alone; a path that comes
 * back need not exist on disk.
 */
#include "platform/runtime/Files.h"

#include "platform/runtime/Log.h"

#include <SDL.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace gw {

namespace {
// An empty path means no override, so setting an empty one goes back to the usual search.
fs::path& appOverride() {
    static fs::path p;
    return p;
}
fs::path& storageOverride() {
    static fs::path p;
    return p;
}
std::string& storageName() {
    static std::string name = "gloomwick";
    return name;
}

// A rename lives in its folder: the folder goes to disk too, or a power cut can bring the old file back.
// A file system that cannot sync a folder (EINVAL) keeps its renames its own way.
bool syncFolder(const fs::path& folder) {
    // The parent of a bare file name such as "a.txt" is an empty path, which means the working
    // folder.
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    bool ok = ::fsync(fd) == 0 || errno == EINVAL;
    // close comes first in the test, so the descriptor is given back even when the sync failed.
    return ::close(fd) == 0 && ok;
}
} // namespace

// The first hit wins: the override, a non-empty GLOOMWICK_APP_DIR, an "app" folder under SDL's
// base path, then the base path itself.
fs::path Files::appDir() {
    if (!appOverride().empty()) return appOverride();
    if (const char* env = std::getenv("GLOOMWICK_APP_DIR"); env && *env) return fs::path(env);
    fs::path base;
    if (char* b = SDL_GetBasePath()) {
        base = b;
        SDL_free(b);
    } else {
        base = fs::current_path();
    }
    std::error_code ec;
    if (fs::is_directory(base / "app", ec)) return base / "app";
    return base;
}

fs::path Files::storageDir() {
    fs::path dir;
    if (!storageOverride().empty()) {
        dir = storageOverride();
    } else if (const char* env = std::getenv("GLOOMWICK_STORAGE_DIR"); env && *env) {
        dir = fs::path(env);
    } else if (char* p = SDL_GetPrefPath("Gloomwick", storageName().c_str())) {
        dir = p;
        SDL_free(p);
    } else {
        dir = fs::current_path() / "storage";
    }
    createDirectories(dir);
    return dir;
}

void Files::setAppDir(const fs::path& p) {
    appOverride() = p;
}
void Files::setStorageDir(const fs::path& p) {
    storageOverride() = p;
}
// The name counts only when neither the override nor GLOOMWICK_STORAGE_DIR picks the folder. The
// key-value store takes its path at its first access, so a name set after that reaches it only
// after KeyValueStore::reset.
void Files::setStorageName(const std::string& name) {
    storageName() = name;
}

std::string Files::percentDecode(std::string_view s) {
    auto hex = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    auto hexRun = [&](std::size_t at, std::size_t n) -> long {
        // Too few characters left is a failed run, found before any of them is read; -1 cannot be
        // mistaken for a value, as the digits only make numbers from 0 up.
        if (at + n > s.size()) return -1;
        long v = 0;
        for (std::size_t k = 0; k < n; ++k) {
            int d = hex(s[at + k]);
            if (d < 0) return -1;
            v = v * 16 + d;
        }
        return v;
    };
    // U+00E9 takes the two-byte branch: 0xC0 | 3 gives 0xC3 and 0x80 | 0x29 gives 0xA9.
    auto putUtf8 = [](std::string& out, uint32_t cp) {
        if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    };
    // The classic escape: %XX stands for the character U+00XX (so "%E9" is "\u00E9", not the byte 0xE9) and
    // %uXXXX for a UTF-16 unit (two of them for a surrogate pair); both come back as UTF-8.
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '%' && i + 1 < s.size() && (s[i + 1] == 'u' || s[i + 1] == 'U')) {
            long unit = hexRun(i + 2, 4);
            if (unit >= 0) {
                uint32_t cp = static_cast<uint32_t>(unit);
                // Characters taken by the escape: 6 for "%uXXXX", 12 for a pair. The loop's own
                // ++i supplies the last step, hence used - 1 below.
                std::size_t used = 6;
                if (cp >= 0xD800 && cp < 0xDC00 && i + 7 < s.size() && s[i + 6] == '%' &&
                    (s[i + 7] == 'u' || s[i + 7] == 'U')) {
                    long low = hexRun(i + 8, 4);
                    if (low >= 0xDC00 && low < 0xE000) {
                        // For "%uD83D%uDE00" this is 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
                        cp = 0x10000 + ((cp - 0xD800) << 10) + (static_cast<uint32_t>(low) - 0xDC00);
                        used = 12;
                    }
                }
                putUtf8(out, cp);
                i += used - 1;
                continue;
            }
        }
        if (s[i] == '%') {
            long code = hexRun(i + 1, 2);
            if (code >= 0) {
                putUtf8(out, static_cast<uint32_t>(code));
                i += 2;
                continue;
            }
        }
        // Ordinary characters land here, and so does the "%" of a malformed escape: "%zz" comes
        // out unchanged.
        out.push_back(s[i]);
    }
    return out;
}

std::optional<fs::path> Files::below(const fs::path& root, std::string_view rel) {
    if (rel.empty() || rel.front() == '/' || rel.front() == '\\') return std::nullopt;
    // "%00" decodes to a NUL, and the system calls end a path at the first one: the file opened
    // would not be the path checked here.
    if (rel.find('\0') != std::string_view::npos) return std::nullopt;
    fs::path p(std::string{rel});
    if (p.is_absolute() || p.has_root_name()) return std::nullopt;
    for (const auto& part : p) {
        if (part == "..") return std::nullopt;
    }
    // Backslashes are separators on some platforms; a "..\\" hidden in one segment is refused too.
    std::string s(rel);
    // Only a ".." that fills a whole segment is refused: "a/..\\b" is, while the dots in "a..b"
    // have a letter on each side and pass.
    for (std::size_t i = 0; (i = s.find("..", i)) != std::string::npos; i += 2) {
        bool startOk = i == 0 || s[i - 1] == '/' || s[i - 1] == '\\';
        bool endOk = i + 2 == s.size() || s[i + 2] == '/' || s[i + 2] == '\\';
        if (startOk && endOk) return std::nullopt;
    }
    return root / p;
}

std::optional<fs::path> Files::resolveAppUrl(std::string_view url) {
    constexpr std::string_view scheme = "app:/";
    if (url.substr(0, scheme.size()) != scheme) return std::nullopt;
    // Decoding has to come before the check, or "%2e%2e/" would pass as a harmless name and turn
    // into "../" afterwards.
    return below(appDir(), percentDecode(url.substr(scheme.size())));
}

std::optional<Bytes> Files::readAll(const fs::path& p) {
    std::error_code ec;
    // A folder can be opened as a stream on some systems and then reports a meaningless size, so
    // only regular files go on. An empty file gives empty Bytes, not none.
    if (!fs::is_regular_file(p, ec)) return std::nullopt;
    std::ifstream in(p, std::ios::binary);
    if (!in) return std::nullopt;
    in.seekg(0, std::ios::end);
    auto size = in.tellg();
    if (size < 0) return std::nullopt;
    in.seekg(0, std::ios::beg);
    Bytes data(static_cast<std::size_t>(size));
    if (size > 0 && !in.read(reinterpret_cast<char*>(data.data()), size)) return std::nullopt;
    return data;
}

bool Files::writeAtomic(const fs::path& p, const Bytes& data, std::string* error) {
    auto failed = [&](const std::string& why) {
        if (error)
            *error = why;
        else
            logLine("[Files.writeAtomic] " + why);
        return false;
    };
    std::error_code ec;
    if (p.has_parent_path()) fs::create_directories(p.parent_path(), ec);
    // The temporary file must share the target's file system, since a rename replaces a file in
    // one step only there. Its name is fixed ("a.sav" uses "a.sav.tmp"), so a target takes one
    // writer at a time.
    fs::path tmp = p;
    tmp += ".tmp";
    {
        std::FILE* f = std::fopen(tmp.c_str(), "wb");
        if (!f) return failed("cannot open " + tmp.string());
        bool ok = data.empty() || std::fwrite(data.data(), 1, data.size(), f) == data.size();
        // On disk before the rename, so a power cut cannot leave a renamed but empty file.
        ok = std::fflush(f) == 0 && ::fsync(::fileno(f)) == 0 && ok;
        ok = std::fclose(f) == 0 && ok;
        if (!ok) {
            fs::remove(tmp, ec);
            return failed("cannot write " + tmp.string());
        }
    }
    fs::rename(tmp, p, ec);
    if (ec) {
        // The text is built before the clean-up, because remove overwrites ec.
        const std::string why = "cannot replace " + p.string() + ": " + ec.message();
        fs::remove(tmp, ec);
        return failed(why);
    }
    // The new file is already in place here; false then means that the rename may not outlast a
    // power cut.
    if (!syncFolder(p.parent_path())) return failed("cannot sync the folder of " + p.string());
    return true;
}

bool Files::exists(const fs::path& p) {
    std::error_code ec;
    return fs::exists(p, ec);
}

bool Files::createDirectories(const fs::path& p) {
    std::error_code ec;
    fs::create_directories(p, ec);
    // create_directories returns false for a folder that was already there, so the answer comes
    // from looking at the result.
    return fs::is_directory(p, ec);
}

std::vector<fs::path> Files::list(const fs::path& dir) {
    std::vector<fs::path> out;
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
        out.push_back(it->path());
    // The directory iterator promises no order; sorting gives callers the same list on each run.
    std::sort(out.begin(), out.end());
    return out;
}

bool Files::removeAll(const fs::path& p) {
    std::error_code ec;
    fs::remove_all(p, ec);
    return !ec;
}

} // namespace gw
