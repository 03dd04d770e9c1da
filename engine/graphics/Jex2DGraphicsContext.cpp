/*
 * Turns the short drawing calls into a few general ones and adds filled rectangles, text and
 * tiling on top of them. The shorter DrawImage overloads fill in white, scale 1 or no sprite
 * effect and then call a core form through virtual dispatch, so the picture is made by whichever
 * derived context overrides that form. DrawRectangle takes its image from the running JexGame,
 * DrawText hands the context to the font, and DrawImageTiled cuts its area into pieces that each
 * go through the source form.
 */
#include "engine/graphics/Jex2DGraphicsContext.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/Errors.h"
#include "engine/core/JexGame.h"
#include "engine/core/Truncate.h"
#include "engine/graphics/JexFont.h"
#include "engine/graphics/JexImage.h"

namespace Jexora {

using JexMath::Rectangle;
using JexMath::SpriteEffects;

namespace {

// Brings a pattern offset into 0..m-1, because % keeps the sign of x: -3 with m = 8 gives -3, then
// 5. m must be positive; the tiling code calls this only with image sizes of at least 2.
int NonNegativeMod(int x, int m) {
    auto r = static_cast<std::int64_t>(x) % m;
    return static_cast<int>(r < 0 ? r + m : r);
}

bool Inside(const Rectangle& src, const JexImage& image) {
    // The sums are made in 64 bits, so a large X plus Width cannot wrap around and pass as inside.
    return src.X >= 0 && src.Y >= 0 && static_cast<std::int64_t>(src.X) + src.Width <= image.Width &&
           static_cast<std::int64_t>(src.Y) + src.Height <= image.Height;
}

}  // namespace

void Jex2DGraphicsContext::DrawImage(const JexImage& image, float x, float y, float depth) {
    DrawImage(image, x, y, depth, JexColor::White, 1.0f, SpriteEffects::None);
}
void Jex2DGraphicsContext::DrawImage(const JexImage& image, float x, float y, float depth, JexColor color) {
    DrawImage(image, x, y, depth, color, 1.0f, SpriteEffects::None);
}
void Jex2DGraphicsContext::DrawImage(const JexImage& image, float x, float y, float depth, JexColor color,
                                     float scale) {
    DrawImage(image, x, y, depth, color, scale, SpriteEffects::None);
}
void Jex2DGraphicsContext::DrawImage(const JexImage& image, float x, float y, float depth, Rectangle srcRect) {
    DrawImage(image, x, y, depth, srcRect, JexColor::White, 1.0f, SpriteEffects::None);
}
void Jex2DGraphicsContext::DrawImage(const JexImage& image, float x, float y, float depth, Rectangle srcRect,
                                     JexColor color) {
    DrawImage(image, x, y, depth, srcRect, color, 1.0f, SpriteEffects::None);
}
void Jex2DGraphicsContext::DrawImage(const JexImage& image, float x, float y, float depth, Rectangle srcRect,
                                     JexColor color, float scale) {
    DrawImage(image, x, y, depth, srcRect, color, scale, SpriteEffects::None);
}
void Jex2DGraphicsContext::DrawImage(const JexImage& image, float depth, Rectangle srcRect, Rectangle destRect) {
    DrawImage(image, depth, srcRect, destRect, JexColor::White, SpriteEffects::None);
}
void Jex2DGraphicsContext::DrawImage(const JexImage& image, float depth, Rectangle srcRect, Rectangle destRect,
                                     JexColor color) {
    DrawImage(image, depth, srcRect, destRect, color, SpriteEffects::None);
}

// The base versions of the three core forms only throw, so a shorter overload works only if the
// derived context overrides the form it ends in. Overriding some DrawImage overloads hides the
// others for calls made through the derived type, unless it has a using-declaration for them.
void Jex2DGraphicsContext::DrawImage(const JexImage&, float, float, float, JexColor, float, SpriteEffects) {
    throw NotSupported("");
}
void Jex2DGraphicsContext::DrawImage(const JexImage&, float, float, float, Rectangle, JexColor, float, SpriteEffects) {
    throw NotSupported("");
}
void Jex2DGraphicsContext::DrawImage(const JexImage&, float, Rectangle, Rectangle, JexColor, SpriteEffects) {
    throw NotSupported("");
}

void Jex2DGraphicsContext::DrawRectangle(Rectangle destRect, float depth, JexColor color) {
    const JexGame* game = JexGame::Instance;
    // The pixel image is looked up on each call, so drawing before the game or its image exists
    // throws here instead of dereferencing null.
    if (game == nullptr || game->SingleWhitePixelImage == nullptr)
        throw InvalidOperation("DrawRectangle needs the game's SingleWhitePixelImage");
    DrawImage(*game->SingleWhitePixelImage, depth, emptySrc, destRect, color);
}

void Jex2DGraphicsContext::DrawText(std::string_view text, const JexFont& font, float x, float y, float depth,
                                    JexColor color, float scale) {
    font.DrawString(text, *this, x, y, depth, color, scale);
}

void Jex2DGraphicsContext::DrawImageTiled(const JexImage& image, float x, float y, float depth, Rectangle srcRect,
                                          JexColor color, float scale, SpriteEffects spriteEffects) {
    // The position is cut to whole pixels before the paths split, so the single piece and the
    // tiles start from the same corner.
    const int left = TruncateToInt(x);
    const int top = TruncateToInt(y);
    // One piece when the image may stretch, when the area lies inside the image, or when a 1-pixel
    // edge is all there is to repeat; anything else is tiled, so nothing is read past the image.
    if (image.CanTile || Inside(srcRect, image) || image.Width < 2 || image.Height < 2) {
        DrawImage(image, static_cast<float>(left), static_cast<float>(top), depth, srcRect, color, scale,
                  spriteEffects);
        return;
    }
    if (srcRect.Width <= 0 || srcRect.Height <= 0) return;

    // Whole pixels throughout: every piece is at least one pixel wide and high, so the walk ends.
    const int width = image.Width;
    const int height = image.Height;
    int sourceY = NonNegativeMod(srcRect.Y, height);
    for (int row = 0; row < srcRect.Height;) {
        const int rowHeight = std::min(height - sourceY, srcRect.Height - row);
        // Only the first piece of a row starts inside the pattern; later ones start at 0. With an
        // image 16 wide, srcRect.X = -3 and Width = 40, sourceX is 13 and the pieces are 3, 16, 16
        // and 5 wide.
        int sourceX = NonNegativeMod(srcRect.X, width);
        for (int column = 0; column < srcRect.Width;) {
            const int columnWidth = std::min(width - sourceX, srcRect.Width - column);
            tileRect = Rectangle(sourceX, sourceY, columnWidth, rowHeight);
            DrawImage(image, static_cast<float>(static_cast<std::int64_t>(left) + column),
                      static_cast<float>(static_cast<std::int64_t>(top) + row), depth, tileRect, color, scale,
                      spriteEffects);
            column += columnWidth;
            sourceX = 0;
        }
        row += rowHeight;
        sourceY = 0;
    }
}

}  // namespace Jexora
