#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace gw {

// The state of a stand-in service: a small text file of tab-separated rows in the storage folder's "services"
// folder. A damaged file is set aside (renamed with ".damaged") rather than overwritten, and reads as empty.
class ServiceStateFile {
public:
    using Row = std::vector<std::string>;

    explicit ServiceStateFile(std::string fileName);

    std::filesystem::path path() const;
    // Every row; an empty list for a missing file, or for a damaged one (a row that `valid` refuses), which
    // is set aside with one log line under `who`.
    std::vector<Row> read(const std::function<bool(const Row&)>& valid, std::string_view who) const;
    bool write(const std::vector<Row>& rows) const;

    // A field can be stored when it holds no tab or line break.
    static bool storable(std::string_view field);

private:
    std::string _fileName;
};

} // namespace gw
