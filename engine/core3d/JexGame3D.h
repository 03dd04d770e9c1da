#pragma once
#include <memory>

#include "engine/core/JexGame.h"
#include "engine/core3d/IJexCamera.h"
#include "engine/graphics/JexColor.h"
#include "engine/math/Matrix.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "platform/Graphics.h"

namespace Jexora {

class JexScene3D;

/// The application object of a 3D game: the frame loop, states and UI of JexGame, viewed through
/// one camera. Each frame draws a depth-tested pass of textured quads on layer 8 through the host's
/// main camera, which takes this camera's view and projection, then the usual 2D passes on layer 9.
class JexGame3D : public JexGame {
public:
    /// Sets PixelScale to 1.
    JexGame3D(int screenWidth, int screenHeight);
    ~JexGame3D() override;

    // Lighting for games and their shaders; the engine only stores them.
    static inline JexMath::Vector3 LightDirection = JexMath::Vector3::Normalize({1, -1, -0.25f});
    static inline float DiffuseLight = 0.9f;
    static inline float AmbientLight = 0.1f;
    static inline JexColor FogColor{0.87f, 0.9f, 0.94f};
    static inline float FogStart = 0;
    static inline float FogDistance = 300;
    static inline bool DarkenFog = true;
    static inline JexMath::Vector3 WaterColor{0.4352941f, 0.6196079f, 0.6980392f};
    static inline float WaterLevel = 0;
    static inline bool UseDeferredRendering = false;

    /// The running application object when it is a 3D game, else none.
    static JexGame3D* Instance();

    std::shared_ptr<IJexCamera> Camera() const { return camera; }
    /// Takes effect at the next update.
    void SetCamera(std::shared_ptr<IJexCamera> value) { camera = std::move(value); }
    /// The inverse of the camera's view times projection as of the last camera update.
    const JexMath::Matrix& InvertViewProj() const { return invertViewProj; }

    /// The current scene when it is a 3D scene, else none.
    std::shared_ptr<JexScene3D> Scene() const;

    void Initialize() override;
    void LoadContent() override;
    void Update(float secondsElapsed) override;
    void Draw() override;

    virtual void UpdateCamera(float secondsElapsed);
    virtual void Draw2D();
    virtual void DrawImagesImmediate();
    virtual void Draw3D();
    virtual void DrawImages();
    void RenderFullScreenQuad() {}

    /// A screen point (x, y in pixels, z the depth from 0 at the near plane to 1 at the far one)
    /// in the world.
    JexMath::Vector3 Unproject(JexMath::Vector3 source) const;
    /// The ray from the near plane to the far plane under the screen point.
    JexMath::Ray GetRay(JexMath::Vector2 screenPosition) const;
    /// Where the ray under the screen point meets the horizontal plane z = height; throws
    /// InvalidOperation "Handle ray parallel to plane" when it never does.
    JexMath::Vector3 GetWorldPosition(JexMath::Vector2 screenPosition, float height) const;
    JexMath::Vector2 GetWorldPosition2D(JexMath::Vector2 screenPosition, float height) const;
    static bool WithinEpsilon(float a, float b);

    /// A left-handed projection with depth 0 to 1 turned into the platform's depth range of -w to w.
    static Platform::Matrix4 ToPlatformProjection(const JexMath::Matrix& projection);
    /// Points a platform camera through an engine camera: explicit view and projection.
    static void AimPlatformCamera(const IJexCamera& camera, Platform::CameraState& target);

protected:
    std::shared_ptr<IJexCamera> camera;
    JexMath::Matrix invertViewProj = JexMath::Matrix::Identity;

private:
    static inline JexGame3D* instance = nullptr;
};

}  // namespace Jexora
