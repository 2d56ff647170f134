/*
 * Reads and writes small tables of text fields, one row per line with tabs between the fields.
 * read() splits the file and has the caller's check accept each row before it returns any; write()
 * replaces the whole file. Nothing is escaped, so callers must keep out fields that storable()
 * refuses.
 */
#include "platform/services/ServiceStateFile.h"

#include "platform/runtime/Files.h"
#include "platform/runtime/Log.h"

namespace gw {

ServiceStateFile::ServiceStateFile(std::string fileName) : _fileName(std::move(fileName)) {}

std::filesystem::path ServiceStateFile::path() const {
    return Files::storageDir() / "services" / _fileName;
}

bool ServiceStateFile::storable(std::string_view field) {
    return field.find_first_of("\t\r\n") == std::string_view::npos;
}

// Blank lines are skipped but empty fields are kept: "rated", a tab and "1.0" give two fields, and
// a line ending in a tab gives an empty last field.
static std::vector<ServiceStateFile::Row> splitRows(const Bytes& bytes) {
    std::vector<ServiceStateFile::Row> rows;
    std::string text(bytes.begin(), bytes.end());
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        // The last line may lack its line break.
        if (end == std::string::npos) end = text.size();
        std::string_view line(text.data() + start, end - start);
        if (!line.empty()) {
            ServiceStateFile::Row row;
            std::size_t from = 0;
            while (true) {
                std::size_t tab = line.find('\t', from);
                row.emplace_back(line.substr(from, tab == std::string_view::npos ? line.npos : tab - from));
                if (tab == std::string_view::npos) break;
                from = tab + 1;
            }
            rows.push_back(std::move(row));
        }
        start = end + 1;
    }
    return rows;
}

std::vector<ServiceStateFile::Row> ServiceStateFile::read(const std::function<bool(const Row&)>& valid,
                                                          std::string_view who) const {
    auto p = path();
    if (!Files::exists(p)) return {};
    auto bytes = Files::readAll(p);
    if (!bytes) {
        logLine("[" + std::string(who) + "] cannot read " + p.string());
        return {};
    }
    auto rows = splitRows(*bytes);
    for (const auto& row : rows) {
        if (!valid(row)) {
            auto aside = p;
            aside += ".damaged";
            // The original is removed only once its copy is written, so a failed copy does not
            // lose the data.
            if (Files::writeAtomic(aside, *bytes)) Files::removeAll(p);
            logLine("[" + std::string(who) + "] damaged state file set aside as " + aside.string());
            return {};
        }
    }
    return rows;
}

bool ServiceStateFile::write(const std::vector<Row>& rows) const {
    std::string text;
    for (const auto& row : rows) {
        for (std::size_t i = 0; i < row.size(); ++i) {
            if (i) text += '\t';
            text += row[i];
        }
        text += '\n';
    }
    auto p = path();
    // The folder may not exist before the first write.
    Files::createDirectories(p.parent_path());
    return Files::writeAtomic(p, Bytes(text.begin(), text.end()));
}

} // namespace gw
