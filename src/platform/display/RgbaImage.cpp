/*
 * Converts between PNG files held in memory and RGBA pixels of eight bits per channel, and
 * switches pixels between straight and premultiplied alpha. Both PNG directions give libpng
 * callbacks that work on memory buffers, and they share one error path: quietError jumps back to
 * the setjmp in the running function, which frees the libpng structs and returns nothing. The
 * alpha functions rewrite the image in place.
 */
#include "platform/display/RgbaImage.h"

#include <csetjmp>
#include <cstring>
#include <memory>
#include <png.h>

namespace gw {

uint32_t RgbaImage::pixel(int x, int y) const {
    // Rows follow each other without padding: with width 10, pixel (3, 2) starts at byte (2 * 10 +
    // 3) * 4 = 92. Callers must keep x and y inside the image.
    const uint8_t* p = &pixels[(static_cast<size_t>(y) * width + x) * 4];
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
}

void RgbaImage::setPixel(int x, int y, uint32_t rgba) {
    uint8_t* p = &pixels[(static_cast<size_t>(y) * width + x) * 4];
    p[0] = rgba >> 24;
    p[1] = rgba >> 16;
    p[2] = rgba >> 8;
    p[3] = rgba;
}

namespace {

struct ReadState {
    const uint8_t* data;
    size_t size;
    size_t pos;
};

void readBytes(png_structp png, png_bytep out, png_size_t n) {
    auto* s = static_cast<ReadState*>(png_get_io_ptr(png));
    // pos never exceeds size, so the subtraction cannot wrap. With size 100 and pos 90, a request
    // for 20 bytes fails because 10 are left; png_error does not return, so the copy is not
    // reached.
    if (n > s->size - s->pos) png_error(png, "truncated");
    std::memcpy(out, s->data + s->pos, n);
    s->pos += n;
}

void quietWarning(png_structp, png_const_charp) {}
// Damaged input is an expected case here: fail quietly and let the caller log.
[[noreturn]] void quietError(png_structp png, png_const_charp) {
    // libpng requires an error handler that never returns. The 1 makes setjmp return nonzero,
    // which selects the cleanup branch.
    png_longjmp(png, 1);
}

} // namespace

std::optional<RgbaImage> decodePng(const uint8_t* data, size_t size) {
    // The size test goes first because png_sig_cmp reads eight bytes. They are only peeked at: the
    // read state starts at position 0, so libpng reads the signature again.
    if (size < 8 || png_sig_cmp(data, 0, 8) != 0) return std::nullopt;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, quietError, quietWarning);
    if (!png) return std::nullopt;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return std::nullopt;
    }
    ReadState state{data, size, 0};
    // Everything that changes after setjmp lives on the heap, so a longjmp out of libpng leaves no local in
    // an indeterminate state.
    struct Work {
        RgbaImage image;
        std::vector<png_bytep> rows;
    };
    auto work = std::make_unique<Work>();
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return std::nullopt;
    }
    png_set_read_fn(png, &state, readBytes);
    // Makes png_read_info fail on an oversized header, before memory for the pixels is allocated.
    png_set_user_limits(png, MAX_PNG_SIDE, MAX_PNG_SIDE);
    png_read_info(png, info);
    png_uint_32 w = png_get_image_width(png, info), h = png_get_image_height(png, info);
    int colorType = png_get_color_type(png, info), depth = png_get_bit_depth(png, info);
    // These transforms bring the colour types to four 8-bit channels. A 4-bit grey image without
    // tRNS is widened to 8 bits, copied to red, green and blue, then given 0xFF as alpha. The
    // filler is left out where the file has an alpha channel or tRNS supplies one.
    if (depth == 16) png_set_strip_16(png);
    if (colorType == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
    if (colorType == PNG_COLOR_TYPE_GRAY && depth < 8) png_set_expand_gray_1_2_4_to_8(png);
    if (png_get_valid(png, info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(png);
    if (colorType == PNG_COLOR_TYPE_GRAY || colorType == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
    if (!(colorType & PNG_COLOR_MASK_ALPHA) && !png_get_valid(png, info, PNG_INFO_tRNS))
        png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    // The row pointers below are w * 4 bytes apart, so longer rows would overrun them.
    if (png_get_rowbytes(png, info) != w * 4) png_error(png, "unexpected row size");
    work->image = RgbaImage(static_cast<int>(w), static_cast<int>(h));
    work->rows.resize(h);
    for (png_uint_32 y = 0; y < h; ++y)
        work->rows[y] = work->image.pixels.data() + static_cast<size_t>(y) * w * 4;
    png_read_image(png, work->rows.data());
    // Reads on to the end of the PNG, so a file cut off after its pixel data still fails to
    // decode.
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    return std::move(work->image);
}

namespace {
void writeBytes(png_structp png, png_bytep in, png_size_t n) {
    auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), in, in + n);
}
void flushNothing(png_structp) {}
} // namespace

std::optional<std::vector<uint8_t>> encodePng(const RgbaImage& image) {
    // The row pointers built below rely on the buffer holding exactly this many bytes.
    if (image.width <= 0 || image.height <= 0 ||
        image.pixels.size() != static_cast<size_t>(image.width) * image.height * 4)
        return std::nullopt;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, quietError, quietWarning);
    if (!png) return std::nullopt;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return std::nullopt;
    }
    auto out = std::make_unique<std::vector<uint8_t>>();
    auto rows = std::make_unique<std::vector<png_bytep>>(image.height);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return std::nullopt;
    }
    png_set_write_fn(png, out.get(), writeBytes, flushNothing);
    png_set_IHDR(png, info, image.width, image.height, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < image.height; ++y)
        (*rows)[y] = const_cast<png_bytep>(image.pixels.data() + static_cast<size_t>(y) * image.width * 4);
    png_write_image(png, rows->data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return std::move(*out);
}

// Adding 127 rounds to the nearest value: 200 at alpha 128 becomes (25600 + 127) / 255 = 100.
// Alpha 255 would change nothing, so those pixels are skipped.
void premultiplyAlpha(RgbaImage& image) {
    for (size_t i = 0; i + 3 < image.pixels.size(); i += 4) {
        unsigned a = image.pixels[i + 3];
        if (a == 255) continue;
        for (int k = 0; k < 3; ++k)
            image.pixels[i + k] = static_cast<uint8_t>((image.pixels[i + k] * a + 127) / 255);
    }
}

// A round trip is not exact: the 100 that premultiplying made from 200 at alpha 128 comes back as
// (25500 + 64) / 128 = 199. Alpha 0 leaves no colour to recover and gives 0. A colour above its
// alpha, such as 200 at alpha 100, works out to 510 and is capped at 255.
void unpremultiplyAlpha(RgbaImage& image) {
    for (size_t i = 0; i + 3 < image.pixels.size(); i += 4) {
        unsigned a = image.pixels[i + 3];
        if (a == 255) continue;
        for (int k = 0; k < 3; ++k) {
            unsigned v = a == 0 ? 0 : (image.pixels[i + k] * 255 + a / 2) / a;
            image.pixels[i + k] = static_cast<uint8_t>(v > 255 ? 255 : v);
        }
    }
}

} // namespace gw
