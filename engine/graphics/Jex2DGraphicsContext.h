#pragma once
#include <string_view>

#include "engine/graphics/JexColor.h"
#include "engine/math/Rectangle.h"
#include "engine/math/SpriteEffects.h"

namespace Jexora {

class JexImage;
class JexFont;

/// The one drawing interface of every 2D picture: scenes, fonts, particles and the UI draw images,
/// filled rectangles and text through it. Every overload reduces to three core forms (position,
/// source rectangle, destination rectangle), which a derived context supplies.
class Jex2DGraphicsContext {
public:
    virtual ~Jex2DGraphicsContext() = default;

    virtual void DrawImage(const JexImage& image, float x, float y, float depth);
    virtual void DrawImage(const JexImage& image, float x, float y, float depth, JexColor color);
    virtual void DrawImage(const JexImage& image, float x, float y, float depth, JexColor color, float scale);
    virtual void DrawImage(const JexImage& image, float x, float y, float depth, JexMath::Rectangle srcRect);
    virtual void DrawImage(const JexImage& image, float x, float y, float depth, JexMath::Rectangle srcRect,
                           JexColor color);
    virtual void DrawImage(const JexImage& image, float x, float y, float depth, JexMath::Rectangle srcRect,
                           JexColor color, float scale);
    virtual void DrawImage(const JexImage& image, float depth, JexMath::Rectangle srcRect, JexMath::Rectangle destRect);
    virtual void DrawImage(const JexImage& image, float depth, JexMath::Rectangle srcRect, JexMath::Rectangle destRect,
                           JexColor color);

    /// Position form: the whole image with its top-left corner at (x, y).
    virtual void DrawImage(const JexImage& image, float x, float y, float depth, JexColor color, float scale,
                           JexMath::SpriteEffects spriteEffects);
    /// Source form: the part srcRect of the image with its top-left corner at (x, y).
    virtual void DrawImage(const JexImage& image, float x, float y, float depth, JexMath::Rectangle srcRect,
                           JexColor color, float scale, JexMath::SpriteEffects spriteEffects);
    /// Destination form: the part srcRect stretched over destRect.
    virtual void DrawImage(const JexImage& image, float depth, JexMath::Rectangle srcRect, JexMath::Rectangle destRect,
                           JexColor color, JexMath::SpriteEffects spriteEffect);

    /// Fills destRect with the game's white pixel image.
    virtual void DrawRectangle(JexMath::Rectangle destRect, float depth, JexColor color);
    /// Text is UTF-8; a growable text buffer is a std::string and binds here too.
    virtual void DrawText(std::string_view text, const JexFont& font, float x, float y, float depth, JexColor color,
                          float scale);

    /// Fills srcRect.Width x srcRect.Height source pixels at (x, y) with copies of the image;
    /// srcRect.X and srcRect.Y set the phase of the pattern.
    void DrawImageTiled(const JexImage& image, float x, float y, float depth, JexMath::Rectangle srcRect,
                        JexColor color, float scale, JexMath::SpriteEffects spriteEffects);

protected:
    JexMath::Rectangle emptySrc{0, 0, 0, 0};
    JexMath::Rectangle tileRect;
};

}  // namespace Jexora
