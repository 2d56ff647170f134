/*
 * Guards a store's file against losing content that could not be used. A read ends with the bytes
 * decoded, the entry moved aside, or _writable cleared, and from then on write() refuses for the
 * life of the object. Call read() before write(), since only reading finds out that the file must
 * be kept.
 */
#include "platform/runtime/StoreFile.h"

#include "platform/runtime/Log.h"

#include <system_error>

namespace fs = std::filesystem;

namespace gw {

std::optional<fs::path> StoreFile::copyName(const fs::path& p, std::string& error) {
    for (int n = 1; n <= MAX_COPIES; ++n) {
        fs::path to = p;
        to += n == 1 ? ".damaged" : ".damaged-" + std::to_string(n);
        // Any entry under the name, even a link that leads nowhere, is an earlier copy: a rename would
        // replace it.
        std::error_code ec;
        fs::file_status st = fs::symlink_status(to, ec);
        // Tested before ec, because a library may set ec for a missing entry as well, and here a
        // missing entry is the good case.
        if (st.type() == fs::file_type::not_found) return to;
        if (ec) {
            error = "cannot look at " + to.filename().string() + ": " + ec.message();
            return std::nullopt;
        }
    }
    error = "every name for a copy is taken";
    return std::nullopt;
}

std::optional<fs::path> StoreFile::setAside(const fs::path& p, std::string& error) {
    auto to = copyName(p, error);
    if (!to) return std::nullopt;
    std::error_code ec;
    fs::rename(p, *to, ec);
    if (ec) {
        error = ec.message();
        return std::nullopt;
    }
    return to;
}

void StoreFile::keep(const std::string& what) {
    _writable = false;
    logLine("[StoreFile.read] " + _path.string() + " " + what + "; it is kept and not written for this run");
}

// After a successful move _writable stays true, so the next write() creates a fresh file under the
// old name.
void StoreFile::setAsideOrKeep(const std::string& what) {
    std::string error;
    if (auto to = setAside(_path, error)) {
        logLine("[StoreFile.read] " + _path.string() + " " + what + "; moved aside to " +
                to->filename().string() + ", starting empty");
        return;
    }
    keep(what + " and cannot be moved aside (" + error + ")");
}

bool StoreFile::read(const Decode& decode) {
    std::error_code ec;
    fs::file_status st = fs::symlink_status(_path, ec);
    if (st.type() == fs::file_type::not_found) return false;
    if (ec) {
        keep("cannot be looked at (" + ec.message() + ")");
        return false;
    }
    // Unlike symlink_status(), this follows links: a link to a regular file is read as usual,
    // while a folder or a link that leads nowhere is set aside.
    if (!fs::is_regular_file(_path, ec)) {
        setAsideOrKeep("is not a file");
        return false;
    }
    std::optional<Bytes> data = Files::readAll(_path);
    if (!data) {
        keep("cannot be read"); // its content is unknown: never write over it
        return false;
    }
    std::string why;
    if (!decode(*data, why)) {
        setAsideOrKeep("cannot be decoded (" + why + ")");
        return false;
    }
    return true;
}

bool StoreFile::write(const Bytes& data) {
    if (!_writable) {
        logLine("[StoreFile.write] " + _path.string() + " not written: the earlier file is kept as it was");
        return false;
    }
    return Files::writeAtomic(_path, data);
}

} // namespace gw
