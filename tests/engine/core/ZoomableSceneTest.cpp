// The zoomable 2D scene and its camera, which places and sizes the host's main camera.
#include <gtest/gtest.h>

#include "engine/core/Camera2D.h"
#include "engine/core/Errors.h"
#include "engine/core/JexZoomableScene.h"
#include "engine/graphics/JexImage.h"
#include "engine/graphics/SpriteBatch.h"
#include "engine/host/EngineHost.h"
#include "platform/Platform.h"
#include "tests/engine/input/EngineHarness.h"

using namespace Jexora;
using JexMath::Vector2;

namespace {

class ZoomableSceneTest : public ::testing::Test {
protected:
    ZoomableSceneTest() : harness(Options()) {}
    static Platform::HeadlessOptions Options() {
        Platform::HeadlessOptions options;
        options.Width = 1024;
        options.Height = 768;
        return options;
    }
    Platform::CameraState& MainCamera() {
        EngineHost& host = *harness.Game().GameHost();
        return Platform::Current().Graphics().Camera(host.MainCamera());
    }

    Testing::EngineHarness harness;
};

TEST_F(ZoomableSceneTest, CameraSizesAndPlacesTheMainCamera) {
    Camera2D camera;
    camera.Update(0);
    EXPECT_EQ(camera.ViewportWidth, 1024);
    EXPECT_EQ(camera.ViewportHeight, 768);
    EXPECT_EQ(MainCamera().OrthoSize, 384);
    EXPECT_EQ(MainCamera().Position.Y, 768);  // scene y grows down, the camera's up

    camera.SetZoom(2);
    camera.Velocity = {100, 0};
    camera.Update(0.5f);
    EXPECT_EQ(camera.Position, Vector2(50, 0));
    EXPECT_EQ(MainCamera().OrthoSize, 192);
    EXPECT_EQ(MainCamera().Position.X, 50);

    // Off centre, Position is the view's top-left corner (half a zoomed viewport from the centre).
    camera.FocusOnCenter = false;
    camera.Velocity = {};
    camera.UpdateTransform();
    EXPECT_EQ(MainCamera().Position.X, 50 + 256);
    EXPECT_EQ(MainCamera().Position.Y, 768 - 192);

    camera.Transform = JexMath::Matrix::CreateTranslation({5, 5, 0});
    camera.Update(0);
    EXPECT_TRUE(camera.Transform.Equals(JexMath::Matrix::Identity));
    EXPECT_EQ(camera.GetWorldFromScreen({10, 20}), Vector2(10, 20));
    EXPECT_EQ(camera.GetScreenFromWorld({10, 20}), Vector2(10, 20));

    camera.Position = {10.7f, -3.2f};
    EXPECT_EQ(camera.ViewportRectangle(), JexMath::Rectangle(10, -3, 1024, 768));
    EXPECT_THROW(camera.SetZoom(0), ArgumentError);
    EXPECT_THROW(camera.SetZoom(-1), ArgumentError);
    EXPECT_EQ(camera.Zoom(), 2);
}

TEST_F(ZoomableSceneTest, SceneDrawsInWorldCoordinatesAndMovesOnlyThroughItsCamera) {
    auto scene = std::make_shared<JexZoomableScene>();
    scene->SetCameraPosition({30, 40});
    EXPECT_EQ(scene->Camera->Position, Vector2(30, 40));
    EXPECT_EQ(scene->CameraPosition(), Vector2(30, 40));
    scene->SetCameraX(500);  // the base scene's own value: the view does not follow
    scene->Update(0);
    EXPECT_EQ(MainCamera().Position.X, 30);
    EXPECT_TRUE(scene->GetCameraTransform().Equals(JexMath::Matrix::Identity));

    // Drawing goes straight to the context at the given place, white where no colour is given.
    auto image = std::make_shared<JexImage>(8, 8);
    EngineHost& host = *harness.Game().GameHost();
    host.BeginDrawImages(false);
    scene->DrawImage(*image, 12.5f, 20.25f, 0);
    const SpriteBatchItem& item = host.SpriteBatch()->Item(0);
    EXPECT_EQ(item.Vertices[3].X, 12.5f);  // not truncated to a whole pixel
    EXPECT_EQ(item.Vertices[3].Y, 768 - 20.25f);
    EXPECT_EQ(item.Color, JexColor::White.ToNativeColor());
    scene->DrawImage(*image, 0, JexMath::Rectangle(0, 0, 4, 4), JexMath::Rectangle(1, 2, 3, 4), JexColor::Red);
    EXPECT_EQ(host.SpriteBatch()->Item(1).Color, JexColor::Red.ToNativeColor());
    host.SpriteBatch()->Abandon();
}

}  // namespace
