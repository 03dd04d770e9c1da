#pragma once
#include <memory>
#include <string>

#include "engine/core/Jex2DCollidableObject.h"
#include "engine/graphics/JexColor.h"
#include "engine/math/Rectangle.h"
#include "engine/math/SpriteEffects.h"

namespace Jexora {

class Jex2DGraphicsContext;
class JexImage;

/// A scene object that draws one image, or a part of it, with a tint, a scale and flips. Its
/// collision size follows the drawn size: Width and Height are the source rectangle's times Scale.
class JexDrawable : public Jex2DCollidableObject {
public:
    JexDrawable() = default;
    /// The registered image of that name; an unknown name gives a drawable without image.
    explicit JexDrawable(const std::string& imageName);
    explicit JexDrawable(std::shared_ptr<JexImage> image);

    /// X and Y are screen coordinates: the camera position is added when drawing.
    bool DrawAbsolute = false;
    /// Tint multiplied with the image.
    JexColor Color = JexColor::White;
    bool Visible = true;
    JexMath::SpriteEffects SpriteEffects = JexMath::SpriteEffects::None;

    /// 0 front .. 1 back.
    virtual float Depth() const { return depth; }
    virtual void SetDepth(float value) { depth = value; }
    virtual std::shared_ptr<JexImage> Image() const { return image; }
    /// Sizes the drawable to the image; a new pixel size also resets the source rectangle to the
    /// whole image, while an image of the same size keeps it.
    virtual void SetImage(std::shared_ptr<JexImage> value);
    /// Replaces the image only; source rectangle and size stay.
    void SetImageWithoutResizing(std::shared_ptr<JexImage> value) { image = std::move(value); }

    JexMath::Rectangle SrcRectangle() const { return srcRectangle; }
    void SetSrcRectangle(JexMath::Rectangle value);
    /// With an image, the source rectangle becomes the whole image.
    void ClearSrcRectangle();
    float Scale() const { return scale; }
    void SetScale(float value);

    void GenerateCollisionMaskFromImage();
    /// A new mask over the image, framed to this drawable's source rectangle.
    void GenerateCollisionMaskFromImage(std::shared_ptr<JexImage> maskImage);

    /// Records the scene and takes its graphics context; a scene that is not 2D throws InvalidOperation.
    void SetScene(const std::shared_ptr<JexScene>& newScene) override;
    void Draw() override;

    const std::shared_ptr<Jex2DGraphicsContext>& GraphicsContext() const { return graphicsContext; }

protected:
    /// The truncated drawing position, plus the truncated camera position with DrawAbsolute.
    void DrawPosition(int& x, int& y) const;

    float depth = 0.5f;
    std::shared_ptr<JexImage> image;
    JexMath::Rectangle srcRectangle;
    float scale = 1;
    std::shared_ptr<Jex2DGraphicsContext> graphicsContext;
};

}  // namespace Jexora
