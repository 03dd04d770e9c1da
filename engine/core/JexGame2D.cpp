/*
 * Runs a 2D game's frame: Initialize makes one pixel scene serve as both the game scene and the
 * user interface scene, Update advances the current scene and the shake countdown, and Draw
 * renders the passes. The camera accessors forward to the current scene, so the game keeps no
 * camera position of its own. ShakeCamera only stores numbers; Draw turns them into a camera
 * offset that lasts for that one frame. Initialize and the drawing methods need the engine host to
 * be set beforehand.
 */
#include "engine/core/JexGame2D.h"

#include <cmath>

#include "engine/core/Errors.h"
#include "engine/core/JexGameState.h"
#include "engine/core/JexPixelScene.h"
#include "engine/core/JexRandom.h"
#include "engine/host/EngineHost.h"

namespace Jexora {

namespace {

EngineHost& HostOf(EngineHost* host, const char* operation) {
    if (host == nullptr) throw InvalidOperation(std::string("JexGame2D::") + operation + ": no engine host is set");
    return *host;
}

// Puts the camera back when Draw ends, also when a drawing step throws.
class CameraRestore {
public:
    // Holds a shared reference, so the restore reaches this same scene even if the game switches
    // scenes during Draw. With no 2D scene both ends do nothing.
    explicit CameraRestore(std::shared_ptr<JexScene2D> scene) : scene(std::move(scene)) {
        if (this->scene) {
            x = this->scene->CameraX();
            y = this->scene->CameraY();
        }
    }
    ~CameraRestore() {
        if (scene) {
            scene->SetCameraX(x);
            scene->SetCameraY(y);
        }
    }
    // A copy would restore the camera a second time, at its own end of life.
    CameraRestore(const CameraRestore&) = delete;
    CameraRestore& operator=(const CameraRestore&) = delete;

private:
    std::shared_ptr<JexScene2D> scene;
    float x = 0;
    float y = 0;
};

}  // namespace

JexGame2D::JexGame2D(int screenWidth, int screenHeight) : JexGame(screenWidth, screenHeight) { PixelScale = 6; }

// Also null while there is no application object, since dynamic_cast passes null through.
JexGame2D* JexGame2D::Instance() { return dynamic_cast<JexGame2D*>(JexGame::Instance); }

void JexGame2D::Initialize() {
    JexGame::Initialize();
    auto pixelScene = std::make_shared<JexPixelScene>();
    scene = pixelScene;
    SetUIScene(pixelScene);
    SetUIGraphicsContext(HostOf(gameHost, "Initialize").GraphicsContext2D);
}

std::shared_ptr<JexScene2D> JexGame2D::Scene() const { return std::dynamic_pointer_cast<JexScene2D>(scene); }

JexScene2D& JexGame2D::CurrentScene2D() const {
    // Looked up on each call, so the accessors follow a change of scene.
    auto* scene2D = dynamic_cast<JexScene2D*>(scene.get());
    if (scene2D == nullptr) throw InvalidOperation("JexGame2D: the current scene is not a 2D scene");
    return *scene2D;
}

float JexGame2D::CameraX() const { return CurrentScene2D().CameraX(); }
void JexGame2D::SetCameraX(float value) { CurrentScene2D().SetCameraX(value); }
float JexGame2D::CameraY() const { return CurrentScene2D().CameraY(); }
void JexGame2D::SetCameraY(float value) { CurrentScene2D().SetCameraY(value); }
float JexGame2D::CameraDX() const { return CurrentScene2D().CameraDX(); }
void JexGame2D::SetCameraDX(float value) { CurrentScene2D().SetCameraDX(value); }
float JexGame2D::CameraDY() const { return CurrentScene2D().CameraDY(); }
void JexGame2D::SetCameraDY(float value) { CurrentScene2D().SetCameraDY(value); }

void JexGame2D::ShakeCamera(float dx, float dy, float shakeSeconds) {
    cameraShakeDX = dx;
    cameraShakeDY = dy;
    cameraShakeSeconds = shakeSeconds;
    cameraShakeSecondsLeft = shakeSeconds;
}

void JexGame2D::Update(float secondsElapsed) {
    JexGame::Update(secondsElapsed);
    // While paused, neither the scene nor the shake countdown advances.
    if (paused) return;
    if (std::shared_ptr<JexScene> current = scene) current->Update(secondsElapsed);
    if (cameraShakeSecondsLeft > 0) cameraShakeSecondsLeft -= secondsElapsed;
}

void JexGame2D::Draw() {
    EngineHost& host = HostOf(gameHost, "Draw");
    std::shared_ptr<JexScene> current = scene;
    std::shared_ptr<JexScene2D> current2D = std::dynamic_pointer_cast<JexScene2D>(current);
    // Must precede the shake: it records the unshaken position, without which the offsets would
    // pile up from frame to frame.
    CameraRestore restore(current2D);

    if (current2D && cameraShakeSecondsLeft > 0) {
        // Falls from 1 to 0 over the shake. With dx 8, half the time left and u 0.75, the x offset
        // is 0.5 * (6 - 4) = 1. A shake of 0 seconds never gets here, so there is no division by
        // zero.
        float fraction = cameraShakeSecondsLeft / cameraShakeSeconds;
        float u = Random->Next();
        current2D->SetCameraX(current2D->CameraX() + fraction * (cameraShakeDX * u - cameraShakeDX * 0.5f));
        float v = Random->Next();
        current2D->SetCameraY(current2D->CameraY() + fraction * (cameraShakeDY * v - cameraShakeDY * 0.5f));
        // nearbyint in the default rounding mode sends ties to the even number.
        current2D->SetCameraX(std::nearbyint(current2D->CameraX()));
        current2D->SetCameraY(std::nearbyint(current2D->CameraY()));
    }

    host.DrawLayer = 8;
    ClearScreen(BackgroundColor);
    host.ClearScissorRectangle();
    // Read after the shake, so that the matrix includes the offset.
    if (current) host.CameraTransform = current->GetCameraTransform();

    std::shared_ptr<JexGameState> state = currentGameState;
    if (!state || state->DrawScene) DrawImages();

    // Without the reset the screen-fixed pass would scroll with the camera.
    host.CameraTransform = JexMath::Matrix::Identity;
    host.DrawLayer = 9;
    host.BeginDrawImages(false);
    DrawImagesImmediate();
    host.EndDrawImages();

    // Read again because the passes above may have switched states.
    state = currentGameState;
    if (state) state->PostDraw();

    ClearDepth();
    host.ClearScissorRectangle();
    DrawUserInterface();
}

void JexGame2D::DrawImages() {
    std::shared_ptr<JexScene> current = scene;
    if (!current) return;
    EngineHost& host = HostOf(gameHost, "DrawImages");
    // Opened here so that the state's images and the scene's objects share one batch and are
    // depth-sorted together.
    host.BeginDrawImages(!SuppressDepthSort);
    if (std::shared_ptr<JexGameState> state = currentGameState) state->DrawImages();
    current->Draw();
    host.EndDrawImages();
}

void JexGame2D::DrawImagesImmediate() {
    if (std::shared_ptr<JexGameState> state = currentGameState) state->DrawImmediate();
}

}  // namespace Jexora
