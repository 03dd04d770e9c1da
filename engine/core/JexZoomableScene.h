#pragma once
#include <memory>

#include "engine/core/Camera2D.h"
#include "engine/core/JexContextScene.h"

namespace Jexora {

/// A 2D scene that can be zoomed: it draws its objects in world coordinates straight through the
/// 2D graphics context and leaves panning and zooming to the host's main camera, which its
/// Camera2D places at every update. The base scene's CameraX and CameraY stay its own values and
/// do not move the view.
class JexZoomableScene : public JexContextScene {
public:
    JexZoomableScene();

    std::shared_ptr<Camera2D> Camera;

    JexMath::Matrix GetCameraTransform() override;
    /// The camera first, then the objects.
    void Update(float secondsElapsed) override;
    JexMath::Vector2 CameraPosition() const override;
    void SetCameraPosition(JexMath::Vector2 value) override;

private:
    Camera2D& CurrentCamera() const;
};

}  // namespace Jexora
