#pragma once
#include <memory>

#include "engine/graphics/JexImage.h"

namespace Jexora {

/// An image without a texture: a size and an optional top-down colour copy. Serves sprite sheets
/// whose picture is missing but whose mask is there, and editable images kept only in memory.
class JexDummyImage : public JexImage {
public:
    JexDummyImage() = default;
    JexDummyImage(int width, int height) : JexDummyImage(width, height, true) {}
    /// cacheData keeps a zeroed colour copy of width x height.
    JexDummyImage(int width, int height, bool cacheData);

    /// A dummy image whose colour copy is the given array itself.
    static std::shared_ptr<JexDummyImage> FromColorDataNoTexture(std::shared_ptr<ColorData> colors, int width,
                                                                 int height);

    int ActualWidth() const override { return Width; }
    int ActualHeight() const override { return Height; }
};

}  // namespace Jexora
