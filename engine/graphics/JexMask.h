#pragma once
#include <memory>

#include "engine/graphics/JexColor.h"
#include "engine/math/Rectangle.h"
#include "engine/math/SpriteEffects.h"

namespace Jexora {

class JexImage;
class JexBitArray;

/// The collision view of one frame of an image: whether a frame pixel is solid, and its colour. It
/// reads the image's collision bit mask when there is one, else pixel alpha (only 255 is solid), and
/// honours the frame's place in the sheet and the object's flips.
class JexMask {
public:
    explicit JexMask(std::shared_ptr<JexImage> image);

    /// The frame starts at the image's offsets with a size of 0; set MaskRectangle before flipped look-ups.
    void SetImage(std::shared_ptr<JexImage> value);
    const std::shared_ptr<JexImage>& Image() const { return image; }

    /// Frame pixel (x, y): solid or not. Throws ArgumentError outside the root texture.
    bool GetMask(int x, int y) const;
    /// With a bit mask White for solid and Transparent for clear, else the pixel's own colour.
    JexColor GetPixel(int x, int y) const;

    /// The frame: its top left inside the root texture and its size.
    JexMath::Rectangle MaskRectangle;
    /// Flips applied to look-ups.
    JexMath::SpriteEffects SpriteEffects = JexMath::SpriteEffects::None;

private:
    /// Flipped frame position to root texture position.
    void ToRoot(int& x, int& y) const;
    std::size_t BitIndex(int x, int y) const;

    std::shared_ptr<JexImage> image;
    std::shared_ptr<const JexBitArray> bitMask;
    int maskSpan = 0;
};

}  // namespace Jexora
