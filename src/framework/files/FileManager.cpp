/*
 * Loads and saves XML, CSV, text, raw bytes, AMF and PNG files. Calls that take a path string
 * first turn it into a file through fileOf, calls that take a folder and a name build one through
 * inFolder, and both then lead to the same reading and writing helpers. Loads pass through
 * readFile and then decode; saves encode and end in writeFile, which replaces the file atomically.
 * Failures come back as an empty result, not as an exception from these helpers. Only the folder
 * variants of the saves create the target folder.
 */
#include "framework/files/FileManager.h"

#include "platform/runtime/Files.h"
#include "platform/runtime/Log.h"

#include <algorithm>
#include <system_error>

namespace fs = std::filesystem;

namespace {
constexpr std::string_view APP_PREFIX = "app:/";
// Both ways of saving XML put this line in front of the document's own text.
constexpr std::string_view XML_DECLARATION = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";

// Bytes and text are converted one to one, with no change of encoding or line ends.
std::vector<uint8_t> bytesOf(std::string_view s) {
    return std::vector<uint8_t>(s.begin(), s.end());
}
std::string textOf(const std::vector<uint8_t>& b) {
    return std::string(b.begin(), b.end());
}

// Empty parts are kept: "a,,b" gives "a", "" and "b", and an empty string gives one empty part.
// The separator must not be empty, or the search would never advance.
std::vector<std::string> split(const std::string& s, std::string_view sep) {
    std::vector<std::string> out;
    std::size_t start = 0;
    for (std::size_t at; (at = s.find(sep, start)) != std::string::npos; start = at + sep.size())
        out.push_back(s.substr(start, at - start));
    out.push_back(s.substr(start));
    return out;
}

// Undoes split as long as no part contains the separator; the separator goes between parts, not
// after the last one.
std::string join(const std::vector<std::string>& parts, std::string_view sep) {
    std::string out;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i) out += sep;
        out += parts[i];
    }
    return out;
}

// True only for something strictly below root; root itself does not count, and a path that cannot
// be resolved counts as outside.
bool isInside(const fs::path& p, const fs::path& root) {
    std::error_code ec;
    // Resolves links and ".." before comparing, and accepts a path whose last parts do not exist
    // yet.
    fs::path a = fs::weakly_canonical(p, ec);
    if (ec) return false;
    fs::path b = fs::weakly_canonical(root, ec);
    if (ec) return false;
    // Compares whole path components, so "/data/store2" is not taken to be inside "/data/store",
    // as a plain text prefix test would have it.
    auto [ai, bi] = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
    return bi == b.end() && a != b;
}
} // namespace

std::optional<FileManager::File> FileManager::fileOf(const std::string& path) {
    // A refused app URL ends here with no file; it is not retried as an ordinary path. Text
    // without the prefix is taken as a file system path unchanged.
    if (path.compare(0, APP_PREFIX.size(), APP_PREFIX) == 0) {
        auto file = gw::Files::resolveAppUrl(path);
        if (!file) gw::logLine("[FileManager.fileOf] refused " + path);
        return file;
    }
    return File(path);
}

FileManager::File FileManager::inFolder(const File& folder, const std::string& name,
                                        const std::string& extension) {
    // The extension comes without its dot and is appended, not swapped in: "a.b" with "xml"
    // becomes "a.b.xml". An empty extension leaves the name as it is.
    return folder / (extension.empty() ? name : name + "." + extension);
}

std::optional<std::vector<uint8_t>> FileManager::readFile(const File& file, const char* method,
                                                          bool reportMissing) {
    std::error_code ec;
    // A missing file is a normal outcome and is logged only on request, which here only
    // loadBytesFile makes. A file that exists but cannot be read, or a folder in its place, is
    // logged in either case.
    if (!fs::exists(file, ec)) {
        if (reportMissing)
            gw::logLine(std::string("[FileManager.") + method + "] Failed to load file: " + file.string());
        return std::nullopt;
    }
    std::optional<std::vector<uint8_t>> data;
    if (fs::is_regular_file(file, ec)) data = gw::Files::readAll(file);
    if (!data) gw::logLine(std::string("[FileManager.") + method + "] cannot read " + file.string());
    return data;
}

// The runtime's atomic write logs its own failures.
std::optional<FileManager::File> FileManager::writeFile(const File& file, const std::vector<uint8_t>& data) {
    if (!gw::Files::writeAtomic(file, data)) return std::nullopt;
    return file;
}

bool FileManager::ensureFolder(const File& folder, const char* method) {
    if (gw::Files::createDirectories(folder)) return true;
    gw::logLine(std::string("[FileManager.") + method + "] cannot create " + folder.string());
    return false;
}

std::optional<FileManager::File> FileManager::writeInFolder(const File& folder, const File& file,
                                                            const std::vector<uint8_t>& data,
                                                            const char* method) {
    // The folder has to exist before the write, so a failure to create it ends the save without
    // touching the file.
    if (!ensureFolder(folder, method)) return std::nullopt;
    return writeFile(file, data);
}

// exists

bool FileManager::existsPath(const std::string& path) {
    auto file = fileOf(path);
    return file && existsFile(*file);
}
bool FileManager::existsFolder(const File& folder, const std::string& name) {
    return existsFile(folder / name);
}
bool FileManager::existsFile(const File& file) {
    return gw::Files::exists(file);
}

// XML

gw::XmlDocument FileManager::loadXMLPath(const std::string& path) {
    auto file = fileOf(path);
    return file ? loadXMLFile(*file) : gw::XmlDocument();
}
gw::XmlDocument FileManager::loadXMLFolder(const File& folder, const std::string& name) {
    return loadXMLFile(inFolder(folder, name, "xml"));
}
gw::XmlDocument FileManager::loadXMLFile(const File& file) {
    // A missing file, a refused path and a parse error all give the same empty document; for the
    // caller, only the log tells them apart.
    auto data = readFile(file, "loadXMLFile", false);
    if (!data) return {};
    std::string error;
    auto doc = gw::XmlDocument::parse(textOf(*data), &error);
    if (!doc) {
        gw::logLine("[FileManager.loadXMLFile] " + file.string() + ": " + error);
        return {};
    }
    // The parsed document is moved out explicitly, because returning the dereferenced result would
    // copy it.
    return std::move(*doc);
}
std::optional<FileManager::File> FileManager::saveXMLPath(const std::string& path,
                                                          const gw::XmlDocument& xml) {
    auto file = fileOf(path);
    return file ? saveXMLFile(*file, xml) : std::nullopt;
}
std::optional<FileManager::File> FileManager::saveXMLFolder(const File& folder, const std::string& name,
                                                            const gw::XmlDocument& xml,
                                                            const std::string& extension) {
    return writeInFolder(folder, inFolder(folder, name, extension),
                         bytesOf(std::string(XML_DECLARATION) + xml.toString()), "saveXMLFolder");
}
std::optional<FileManager::File> FileManager::saveXMLFile(const File& file, const gw::XmlDocument& xml) {
    return writeFile(file, bytesOf(std::string(XML_DECLARATION) + xml.toString()));
}

// CSV

FileManager::Rows FileManager::loadCSVPath(const std::string& path, int stripHeader) {
    auto file = fileOf(path);
    return file ? loadCSVFile(*file, stripHeader) : Rows();
}
FileManager::Rows FileManager::loadCSVFolder(const File& folder, const std::string& name, int stripHeader) {
    return loadCSVFile(inFolder(folder, name, "csv"), stripHeader);
}
FileManager::Rows FileManager::loadCSVFile(const File& file, int stripHeader) {
    auto data = readFile(file, "loadCSVFile", false);
    if (!data) return {};
    Rows rows;
    // Rows end only at "\r\n"; a lone "\n" stays inside its cell. There is no quoting, so each
    // comma starts a new cell. A file that ends with a line break yields a last row holding one
    // empty cell.
    for (const auto& line : split(textOf(*data), "\r\n")) {
        auto cells = split(line, ",");
        for (const auto& cell : cells) {
            // Cells with a blank at either end are reported but kept unchanged; a cell with blanks
            // at both ends is logged twice.
            if (!cell.empty() && cell.front() == ' ')
                gw::logLine("[FileManager.loadCSVFile] Blank  " + cell + " --- " + join(cells, ","));
            if (!cell.empty() && cell.back() == ' ')
                gw::logLine("[FileManager.loadCSVFile] " + cell + " --- " + join(cells, ","));
        }
        rows.push_back(std::move(cells));
    }
    // The count is raised to at least 0 while still signed, since -1 cast to an unsigned size
    // would become huge, then limited to the row count. With 3 rows, a value of 5 removes 3 and
    // leaves none.
    std::size_t strip = std::min(rows.size(), static_cast<std::size_t>(std::max(stripHeader, 0)));
    rows.erase(rows.begin(), rows.begin() + static_cast<std::ptrdiff_t>(strip));
    return rows;
}
std::optional<FileManager::File> FileManager::saveCSVPath(const std::string& path, const Rows& csv) {
    auto file = fileOf(path);
    return file ? saveCSVFile(*file, csv) : std::nullopt;
}
std::optional<FileManager::File> FileManager::saveCSVFolder(const File& folder, const std::string& name,
                                                            const Rows& csv) {
    if (!ensureFolder(folder, "saveCSVFolder")) return std::nullopt;
    return saveCSVFile(inFolder(folder, name, "csv"), csv);
}
std::optional<FileManager::File> FileManager::saveCSVFile(const File& file, const Rows& csv) {
    // Cells are written as they are, so they must hold neither a comma nor "\r\n" to load back the
    // same. No line break follows the last row, so loading adds no extra one.
    std::vector<std::string> lines;
    for (const auto& row : csv)
        lines.push_back(join(row, ","));
    return writeFile(file, bytesOf(join(lines, "\r\n")));
}

// text

std::string FileManager::loadTextPath(const std::string& path) {
    auto file = fileOf(path);
    return file ? loadTextFile(*file) : std::string();
}
std::string FileManager::loadTextFolder(const File& folder, const std::string& name,
                                        const std::string& extension) {
    return loadTextFile(inFolder(folder, name, extension));
}
std::string FileManager::loadTextFile(const File& file) {
    auto data = readFile(file, "loadTextFile", false);
    // An empty string stands for a file that could not be read as well as for one that is empty;
    // callers who need the difference must test for existence.
    return data ? textOf(*data) : std::string();
}
std::optional<FileManager::File> FileManager::saveTextPath(const std::string& path, const std::string& text) {
    auto file = fileOf(path);
    return file ? saveTextFile(*file, text) : std::nullopt;
}
std::optional<FileManager::File> FileManager::saveTextFolder(const File& folder, const std::string& name,
                                                             const std::string& text,
                                                             const std::string& extension) {
    return writeInFolder(folder, inFolder(folder, name, extension), bytesOf(text), "saveTextFolder");
}
std::optional<FileManager::File> FileManager::saveTextFile(const File& file, const std::string& text) {
    return writeFile(file, bytesOf(text));
}

// bytes

std::shared_ptr<gw::ByteArray> FileManager::loadBytesPath(const std::string& path) {
    auto file = fileOf(path);
    return file ? loadBytesFile(*file) : nullptr;
}
std::shared_ptr<gw::ByteArray> FileManager::loadBytesFolder(const File& folder, const std::string& name,
                                                            const std::string& extension) {
    return loadBytesFile(inFolder(folder, name, extension));
}
std::shared_ptr<gw::ByteArray> FileManager::loadBytesFile(const File& file) {
    auto data = readFile(file, "loadBytesFile", true);
    // The bytes are moved into the new array, not copied; null means that nothing could be read.
    return data ? std::make_shared<gw::ByteArray>(std::move(*data)) : nullptr;
}
std::optional<FileManager::File> FileManager::saveBytesPath(const std::string& path, gw::ByteArray& bytes) {
    auto file = fileOf(path);
    return file ? saveBytesFile(*file, bytes) : std::nullopt;
}
std::optional<FileManager::File> FileManager::saveBytesFolder(const File& folder, const std::string& name,
                                                              gw::ByteArray& bytes,
                                                              const std::string& extension) {
    // Changes the caller's array: its position is 0 afterwards, even when the folder or the file
    // cannot be written.
    bytes.setPosition(0);
    return writeInFolder(folder, inFolder(folder, name, extension), bytes.data(), "saveBytesFolder");
}
std::optional<FileManager::File> FileManager::saveBytesFile(const File& file, gw::ByteArray& bytes) {
    bytes.setPosition(0);
    return writeFile(file, bytes.data());
}

// AMF

std::optional<gw::AmfDocument> FileManager::loadAMFPath(const std::string& path) {
    auto file = fileOf(path);
    return file ? loadAMFFile(*file) : std::nullopt;
}
std::optional<gw::AmfDocument> FileManager::loadAMFFolder(const File& folder, const std::string& name,
                                                          const std::string& extension) {
    return loadAMFFile(inFolder(folder, name, extension));
}
std::optional<gw::AmfDocument> FileManager::loadAMFFile(const File& file) {
    auto data = readFile(file, "loadAMFFile", false);
    if (!data) return std::nullopt;
    std::string error;
    auto doc = gw::amfDecode(*data, &error);
    // A decoding error is logged and then returned as an empty result, just like a missing file.
    if (!doc) gw::logLine("[FileManager.loadAMFFile] " + file.string() + ": " + error);
    return doc;
}
std::optional<FileManager::File> FileManager::saveAMFPath(const std::string& path, const gw::AmfValue& obj) {
    auto file = fileOf(path);
    return file ? saveAMFFile(*file, obj) : std::nullopt;
}
std::optional<FileManager::File> FileManager::saveAMFFolder(const File& folder, const std::string& name,
                                                            const gw::AmfValue& obj,
                                                            const std::string& extension) {
    // The folder is created before encoding, so it remains even if the value then cannot be
    // encoded.
    if (!ensureFolder(folder, "saveAMFFolder")) return std::nullopt;
    return saveAMFFile(inFolder(folder, name, extension), obj);
}
std::optional<FileManager::File> FileManager::saveAMFFile(const File& file, const gw::AmfValue& obj) {
    std::string error;
    // Encoding is finished before the file is opened for writing, so a value that fails to encode
    // leaves an existing file as it was.
    auto bytes = gw::amfEncode(obj, &error);
    if (!bytes) {
        gw::logLine("[FileManager.saveAMFFile] " + file.string() + ": " + error);
        return std::nullopt;
    }
    return writeFile(file, *bytes);
}

// PNG

std::optional<FileManager::File> FileManager::savePNGPath(const std::string& path, const gw::RgbaImage& png) {
    auto file = fileOf(path);
    return file ? savePNGFile(*file, png) : std::nullopt;
}
std::optional<FileManager::File> FileManager::savePNGFolder(const File& folder, const std::string& name,
                                                            const gw::RgbaImage& png) {
    if (!ensureFolder(folder, "savePNGFolder")) return std::nullopt;
    return savePNGFile(inFolder(folder, name, "png"), png);
}
std::optional<FileManager::File> FileManager::savePNGFile(const File& file, const gw::RgbaImage& png) {
    // As with AMF, a failed encoding returns before the write and leaves the earlier file in
    // place.
    auto bytes = gw::encodePng(png);
    if (!bytes) {
        gw::logLine("[FileManager.savePNGFile] cannot encode " + file.string());
        return std::nullopt;
    }
    return writeFile(file, *bytes);
}
std::optional<gw::RgbaImage> FileManager::loadPNGPath(const std::string& path) {
    auto file = fileOf(path);
    return file ? loadPNGFile(*file) : std::nullopt;
}
std::optional<gw::RgbaImage> FileManager::loadPNGFile(const File& file) {
    auto data = readFile(file, "loadPNGFile", false);
    if (!data) return std::nullopt;
    auto image = gw::decodePng(*data);
    if (!image) gw::logLine("[FileManager.loadPNGFile] cannot decode " + file.string());
    return image;
}

bool FileManager::saveBmdLibrary(const File& libraryFolder, const std::vector<gw::RgbaImage>& library,
                                 const std::string& name, bool clearFirst) {
    // Collects pointers into the caller's list instead of copying the images; they are used only
    // during this call, while the list stays unchanged.
    std::vector<const gw::RgbaImage*> images;
    for (const auto& image : library)
        images.push_back(&image);
    return saveImages(libraryFolder, images, name, clearFirst);
}

bool FileManager::saveImages(const File& folder, const std::vector<const gw::RgbaImage*>& images,
                             const std::string& name, bool clearFirst) {
    if (!ensureFolder(folder, "saveKavuLibrary")) return false;
    // Without clearing, a shorter set leaves old files behind: 3 images saved over 5 replace
    // numbers 0 to 2 and keep 3 and 4. If clearFolder refuses the folder, the saving still goes
    // on.
    if (clearFirst) clearFolder(folder);
    bool ok = true;
    for (std::size_t i = 0; i < images.size(); ++i) {
        // A null entry is passed on as a default-constructed image, so it takes the same route and
        // its result counts like the others.
        static const gw::RgbaImage none;
        // The save stands left of the &&, so it runs for the remaining images even after one has
        // failed; the result is true only if each save succeeded. The name "tile" gives
        // "tile0.png", "tile1.png" and so on.
        ok = savePNGFolder(folder, name + std::to_string(i), images[i] ? *images[i] : none).has_value() && ok;
    }
    return ok;
}

// folders

void FileManager::clearFolder(const File& folder, const std::vector<std::string>* leaveTypes) {
    if (!gw::Files::exists(folder)) return;
    // Deletion is limited to folders below the storage folder; the storage folder itself is
    // refused as well.
    if (!isInside(folder, gw::Files::storageDir())) {
        gw::logLine("[FileManager.clearFolder] refused " + folder.string() +
                    ": not inside the storage folder");
        return;
    }
    for (const auto& entry : gw::Files::list(folder)) {
        std::error_code ec;
        // Only regular files directly in the folder are removed; subfolders and their contents
        // stay.
        if (!fs::is_regular_file(entry, ec)) continue;
        std::string ext = entry.extension().string();
        // Types in leaveTypes are written without the dot and compared with case: "png" keeps
        // "a.png" but not "a.PNG". A file without an extension is kept only if the list holds an
        // empty string.
        if (!ext.empty()) ext.erase(0, 1);
        if (leaveTypes && std::find(leaveTypes->begin(), leaveTypes->end(), ext) != leaveTypes->end())
            continue;
        // An error on one file is ignored, and the loop goes on to the next.
        fs::remove(entry, ec);
    }
}
