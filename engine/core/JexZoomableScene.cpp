#include "engine/core/JexZoomableScene.h"

#include "engine/core/Errors.h"
#include "engine/graphics/Jex2DGraphicsContext.h"
#include "engine/graphics/JexFont.h"

namespace Jexora {

using JexMath::Rectangle;
using JexMath::SpriteEffects;

JexZoomableScene::JexZoomableScene() : Camera(std::make_shared<Camera2D>()) {}

Jex2DGraphicsContext& JexZoomableScene::Context() const {
    if (!GraphicsContext) throw InvalidOperation("JexZoomableScene: the scene has no GraphicsContext");
    return *GraphicsContext;
}

Camera2D& JexZoomableScene::CurrentCamera() const {
    if (!Camera) throw InvalidOperation("JexZoomableScene: the scene has no Camera");
    return *Camera;
}

JexMath::Matrix JexZoomableScene::GetCameraTransform() { return CurrentCamera().Transform; }

void JexZoomableScene::Update(float secondsElapsed) {
    std::shared_ptr<Camera2D> camera = Camera;
    if (camera) camera->Update(secondsElapsed);
    JexScene::Update(secondsElapsed);
}

JexMath::Vector2 JexZoomableScene::CameraPosition() const { return CurrentCamera().Position; }

void JexZoomableScene::SetCameraPosition(JexMath::Vector2 value) { CurrentCamera().Position = value; }

void JexZoomableScene::DrawImage(const JexImage& image, float x, float y, float depth) {
    Context().DrawImage(image, x, y, depth, JexColor::White);
}

void JexZoomableScene::DrawImage(const JexImage& image, float x, float y, float depth, JexColor color) {
    Context().DrawImage(image, x, y, depth, color);
}

void JexZoomableScene::DrawImage(const JexImage& image, float x, float y, float depth, JexColor color, float scale) {
    Context().DrawImage(image, x, y, depth, color, scale);
}

void JexZoomableScene::DrawImage(const JexImage& image, float x, float y, float depth, JexColor color, float scale,
                                 SpriteEffects spriteEffects) {
    Context().DrawImage(image, x, y, depth, color, scale, spriteEffects);
}

void JexZoomableScene::DrawImage(const JexImage& image, float x, float y, float depth, Rectangle srcRect) {
    Context().DrawImage(image, x, y, depth, srcRect, JexColor::White);
}

void JexZoomableScene::DrawImage(const JexImage& image, float x, float y, float depth, Rectangle srcRect,
                                 JexColor color) {
    Context().DrawImage(image, x, y, depth, srcRect, color);
}

void JexZoomableScene::DrawImage(const JexImage& image, float x, float y, float depth, Rectangle srcRect,
                                 JexColor color, float scale) {
    Context().DrawImage(image, x, y, depth, srcRect, color, scale);
}

void JexZoomableScene::DrawImage(const JexImage& image, float x, float y, float depth, Rectangle srcRect,
                                 JexColor color, float scale, SpriteEffects spriteEffects) {
    Context().DrawImage(image, x, y, depth, srcRect, color, scale, spriteEffects);
}

void JexZoomableScene::DrawImage(const JexImage& image, float depth, Rectangle srcRect, Rectangle destRect) {
    Context().DrawImage(image, depth, srcRect, destRect, JexColor::White);
}

void JexZoomableScene::DrawImage(const JexImage& image, float depth, Rectangle srcRect, Rectangle destRect,
                                 JexColor color) {
    Context().DrawImage(image, depth, srcRect, destRect, color);
}

void JexZoomableScene::DrawText(std::string_view text, const JexFont& font, float x, float y, float depth,
                                JexColor color, float scale) {
    font.DrawString(text, Context(), x, y, depth, color, scale);
}

}  // namespace Jexora
