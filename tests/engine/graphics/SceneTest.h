/*
 * Builds a small application with a scene whose rectangles and texts land in lists instead of on a
 * screen. The fixture and the scene share one recording context, so a test reads image draws from
 * the context and the rest from the scene. The base fixture is set up first and torn down last,
 * with the game and the scene living in between.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/JexGame.h"
#include "engine/core/JexPixelScene.h"
#include "tests/engine/graphics/HeadlessGraphicsTest.h"
#include "tests/engine/graphics/RecordingGraphicsContext.h"

/// A pixel scene that records filled rectangles and texts instead of drawing them.
class RecordingScene : public Jexora::JexPixelScene {
public:
    struct Text {
        std::string Value;
        float X, Y, Depth, Scale;
        Jexora::JexColor Color;
    };

    void DrawRectangle(JexMath::Rectangle destRect, float depth, Jexora::JexColor color) override {
        // Only the rectangle is kept; depth and colour are dropped.
        Rectangles.push_back(destRect);
    }
    void DrawText(std::string_view text, const Jexora::JexFont& font, float x, float y, float depth,
                  Jexora::JexColor color, float scale) override {
        // The view is copied into a string because its characters may be gone once the call
        // returns.
        Texts.push_back({std::string(text), x, y, depth, scale, color});
    }

    std::vector<JexMath::Rectangle> Rectangles;
    std::vector<Text> Texts;
};

/// The plainest application object.
class TestGame : public Jexora::JexGame {
public:
    TestGame(int width, int height) : JexGame(width, height) {}
};

/// A headless platform, an application object of 320 x 180 and a recording scene and context.
class SceneTest : public HeadlessGraphicsTest {
protected:
    void SetUp() override {
        HeadlessGraphicsTest::SetUp();
        game = std::make_unique<TestGame>(320, 180);
        scene = std::make_shared<RecordingScene>();
        context = std::make_shared<RecordingGraphicsContext>();
        scene->GraphicsContext = context;
    }
    void TearDown() override {
        scene.reset();
        game.reset();
        HeadlessGraphicsTest::TearDown();
    }

    std::unique_ptr<TestGame> game;
    std::shared_ptr<RecordingScene> scene;
    std::shared_ptr<RecordingGraphicsContext> context;
};
