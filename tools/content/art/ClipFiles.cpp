#include "content/art/ClipFiles.h"

#include "framework/kavu/data/KavuClip.h"
#include "framework/kavu/data/KavuFormatter.h"
#include "framework/kavu/export/KavuExporter.h"

#include <stdexcept>

namespace gw::content {

std::vector<AssetFile> clipFiles(const std::shared_ptr<vector::MovieClip>& clip, const std::string& stem,
                                 const KavuExportOptions& options, int threads, const std::string& prefix) {
    KavuExporter::ImageLibrary library;
    std::shared_ptr<KavuClip> exported = KavuExporter::exportMovieClip(clip, library, &options);
    if (!exported) throw std::runtime_error("the clip " + stem + " could not be converted");
    std::vector<uint8_t> amf = KavuFormatter::getAmfFile(*exported);
    if (amf.empty()) throw std::runtime_error("the clip " + stem + " could not be encoded");

    std::vector<RgbaImage> images;
    images.reserve(library.size());
    for (KavuImage& img : library)
        images.push_back(std::move(img.image));
    size_t slash = stem.rfind('/');
    std::string error;
    auto parts = packAtlas(libraryImages(images, prefix),
                           slash == std::string::npos ? stem : stem.substr(slash + 1), {}, &error);
    if (!parts) throw std::runtime_error("the atlas of " + stem + ": " + error);

    std::vector<AssetFile> files = atlasFiles(*parts, stem, TextureFormats::Both, threads);
    files.insert(files.begin(), AssetFile{"amf/" + stem + ".amf", std::move(amf)});
    return files;
}

} // namespace gw::content
