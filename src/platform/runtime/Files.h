#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gw {

using Bytes = std::vector<uint8_t>;

// The application folder ("app:/", read-only: the app/ tree beside the executables, or GLOOMWICK_APP_DIR) and
// the storage folder (SDL's pref path, or GLOOMWICK_STORAGE_DIR).
class Files {
public:
    static std::filesystem::path appDir();
    static std::filesystem::path storageDir();
    static void setAppDir(const std::filesystem::path& p);
    static void setStorageDir(const std::filesystem::path& p);
    // The application's own folder under the user's data folder ("gloomwick" unless set): each build keeps
    // its saves and service state apart, as separate apps on a device do.
    static void setStorageName(const std::string& name);

    // "app:/" + a percent-escaped relative path. Refuses absolute paths and ".." segments.
    static std::optional<std::filesystem::path> resolveAppUrl(std::string_view url);
    // A relative path below a root; none for an absolute path or a ".." segment.
    static std::optional<std::filesystem::path> below(const std::filesystem::path& root,
                                                      std::string_view rel);
    static std::string percentDecode(std::string_view s);

    static std::optional<Bytes> readAll(const std::filesystem::path& p);
    // Writes to a temporary file beside the target, syncs it, renames it over the target and syncs the
    // folder, so a crash or a power cut leaves either the old or the new file, never half of one. A failure
    // is logged, or put in `error` when one is given.
    static bool writeAtomic(const std::filesystem::path& p, const Bytes& data, std::string* error = nullptr);
    static bool exists(const std::filesystem::path& p);
    static bool createDirectories(const std::filesystem::path& p);
    static std::vector<std::filesystem::path> list(const std::filesystem::path& dir);
    static bool removeAll(const std::filesystem::path& p);
};

// A persistent key-value store kept in one file of the storage folder, written through on every change. Its
// file is read at the first access as a StoreFile: one it cannot read is kept and the store is not written
// for the run; a damaged one is set aside as a numbered copy.
class KeyValueStore {
public:
    static std::optional<Bytes> get(const std::string& key);
    // The change holds for the run in any case; false when it could not be stored in the file.
    static bool set(const std::string& key, const Bytes& value);
    static bool remove(const std::string& key);
    static void reset(); // forgets what was loaded; the next call reads the file again
};

} // namespace gw
