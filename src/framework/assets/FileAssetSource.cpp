/*
 * Finds assets in the two caches first and then on disk, under the asset path, the folder of the
 * id's type and the id, joined without separators. Ids are checked before they become a path, and
 * fileOf decides which root the path starts from. getByteArray reads at once, while readerOf
 * settles the lookup now and leaves the file read to the caller's thread. Escaping applies only to
 * the path text handed out by assetPath; files are opened by their plain names.
 */
#include "framework/assets/FileAssetSource.h"

#include "platform/runtime/Files.h"
#include "platform/runtime/Log.h"

#include <cstdio>
#include <system_error>

namespace fs = std::filesystem;

namespace {
// Code points of UTF-8 text; a byte that starts no valid sequence stands for itself.
std::vector<uint32_t> codePoints(std::string_view s) {
    std::vector<uint32_t> out;
    for (std::size_t i = 0; i < s.size();) {
        auto b = static_cast<uint8_t>(s[i]);
        // The lead byte tells how many continuation bytes follow: 0xC3 asks for one, 0xE2 for two.
        int extra = b >= 0xF8 ? 0 : b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
        // Keeps the payload bits of the lead byte. For C3 A9 this gives 3, and the loop then makes
        // 3 << 6 | 0x29 = 0xE9.
        uint32_t cp = b & (0x7F >> extra);
        bool ok = true;
        for (int k = 1; ok && k <= extra; ++k) {
            if (i + k >= s.size() || (static_cast<uint8_t>(s[i + k]) & 0xC0) != 0x80)
                ok = false;
            else
                cp = cp << 6 | (static_cast<uint8_t>(s[i + k]) & 0x3F);
        }
        // A broken or cut-off sequence yields its first byte alone and decoding resumes at the
        // next byte, so the loop always advances and no input is dropped.
        if (!ok || (extra == 0 && b >= 0x80)) {
            out.push_back(b);
            ++i;
        } else {
            out.push_back(cp);
            i += static_cast<std::size_t>(extra) + 1;
        }
    }
    return out;
}
} // namespace

std::string FileAssetSource::escape(std::string_view utf8) {
    static const std::string_view kept = "@-_.*+/";
    std::string out;
    char buf[16];
    auto unit = [&](uint32_t u) {
        std::snprintf(buf, sizeof buf, "%%u%04X", u);
        out += buf;
    };
    for (uint32_t c : codePoints(utf8)) {
        bool alnum = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
        if (alnum || (c < 128 && kept.find(static_cast<char>(c)) != std::string_view::npos)) {
            out += static_cast<char>(c);
        } else if (c < 256) {
            std::snprintf(buf, sizeof buf, "%%%02X", c);
            out += buf;
        } else if (c < 0x10000) {
            unit(c);
        } else { // as the two halves of its UTF-16 pair
            // U+1F600 leaves 0xF600 after the subtraction: the upper bits 0x3D give D83D and the
            // lower ten 0x200 give DE00, written as %uD83D%uDE00.
            unit(0xD800 + ((c - 0x10000) >> 10));
            unit(0xDC00 + ((c - 0x10000) & 0x3FF));
        }
    }
    return out;
}

std::string FileAssetSource::assetPath(const std::string& id, const std::string& folder) const {
    std::string path = _assetPath + folder + id;
    // The prefix is added after escaping, since its colon would otherwise become %3A. Path
    // "assets/", folder "img/" and id "a b.png" give "app:/assets/img/a%20b.png".
    return _escape ? appPrefix + escape(path) : path;
}

bool FileAssetSource::isSafeId(std::string_view id) {
    if (id.empty() || id.front() == '/' || id.front() == '\\') return false;
    if (id.size() > 1 && id[1] == ':') return false; // a drive letter
    // Checks whole segments, so "a/../b" is refused but "a..b" passes. Both slashes separate on
    // every platform. The start may equal the size, which covers an id ending in a slash, and the
    // next step then ends the loop.
    for (std::size_t start = 0; start <= id.size();) {
        std::size_t end = id.find_first_of("/\\", start);
        if (end == std::string_view::npos) end = id.size();
        if (id.substr(start, end - start) == "..") return false;
        start = end + 1;
    }
    // A zero character would end the path early once it reaches the system as a C string.
    return id.find('\0') == std::string_view::npos;
}

// The escape flag also chooses the root: with it the path is resolved below the application
// folder, without it the path is used as given, relative to the working directory.
std::optional<fs::path> FileAssetSource::fileOf(const std::string& relative) const {
    if (_escape) return gw::Files::below(gw::Files::appDir(), relative);
    return fs::path(relative);
}

bool FileAssetSource::hasAsset(const std::string& id) const {
    if (_specialCache && _specialCache->count(id)) return true;
    if (_assetCache && _assetCache->count(id)) return true;
    if (!isSafeId(id)) return false;
    auto file = fileOf(_assetPath + folderFor(id) + id);
    // The overload with an error code does not throw; a file that cannot be examined counts as
    // missing.
    std::error_code ec;
    return file && fs::is_regular_file(*file, ec);
}

AbstractAssetSource::ByteArrayPtr FileAssetSource::getByteArray(const std::string& id, gw::Endian endian) {
    // The special cache wins over the asset cache, and both win over the disk. They are searched
    // before the id check, because a cached id is only a key and never becomes a path.
    if (_specialCache)
        if (auto it = _specialCache->find(id); it != _specialCache->end())
            return positioned(it->second, endian);
    if (_assetCache)
        if (auto it = _assetCache->find(id); it != _assetCache->end()) return positioned(it->second, endian);
    if (!isSafeId(id)) {
        gw::logLine("[FileAssetSource.getByteArray] refused asset id \"" + id + "\"");
        return nullptr;
    }
    auto file = fileOf(_assetPath + folderFor(id) + id);
    std::error_code ec;
    // A missing file is an ordinary answer and is not logged, unlike one that exists but cannot be
    // read.
    if (!file || !fs::is_regular_file(*file, ec)) return nullptr;
    auto data = gw::Files::readAll(*file);
    if (!data) {
        gw::logLine("[FileAssetSource.getByteArray] cannot read " + file->string());
        return nullptr;
    }
    return positioned(std::make_shared<gw::ByteArray>(std::move(*data)), endian);
}

AbstractAssetSource::ByteReader FileAssetSource::readerOf(const std::string& id) {
    // Points into the map only during this call; the reader gets its own shared pointer, so the
    // entry may be removed before it runs.
    const ByteArrayPtr* cached = nullptr;
    if (_specialCache)
        if (auto it = _specialCache->find(id); it != _specialCache->end()) cached = &it->second;
    if (!cached && _assetCache)
        if (auto it = _assetCache->find(id); it != _assetCache->end()) cached = &it->second;
    if (cached)
        return [bytes = *cached]() -> std::optional<std::vector<uint8_t>> {
            if (!bytes) return std::nullopt;
            return bytes->data();
        };
    if (!isSafeId(id)) {
        gw::logLine("[FileAssetSource.readerOf] refused asset id \"" + id + "\"");
        return [] { return std::nullopt; };
    }
    // The path is worked out here because the type folders belong to the main thread. Whether the
    // file exists shows only when the reader runs.
    auto file = fileOf(_assetPath + folderFor(id) + id);
    return [file]() -> std::optional<std::vector<uint8_t>> {
        if (!file) return std::nullopt;
        return gw::Files::readAll(*file);
    };
}

namespace {
// Collects files depth first, with names relative to the starting folder and joined by "/" as ids
// are: a.png inside ui becomes "ui/a.png".
void listFiles(const fs::path& dir, const std::string& prefix, std::vector<std::string>& out) {
    for (const auto& entry : gw::Files::list(dir)) {
        std::error_code ec;
        std::string name = entry.filename().string();
        if (fs::is_directory(entry, ec))
            listFiles(entry, prefix + name + "/", out);
        else if (fs::is_regular_file(entry, ec))
            out.push_back(prefix + name);
    }
}
} // namespace

std::vector<std::string> FileAssetSource::listAssetsInPath(const std::string& path, bool useType) const {
    std::vector<std::string> out;
    if (!path.empty() && !isSafeId(path)) {
        gw::logLine("[FileAssetSource.listAssetsInPath] refused path \"" + path + "\"");
        return out;
    }
    auto listBelow = [&](const std::string& folder) {
        std::string relative = _assetPath + folder + path;
        // An empty path would name no folder, so the root itself is listed through ".".
        if (relative.empty()) relative = ".";
        if (auto dir = fileOf(relative)) listFiles(*dir, "", out);
    };
    // Without useType the path's own ending picks the folder, as for an id, and a path of no known
    // type is listed directly below the asset path.
    if (!useType) {
        listBelow(folderFor(path));
    } else {
        // Looks for the same path below each type's folder. The order of types is unspecified, and
        // types sharing a folder repeat its files; cacheAsset ignores such repeats.
        for (const auto& [type, folder] : _assetTypeSources)
            listBelow(folder);
    }
    return out;
}
