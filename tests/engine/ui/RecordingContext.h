/*
 * Stands in for a real 2D context and, instead of drawing, appends one record per call to a public
 * list, so a test can compare what was drawn and in which order. The list grows until the test
 * clears it, and scale and sprite effects are not kept.
 */
#pragma once
// A graphics context that records what the UI draws, in call order.
#include <vector>

#include "engine/graphics/Jex2DGraphicsContext.h"
#include "engine/graphics/JexColor.h"
#include "engine/math/Rectangle.h"

namespace Jexora::Testing {

struct RecordedDraw {
    // Not owned, so it is valid only while the drawn image lives; null marks a plain rectangle.
    const JexImage* Image = nullptr;
    float X = 0, Y = 0, Depth = 0;
    JexMath::Rectangle Source, Destination;
    JexColor Color;
};

class RecordingContext : public Jex2DGraphicsContext {
public:
    using Jex2DGraphicsContext::DrawImage;
    void DrawImage(const JexImage& image, float x, float y, float depth, JexColor color, float scale,
                   JexMath::SpriteEffects) override {
        Draws.push_back({&image, x, y, depth, {}, {}, color});
    }
    void DrawImage(const JexImage& image, float x, float y, float depth, JexMath::Rectangle srcRect, JexColor color,
                   float scale, JexMath::SpriteEffects) override {
        Draws.push_back({&image, x, y, depth, srcRect, {}, color});
    }
    void DrawImage(const JexImage& image, float depth, JexMath::Rectangle srcRect, JexMath::Rectangle destRect,
                   JexColor color, JexMath::SpriteEffects) override {
        // Placed by its destination rectangle, so X and Y stay 0.
        Draws.push_back({&image, 0, 0, depth, srcRect, destRect, color});
    }
    void DrawRectangle(JexMath::Rectangle destRect, float depth, JexColor color) override {
        Draws.push_back({nullptr, 0, 0, depth, {}, destRect, color});
    }
    std::vector<RecordedDraw> Draws;
};

}  // namespace Jexora::Testing
