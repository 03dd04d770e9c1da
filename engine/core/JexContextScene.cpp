/*
 * Forwards a scene's draw calls to its graphics context. The overloads taking x and y pass both
 * through Place, which truncates them in a whole-pixel scene, and every call fetches the context
 * through Context, so drawing without one throws instead of dereferencing null. Text takes the
 * same path, except that the font does the drawing into the context.
 */
#include "engine/core/JexContextScene.h"

#include <string>

#include "engine/core/Errors.h"
#include "engine/core/Truncate.h"
#include "engine/graphics/Jex2DGraphicsContext.h"
#include "engine/graphics/JexFont.h"

namespace Jexora {

using JexMath::Rectangle;
using JexMath::SpriteEffects;

// Truncation goes toward zero, not down: 2.7 becomes 2 and -1.5 becomes -1, so places left of or
// above the origin move right or down.
float JexContextScene::Whole(float value) { return static_cast<float>(TruncateToInt(value)); }

Jex2DGraphicsContext& JexContextScene::Context() const {
    // Checked at each draw, so a context may be assigned after the scene is constructed, as long
    // as it is there before the first draw.
    if (!GraphicsContext) throw InvalidOperation(std::string(sceneName) + ": the scene has no GraphicsContext");
    return *GraphicsContext;
}

void JexContextScene::DrawImage(const JexImage& image, float x, float y, float depth) {
    // Overloads without a colour pass white.
    Context().DrawImage(image, Place(x), Place(y), depth, JexColor::White);
}

void JexContextScene::DrawImage(const JexImage& image, float x, float y, float depth, JexColor color) {
    Context().DrawImage(image, Place(x), Place(y), depth, color);
}

void JexContextScene::DrawImage(const JexImage& image, float x, float y, float depth, JexColor color, float scale) {
    Context().DrawImage(image, Place(x), Place(y), depth, color, scale);
}

void JexContextScene::DrawImage(const JexImage& image, float x, float y, float depth, JexColor color, float scale,
                                SpriteEffects spriteEffects) {
    Context().DrawImage(image, Place(x), Place(y), depth, color, scale, spriteEffects);
}

void JexContextScene::DrawImage(const JexImage& image, float x, float y, float depth, Rectangle srcRect) {
    Context().DrawImage(image, Place(x), Place(y), depth, srcRect, JexColor::White);
}

void JexContextScene::DrawImage(const JexImage& image, float x, float y, float depth, Rectangle srcRect,
                                JexColor color) {
    Context().DrawImage(image, Place(x), Place(y), depth, srcRect, color);
}

void JexContextScene::DrawImage(const JexImage& image, float x, float y, float depth, Rectangle srcRect, JexColor color,
                                float scale) {
    Context().DrawImage(image, Place(x), Place(y), depth, srcRect, color, scale);
}

void JexContextScene::DrawImage(const JexImage& image, float x, float y, float depth, Rectangle srcRect, JexColor color,
                                float scale, SpriteEffects spriteEffects) {
    Context().DrawImage(image, Place(x), Place(y), depth, srcRect, color, scale, spriteEffects);
}

// The rectangle overloads skip Place, as a Rectangle destination is handed on as it is, whatever
// the scene's pixel setting.
void JexContextScene::DrawImage(const JexImage& image, float depth, Rectangle srcRect, Rectangle destRect) {
    Context().DrawImage(image, depth, srcRect, destRect, JexColor::White);
}

void JexContextScene::DrawImage(const JexImage& image, float depth, Rectangle srcRect, Rectangle destRect,
                                JexColor color) {
    Context().DrawImage(image, depth, srcRect, destRect, color);
}

void JexContextScene::DrawText(std::string_view text, const JexFont& font, float x, float y, float depth,
                               JexColor color, float scale) {
    // Only the starting place is truncated here; the scale reaches the font unchanged.
    font.DrawString(text, Context(), Place(x), Place(y), depth, color, scale);
}

}  // namespace Jexora
