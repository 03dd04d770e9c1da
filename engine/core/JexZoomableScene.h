#pragma once
#include <memory>

#include "engine/core/Camera2D.h"
#include "engine/core/JexScene2D.h"

namespace Jexora {

/// A 2D scene that can be zoomed: it draws its objects in world coordinates straight through the
/// 2D graphics context and leaves panning and zooming to the host's main camera, which its
/// Camera2D places at every update. The base scene's CameraX and CameraY stay its own values and
/// do not move the view.
class JexZoomableScene : public JexScene2D {
public:
    JexZoomableScene();

    std::shared_ptr<Camera2D> Camera;

    JexMath::Matrix GetCameraTransform() override;
    /// The camera first, then the objects.
    void Update(float secondsElapsed) override;
    JexMath::Vector2 CameraPosition() const override;
    void SetCameraPosition(JexMath::Vector2 value) override;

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

private:
    Jex2DGraphicsContext& Context() const;
    Camera2D& CurrentCamera() const;
};

}  // namespace Jexora
