#pragma once
#include "engine/core/JexContextScene.h"

namespace Jexora {

/// The 2D game's scene: its camera moves by its velocity, and everything it draws lands on whole
/// pixels (positions are truncated toward zero before they reach the graphics context).
class JexPixelScene : public JexContextScene {
public:
    JexPixelScene() : JexContextScene("JexPixelScene", true) {}

    JexMath::Matrix GetCameraTransform() override;
    void Update(float secondsElapsed) override;

    JexMath::Vector2 CameraPosition() const override { return {cameraX, cameraY}; }
    void SetCameraPosition(JexMath::Vector2 value) override {
        cameraX = value.X;
        cameraY = value.Y;
    }
    float CameraX() const override { return cameraX; }
    void SetCameraX(float value) override { cameraX = value; }
    float CameraY() const override { return cameraY; }
    void SetCameraY(float value) override { cameraY = value; }
    float CameraDX() const override { return cameraDX; }
    void SetCameraDX(float value) override { cameraDX = value; }
    float CameraDY() const override { return cameraDY; }
    void SetCameraDY(float value) override { cameraDY = value; }

    void DrawRectangle(JexMath::Rectangle destRect, float depth, JexColor color) override;

private:
    float cameraX = 0;
    float cameraDX = 0;
    float cameraY = 0;
    float cameraDY = 0;
    JexMath::Rectangle emptySrc{0, 0, 0, 0};
};

}  // namespace Jexora
