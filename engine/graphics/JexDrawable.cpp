/*
 * Holds a 2D object's image, source rectangle and scale, and draws them through the graphics
 * context taken from its scene. Width and Height are kept in step with the scale whenever one of
 * these changes, so drawing passes the rectangle and scale on without using them. An object must
 * be put into a 2D scene before it is drawn with an image.
 */
#include "engine/graphics/JexDrawable.h"

#include <cmath>

#include "engine/core/Errors.h"
#include "engine/core/JexGame.h"
#include "engine/core/JexScene2D.h"
#include "engine/core/Truncate.h"
#include "engine/graphics/Jex2DGraphicsContext.h"
#include "engine/graphics/JexImage.h"
#include "engine/graphics/JexMask.h"

namespace Jexora {

// Without a running game the object simply starts with no image.
JexDrawable::JexDrawable(const std::string& imageName)
    : JexDrawable(JexGame::Instance ? JexGame::Instance->GetImage(imageName) : nullptr) {}

JexDrawable::JexDrawable(std::shared_ptr<JexImage> image) { JexDrawable::SetImage(std::move(image)); }

void JexDrawable::SetImage(std::shared_ptr<JexImage> value) {
    int previousWidth = image ? image->Width : 0;
    int previousHeight = image ? image->Height : 0;
    image = std::move(value);
    if (image == nullptr) {
        Width = 0;
        Height = 0;
        srcRectangle = JexMath::Rectangle();
        return;
    }
    Width = scale * static_cast<float>(image->Width);
    Height = scale * static_cast<float>(image->Height);
    // A new image of the same size keeps the current source rectangle; a change of size resets it
    // to the full image.
    if (image->Width != previousWidth || image->Height != previousHeight)
        srcRectangle = JexMath::Rectangle(0, 0, image->Width, image->Height);
}

void JexDrawable::SetSrcRectangle(JexMath::Rectangle value) {
    srcRectangle = value;
    Width = scale * static_cast<float>(value.Width);
    Height = scale * static_cast<float>(value.Height);
}

void JexDrawable::ClearSrcRectangle() {
    if (image == nullptr) return;
    SetSrcRectangle(JexMath::Rectangle(0, 0, image->Width, image->Height));
}

// Scales the current size by the ratio of new to old, so a size set separately keeps its
// proportion: a Width of 20 at scale 2 becomes 30 at scale 3. Without an image just the factor is
// stored, and SetImage applies it later.
void JexDrawable::SetScale(float value) {
    float previous = scale;
    scale = value;
    if (image == nullptr) return;
    float width = Width * (value / previous);
    float height = Height * (value / previous);
    // After a scale of 0 the ratio is undefined: the size comes back from the source rectangle.
    if (previous == 0 || !std::isfinite(width) || !std::isfinite(height)) {
        width = value * static_cast<float>(srcRectangle.Width);
        height = value * static_cast<float>(srcRectangle.Height);
    }
    Width = width;
    Height = height;
}

void JexDrawable::GenerateCollisionMaskFromImage() { GenerateCollisionMaskFromImage(Image()); }

void JexDrawable::GenerateCollisionMaskFromImage(std::shared_ptr<JexImage> maskImage) {
    auto mask = std::make_shared<JexMask>(std::move(maskImage));
    // A fresh mask has a frame of 0 x 0, so a flipped look-up would leave it: frame it to what is drawn.
    JexMath::Rectangle frame = mask->MaskRectangle;
    mask->MaskRectangle =
        JexMath::Rectangle(frame.X + srcRectangle.X, frame.Y + srcRectangle.Y, srcRectangle.Width, srcRectangle.Height);
    // Assigned last, so the object keeps its former mask if building the new one throws.
    Mask = std::move(mask);
}

void JexDrawable::SetScene(const std::shared_ptr<JexScene>& newScene) {
    std::shared_ptr<JexScene2D> scene2D = std::dynamic_pointer_cast<JexScene2D>(newScene);
    // Checked before the base class is told, so a rejected scene leaves the object as it was. Null
    // is allowed and keeps the last graphics context.
    if (newScene != nullptr && scene2D == nullptr)
        throw InvalidOperation("JexDrawable::SetScene: the scene is not a 2D scene");
    Jex2DCollidableObject::SetScene(newScene);
    if (scene2D) graphicsContext = scene2D->GraphicsContext;
}

void JexDrawable::DrawPosition(int& x, int& y) const {
    x = TruncateToInt(X);
    y = TruncateToInt(Y);
    if (!DrawAbsolute) return;
    std::shared_ptr<JexScene2D> scene = Scene();
    if (scene == nullptr) throw InvalidOperation("JexDrawable: drawn absolute without a 2D scene");
    scene->ScreenToWorld(x, y);
}

void JexDrawable::Draw() {
    // Hidden objects and those without an image return before the context check, so they may be
    // drawn outside a scene without an exception.
    if (!Visible) return;
    std::shared_ptr<JexImage> drawn = Image();
    if (drawn == nullptr) return;
    if (graphicsContext == nullptr) throw InvalidOperation("JexDrawable: drawn before it was put into a 2D scene");
    int x = 0, y = 0;
    DrawPosition(x, y);
    graphicsContext->DrawImage(*drawn, static_cast<float>(x), static_cast<float>(y), Depth(), srcRectangle, Color,
                               scale, SpriteEffects);
}

}  // namespace Jexora
