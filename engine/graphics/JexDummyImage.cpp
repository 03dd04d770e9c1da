/*
 * Builds images that are only a size and, if wanted, a colour array; neither way of making one
 * creates a texture. The size given here is also what the class reports as its actual size.
 */
#include "engine/graphics/JexDummyImage.h"

#include <algorithm>
#include <string>

#include "engine/core/Errors.h"

namespace Jexora {

JexDummyImage::JexDummyImage(int width, int height, bool cacheData) {
    if (width < 0 || height < 0)
        throw ArgumentError("JexDummyImage: size " + std::to_string(width) + "x" + std::to_string(height));
    Width = width;
    Height = height;
    if (cacheData)
        data = std::make_shared<ColorData>(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
}

std::shared_ptr<JexDummyImage> JexDummyImage::FromColorDataNoTexture(std::shared_ptr<ColorData> colors, int width,
                                                                     int height) {
    auto image = std::make_shared<JexDummyImage>(width, height, false);
    // The constructor above has already refused negative sizes, so these casts cannot wrap. For 4
    // x 3 the array must hold exactly 12 colours.
    if (colors == nullptr || colors->size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height))
        throw ArgumentError("JexDummyImage::FromColorDataNoTexture: the colours do not fill " + std::to_string(width) +
                            "x" + std::to_string(height));
    // The array is shared with the caller, so pixel writes on either side show on the other.
    image->data = std::move(colors);
    return image;
}

}  // namespace Jexora
