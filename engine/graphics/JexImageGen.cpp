/*
 * Builds images on the CPU: each generator fills a top-down colour array and passes it to
 * JexImage::FromColorData, which returns the finished image. Nothing is kept between calls. Pixel
 * reads and writes on these arrays share one bounds-checked index calculation, so a bad coordinate
 * throws instead of touching memory outside the array.
 */
#include "engine/graphics/JexImageGen.h"

#include <string>

#include "engine/core/Errors.h"
#include "engine/graphics/JexImage.h"

namespace Jexora {
namespace {

// x is tested against width as well as the final index against length: in a 4-wide array, x = 5, y
// = 0 would otherwise land on entry 5, which is pixel (1, 1). Negative values are refused before
// the casts, which would turn them into huge unsigned numbers.
std::size_t Index(std::size_t length, int width, int x, int y) {
    if (width <= 0 || x < 0 || y < 0 || x >= width ||
        static_cast<std::size_t>(x) + static_cast<std::size_t>(width) * static_cast<std::size_t>(y) >= length)
        throw ArgumentError("JexImageGen: pixel (" + std::to_string(x) + ", " + std::to_string(y) +
                            ") outside an array of " + std::to_string(length) + " entries and width " +
                            std::to_string(width));
    return static_cast<std::size_t>(x) + static_cast<std::size_t>(width) * static_cast<std::size_t>(y);
}

// Rejects empty sizes before allocating, and multiplies as size_t because a product such as 50000
// x 50000 does not fit in an int.
std::vector<JexColor> Canvas(int width, int height) {
    if (width <= 0 || height <= 0)
        throw InvalidOperation("JexImageGen: an image cannot be " + std::to_string(width) + "x" +
                               std::to_string(height));
    return std::vector<JexColor>(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
}

}  // namespace

void JexImageGen::SetTexturePixel(std::vector<JexColor>& colors, int width, int x, int y, JexColor color) {
    colors[Index(colors.size(), width, x, y)] = color;
}

// No row flip happens here: y counts from whichever row the array stores first, so in a bottom-up
// array y = 0 is the bottom row.
void JexImageGen::SetTexturePixel(std::vector<Platform::Rgba8>& colors, int width, int x, int y, JexColor color) {
    colors[Index(colors.size(), width, x, y)] = color.ToNativeColor();
}

JexColor JexImageGen::GetTexturePixel(const std::vector<JexColor>& colors, int width, int x, int y) {
    return colors[Index(colors.size(), width, x, y)];
}

JexColor JexImageGen::GetTexturePixel(const std::vector<Platform::Rgba8>& colors, int width, int x, int y) {
    return JexColor::FromNativeColor(colors[Index(colors.size(), width, x, y)]);
}

std::shared_ptr<JexImage> JexImageGen::CreateSinglePixelImage(JexColor color) {
    return JexImage::FromColorData(std::vector<JexColor>{color}, 1, 1);
}

std::shared_ptr<JexImage> JexImageGen::CreateRectangleImage(int width, int height, JexColor outlineColor,
                                                            JexColor fillColor) {
    return CreateRectangleImage(width, height, outlineColor, 1, fillColor);
}

std::shared_ptr<JexImage> JexImageGen::CreateRectangleImage(int width, int height, JexColor outlineColor,
                                                            int outlineWidth, JexColor fillColor) {
    std::vector<JexColor> colors = Canvas(width, height);
    for (int j = 0; j < height; ++j)
        for (int i = 0; i < width; ++i) {
            // With width 5 and outlineWidth 1, columns 0 and 4 are outline. A width of 0 or less
            // gives no outline; one of at least half of either side leaves no fill.
            bool outline =
                i < outlineWidth || j >= height - outlineWidth || j < outlineWidth || i >= width - outlineWidth;
            SetTexturePixel(colors, width, i, j, outline ? outlineColor : fillColor);
        }
    return JexImage::FromColorData(colors, width, height);
}

std::shared_ptr<JexImage> JexImageGen::CreateGridImage(int gridSize, int gridWidth, int gridHeight, JexColor color1,
                                                       JexColor color2) {
    // Multiplied in 64 bits so that the range check below sees the true size before it is narrowed
    // to int.
    long long width = static_cast<long long>(gridSize) * gridWidth;
    long long height = static_cast<long long>(gridSize) * gridHeight;
    if (gridSize <= 0 || gridWidth <= 0 || gridHeight <= 0 || width > INT32_MAX || height > INT32_MAX)
        throw ArgumentError("JexImageGen::CreateGridImage: " + std::to_string(gridWidth) + "x" +
                            std::to_string(gridHeight) + " cells of " + std::to_string(gridSize));
    int w = static_cast<int>(width), h = static_cast<int>(height);
    std::vector<JexColor> colors = Canvas(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Integer division finds the cell: with gridSize 8, pixel (9, 3) is in cell (1, 0),
            // whose odd sum selects color2.
            int i = x / gridSize, j = y / gridSize;
            SetTexturePixel(colors, w, x, y, (i + j) % 2 == 1 ? color2 : color1);
        }
    return JexImage::FromColorData(colors, w, h);
}

std::shared_ptr<JexImage> JexImageGen::GetPixelatedImage(const JexImage& sourceImage, int decimationFactor) {
    if (decimationFactor < 1)
        throw ArgumentError("JexImageGen::GetPixelatedImage: factor " + std::to_string(decimationFactor) +
                            " is below 1");
    // The division drops leftovers: 10 columns at factor 3 give 3, read from columns 0, 3 and 6. A
    // factor larger than either side gives 0, which Canvas refuses.
    int width = sourceImage.Width / decimationFactor;
    int height = sourceImage.Height / decimationFactor;
    std::vector<JexColor> pixels = Canvas(width, height);
    // This may be the array the image itself holds, so it must only be read.
    std::shared_ptr<std::vector<JexColor>> source = sourceImage.GetData();
    // The copy covers the whole root texture: offsets and the root's row length place a sprite in it.
    int span = sourceImage.ActualWidth();
    for (int r = 0; r < height; ++r)
        for (int c = 0; c < width; ++c) {
            JexColor color = GetTexturePixel(*source, span, sourceImage.XOffset + decimationFactor * c,
                                             sourceImage.YOffset + decimationFactor * r);
            SetTexturePixel(pixels, width, c, r, color);
        }
    return JexImage::FromColorData(pixels, width, height);
}

}  // namespace Jexora
