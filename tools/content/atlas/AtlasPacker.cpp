/*
 * Packs pictures into as few texture parts as the packer opens and turns the parts into files to
 * ship. packAtlas checks and trims each picture, has MaxRectsPacker place the trimmed sizes, then
 * copies the pixels and writes the matching XML region for each. atlasFiles takes those parts,
 * adds their XML, and encodes each texture at three sizes on several threads, shrinking with
 * downsample. Pictures, trims, sizes and placements are tied together only by sharing an index, so
 * their order must not change between the steps.
 */
#include "content/atlas/AtlasPacker.h"

#include "content/atlas/MaxRectsPacker.h"
#include "platform/display/AtfFormat.h"

#include <algorithm>
#include <atomic>
#include <functional>
#include <sstream>
#include <thread>

namespace gw::content {

namespace {

struct Trimmed {
    int x = 0, y = 0, width = 0, height = 0; // the kept rectangle of the source picture
};

// Finds the box around every pixel whose alpha is not zero, then widens it by one pixel where the
// picture has room. In a 10 by 10 picture with content at x 3 to 5 and y 0 to 2, the result is x
// 2, y 0, width 5, height 4: the top cannot grow past the edge.
Trimmed trimRect(const RgbaImage& img, bool trim) {
    if (!trim) return {0, 0, img.width, img.height};
    // The box starts inside out, so the first visible pixel sets all four sides, and maxX still at
    // -1 afterwards means none was found.
    int minX = img.width, minY = img.height, maxX = -1, maxY = -1;
    for (int y = 0; y < img.height; ++y) {
        const uint8_t* row = img.pixels.data() + static_cast<size_t>(y) * img.width * 4;
        for (int x = 0; x < img.width; ++x) {
            if (row[x * 4 + 3] == 0) continue;
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
            minY = std::min(minY, y);
            maxY = std::max(maxY, y);
        }
    }
    // A picture with nothing in it still needs a region: one transparent pixel.
    if (maxX < 0) return {0, 0, 1, 1};
    // One transparent pixel stays around the content so that filtering at the region's edge fades out.
    minX = std::max(0, minX - 1);
    minY = std::max(0, minY - 1);
    maxX = std::min(img.width - 1, maxX + 1);
    maxY = std::min(img.height - 1, maxY + 1);
    return {minX, minY, maxX - minX + 1, maxY - minY + 1};
}

// Copies row by row without blending. The caller must have placed the rectangle wholly inside dst,
// since only the source side is bounded here.
void blit(const RgbaImage& src, const Trimmed& r, RgbaImage& dst, int dx, int dy) {
    for (int y = 0; y < r.height; ++y) {
        if (r.y + y >= src.height) break; // the 1×1 stand-in of an empty picture
        const uint8_t* s = src.pixels.data() + (static_cast<size_t>(r.y + y) * src.width + r.x) * 4;
        uint8_t* d = dst.pixels.data() + (static_cast<size_t>(dy + y) * dst.width + dx) * 4;
        std::copy(s, s + static_cast<size_t>(std::min(r.width, src.width - r.x)) * 4, d);
    }
}

// Works one character at a time, so the ampersand of an entity just written is not escaped again.
// Apostrophes pass through, as the attributes written here are in double quotes.
std::string escapeXml(const std::string& s) {
    std::string out;
    for (char c : s) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

} // namespace

std::vector<AtlasImage> libraryImages(const std::vector<RgbaImage>& library, const std::string& prefix) {
    std::vector<AtlasImage> out;
    out.reserve(library.size());
    for (size_t i = 0; i < library.size(); ++i)
        out.push_back({prefix + std::to_string(i), library[i]});
    return out;
}

std::optional<std::vector<AtlasPart>> packAtlas(const std::vector<AtlasImage>& images,
                                                const std::string& imageName, const AtlasOptions& options,
                                                std::string* error) {
    std::vector<Trimmed> trims;
    std::vector<MaxRectsPacker::Size> sizes;
    for (const AtlasImage& img : images) {
        // The byte count must match the dimensions exactly, because trimRect and blit address the
        // pixels by width and height alone.
        if (img.image.width <= 0 || img.image.height <= 0 ||
            img.image.pixels.size() != static_cast<size_t>(img.image.width) * img.image.height * 4) {
            if (error) *error = "picture " + img.name + " has no pixels";
            return std::nullopt;
        }
        Trimmed t = trimRect(img.image, options.trim);
        // The trimmed size is what counts: a picture larger than maxSide still passes if its
        // visible part fits.
        if (t.width > options.maxSide || t.height > options.maxSide) {
            if (error)
                *error = "picture " + img.name + " is " + std::to_string(t.width) + "x" +
                         std::to_string(t.height) + ", larger than a texture of " +
                         std::to_string(options.maxSide);
            return std::nullopt;
        }
        trims.push_back(t);
        sizes.push_back({t.width, t.height});
    }

    MaxRectsPacker packer(options.maxSide, options.maxSide, options.gap, 4);
    std::vector<MaxRectsPacker::Placement> placed = packer.pack(sizes);
    const auto& bins = packer.bins();
    // With no bins there is still one part, a 4 by 4 texture with an empty region list, so callers
    // get at least one.
    size_t partCount = std::max<size_t>(1, bins.size());

    std::vector<AtlasPart> parts(partCount);
    std::vector<std::ostringstream> xml(partCount);
    for (size_t p = 0; p < partCount; ++p) {
        int w = p < bins.size() ? bins[p].width : 4, h = p < bins.size() ? bins[p].height : 4;
        parts[p].texture = RgbaImage(w, h);
        std::string texName = imageName + (partCount > 1 ? std::to_string(p) : "") + ".png";
        xml[p] << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<TextureAtlas imagePath=\""
               << escapeXml(texName) << "\">\n";
    }
    for (size_t i = 0; i < images.size(); ++i) {
        const Trimmed& t = trims[i];
        const MaxRectsPacker::Placement& pl = placed[i];
        blit(images[i].image, t, parts[pl.bin].texture, pl.x, pl.y);
        std::ostringstream& out = xml[pl.bin];
        out << "  <SubTexture name=\"" << escapeXml(images[i].name) << "\" x=\"" << pl.x << "\" y=\"" << pl.y
            << "\" width=\"" << t.width << "\" height=\"" << t.height << "\"";
        // The frame tells the reader where the region sat in the untrimmed picture. The offsets
        // are negative: a 10 wide picture trimmed from x 2 gets frameX -2 and frameWidth 10.
        if (t.x != 0 || t.y != 0 || t.width != images[i].image.width || t.height != images[i].image.height)
            out << " frameX=\"" << -t.x << "\" frameY=\"" << -t.y << "\" frameWidth=\""
                << images[i].image.width << "\" frameHeight=\"" << images[i].image.height << "\"";
        out << "/>\n";
    }
    for (size_t p = 0; p < partCount; ++p) {
        xml[p] << "</TextureAtlas>\n";
        parts[p].xml = xml[p].str();
    }
    return parts;
}

// Averages each factor-square block, with sizes rounded up so that 5 pixels halve to 3. Colours
// are weighted by alpha, which keeps the hidden colour of clear pixels out of the edges: one
// opaque red pixel among three clear ones gives full red at alpha 64.
RgbaImage downsample(const RgbaImage& image, int factor) {
    if (factor <= 1) return image;
    RgbaImage out((image.width + factor - 1) / factor, (image.height + factor - 1) / factor);
    // Alpha is divided by the full block even where the picture's edge cuts it short, so the
    // missing pixels count as clear.
    const int n = factor * factor;
    for (int y = 0; y < out.height; ++y) {
        for (int x = 0; x < out.width; ++x) {
            uint64_t r = 0, g = 0, b = 0, a = 0;
            for (int sy = y * factor; sy < std::min(image.height, (y + 1) * factor); ++sy) {
                const uint8_t* p =
                    image.pixels.data() + (static_cast<size_t>(sy) * image.width + x * factor) * 4;
                for (int sx = x * factor; sx < std::min(image.width, (x + 1) * factor); ++sx, p += 4) {
                    r += p[0] * p[3];
                    g += p[1] * p[3];
                    b += p[2] * p[3];
                    a += p[3];
                }
            }
            uint8_t* o = out.pixels.data() + (static_cast<size_t>(y) * out.width + x) * 4;
            // Without this, a wholly clear block would divide by zero below.
            if (a == 0) continue;
            o[0] = static_cast<uint8_t>((r + a / 2) / a);
            o[1] = static_cast<uint8_t>((g + a / 2) / a);
            o[2] = static_cast<uint8_t>((b + a / 2) / a);
            o[3] = static_cast<uint8_t>((a + n / 2) / n);
        }
    }
    return out;
}

std::vector<AssetFile> atlasFiles(const std::vector<AtlasPart>& parts, const std::string& stem,
                                  TextureFormats formats, int threads) {
    static const struct {
        const char* suffix;
        int factor;
    } VARIANTS[] = {{"FULL", 1}, {"HALF", 2}, {"QURT", 4}};
    bool atf = static_cast<unsigned>(formats) & static_cast<unsigned>(TextureFormats::Atf);
    bool png = static_cast<unsigned>(formats) & static_cast<unsigned>(TextureFormats::Png);

    std::vector<AssetFile> files;
    std::vector<std::function<void()>> work;
    for (size_t p = 0; p < parts.size(); ++p) {
        std::string partStem = stem + (parts.size() > 1 ? std::to_string(p) : "");
        files.push_back({"xml/" + partStem + ".xml", {parts[p].xml.begin(), parts[p].xml.end()}});
        for (const auto& v : VARIANTS) {
            // The slots are added now and filled later by index, since pointers into files would
            // break as it grows. Each job writes only its own slots, so no lock is needed.
            size_t atfIndex = files.size(), pngIndex = atfIndex + (atf ? 1 : 0);
            if (atf) files.push_back({"atf-dsk/" + partStem + v.suffix + ".atf", {}});
            if (png) files.push_back({"png-and/" + partStem + v.suffix + ".png", {}});
            const RgbaImage* full = &parts[p].texture;
            int factor = v.factor;
            work.push_back([&files, full, factor, atf, png, atfIndex, pngIndex] {
                RgbaImage img = downsample(*full, factor);
                if (atf) files[atfIndex].bytes = atf::encode(img, false);
                if (png) files[pngIndex].bytes = encodePng(img).value_or(std::vector<uint8_t>{});
            });
        }
    }
    // Threads start only after files and work have reached their final size. Each takes the next
    // job number from this counter until none are left, so no job runs twice.
    std::atomic<size_t> next{0};
    auto run = [&] {
        for (size_t i; (i = next++) < work.size();)
            work[i]();
    };
    std::vector<std::thread> pool;
    // Counting starts at 1 because the calling thread works too: 8 threads and 3 jobs start 2
    // extra, and a count of 1 or less starts none.
    for (int t = 1; t < std::min<int>(threads, static_cast<int>(work.size())); ++t)
        pool.emplace_back(run);
    run();
    // The jobs refer to local variables, so every thread must finish before the return.
    for (std::thread& t : pool)
        t.join();
    return files;
}

} // namespace gw::content
