/*
 * Runs a 3D game's frame on top of the base game's loop. Update advances the base game, then the
 * camera, then the scene. The camera step also stores the inverse of view times projection, which
 * Unproject reads and GetRay and GetWorldPosition rely on, so picking answers for the camera as
 * last updated. Initialize and Draw need an engine host and throw without one.
 */
#include "engine/core3d/JexGame3D.h"

#include "engine/core/Errors.h"
#include "engine/core/JexGameState.h"
#include "engine/core/JexPixelScene.h"
#include "engine/core3d/JexScene3D.h"
#include "engine/graphics3d/QuadBatch.h"
#include "engine/host/EngineExtentions.h"
#include "engine/host/EngineHost.h"

namespace Jexora {

using JexMath::Matrix;
using JexMath::Vector2;
using JexMath::Vector3;

namespace {

EngineHost& HostOf(EngineHost* host, const char* operation) {
    if (host == nullptr) throw InvalidOperation(std::string("JexGame3D::") + operation + ": no engine host is set");
    return *host;
}

}  // namespace

JexGame3D::JexGame3D(int screenWidth, int screenHeight) : JexGame(screenWidth, screenHeight) {
    instance = this;
    PixelScale = 1;
}

JexGame3D::~JexGame3D() {
    if (instance == this) instance = nullptr;
    // Destructors are noexcept by default, so an exception escaping from here would end the
    // program.
    try {
        QuadBatch::ReleaseAll();
    } catch (...) {
        // The platform is already gone; so are the batches' meshes.
    }
}

JexGame3D* JexGame3D::Instance() { return dynamic_cast<JexGame3D*>(JexGame::Instance); }

std::shared_ptr<JexScene3D> JexGame3D::Scene() const { return std::dynamic_pointer_cast<JexScene3D>(scene); }

void JexGame3D::Initialize() {
    JexGame::Initialize();
    scene = std::make_shared<JexScene3D>();
    SetUIScene(std::make_shared<JexPixelScene>());
    SetUIGraphicsContext(HostOf(gameHost, "Initialize").GraphicsContext2D);
}

void JexGame3D::LoadContent() { JexGame::LoadContent(); }

void JexGame3D::Update(float secondsElapsed) {
    // Read before the base update: a state that pauses or resumes takes effect here a frame later.
    const bool wasPaused = paused;
    JexGame::Update(secondsElapsed);
    if (wasPaused) return;
    // The camera goes before the scene, so that picking during the scene's update uses this
    // frame's inverse.
    UpdateCamera(secondsElapsed);
    if (std::shared_ptr<JexScene> current = scene) current->Update(secondsElapsed);
}

void JexGame3D::UpdateCamera(float secondsElapsed) {
    // The local copy keeps the camera alive even if its own update replaces the member.
    std::shared_ptr<IJexCamera> current = camera;
    if (!current) return;
    current->Update(secondsElapsed);
    const Matrix projection = current->GetProjectionMatrix();
    // This is computed even without a platform camera, so picking does not depend on one.
    invertViewProj = Matrix::Invert(Matrix::Multiply(current->GetViewMatrix(), projection));
    if (gameHost != nullptr && gameHost->MainCamera() != 0) {
        gameHost->MainCameraProjection = ToPlatformProjection(projection);
        AimPlatformCamera(*current, gameHost->PlatformServices().Graphics().Camera(gameHost->MainCamera()));
    }
}

Platform::Matrix4 JexGame3D::ToPlatformProjection(const Matrix& projection) {
    Matrix m = projection;
    // Column 3 yields z and column 4 yields w, so each line makes z into 2z - w: 0 becomes -w, w/2
    // becomes 0 and w stays w.
    m.M13 = 2 * m.M13 - m.M14;
    m.M23 = 2 * m.M23 - m.M24;
    m.M33 = 2 * m.M33 - m.M34;
    m.M43 = 2 * m.M43 - m.M44;
    return EngineExtentions::ToEngineMatrix(m);
}

void JexGame3D::AimPlatformCamera(const IJexCamera& camera, Platform::CameraState& target) {
    target.View = EngineExtentions::ToEngineMatrix(camera.GetViewMatrix());
    target.Projection = ToPlatformProjection(camera.GetProjectionMatrix());
}

bool JexGame3D::WithinEpsilon(float a, float b) {
    // This is the smallest positive float, so near 1 the test amounts to exact equality; a NaN
    // difference gives false.
    constexpr float epsilon = 1.401298e-45f;
    const float difference = a - b;
    return -epsilon <= difference && difference <= epsilon;
}

Vector3 JexGame3D::Unproject(Vector3 source) const {
    // Pixels become the range -1 to 1 with y turned upward: on an 800 x 600 screen, (600, 0)
    // becomes (0.5, 1).
    const float x = source.X / static_cast<float>(ScreenWidth()) * 2 - 1;
    const float y = -(source.Y / static_cast<float>(ScreenHeight()) * 2 - 1);
    const float z = source.Z;
    const Matrix& m = invertViewProj;
    const Vector3 v = Vector3::Transform({x, y, z}, m);
    // The fourth component of the same transform; dividing by it undoes the perspective, so a w of
    // 0.5 doubles v.
    const float w = x * m.M14 + y * m.M24 + z * m.M34 + m.M44;
    return WithinEpsilon(w, 1) ? v : v / w;
}

JexMath::Ray JexGame3D::GetRay(Vector2 screenPosition) const {
    const Vector3 nearPoint = Unproject({screenPosition.X, screenPosition.Y, 0});
    const Vector3 farPoint = Unproject({screenPosition.X, screenPosition.Y, 1});
    return JexMath::Ray(nearPoint, Vector3::Normalize(farPoint - nearPoint));
}

Vector3 JexGame3D::GetWorldPosition(Vector2 screenPosition, float height) const {
    const JexMath::Ray ray = GetRay(screenPosition);
    // The plane's constant is the negated height: for height 3 it describes z - 3 = 0.
    const JexMath::Plane plane({0, 0, 1}, -height);
    const std::optional<float> t = ray.Intersects(plane);
    if (!t) throw InvalidOperation("Handle ray parallel to plane");
    return ray.Position + ray.Direction * *t;
}

Vector2 JexGame3D::GetWorldPosition2D(Vector2 screenPosition, float height) const {
    const Vector3 position = GetWorldPosition(screenPosition, height);
    return {position.X, position.Y};
}

void JexGame3D::Draw() {
    EngineHost& host = HostOf(gameHost, "Draw");
    host.DrawLayer = 8;
    ClearScreen(BackgroundColor);
    host.ClearScissorRectangle();

    // Draw3D runs between these two batch calls, so code that adds quads belongs there, not in the
    // later 2D passes.
    QuadBatch::BeginAll();
    Draw3D();
    QuadBatch::DrawAll();

    // Images start from an identity transform, whatever the 3D pass left in the host.
    host.CameraTransform = Matrix::Identity;
    host.DrawLayer = 9;
    host.BeginDrawImages(true);
    DrawImages();
    host.EndDrawImages();

    // Clears the depth left by the earlier passes before the 2D drawing begins.
    ClearDepth();
    host.ClearScissorRectangle();
    Draw2D();

    if (std::shared_ptr<JexGameState> state = currentGameState) state->PostDraw();
}

void JexGame3D::Draw2D() {
    EngineHost& host = HostOf(gameHost, "Draw2D");
    host.BeginDrawImages(false);
    DrawImagesImmediate();
    host.EndDrawImages();
    DrawUserInterface();
}

void JexGame3D::Draw3D() {
    // The state draws before the scene, and either may be absent.
    if (std::shared_ptr<JexGameState> state = currentGameState) state->Draw3D();
    if (std::shared_ptr<JexScene3D> current = Scene()) current->Draw();
}

void JexGame3D::DrawImages() {
    if (std::shared_ptr<JexGameState> state = currentGameState) state->DrawImages();
}

void JexGame3D::DrawImagesImmediate() {
    if (std::shared_ptr<JexGameState> state = currentGameState) state->DrawImmediate();
}

}  // namespace Jexora
