/*
 * Answers pixel look-ups for collision tests in two steps: ToRoot turns a frame position into a
 * root texture position, then the pixel is read from the bit mask or, without one, from the
 * image's CPU copy. SetImage picks that source and must run again to pick up a different mask on
 * the image.
 */
#include "engine/graphics/JexMask.h"

#include <string>

#include "engine/core/Errors.h"
#include "engine/graphics/JexBitArray.h"
#include "engine/graphics/JexImage.h"

namespace Jexora {

JexMask::JexMask(std::shared_ptr<JexImage> image) { SetImage(std::move(image)); }

void JexMask::SetImage(std::shared_ptr<JexImage> value) {
    if (value == nullptr) throw ArgumentError("JexMask: no image");
    image = std::move(value);
    MaskRectangle = JexMath::Rectangle(image->XOffset, image->YOffset, 0, 0);
    maskSpan = image->ActualWidth();
    bitMask = image->BitMask;
    // On a sprite this caches the whole sheet once, shared by all its sprites.
    if (bitMask == nullptr) image->CacheEngineColorData();
}

void JexMask::ToRoot(int& x, int& y) const {
    // Flips mirror inside the frame, so they come before the offset: in a 16-wide frame at X = 32,
    // x = 0 becomes 15, then 47.
    if (JexMath::HasFlag(SpriteEffects, JexMath::SpriteEffects::FlipHorizontally)) x = MaskRectangle.Width - 1 - x;
    if (JexMath::HasFlag(SpriteEffects, JexMath::SpriteEffects::FlipVertically)) y = MaskRectangle.Height - 1 - y;
    x += MaskRectangle.X;
    y += MaskRectangle.Y;
}

std::size_t JexMask::BitIndex(int x, int y) const {
    // An x past the row length would otherwise read a bit of the next row.
    if (x < 0 || y < 0 || x >= maskSpan)
        throw ArgumentError("JexMask: pixel (" + std::to_string(x) + ", " + std::to_string(y) +
                            ") outside a mask of row length " + std::to_string(maskSpan));
    return static_cast<std::size_t>(x) + static_cast<std::size_t>(maskSpan) * static_cast<std::size_t>(y);
}

bool JexMask::GetMask(int x, int y) const {
    ToRoot(x, y);
    if (bitMask) return bitMask->Get(BitIndex(x, y));
    return image->GetPixelAbsolute(x, y).A == 255;
}

JexColor JexMask::GetPixel(int x, int y) const {
    ToRoot(x, y);
    if (bitMask) return bitMask->Get(BitIndex(x, y)) ? JexColor::White : JexColor::Transparent;
    return image->GetPixelAbsolute(x, y);
}

}  // namespace Jexora
