#pragma once
// A sprite cut from a sheet, as the manifest makes them: the sheet's texture seen through a
// rectangle of it.
#include <memory>

#include "engine/graphics/JexImage.h"

namespace JexoraTest {

inline std::shared_ptr<Jexora::JexImage> Sprite(const std::shared_ptr<Jexora::JexImage>& sheet, int x, int y, int width,
                                                int height) {
    auto sprite = std::make_shared<Jexora::JexImage>(sheet);
    sprite->XOffset = x;
    sprite->YOffset = y;
    sprite->Width = width;
    sprite->Height = height;
    return sprite;
}

}  // namespace JexoraTest
