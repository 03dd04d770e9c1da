#pragma once
#include <string_view>

#include "engine/core/JexScene2D.h"

namespace Jexora {

/// A 2D scene whose drawing operations go straight to its graphics context. A scene drawn on whole
/// pixels truncates the places it is given toward zero first; sizes and destination rectangles pass
/// unchanged either way.
class JexContextScene : public JexScene2D {
public:
    void DrawImage(const JexImage& image, float x, float y, float depth) override;
    void DrawImage(const JexImage& image, float x, float y, float depth, JexColor color) override;
    void DrawImage(const JexImage& image, float x, float y, float depth, JexColor color, float scale) override;
    void DrawImage(const JexImage& image, float x, float y, float depth, JexColor color, float scale,
                   JexMath::SpriteEffects spriteEffects) override;
    void DrawImage(const JexImage& image, float x, float y, float depth, JexMath::Rectangle srcRect) override;
    void DrawImage(const JexImage& image, float x, float y, float depth, JexMath::Rectangle srcRect,
                   JexColor color) override;
    void DrawImage(const JexImage& image, float x, float y, float depth, JexMath::Rectangle srcRect, JexColor color,
                   float scale) override;
    void DrawImage(const JexImage& image, float x, float y, float depth, JexMath::Rectangle srcRect, JexColor color,
                   float scale, JexMath::SpriteEffects spriteEffects) override;
    void DrawImage(const JexImage& image, float depth, JexMath::Rectangle srcRect,
                   JexMath::Rectangle destRect) override;
    void DrawImage(const JexImage& image, float depth, JexMath::Rectangle srcRect, JexMath::Rectangle destRect,
                   JexColor color) override;
    void DrawText(std::string_view text, const JexFont& font, float x, float y, float depth, JexColor color,
                  float scale) override;

protected:
    /// sceneName names the scene in errors.
    JexContextScene(const char* sceneName, bool wholePixels) : sceneName(sceneName), wholePixels(wholePixels) {}

    /// Throws InvalidOperation when the scene has no graphics context.
    Jex2DGraphicsContext& Context() const;
    static float Whole(float value);

private:
    float Place(float value) const { return wholePixels ? Whole(value) : value; }

    const char* sceneName;
    bool wholePixels;
};

}  // namespace Jexora
