#pragma once
#include <memory>
#include <string_view>

#include "engine/core/JexScene.h"
#include "engine/graphics/JexColor.h"
#include "engine/graphics/JexSceneCollision.h"
#include "engine/math/Rectangle.h"
#include "engine/math/SpriteEffects.h"
#include "engine/math/Vector2.h"

namespace Jexora {

class Jex2DGraphicsContext;
class JexFont;
class JexImage;
class JexMask;

/// A scene with a 2D camera and a drawing interface. Here the camera values are plain stored
/// values and the drawing operations do nothing; JexContextScene gives them meaning.
class JexScene2D : public JexScene {
public:
    /// Takes the host's 2D graphics context as well.
    JexScene2D();

    std::shared_ptr<Jex2DGraphicsContext> GraphicsContext;

    // Pixel-exact queries over the named collision groups (JexSceneCollision).
    std::shared_ptr<Jex2DCollidableObject> CheckCollision(const Jex2DCollidableObject& entity,
                                                          const std::string& collisionGroup) {
        return JexSceneCollision::CheckCollision(*this, entity, collisionGroup);
    }
    std::shared_ptr<Jex2DCollidableObject> CheckCollision(const Jex2DCollidableObject& entity, const JexMask* mask,
                                                          const std::string& collisionGroup) {
        return JexSceneCollision::CheckCollision(*this, entity, mask, collisionGroup);
    }
    std::shared_ptr<Jex2DCollidableObject> CheckClosestCollision(const Jex2DCollidableObject& entity,
                                                                 const std::string& collisionGroup) {
        return JexSceneCollision::CheckClosestCollision(*this, entity, collisionGroup);
    }
    std::shared_ptr<Jex2DCollidableObject> CheckClosestCollision(const Jex2DCollidableObject& entity,
                                                                 const JexMask* mask,
                                                                 const std::string& collisionGroup) {
        return JexSceneCollision::CheckClosestCollision(*this, entity, mask, collisionGroup);
    }
    /// filterCheck answers true for a member that may be taken.
    std::shared_ptr<Jex2DCollidableObject> CheckClosestCollision(const Jex2DCollidableObject& entity,
                                                                 const JexMask* mask, const std::string& collisionGroup,
                                                                 const JexSceneCollision::FilterCheck& filterCheck) {
        return JexSceneCollision::CheckClosestCollision(*this, entity, mask, collisionGroup, filterCheck);
    }
    void AccumulateIntersectionCenter(Jex2DCollidableObject& entity, const JexMask& mask,
                                      const std::string& collisionGroup, float& centerX, float& centerY, int& numPixels,
                                      bool notifyCollisions = false) {
        JexSceneCollision::AccumulateIntersectionCenter(*this, entity, mask, collisionGroup, centerX, centerY,
                                                        numPixels, notifyCollisions);
    }

    virtual JexMath::Vector2 CameraPosition() const { return cameraPosition; }
    virtual void SetCameraPosition(JexMath::Vector2 value) { cameraPosition = value; }
    virtual float CameraX() const { return cameraXValue; }
    virtual void SetCameraX(float value) { cameraXValue = value; }
    virtual float CameraY() const { return cameraYValue; }
    virtual void SetCameraY(float value) { cameraYValue = value; }
    virtual float CameraDX() const { return cameraDXValue; }
    virtual void SetCameraDX(float value) { cameraDXValue = value; }
    virtual float CameraDY() const { return cameraDYValue; }
    virtual void SetCameraDY(float value) { cameraDYValue = value; }
    /// (CameraX, CameraY truncated toward zero, the logical screen size).
    virtual JexMath::Rectangle CameraRectangle() const;
    /// Whether the box lies wholly outside the view: its left edge right of the view's, its right
    /// edge left of the view's left, and likewise vertically. Touching an edge counts as inside;
    /// without a running game the view has no size.
    bool OutsideView(float left, float top, float right, float bottom) const;
    /// A whole-pixel position fixed to the screen, as a world position: plus the camera position
    /// truncated to whole pixels, so that screen-fixed things keep still while the camera eases.
    void ScreenToWorld(int& x, int& y) const;

    virtual void DrawImage(const JexImage& image, float x, float y, float depth) {}
    virtual void DrawImage(const JexImage& image, float x, float y, float depth, JexColor color) {}
    virtual void DrawImage(const JexImage& image, float x, float y, float depth, JexColor color, float scale) {}
    virtual void DrawImage(const JexImage& image, float x, float y, float depth, JexColor color, float scale,
                           JexMath::SpriteEffects spriteEffects) {}
    virtual void DrawImage(const JexImage& image, float x, float y, float depth, JexMath::Rectangle srcRect) {}
    virtual void DrawImage(const JexImage& image, float x, float y, float depth, JexMath::Rectangle srcRect,
                           JexColor color) {}
    virtual void DrawImage(const JexImage& image, float x, float y, float depth, JexMath::Rectangle srcRect,
                           JexColor color, float scale) {}
    virtual void DrawImage(const JexImage& image, float x, float y, float depth, JexMath::Rectangle srcRect,
                           JexColor color, float scale, JexMath::SpriteEffects spriteEffects) {}
    virtual void DrawImage(const JexImage& image, float depth, JexMath::Rectangle srcRect,
                           JexMath::Rectangle destRect) {}
    virtual void DrawImage(const JexImage& image, float depth, JexMath::Rectangle srcRect, JexMath::Rectangle destRect,
                           JexColor color) {}
    virtual void DrawRectangle(JexMath::Rectangle destRect, float depth, JexColor color) {}
    /// Text is UTF-8; a growable text buffer is a std::string and binds here too.
    virtual void DrawText(std::string_view text, const JexFont& font, float x, float y, float depth, JexColor color,
                          float scale) {}

private:
    JexMath::Vector2 cameraPosition;
    float cameraXValue = 0;
    float cameraYValue = 0;
    float cameraDXValue = 0;
    float cameraDYValue = 0;
};

}  // namespace Jexora
