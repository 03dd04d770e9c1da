#pragma once
#include <memory>

#include "engine/core/JexGame.h"

namespace Jexora {

class JexScene2D;

/// The application object of a 2D game: its first scene is a pixel scene whose camera is the
/// game's camera, it can shake that camera for a while, and it draws each frame in three passes
/// (the depth-sorted scene on layer 8, the screen-fixed pass and the user interface on layer 9).
class JexGame2D : public JexGame {
public:
    /// Sets PixelScale to 6.
    JexGame2D(int screenWidth, int screenHeight);

    /// The running application object when it is a 2D game, else none.
    static JexGame2D* Instance();

    void Initialize() override;
    void Update(float secondsElapsed) override;
    void Draw() override;
    virtual void DrawImages();
    virtual void DrawImagesImmediate();

    /// The current scene when it is a 2D scene, else none.
    std::shared_ptr<JexScene2D> Scene() const;
    // The camera of the current scene; InvalidOperation without a 2D scene.
    float CameraX() const;
    void SetCameraX(float value);
    float CameraY() const;
    void SetCameraY(float value);
    float CameraDX() const;
    void SetCameraDX(float value);
    float CameraDY() const;
    void SetCameraDY(float value);

    /// Shakes by up to half of dx and dy either way, fading over shakeSeconds. Replaces a shake.
    void ShakeCamera(float dx, float dy, float shakeSeconds);

private:
    JexScene2D& CurrentScene2D() const;

    float cameraShakeDX = 0;
    float cameraShakeDY = 0;
    float cameraShakeSeconds = 0;
    float cameraShakeSecondsLeft = 0;
};

}  // namespace Jexora
