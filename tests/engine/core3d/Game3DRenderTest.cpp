// The 3D game on the real desktop back end (OpenGL ES): textured quads and a lit vertex buffer seen
// through the game's camera with depth testing, and the same scene rendered into a render target
// that is then drawn on the screen. With RENDER3D_DIR set, the frames are written there as PNGs.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/JexGameState.h"
#include "engine/core3d/JexGame3D.h"
#include "engine/core3d/JexScene3D.h"
#include "engine/core3d/SimpleCamera3D.h"
#include "engine/graphics/JexImage.h"
#include "engine/graphics3d/JexRenderTarget.h"
#include "engine/graphics3d/JexShader.h"
#include "engine/graphics3d/VertexBuffers.h"
#include "engine/host/EngineHost.h"
#include "tests/engine/host/DesktopScreenTest.h"

using namespace Jexora;
using JexMath::Vector3;

namespace {

constexpr int ScreenW = 320, ScreenH = 240;

using Host = JexoraTest::GameHost<JexGame3D, ScreenW, ScreenH>;

/// A near textured quad drawn before a larger far one, and two faces of a lit vertex buffer between
/// them: one turned toward the light, one away from it. Optionally shows a render target on screen.
class SceneState : public JexGameState {
public:
    SceneState() : shader("TextureMaterialTextured") {
        // Left half red, right half yellow.
        nearImage = JexImage::FromColorData(JexImage::ColorData{JexColor::Red, JexColor::Yellow}, 2, 1);
        farImage = JexImage::FromColorData(JexImage::ColorData{JexColor::Blue}, 1, 1);
        const Vector3 towardLight = Vector3::Normalize({0.267261f, 0.534522f, -0.801784f});
        auto face = [&](int first, float left, Vector3 normal) {
            const Vector3 corners[4] = {{left, 1.5f, 2}, {left, 2.5f, 2}, {left + 2, 2.5f, 2}, {left + 2, 1.5f, 2}};
            for (int i = 0; i < 4; ++i) buffer.SetVertex(first + i, {corners[i], JexColor::White, normal});
        };
        buffer.SetSize(8, 12);
        face(0, -3, towardLight);
        face(4, 1, {0, 0, 1});
        const std::uint16_t quad[6] = {0, 1, 2, 0, 2, 3};
        for (int q = 0; q < 2; ++q)
            for (int i = 0; i < 6; ++i) buffer.SetIndex(q * 6 + i, static_cast<std::uint16_t>(quad[i] + q * 4));
        buffer.VerticesDirty = true;
        buffer.IndicesDirty = true;
    }

    void Draw3D() override {
        JexScene3D& scene = *JexGame3D::Instance()->Scene();
        const JexColor w = JexColor::White;
        scene.DrawQuad(*nearImage, {-2, -1, 0}, w, {-2, 1, 0}, w, {2, 1, 0}, w, {2, -1, 0}, w);
        scene.DrawQuad(*farImage, {-4, -3, 5}, w, {-4, 3, 5}, w, {4, 3, 5}, w, {4, -3, 5}, w);
        buffer.Draw(buffer.NumIndices());
        Platform::Current().Graphics().Submit(buffer.Mesh(), shader.Material, Platform::IdentityMatrix4, 8);
    }
    void DrawImmediate() override {
        if (shown) JexGame3D::Instance()->GameHost()->DrawImage(*shown, ScreenW - 68.0f, 4, 0, JexColor::White);
    }

    std::shared_ptr<JexImage> nearImage, farImage;
    VertexColorNormalVertexBuffer buffer;
    JexShader shader;
    std::shared_ptr<JexImage> shown;
};

using JexoraTest::Pixel;

class Game3DRender : public JexoraTest::DesktopScreenTest {
protected:
    Game3DRender() : DesktopScreenTest("RENDER3D_DIR") {}
    void SetUp() override {
        Host* opened = Open<Host>(ScreenW, ScreenH);
        if (!opened) return;
        JexGame3D& game = *opened->Game;
        game.BackgroundColor = JexColor(20, 30, 40, 255);
        game.SingleWhitePixelImage = JexImage::FromColorData(JexImage::ColorData{JexColor::White}, 1, 1);
        camera = std::make_shared<SimpleCamera3D>();
        camera->SetPosition({0, 0, -10});
        camera->SetForward({0, 0, 1});
        camera->SetUp({0, 1, 0});
        game.SetCamera(camera);
        state = std::make_shared<SceneState>();
        game.AddGameState("Scene", state);
        game.SetGameState("Scene");
        threeD = &game;
    }
    void TearDown() override {
        state.reset();
        DesktopScreenTest::TearDown();
    }

    void ExpectColor(int x, int y, Pixel expected, int tolerance = 8) {
        const Pixel p = At(x, y);
        EXPECT_NEAR(p.R, expected.R, tolerance) << "at " << x << ", " << y;
        EXPECT_NEAR(p.G, expected.G, tolerance) << "at " << x << ", " << y;
        EXPECT_NEAR(p.B, expected.B, tolerance) << "at " << x << ", " << y;
    }

    JexGame3D* threeD = nullptr;
    std::shared_ptr<SimpleCamera3D> camera;
    std::shared_ptr<SceneState> state;
};

// At 45 degrees and distance d, 120 pixels span 0.414 d world units: 29 pixels a unit at the near
// quad (d = 10), 24 at the buffer (d = 12), 19 at the far quad (d = 15).
// The quads face the camera (normal -z), which the light reaches at a slant: 0.4 + 0.6 x 0.80 of
// their colour. The buffer's faces get all of it and only the ambient 0.4.
constexpr Pixel Red{225, 0, 0}, Yellow{225, 225, 0}, Blue{0, 0, 225}, Background{20, 30, 40};
constexpr Pixel Lit{255, 255, 255}, Unlit{102, 102, 102};

TEST_F(Game3DRender, QuadsAndLitBufferThroughTheCameraWithDepth) {
    Step(2);
    Capture("game3d");
    ASSERT_EQ(width, ScreenW);
    // The near quad, drawn first, stays in front of the far one drawn after it. Its texture is
    // the right way round: red on the left, yellow on the right (x grows to the right).
    ExpectColor(130, 120, Red);
    ExpectColor(190, 120, Yellow);
    ExpectColor(160, 100, Yellow);  // y up: row 100 is above the centre, still inside
    // The far quad shows around it, the background beyond.
    ExpectColor(90, 120, Blue);
    ExpectColor(160, 170, Blue);
    ExpectColor(10, 10, Background);
    ExpectColor(10, 230, Background);
    // The buffer's faces lie in front of the far quad: full light on the one turned to the light,
    // only the ambient part on the other.
    ExpectColor(112, 72, Lit);
    ExpectColor(208, 72, Unlit);
    // Between the faces the far quad again.
    ExpectColor(160, 72, Blue);
    EXPECT_GE(platform->Graphics().LastFrameDrawCalls(), 3);

    // Screen points go back to the world: the centre meets the near quad's plane at its middle.
    const Vector3 centre = threeD->GetWorldPosition({160, 120}, 0);
    EXPECT_NEAR(centre.X, 0, 1e-3f);
    EXPECT_NEAR(centre.Y, 0, 1e-3f);

    // Moving the camera moves the picture: stepping right puts the far quad's left part under
    // the screen centre.
    camera->SetPosition({-3.5f, 0, -10});
    Step(1);
    Capture("game3d-moved");
    ExpectColor(160, 120, Blue);
    ExpectColor(250, 120, Red);
}

TEST_F(Game3DRender, SceneRenderedIntoATargetIsDrawnLikeAnImage) {
    auto target = std::make_shared<JexRenderTarget>(64, 48);
    Platform::IGraphics& graphics = platform->Graphics();
    const Platform::CameraId targetCamera = graphics.CreateCamera("Target Camera");
    Platform::CameraState& targetState = graphics.Camera(targetCamera);
    targetState.Target = target->Target();
    targetState.LayerMask = 1u << 8;
    targetState.Clear = Platform::CameraClear::Color;
    targetState.ClearColor = {0, 80, 0, 255};
    JexGame3D::AimPlatformCamera(*camera, targetState);
    state->shown = target;
    Step(2);
    Capture("render-target");

    // The target's own pixels, read back (rows from the bottom): the near quad in its middle.
    const std::vector<std::uint8_t> texels = graphics.ReadTexture(target->Texture());
    ASSERT_EQ(texels.size(), 64u * 48u * 4u);
    auto texel = [&](int x, int yFromTop) {
        const std::size_t i = (static_cast<std::size_t>(47 - yFromTop) * 64 + static_cast<std::size_t>(x)) * 4;
        return Pixel{texels[i], texels[i + 1], texels[i + 2]};
    };
    EXPECT_EQ(texel(26, 24).R, 225);
    EXPECT_EQ(texel(26, 24).G, 0);
    EXPECT_EQ(texel(1, 1).G, 80);  // its own clear colour

    // On the screen, in the top-right corner at (252, 4), upright and the same way round.
    ExpectColor(252 + 26, 4 + 24, Red);
    ExpectColor(252 + 38, 4 + 24, Yellow);
    ExpectColor(252 + 22, 4 + 14, Lit, 12);
    ExpectColor(252 + 42, 4 + 14, Unlit, 12);
    ExpectColor(252 + 1, 4 + 1, Pixel{0, 80, 0});
    ExpectColor(252 + 32, 4 + 34, Blue);
    // The main view is unchanged beside it.
    ExpectColor(130, 120, Red);
    graphics.DestroyCamera(targetCamera);
}

}  // namespace
