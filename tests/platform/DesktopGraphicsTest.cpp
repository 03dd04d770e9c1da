/*
 * Draws small scenes in a hidden desktop window and reads the pixels back to check colour,
 * blending, depth, clearing and render targets. A test creates its meshes and materials first and
 * submits them from the app's frame callback, which runs inside Step or Run; the pixels are read
 * after that. The later tests cover the pace of the main loop and the errors thrown when the
 * platform cannot be created. The graphics tests are skipped where no window can be opened.
 */
#include <chrono>
#include <cstdlib>
#include <ctime>

#include "tests/platform/DesktopFixture.h"
#include "tests/platform/ScreenDrawing.h"

namespace Platform {
namespace {

// Opens a 64 x 32 window for each test, small enough to give every expected pixel by its
// coordinates. A runtime_error from opening it skips the test.
class DesktopGraphicsTest : public ::testing::Test {
protected:
    void SetUp() override {
        try {
            platform = OpenDesktop(64, 32);
        } catch (const std::runtime_error& e) {
            GTEST_SKIP() << e.what();
        }
    }
    std::unique_ptr<DesktopPlatform> platform;
};

TEST_F(DesktopGraphicsTest, DrawsATexturedTintedQuadThroughACamera) {
    IGraphics& g = platform->Graphics();
    ASSERT_EQ(platform->Screen().Width(), 64);
    ASSERT_EQ(platform->Screen().Height(), 32);
    PixelCamera(g, 64, 32, {0, 0, 255, 255});
    // 2 x 2 texture, rows bottom-up: red, green / white, half-transparent white.
    std::vector<std::uint8_t> texels = {255, 0, 0, 255, 0, 255, 0, 255, 255, 255, 255, 255, 255, 255, 255, 128};
    TextureId texture = g.CreateTexture({2, 2}, texels);
    MaterialId material = g.CopyMaterial(g.LoadMaterial("TextureMaterial"));
    g.SetMaterialTexture(material, texture);
    // The quad covers x 16..48 and y 8..24, tinted yellow by its vertex colour.
    MeshId quad = Quad(g, 16, 8, 48, 24, {255, 255, 0, 255});
    FrameApp app;
    // Submitting belongs in the frame callback, so this only stores the work; the draw happens in
    // the Step below.
    app.Frame = [&] { g.Submit(quad, material, IdentityMatrix4, 8); };
    ASSERT_EQ(platform->Step(app, 1), 1);
    EXPECT_EQ(g.LastFrameDrawCalls(), 1);

    int w = 0, h = 0;
    auto screen = g.ReadScreen(w, h);
    ASSERT_EQ(w, 64);
    ASSERT_EQ(h, 32);
    EXPECT_EQ(PixelAt(screen, w, h, 2, 2), (Rgba8{0, 0, 255, 255}));      // clear colour outside
    EXPECT_EQ(PixelAt(screen, w, h, 20, 10), (Rgba8{255, 0, 0, 255}));    // red x yellow
    EXPECT_EQ(PixelAt(screen, w, h, 44, 10), (Rgba8{0, 255, 0, 255}));    // green x yellow
    EXPECT_EQ(PixelAt(screen, w, h, 20, 20), (Rgba8{255, 255, 0, 255}));  // white x yellow
    // Alpha 128 of 255 is about 0.502, so red is 255 x 0.502 = 128 and the blue behind keeps 255 x
    // 0.498 = 127. The tolerance of 2 leaves room for rounding.
    Rgba8 blended = PixelAt(screen, w, h, 44, 20);                        // half yellow over blue
    EXPECT_NEAR(blended.R, 128, 2);
    EXPECT_NEAR(blended.B, 127, 2);
    // The quad's left edge is at x 16 and its lower bound at y 8, so this pair of pixels catches a
    // shift of one pixel.
    EXPECT_EQ(PixelAt(screen, w, h, 16, 8), (Rgba8{255, 0, 0, 255}));  // the first pixel inside
    EXPECT_EQ(PixelAt(screen, w, h, 15, 8), (Rgba8{0, 0, 255, 255}));  // the last pixel outside
}

TEST_F(DesktopGraphicsTest, KeepsThePictureWithoutClearAndRendersIntoTargets) {
    IGraphics& g = platform->Graphics();
    CameraId camera = PixelCamera(g, 64, 32, {10, 20, 30, 255});
    MaterialId material = g.CopyMaterial(g.LoadMaterial("TextureMaterialTransparent"));
    MeshId left = Quad(g, 0, 0, 32, 32, {255, 255, 255, 255});
    FrameApp app;
    app.Frame = [&] { g.Submit(left, material, IdentityMatrix4, 8); };
    platform->Step(app, 1);
    // Now nothing clears, and a right-hand quad is added to what is there.
    g.Camera(camera).Clear = CameraClear::None;
    MeshId right = Quad(g, 32, 0, 64, 32, {255, 0, 0, 255});
    // The left quad is not submitted again, so white at (5, 5) below can only be left from the
    // frame before.
    app.Frame = [&] { g.Submit(right, material, IdentityMatrix4, 8); };
    platform->Step(app, 1);
    int w, h;
    auto screen = g.ReadScreen(w, h);
    EXPECT_EQ(PixelAt(screen, w, h, 5, 5), (Rgba8{255, 255, 255, 255}));
    EXPECT_EQ(PixelAt(screen, w, h, 50, 5), (Rgba8{255, 0, 0, 255}));

    // A camera into a 4 x 4 target, and the target's texture read back.
    TargetId target = g.CreateRenderTarget(4, 4);
    CameraId into = g.CreateCamera("Into target");
    CameraState& c = g.Camera(into);
    c.Target = target;
    // Matches the layer 3 passed to Submit below; the quads for the window use layer 8.
    c.LayerMask = 1u << 3;
    c.ClearColor = {0, 0, 0, 255};
    // Half the height of the view. Centred on (2, 2) it spans 0 to 4 both ways, one unit for each
    // texel of the target, so the quad from 0 to 2 fills the lower left quarter.
    c.OrthoSize = 2;
    c.Position = {2, 2, -1};
    MeshId corner = Quad(g, 0, 0, 2, 2, {0, 200, 0, 255});
    app.Frame = [&] { g.Submit(corner, material, IdentityMatrix4, 3); };
    platform->Step(app, 1);
    auto pixels = g.ReadTexture(g.RenderTargetTexture(target));
    // 4 x 4 texels of 4 bytes. Index 1 is the green of the first texel and index 61 the green of
    // the last.
    ASSERT_EQ(pixels.size(), 64u);
    EXPECT_EQ(pixels[1], 200);                  // bottom-left texel
    EXPECT_EQ(pixels[(3 * 4 + 3) * 4 + 1], 0);  // top-right texel
}

TEST_F(DesktopGraphicsTest, LitMaterialWritesDepthAndBigMeshesUse32BitIndices) {
    IGraphics& g = platform->Graphics();
    PixelCamera(g, 64, 32, {0, 0, 0, 255});
    MaterialId lit = g.LoadMaterial("TextureMaterialTextured");
    // A grid of 300 x 300 vertices, more than 16-bit indices reach, whose last triangle is drawn.
    const int side = 300;
    std::vector<Float3> positions(static_cast<std::size_t>(side) * side, Float3{0, 0, 5});
    std::vector<Float3> normals(positions.size(), Float3{0, 0, -1});
    // 300 x 300 is 90000 vertices, so this is 89999, beyond the 65535 that 16 bits can hold.
    const std::uint32_t last = static_cast<std::uint32_t>(positions.size() - 1);
    positions[last - 2] = {0, 0, 5};
    positions[last - 1] = {64, 0, 5};
    positions[last] = {64, 32, 5};
    // Cut to 16 bits, these would become 24461 to 24463, three vertices at the same point, and the
    // triangle would vanish.
    std::vector<std::uint32_t> indices = {last - 2, last - 1, last};
    MeshId mesh = g.CreateMesh();
    g.SetMeshData(mesh, {positions, {}, {}, normals, indices});
    // A nearer white quad drawn later must cover it; a farther red one drawn last must not.
    MaterialId near = g.CopyMaterial(lit), far = g.CopyMaterial(lit);
    // Only this copy turns red. The near one has to stay white for the last check to tell them
    // apart.
    g.SetMaterialVector(far, "_Color", {1, 0, 0, 1});
    MeshId nearQuad = g.CreateMesh();
    Float3 np[] = {{40, 2, 2}, {60, 2, 2}, {60, 6, 2}, {40, 6, 2}};
    Float3 fp[] = {{40, 2, 9}, {60, 2, 9}, {60, 6, 9}, {40, 6, 9}};
    std::uint32_t qi[] = {0, 1, 2, 0, 2, 3};
    g.SetMeshData(nearQuad, {np, {}, {}, {}, qi});
    MeshId farQuad = g.CreateMesh();
    g.SetMeshData(farQuad, {fp, {}, {}, {}, qi});
    FrameApp app;
    // The depths are 5, then 2, then 9. In plain drawing order the red quad would end on top, so
    // only the depth test can keep it hidden.
    app.Frame = [&] {
        g.Submit(mesh, lit, IdentityMatrix4, 8);
        g.Submit(nearQuad, near, IdentityMatrix4, 8);
        g.Submit(farQuad, far, IdentityMatrix4, 8);
    };
    platform->Step(app, 1);
    int w, h;
    auto screen = g.ReadScreen(w, h);
    // The triangle's upper edge runs from (0, 0) to (64, 32), so at x 60 it reaches y 30, and this
    // pixel lies inside it and outside both quads.
    Rgba8 grid = PixelAt(screen, w, h, 60, 20);
    EXPECT_GT(grid.R, 200);  // facing the light, nearly full white
    EXPECT_EQ(grid.R, grid.B);
    Rgba8 front = PixelAt(screen, w, h, 50, 4);
    EXPECT_EQ(front.R, front.G);  // white, not the red behind
}

TEST_F(DesktopGraphicsTest, TheLoopHoldsSixtyFramesASecondBySleeping) {
    // With vertical sync off the display does not pace the frames, so the loop has to do it.
    platform->Screen().SetVSync(0);
    int frames = 0;
    FrameApp app;
    app.Frame = [&] {
        if (++frames == 30) platform->Quit();
    };
    const auto wallStart = std::chrono::steady_clock::now();
    // Processor time used by the process, which hardly grows while it sleeps, unlike the wall
    // clock.
    const std::clock_t cpuStart = std::clock();
    EXPECT_EQ(platform->Run(app), 0);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    const double cpu = static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
    EXPECT_EQ(frames, 30);
    // 30 frames have 29 gaps between them: 29 / 60 is 0.483 s, less 0.02 s for timer error. The
    // upper limit is loose for busy machines.
    EXPECT_GT(wall, 29 / 60.0 - 0.02);
    EXPECT_LT(wall, 3.0);
    EXPECT_LT(cpu, wall * 0.6) << "the loop spins instead of sleeping";
}

// Expects creation to fail with a runtime_error whose text starts with `what` and has no line
// break.
void ExpectOneLine(const DesktopOptions& options, const std::string& what) {
    try {
        CreateDesktopPlatform(options);
        ADD_FAILURE() << "expected an error about " << what;
    } catch (const std::runtime_error& e) {
        std::string message = e.what();
        // Searching backwards from position 0 can match only at the start, so this is a test for a
        // prefix.
        EXPECT_EQ(message.rfind(what, 0), 0u) << message;
        EXPECT_EQ(message.find('\n'), std::string::npos);
    }
}

TEST(DesktopPlatformErrors, MissingContentOrDisplayIsOneClearLine) {
    DesktopOptions options;
    options.Hidden = true;
    options.ContentRoot = "/nonexistent/brollovia-content";
    ExpectOneLine(options, "no content folder");

    // The content folder now exists, so the display is what fails.
    options.ContentRoot = EmptyContentFolder();
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    // Copied, because the setenv below may invalidate the pointer that getenv returned.
    const std::string saved = driver != nullptr ? driver : "";
    setenv("SDL_VIDEODRIVER", "no-such-display", 1);
    ExpectOneLine(options, "no display");
    if (driver != nullptr) {
        setenv("SDL_VIDEODRIVER", saved.c_str(), 1);
    } else {
        // A variable that was unset is removed again, not left empty, so later tests see the
        // environment as it was.
        unsetenv("SDL_VIDEODRIVER");
    }
}

}  // namespace
}  // namespace Platform
