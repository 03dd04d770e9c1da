/*
 * Draws an image tiled over a source rectangle and scrolls by moving that rectangle's corner
 * rather than the drawing position. Update derives the corner from the camera of a pixel scene,
 * and Draw hands the rectangle to the graphics context, so the parallax shown is that of the last
 * Update. The rectangle's size comes from the screen or from SetScreenRectangle.
 */
#include "engine/graphics/JexBackdrop.h"

#include "engine/core/Errors.h"
#include "engine/core/JexGame.h"
#include "engine/core/JexPixelScene.h"
#include "engine/core/Truncate.h"
#include "engine/graphics/Jex2DGraphicsContext.h"
#include "engine/graphics/JexImage.h"

namespace Jexora {

JexBackdrop::JexBackdrop(std::shared_ptr<JexImage> image) {
    JexBackdrop::SetImage(std::move(image));
    DrawAbsolute = true;
    SetDepth(0.99f);
    UseScreenSize();
}

void JexBackdrop::UseScreenSize() {
    if (JexGame::Instance == nullptr) throw InvalidOperation("JexBackdrop: no application object for the screen size");
    SetSrcRectangle(JexMath::Rectangle(0, 0, JexGame::Instance->ScreenWidth(), JexGame::Instance->ScreenHeight()));
}

void JexBackdrop::SetImage(std::shared_ptr<JexImage> value) {
    JexDrawable::SetImage(std::move(value));
    // This discards a size and scroll corner set earlier, so SetScreenRectangle has to come after
    // a change of image.
    UseScreenSize();
}

void JexBackdrop::SetScreenRectangle(JexMath::Rectangle rectangle) {
    X = static_cast<float>(rectangle.X);
    Y = static_cast<float>(rectangle.Y);
    SetSrcRectangle(JexMath::Rectangle(0, 0, rectangle.Width, rectangle.Height));
}

void JexBackdrop::Update(float secondsElapsed) {
    if (IsAbsolute) return;
    std::shared_ptr<JexPixelScene> scene = std::dynamic_pointer_cast<JexPixelScene>(JexObject::Scene());
    if (scene == nullptr) return;
    JexMath::Rectangle source = SrcRectangle();
    // With CameraX 100 and Parallax 0.5 the source starts at 50, half the camera's distance; width
    // and height carry over.
    SetSrcRectangle(JexMath::Rectangle(TruncateToInt(scene->CameraX() * Parallax),
                                       TruncateToInt((scene->CameraY() + YOffset) * Parallax), source.Width,
                                       source.Height));
}

void JexBackdrop::Draw() {
    if (!Visible) return;
    std::shared_ptr<JexImage> drawn = Image();
    if (drawn == nullptr) return;
    std::shared_ptr<JexScene2D> scene = Scene();
    if (graphicsContext == nullptr || scene == nullptr)
        throw InvalidOperation("JexBackdrop: drawn before it was put into a 2D scene");
    // Drawn at the camera whether or not DrawAbsolute is set.
    double x = static_cast<double>(TruncateToInt(X)) + TruncateToInt(scene->CameraX());
    // Each term is truncated separately and added as double, so the sum cannot overflow an int.
    double y = static_cast<double>(TruncateToInt(scene->CameraY())) + TruncateToInt(Y);
    graphicsContext->DrawImageTiled(*drawn, static_cast<float>(x), static_cast<float>(y), Depth(), SrcRectangle(),
                                    Color, Scale(), JexMath::SpriteEffects::None);
}

}  // namespace Jexora
