/*
 * Implements the pixel operations the other tools compose with, and the PNG encoder. Drawing and
 * filling write through Set, which clips, so callers may place pictures partly or wholly outside
 * the target. Encoding keeps the libpng calls that can fail inside WriteRows, while EncodePng owns
 * the buffers and the libpng structs around it.
 */
#include "tools/content/Bitmap.h"

#include <png.h>

#include <stdexcept>

namespace BrolloContent {

Bitmap::Bitmap(int width, int height, Rgba fill)
    : Width(width), Height(height), Pixels(static_cast<size_t>(width) * height, fill) {}

void Bitmap::Set(int x, int y, Rgba colour) {
    // Drops writes outside the picture. At has no such check, so reads must stay in range.
    if (x < 0 || y < 0 || x >= Width || y >= Height) return;
    Pixels[static_cast<size_t>(y) * Width + x] = colour;
}

void Bitmap::Draw(const Bitmap& source, int x, int y, bool blend) {
    for (int sy = 0; sy < source.Height; ++sy)
        for (int sx = 0; sx < source.Width; ++sx) {
            Rgba c = source.At(sx, sy);
            // Blending is all or nothing: a pixel with alpha 0 is skipped, while a
            // half-transparent one replaces the target pixel instead of mixing with it.
            if (blend && c.A == 0) continue;
            Set(x + sx, y + sy, c);
        }
}

void Bitmap::Fill(int x, int y, int w, int h, Rgba colour) {
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i) Set(i, j, colour);
}

// Repeats pixels without smoothing: at scale 4, output columns 4 to 7 all read source column 1.
Bitmap Bitmap::Enlarged(int scale) const {
    Bitmap out(Width * scale, Height * scale);
    for (int y = 0; y < out.Height; ++y)
        for (int x = 0; x < out.Width; ++x)
            out.Pixels[static_cast<size_t>(y) * out.Width + x] = At(x / scale, y / scale);
    return out;
}

Bitmap Bitmap::MirroredX() const {
    Bitmap out(Width, Height);
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x) out.Set(Width - 1 - x, y, At(x, y));
    return out;
}

namespace {
void AppendBytes(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}
void NoFlush(png_structp) {}

/// libpng reports failure by a long jump, so no C++ object may live in this frame.
bool WriteRows(png_structp png, png_infop info, std::vector<uint8_t>* bytes, int width, int height, png_bytep* rows) {
    // setjmp returns 0 on the first pass. If a later libpng call fails, control jumps back here
    // with a nonzero value and the function returns false.
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_write_fn(png, bytes, AppendBytes, NoFlush);
    png_set_compression_level(png, 9);
    png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_write_image(png, rows);
    png_write_end(png, nullptr);
    return true;
}
}  // namespace

std::vector<uint8_t> Bitmap::EncodePng() const {
    // libpng treats a zero width or height as an error, so empty pictures are turned away before
    // anything is allocated.
    if (Width <= 0 || Height <= 0) throw std::runtime_error("cannot encode an empty picture");
    std::vector<uint8_t> bytes;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info) {
        // Also handles the case where only the info struct failed; null pointers are accepted.
        png_destroy_write_struct(&png, &info);
        throw std::runtime_error("libpng could not start");
    }
    std::vector<png_bytep> rows(Height);
    std::vector<uint8_t> raw(static_cast<size_t>(Width) * Height * 4);
    for (size_t i = 0; i < Pixels.size(); ++i) {
        raw[i * 4] = Pixels[i].R;
        raw[i * 4 + 1] = Pixels[i].G;
        raw[i * 4 + 2] = Pixels[i].B;
        raw[i * 4 + 3] = Pixels[i].A;
    }
    // The row pointers point into raw, which must not be resized before WriteRows is done.
    for (int y = 0; y < Height; ++y) rows[y] = raw.data() + static_cast<size_t>(y) * Width * 4;
    bool written = WriteRows(png, info, &bytes, Width, Height, rows.data());
    // Freed before the result is checked, so the structs are released on failure too.
    png_destroy_write_struct(&png, &info);
    if (!written) throw std::runtime_error("libpng failed to encode");
    return bytes;
}

}  // namespace BrolloContent
