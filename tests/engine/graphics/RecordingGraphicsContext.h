/*
 * Stands in for a drawing context in tests: each override appends one entry to a public list, in
 * call order, so a test can read back what was asked to be drawn. The list keeps growing until the
 * test clears it.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/graphics/Jex2DGraphicsContext.h"

/// A graphics context that records the three core drawing forms instead of drawing.
class RecordingGraphicsContext : public Jexora::Jex2DGraphicsContext {
public:
    struct Call {
        // Address of the caller's image, not owned, so it is good only while the test keeps that
        // image alive.
        const Jexora::JexImage* Image = nullptr;
        float X = 0, Y = 0, Depth = 0;
        JexMath::Rectangle Source, Destination;
        Jexora::JexColor Color;
        float Scale = 1;
        JexMath::SpriteEffects Effects = JexMath::SpriteEffects::None;
        // Tell the forms apart: both false for a position draw, only HasSource for a cut one, both
        // true for source to destination, where X, Y and Scale are mere fillers.
        bool HasSource = false, HasDestination = false;
    };

    using Jex2DGraphicsContext::DrawImage;

    void DrawImage(const Jexora::JexImage& image, float x, float y, float depth, Jexora::JexColor color, float scale,
                   JexMath::SpriteEffects spriteEffects) override {
        Calls.push_back({&image, x, y, depth, {}, {}, color, scale, spriteEffects, false, false});
    }
    void DrawImage(const Jexora::JexImage& image, float x, float y, float depth, JexMath::Rectangle srcRect,
                   Jexora::JexColor color, float scale, JexMath::SpriteEffects spriteEffects) override {
        Calls.push_back({&image, x, y, depth, srcRect, {}, color, scale, spriteEffects, true, false});
    }
    void DrawImage(const Jexora::JexImage& image, float depth, JexMath::Rectangle srcRect, JexMath::Rectangle destRect,
                   Jexora::JexColor color, JexMath::SpriteEffects spriteEffect) override {
        Calls.push_back({&image, 0, 0, depth, srcRect, destRect, color, 1, spriteEffect, true, true});
    }

    std::vector<Call> Calls;
};
