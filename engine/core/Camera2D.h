#pragma once
#include "engine/math/Matrix.h"
#include "engine/math/Rectangle.h"
#include "engine/math/Vector2.h"

namespace Jexora {

/// The camera of the zoomable scene: it moves by its velocity and places and sizes the host's
/// main camera at every update, so panning and zooming happen there. The scene's own transform
/// stays identity.
class Camera2D {
public:
    Camera2D() = default;

    JexMath::Vector2 Position;
    JexMath::Vector2 Velocity;
    /// Stored only; nothing turns the view by it.
    float Rotation = 0;
    /// Reset to identity by every transform update.
    JexMath::Matrix Transform = JexMath::Matrix::Identity;
    /// The running game's screen size as of the last transform update.
    float ViewportWidth = 0;
    float ViewportHeight = 0;
    /// Position is the centre of the view; otherwise it is offset by half a viewport toward the
    /// top-left, which is the top-left corner at a screen scale of 1.
    bool FocusOnCenter = true;

    float Zoom() const { return zoom; }
    /// A zoom of 2 shows half as much of the world. Throws ArgumentError unless positive.
    void SetZoom(float value);
    /// (Position, viewport size), each truncated toward zero.
    JexMath::Rectangle ViewportRectangle() const;

    void Update(float secondsElapsed);
    void UpdateTransform();
    JexMath::Vector2 GetWorldFromScreen(JexMath::Vector2 screenPosition) const;
    JexMath::Vector2 GetScreenFromWorld(JexMath::Vector2 worldPosition) const;

private:
    float zoom = 1;
};

}  // namespace Jexora
