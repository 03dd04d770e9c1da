/*
 * Moves the view over the scene by driving the host's main camera. Each update advances Position,
 * then UpdateTransform refreshes the viewport size from the running game and derives the camera's
 * size and place from it.
 */
#include "engine/core/Camera2D.h"

#include <string>

#include "engine/core/Errors.h"
#include "engine/core/JexGame.h"
#include "engine/core/Truncate.h"
#include "engine/host/EngineHost.h"

namespace Jexora {

using JexMath::Vector2;

void Camera2D::SetZoom(float value) {
    // Written as a negated test so that NaN is refused too; zoom is a divisor in UpdateTransform.
    if (!(value > 0)) throw ArgumentError("Camera2D zoom " + std::to_string(value) + " is not positive");
    zoom = value;
}

JexMath::Rectangle Camera2D::ViewportRectangle() const {
    return {TruncateToInt(Position.X), TruncateToInt(Position.Y), TruncateToInt(ViewportWidth),
            TruncateToInt(ViewportHeight)};
}

void Camera2D::Update(float secondsElapsed) {
    Position = Position + Velocity * secondsElapsed;
    UpdateTransform();
}

void Camera2D::UpdateTransform() {
    JexGame* game = JexGame::Instance;
    if (game != nullptr) {
        ViewportWidth = static_cast<float>(game->ScreenWidth());
        ViewportHeight = static_cast<float>(game->ScreenHeight());
    }
    Transform = JexMath::Matrix::Identity;
    EngineHost* host = game != nullptr ? game->GameHost() : nullptr;
    // Without a host or main camera the viewport size and Transform are still refreshed.
    if (host == nullptr || host->MainCamera() == 0) return;
    Platform::CameraState& camera = host->PlatformServices().Graphics().Camera(host->MainCamera());
    // With a viewport 480 high and a ScreenScale of 1, zoom 1 gives 240 and zoom 2 gives 120.
    camera.OrthoSize = ViewportHeight / (zoom * (JexGame::ScreenScale * 2));
    // The engine's camera space grows upward, the scene's y downward.
    Platform::Float3 position{Position.X, ViewportHeight - Position.Y, -1};
    if (!FocusOnCenter) {
        position.X += ViewportWidth * 0.5f / zoom;
        position.Y += -ViewportHeight * 0.5f / zoom;
    }
    camera.Position = position;
}

Vector2 Camera2D::GetWorldFromScreen(Vector2 screenPosition) const {
    // Works from Transform alone, so while that is identity the point comes back unchanged.
    return Vector2::Transform(screenPosition, JexMath::Matrix::Invert(Transform));
}

Vector2 Camera2D::GetScreenFromWorld(Vector2 worldPosition) const {
    return Vector2::Transform(worldPosition, Transform);
}

}  // namespace Jexora
