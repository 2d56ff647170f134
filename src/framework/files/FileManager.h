#pragma once

#include "platform/bytes/Amf.h"
#include "platform/bytes/AmfRecord.h"
#include "platform/bytes/ByteArray.h"
#include "platform/bytes/Xml.h"
#include "platform/display/RgbaImage.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// Whole-file reads and writes. Each kind comes by path text (a native path or an "app:/" URL), by folder and
// name, and by file. A missing file reads as the kind's empty value; a file that cannot be read or parsed
// reads the same and writes one log line. Saves replace the file atomically (a crash leaves the old file or
// the new one) and return the file written, or none with one log line.
class FileManager {
public:
    using File = std::filesystem::path;
    using Rows = std::vector<std::vector<std::string>>;

    // The file of a path text; none for an "app:/" URL that leaves the application folder.
    static std::optional<File> fileOf(const std::string& path);
    static File inFolder(const File& folder, const std::string& name, const std::string& extension);

    static bool existsPath(const std::string& path);
    static bool existsFolder(const File& folder, const std::string& name);
    static bool existsFile(const File& file);

    static gw::XmlDocument loadXMLPath(const std::string& path);
    static gw::XmlDocument loadXMLFolder(const File& folder, const std::string& name);
    static gw::XmlDocument loadXMLFile(const File& file);
    static std::optional<File> saveXMLPath(const std::string& path, const gw::XmlDocument& xml);
    static std::optional<File> saveXMLFolder(const File& folder, const std::string& name,
                                             const gw::XmlDocument& xml,
                                             const std::string& extension = "xml");
    static std::optional<File> saveXMLFile(const File& file, const gw::XmlDocument& xml);

    // Rows split at "\r\n", cells at ","; no quoting or trimming. The first `stripHeader` rows are dropped.
    static Rows loadCSVPath(const std::string& path, int stripHeader = 1);
    static Rows loadCSVFolder(const File& folder, const std::string& name, int stripHeader = 1);
    static Rows loadCSVFile(const File& file, int stripHeader = 1);
    static std::optional<File> saveCSVPath(const std::string& path, const Rows& csv);
    static std::optional<File> saveCSVFolder(const File& folder, const std::string& name, const Rows& csv);
    static std::optional<File> saveCSVFile(const File& file, const Rows& csv);

    static std::string loadTextPath(const std::string& path);
    static std::string loadTextFolder(const File& folder, const std::string& name,
                                      const std::string& extension = "txt");
    static std::string loadTextFile(const File& file);
    static std::optional<File> saveTextPath(const std::string& path, const std::string& text);
    static std::optional<File> saveTextFolder(const File& folder, const std::string& name,
                                              const std::string& text, const std::string& extension = "txt");
    static std::optional<File> saveTextFile(const File& file, const std::string& text);

    static std::shared_ptr<gw::ByteArray> loadBytesPath(const std::string& path);
    static std::shared_ptr<gw::ByteArray> loadBytesFolder(const File& folder, const std::string& name,
                                                          const std::string& extension);
    static std::shared_ptr<gw::ByteArray> loadBytesFile(const File& file);
    static std::optional<File> saveBytesPath(const std::string& path, gw::ByteArray& bytes);
    static std::optional<File> saveBytesFolder(const File& folder, const std::string& name,
                                               gw::ByteArray& bytes, const std::string& extension);
    static std::optional<File> saveBytesFile(const File& file, gw::ByteArray& bytes);

    // One AMF3 value, not compressed.
    static std::optional<gw::AmfDocument> loadAMFPath(const std::string& path);
    static std::optional<gw::AmfDocument> loadAMFFolder(const File& folder, const std::string& name,
                                                        const std::string& extension = "amf");
    static std::optional<gw::AmfDocument> loadAMFFile(const File& file);
    static std::optional<File> saveAMFPath(const std::string& path, const gw::AmfValue& obj);
    static std::optional<File> saveAMFFolder(const File& folder, const std::string& name,
                                             const gw::AmfValue& obj, const std::string& extension = "amf");
    static std::optional<File> saveAMFFile(const File& file, const gw::AmfValue& obj);
    template <gw::AmfRecordType T> static std::optional<File> saveAMFFile(const File& file, const T& record) {
        return saveAMFFile(file, gw::amfRecordValue(record));
    }

    static std::optional<File> savePNGPath(const std::string& path, const gw::RgbaImage& png);
    static std::optional<File> savePNGFolder(const File& folder, const std::string& name,
                                             const gw::RgbaImage& png);
    static std::optional<File> savePNGFile(const File& file, const gw::RgbaImage& png);
    static std::optional<gw::RgbaImage> loadPNGPath(const std::string& path);
    static std::optional<gw::RgbaImage> loadPNGFile(const File& file);

    // Writes the bitmap of every entry (anything with an `image` bitmap, or a pointer to one) as name + index
    // +
    // ".png", the index counting from 0 in list order. False when a file could not be written.
    template <class Library>
    static bool saveKavuLibrary(const File& libraryFolder, const Library& library,
                                const std::string& name = "i", bool clearFirst = false) {
        std::vector<const gw::RgbaImage*> images;
        for (const auto& entry : library) {
            if constexpr (requires { entry.image; })
                images.push_back(&entry.image);
            else
                images.push_back(entry ? &entry->image : nullptr);
        }
        return saveImages(libraryFolder, images, name, clearFirst);
    }
    static bool saveBmdLibrary(const File& libraryFolder, const std::vector<gw::RgbaImage>& library,
                               const std::string& name = "i", bool clearFirst = false);

    // Deletes the folder's files whose extension is not in `leaveTypes` (every file without a list). Only
    // inside the storage folder: anywhere else nothing is deleted and one log line says so.
    static void clearFolder(const File& folder, const std::vector<std::string>* leaveTypes = nullptr);

private:
    static bool saveImages(const File& folder, const std::vector<const gw::RgbaImage*>& images,
                           const std::string& name, bool clearFirst);
    static std::optional<std::vector<uint8_t>> readFile(const File& file, const char* method,
                                                        bool reportMissing);
    static bool ensureFolder(const File& folder, const char* method);
    static std::optional<File> writeFile(const File& file, const std::vector<uint8_t>& data);
    static std::optional<File> writeInFolder(const File& folder, const File& file,
                                             const std::vector<uint8_t>& data, const char* method);
};
