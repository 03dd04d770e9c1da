#include "engine/core/JexPixelScene.h"

#include <cmath>

#include "engine/core/Errors.h"
#include "engine/core/JexGame.h"
#include "engine/core/Truncate.h"
#include "engine/graphics/Jex2DGraphicsContext.h"
#include "engine/graphics/JexFont.h"
#include "engine/graphics/JexImage.h"
#include "engine/math/Vector3.h"

namespace Jexora {

namespace {

float Whole(float value) { return static_cast<float>(TruncateToInt(value)); }

Jex2DGraphicsContext& ContextOf(const std::shared_ptr<Jex2DGraphicsContext>& context) {
    if (!context) throw InvalidOperation("JexPixelScene: the scene has no GraphicsContext");
    return *context;
}

}  // namespace

JexMath::Matrix JexPixelScene::GetCameraTransform() {
    // Scene y grows downward and world y upward, hence the signs.
    return JexMath::Matrix::CreateTranslation(JexMath::Vector3(-Whole(cameraX), Whole(cameraY), 0.0f));
}

void JexPixelScene::Update(float secondsElapsed) {
    SetCameraX(CameraX() + CameraDX() * secondsElapsed);
    SetCameraY(CameraY() + CameraDY() * secondsElapsed);
    JexScene::Update(secondsElapsed);
}

void JexPixelScene::DrawImage(const JexImage& image, float x, float y, float depth) {
    ContextOf(GraphicsContext).DrawImage(image, Whole(x), Whole(y), depth, JexColor::White);
}

void JexPixelScene::DrawImage(const JexImage& image, float x, float y, float depth, JexColor color) {
    ContextOf(GraphicsContext).DrawImage(image, Whole(x), Whole(y), depth, color);
}

void JexPixelScene::DrawImage(const JexImage& image, float x, float y, float depth, JexColor color, float scale) {
    ContextOf(GraphicsContext).DrawImage(image, Whole(x), Whole(y), depth, color, scale);
}

void JexPixelScene::DrawImage(const JexImage& image, float x, float y, float depth, JexColor color, float scale,
                              JexMath::SpriteEffects spriteEffects) {
    ContextOf(GraphicsContext).DrawImage(image, Whole(x), Whole(y), depth, color, scale, spriteEffects);
}

void JexPixelScene::DrawImage(const JexImage& image, float x, float y, float depth, JexMath::Rectangle srcRect) {
    ContextOf(GraphicsContext).DrawImage(image, Whole(x), Whole(y), depth, srcRect, JexColor::White);
}

void JexPixelScene::DrawImage(const JexImage& image, float x, float y, float depth, JexMath::Rectangle srcRect,
                              JexColor color) {
    ContextOf(GraphicsContext).DrawImage(image, Whole(x), Whole(y), depth, srcRect, color);
}

void JexPixelScene::DrawImage(const JexImage& image, float x, float y, float depth, JexMath::Rectangle srcRect,
                              JexColor color, float scale) {
    ContextOf(GraphicsContext).DrawImage(image, Whole(x), Whole(y), depth, srcRect, color, scale);
}

void JexPixelScene::DrawImage(const JexImage& image, float x, float y, float depth, JexMath::Rectangle srcRect,
                              JexColor color, float scale, JexMath::SpriteEffects spriteEffects) {
    ContextOf(GraphicsContext).DrawImage(image, Whole(x), Whole(y), depth, srcRect, color, scale, spriteEffects);
}

void JexPixelScene::DrawImage(const JexImage& image, float depth, JexMath::Rectangle srcRect,
                              JexMath::Rectangle destRect) {
    ContextOf(GraphicsContext).DrawImage(image, depth, srcRect, destRect, JexColor::White);
}

void JexPixelScene::DrawImage(const JexImage& image, float depth, JexMath::Rectangle srcRect,
                              JexMath::Rectangle destRect, JexColor color) {
    ContextOf(GraphicsContext).DrawImage(image, depth, srcRect, destRect, color);
}

void JexPixelScene::DrawRectangle(JexMath::Rectangle destRect, float depth, JexColor color) {
    const auto& white = JexGame::Instance->SingleWhitePixelImage;
    if (!white) throw InvalidOperation("JexPixelScene::DrawRectangle: the game has no SingleWhitePixelImage");
    ContextOf(GraphicsContext).DrawImage(*white, depth, emptySrc, destRect, color);
}

void JexPixelScene::DrawText(std::string_view text, const JexFont& font, float x, float y, float depth, JexColor color,
                             float scale) {
    font.DrawString(text, ContextOf(GraphicsContext), Whole(x), Whole(y), depth, color, scale);
}

}  // namespace Jexora
