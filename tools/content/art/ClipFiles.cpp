/*
 * Turns a drawn clip into the asset files the game loads: an AMF file for its structure and atlas
 * files for its pictures. Both clipFiles overloads end in the one taking a ClipAtlas, which
 * exports the clip, encodes it, adjusts and packs the images, and writes the textures. A step that
 * fails throws, so no partial set of files is returned.
 */
#include "content/art/ClipFiles.h"

#include "framework/kavu/data/KavuClip.h"
#include "framework/kavu/data/KavuFormatter.h"
#include "framework/kavu/export/KavuExporter.h"

#include <stdexcept>

namespace gw::content {

std::vector<AssetFile> clipFiles(const std::shared_ptr<vector::MovieClip>& clip, const std::string& stem,
                                 const KavuExportOptions& options, int threads, const std::string& prefix) {
    ClipAtlas atlas;
    atlas.prefix = prefix;
    atlas.options = options;
    return clipFiles(clip, stem, std::move(atlas), threads);
}

std::vector<AssetFile> clipFiles(const std::shared_ptr<vector::MovieClip>& clip, const std::string& stem,
                                 ClipAtlas atlas, int threads) {
    KavuExporter::ImageLibrary library;
    // Leading images take the first library numbers, each equal to its position, before the
    // exporter adds the clip's own.
    for (RgbaImage& img : atlas.leading) {
        KavuImage entry;
        entry.libraryID = static_cast<int>(library.size());
        entry.image = std::move(img);
        library.push_back(std::move(entry));
    }
    std::shared_ptr<KavuClip> exported = KavuExporter::exportMovieClip(clip, library, &atlas.options);
    if (!exported) throw std::runtime_error("the clip " + stem + " could not be converted");
    std::vector<uint8_t> amf = KavuFormatter::getAmfFile(*exported);
    if (amf.empty()) throw std::runtime_error("the clip " + stem + " could not be encoded");

    std::vector<RgbaImage> images;
    images.reserve(library.size());
    // The images were moved out above, but the vector keeps its length, so this still counts them.
    const size_t drawnFrom = atlas.leading.size();
    for (KavuImage& img : library) {
        // With two leading images, positions 0 and 1 stay as supplied and the look starts at 2.
        if (atlas.look && images.size() >= drawnFrom) atlas.look(img.image);
        images.push_back(std::move(img.image));
    }
    std::vector<AtlasImage> all = libraryImages(images, atlas.prefix);
    for (AtlasImage& img : atlas.named)
        all.push_back(std::move(img));
    size_t slash = stem.rfind('/');
    std::string error;
    // The atlas takes the last part of the stem: "framework/keyIcons/keyIcons" gives "keyIcons".
    auto parts = packAtlas(all, slash == std::string::npos ? stem : stem.substr(slash + 1), {}, &error);
    if (!parts) throw std::runtime_error("the atlas of " + stem + ": " + error);

    std::vector<AssetFile> files = atlasFiles(*parts, stem, TextureFormats::Both, threads);
    files.insert(files.begin(), AssetFile{"amf/" + stem + ".amf", std::move(amf)});
    return files;
}

RgbaImage stillImage(const std::shared_ptr<vector::DisplayObject>& object, double scale) {
    auto holder = std::make_shared<vector::MovieClip>(1);
    holder->add(object, "picture").scale(scale);
    KavuExporter::ImageLibrary library;
    if (!KavuExporter::exportMovieClip(holder, library) || library.empty())
        throw std::runtime_error("a still picture could not be drawn");
    // Only the first exported image is returned, so the object should be one that exports as a
    // single picture.
    return std::move(library.front().image);
}

} // namespace gw::content
