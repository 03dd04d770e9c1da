/*
 * Fits a 2D scene to its camera: tests boxes against the view and turns camera positions into
 * whole pixels. The camera is read through the virtual getters, so a derived scene that overrides
 * them changes these results too.
 */
#include "engine/core/JexScene2D.h"

#include "engine/core/JexGame.h"
#include "engine/core/Truncate.h"
#include "engine/host/EngineHost.h"

namespace Jexora {

JexScene2D::JexScene2D() {
    // The base constructor has run by now, so gameHost is already set.
    if (gameHost != nullptr) GraphicsContext = gameHost->GraphicsContext2D;
}

bool JexScene2D::OutsideView(float left, float top, float right, float bottom) const {
    const float cameraX = CameraX();
    const float cameraY = CameraY();
    const float width = JexGame::Instance ? static_cast<float>(JexGame::Instance->ScreenWidth()) : 0.0f;
    const float height = JexGame::Instance ? static_cast<float>(JexGame::Instance->ScreenHeight()) : 0.0f;
    return left > cameraX + width || right < cameraX || top > cameraY + height || bottom < cameraY;
}

void JexScene2D::ScreenToWorld(int& x, int& y) const {
    // With CameraX at 10.7, x = 5 becomes 15. Adding in double keeps the sum itself from
    // overflowing int.
    x = TruncateToInt(static_cast<double>(x) + TruncateToInt(CameraX()));
    y = TruncateToInt(static_cast<double>(y) + TruncateToInt(CameraY()));
}

JexMath::Rectangle JexScene2D::CameraRectangle() const {
    return {TruncateToInt(CameraX()), TruncateToInt(CameraY()), JexGame::Instance->ScreenWidth(),
            JexGame::Instance->ScreenHeight()};
}

}  // namespace Jexora
