/*
 * Forwards the scene's camera queries and moves to its Camera2D, and updates that camera ahead of
 * the objects. Camera is a public pointer that may be emptied: the accessors then throw
 * InvalidOperation, while Update just skips the camera step.
 */
#include "engine/core/JexZoomableScene.h"

#include "engine/core/Errors.h"

namespace Jexora {

JexZoomableScene::JexZoomableScene()
    : JexContextScene("JexZoomableScene", false), Camera(std::make_shared<Camera2D>()) {}

Camera2D& JexZoomableScene::CurrentCamera() const {
    if (!Camera) throw InvalidOperation("JexZoomableScene: the scene has no Camera");
    return *Camera;
}

JexMath::Matrix JexZoomableScene::GetCameraTransform() { return CurrentCamera().Transform; }

void JexZoomableScene::Update(float secondsElapsed) {
    // The local copy keeps the camera alive through its own Update, even if Camera is reassigned
    // meanwhile.
    std::shared_ptr<Camera2D> camera = Camera;
    if (camera) camera->Update(secondsElapsed);
    JexScene::Update(secondsElapsed);
}

JexMath::Vector2 JexZoomableScene::CameraPosition() const { return CurrentCamera().Position; }

void JexZoomableScene::SetCameraPosition(JexMath::Vector2 value) { CurrentCamera().Position = value; }

}  // namespace Jexora
