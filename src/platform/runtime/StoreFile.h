#pragma once

#include "platform/runtime/Files.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace gw {

// The one file in which a store keeps all it holds (the save slots, the key-value store), handled so that
// nothing it held is lost: a file that cannot be read is kept as it is and not written over for the rest of
// the run; a file that cannot be decoded, or an entry that is no file, is renamed aside to "<name>.damaged"
// (then "-2", "-3"...) and the store starts empty; if that rename fails, the file is not written over either.
class StoreFile {
public:
    // Says whether the file's bytes can be used; when they cannot, puts the reason in `why`.
    using Decode = std::function<bool(const Bytes& data, std::string& why)>;

    // Copies kept of one store's damaged files; a store that has had this many stops writing instead.
    static constexpr int MAX_COPIES = 999;

    explicit StoreFile(std::filesystem::path path) : _path(std::move(path)) {}

    const std::filesystem::path& path() const { return _path; }
    // Reads the file and hands its bytes to `decode`. False when nothing was taken from it: there is no file,
    // or it was set aside or kept.
    bool read(const Decode& decode);
    // False once the file must be kept as it is.
    bool writable() const { return _writable; }
    // Replaces the file whole, atomically; false when it is kept or the write failed.
    bool write(const Bytes& data);

    // Renames `p` to the first free one of "<p>.damaged", "<p>.damaged-2", "<p>.damaged-3"...; the new path,
    // or none with the reason in `error`.
    static std::optional<std::filesystem::path> setAside(const std::filesystem::path& p, std::string& error);
    // The first of "<p>.damaged", "<p>.damaged-2", "<p>.damaged-3"... under which nothing stands yet; none,
    // with the reason in `error`, when every name is taken or cannot be looked at.
    static std::optional<std::filesystem::path> copyName(const std::filesystem::path& p, std::string& error);

private:
    void keep(const std::string& what);
    void setAsideOrKeep(const std::string& what);

    std::filesystem::path _path;
    bool _writable = true;
};

} // namespace gw
