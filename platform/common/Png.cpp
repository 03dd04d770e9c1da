/*
 * Converts between PNG bytes and 8-bit RGBA pixels through libpng's simplified API, in either row
 * order. Decoding checks the signature, then the chunk structure and checksums, then the image
 * size, and only then allocates pixels and decompresses. Encoding asks libpng for the size first
 * and then writes into a buffer of that size. Failure paths that follow a libpng call free the
 * image before they throw.
 */
#include <png.h>
#include <zlib.h>

#include <cstring>
#include <stdexcept>
#include <string>

#include "platform/Image.h"

namespace Platform {
namespace {

// Reads a big-endian number, so 00 00 00 0D gives 13. The bytes are widened to unsigned first
// because shifting a promoted int by 24 could reach its sign bit.
std::uint32_t Big32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) << 24 | static_cast<std::uint32_t>(p[1]) << 16 |
           static_cast<std::uint32_t>(p[2]) << 8 | p[3];
}

// Walks every chunk and checks its length and checksum up to the end chunk. The decoder alone
// lets damaged optional chunks and a missing end pass.
void CheckChunks(std::span<const std::uint8_t> bytes, const std::string& name) {
    // Skips the 8-byte signature; the caller must have checked that it is there, or the
    // subtraction below would wrap.
    std::size_t at = 8;
    while (true) {
        // A chunk takes at least 12 bytes: length, type and checksum, 4 each. Passing this test
        // also makes the subtraction of 12 in the next check safe.
        if (bytes.size() - at < 12) throw FormatError(name + ": PNG ends inside a chunk (truncated)");
        const std::uint32_t length = Big32(bytes.data() + at);
        if (length > 0x7FFFFFFFu || length > bytes.size() - at - 12) {
            throw FormatError(name + ": PNG chunk runs past the end of the file (truncated)");
        }
        const std::uint8_t* type = bytes.data() + at + 4;
        // The checksum covers the type and the data but not the length field, hence length + 4
        // bytes from the type on.
        const uLong crc = crc32(crc32(0L, Z_NULL, 0), type, static_cast<uInt>(length + 4));
        if (crc != Big32(type + 4 + length)) {
            throw FormatError(name + ": PNG chunk \"" + std::string(reinterpret_cast<const char*>(type), 4) +
                              "\" is damaged (bad checksum)");
        }
        if (std::memcmp(type, "IEND", 4) == 0) return;
        // A 13-byte header chunk at offset 8 moves on to 33. The length check above keeps this
        // from passing the end of the data.
        at += 12 + length;
    }
}

}  // namespace

RgbaImage DecodePng(std::span<const std::uint8_t> bytes, std::string_view source, RowOrder order) {
    const std::string name(source);
    png_image image;
    // The simplified API expects a zeroed structure with only the version set.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (bytes.size() < 8 || png_sig_cmp(bytes.data(), 0, 8) != 0) {
        throw FormatError(name + ": not a PNG file");
    }
    CheckChunks(bytes, name);
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
        std::string why = image.message;
        png_image_free(&image);
        throw FormatError(name + ": damaged PNG (" + why + ")");
    }
    // Checked before the pixel buffer is sized, so a huge size in the header causes no huge
    // allocation.
    if (image.width == 0 || image.height == 0 || image.width > MaxImageSide || image.height > MaxImageSide) {
        png_image_free(&image);
        throw FormatError(name + ": PNG size " + std::to_string(image.width) + " x " + std::to_string(image.height) +
                          " is outside 1.." + std::to_string(MaxImageSide));
    }
    // Set after the header is read, this makes libpng convert other colour types and depths to
    // four bytes per pixel. A 2 x 2 image then has a stride of 8 and takes 16 bytes.
    image.format = PNG_FORMAT_RGBA;
    RgbaImage result;
    result.Width = static_cast<int>(image.width);
    result.Height = static_cast<int>(image.height);
    result.Pixels.resize(PNG_IMAGE_SIZE(image));
    const png_int_32 stride = static_cast<png_int_32>(PNG_IMAGE_ROW_STRIDE(image));
    // A negative stride makes libpng store the first row last, which is bottom-up order.
    if (!png_image_finish_read(&image, nullptr, result.Pixels.data(), order == RowOrder::BottomUp ? -stride : stride,
                               nullptr)) {
        std::string why = image.message;
        png_image_free(&image);
        throw FormatError(name + ": damaged PNG (" + why + ")");
    }
    // Catches an error recorded in the image; mere warnings do not count as failure.
    if (PNG_IMAGE_FAILED(image)) {
        std::string why = image.message;
        png_image_free(&image);
        throw FormatError(name + ": damaged PNG (" + why + ")");
    }
    png_image_free(&image);
    return result;
}

std::vector<std::uint8_t> EncodePng(int width, int height, std::span<const std::uint8_t> rgba, RowOrder order) {
    // The product is formed in size_t, and the size must match exactly: 2 x 2 pixels need 16
    // bytes.
    if (width <= 0 || height <= 0 ||
        rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
        throw std::invalid_argument("EncodePng: " + std::to_string(rgba.size()) + " bytes for " +
                                    std::to_string(width) + " x " + std::to_string(height) + " pixels");
    }
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGBA;
    const png_int_32 stride = width * 4;
    const png_int_32 signedStride = order == RowOrder::BottomUp ? -stride : stride;
    png_alloc_size_t size = 0;
    // With a null buffer libpng stores only the needed byte count in size.
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, rgba.data(), signedStride, nullptr)) {
        std::string why = image.message;
        png_image_free(&image);
        throw std::runtime_error("EncodePng: " + why);
    }
    std::vector<std::uint8_t> out(size);
    if (!png_image_write_to_memory(&image, out.data(), &size, 0, rgba.data(), signedStride, nullptr)) {
        std::string why = image.message;
        png_image_free(&image);
        throw std::runtime_error("EncodePng: " + why);
    }
    // The second call sets size to the bytes really written, so the buffer is trimmed to that.
    out.resize(size);
    png_image_free(&image);
    return out;
}

}  // namespace Platform
