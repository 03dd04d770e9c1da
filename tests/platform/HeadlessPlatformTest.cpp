/*
 * Runs the headless platform without a window and checks what it records for drawing, input, the
 * frame loop, sound and services. Some tests submit to the graphics interface and close the frame
 * themselves with EndFrame; others start a ScriptApp and let Step or Run call its frame function.
 * Input is queued on the platform between steps and reaches the app as one InputFrame per frame,
 * so the order of the queued calls decides which frame shows what. Results are read back
 * afterwards from the last recorded frame, the screen, the kept input frames or the list of
 * sounds.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/headless/HeadlessPlatform.h"
#include "tests/platform/ScreenDrawing.h"

namespace Platform {
namespace {

/// An app whose frame is whatever the test gives it.
struct ScriptApp : IApp {
    // May stay empty: OnFrame tests it first, because calling an empty std::function throws.
    std::function<void()> Frame;
    int Starts = 0, Frames = 0, Quits = 0;
    std::vector<bool> Focus;
    bool CancelFirstQuit = false;
    // Must be set before a quit when CancelFirstQuit is true, since OnQuit uses it without a null
    // check.
    IPlatform* Owner = nullptr;

    void OnStart() override { ++Starts; }
    void OnFrame(float) override {
        ++Frames;
        if (Frame) Frame();
    }
    void OnFocus(bool focused) override { Focus.push_back(focused); }
    void OnQuit() override {
        // The count goes up before the flag is looked at, so every quit is counted, cancelled or
        // not. With the flag set, quit 1 is cancelled and quit 2 stands.
        if (++Quits == 1 && CancelFirstQuit) Owner->CancelQuit();
    }
};

/// A started platform whose app keeps the input of every frame.
class HeadlessInput : public ::testing::Test {
protected:
    // The members are all built before this body runs, so the frame function may use seen although
    // it is declared last. The function is set before Start, so no frame can go unrecorded.
    HeadlessInput() {
        // Each frame's input is copied into the list, so later frames cannot change what an
        // earlier one showed.
        app.Frame = [this] { seen.push_back(platform.Input().Frame()); };
        app.Owner = &platform;
        platform.Start(app);
    }
    HeadlessPlatform platform;
    ScriptApp app;
    std::vector<InputFrame> seen;
};

// Checks the whole path from submission to pixel: the queue decides the order, the layer decides
// what is drawn, and vertex colour is multiplied by the texture before blending.
TEST(HeadlessPlatform, DrawsSortedTintedTexturedQuadsAndRecordsThem) {
    HeadlessPlatform platform({.Width = 64, .Height = 32});
    IGraphics& g = platform.Graphics();
    // Gives the one camera of this test, which sees layer 8 with one world unit per pixel, so the
    // quad coordinates below are also pixel coordinates.
    PixelCamera(g, 64, 32, {0, 0, 255, 255});
    // A 2 x 1 texture: red on the left, white on the right.
    std::vector<std::uint8_t> texels = {255, 0, 0, 255, 255, 255, 255, 255};
    TextureId texture = g.CreateTexture({2, 1}, texels);
    MaterialId base = g.LoadMaterial("TextureMaterialTransparent");
    ASSERT_NE(base, 0u);
    EXPECT_EQ(g.LoadMaterial("TextureMaterialTransparent"), base);
    EXPECT_EQ(g.LoadMaterial("NoSuchMaterial"), 0u);
    // Two copies, because texture and render queue are set per material: the quads need different
    // queues while sharing one texture.
    MaterialId back = g.CopyMaterial(base), front = g.CopyMaterial(base);
    g.SetMaterialTexture(back, texture);
    g.SetMaterialTexture(front, texture);
    g.SetMaterialRenderQueue(back, 3000);
    g.SetMaterialRenderQueue(front, 3001);
    MeshId green = Quad(g, 0, 0, 64, 32, {0, 255, 0, 255});
    // Covers the left 32 pixels, and its texture is stretched over them: x below 16 gets the red
    // texel, the rest the white one. On the 64-pixel green quad the change comes at x = 32.
    MeshId half = Quad(g, 0, 0, 32, 32, {255, 255, 255, 128});

    ScriptApp app;
    app.Frame = [&] {
        // Submitted front first; the queue puts it last.
        g.Submit(half, front, IdentityMatrix4, 8);
        g.Submit(green, back, IdentityMatrix4, 8);
        g.Submit(green, back, IdentityMatrix4, 9);  // no camera draws layer 9
    };
    platform.Start(app);
    platform.Step(1);

    const RecordedFrame& frame = platform.LastFrame();
    // The quad on layer 9 is recorded as submitted although it is not drawn, hence three
    // submissions but two draw calls.
    ASSERT_EQ(frame.Submissions.size(), 3u);
    ASSERT_EQ(frame.Cameras.size(), 1u);
    // Draws holds indices into Submissions in drawing order: index 1 (queue 3000) comes before
    // index 0 (queue 3001), and index 2 is absent because of its layer.
    EXPECT_EQ(frame.Cameras[0].Draws, (std::vector<std::size_t>{1, 0}));
    EXPECT_EQ(frame.DrawCalls, 2);
    EXPECT_TRUE(frame.Presented);
    EXPECT_EQ(frame.Submissions[0].Data->Positions.size(), 4u);

    int w = 0, h = 0;
    auto screen = g.ReadScreen(w, h);
    ASSERT_EQ(w, 64);
    // Left half: the half-transparent quad's texture (red, then white) over the green quad's,
    // which is black there (green times red).
    EXPECT_EQ(PixelAt(screen, w, h, 5, 10), (Rgba8{128, 0, 0, 255}));
    // At x = 20 the front quad samples 20/32 = 0.625, the white texel, while the green quad
    // samples 20/64 = 0.31, the red one, and is black. White at alpha 128 over black gives 128 in
    // each colour.
    EXPECT_EQ(PixelAt(screen, w, h, 20, 10), (Rgba8{128, 128, 128, 255}));
    // Right half: green times the texture's white texel.
    EXPECT_EQ(PixelAt(screen, w, h, 50, 10), (Rgba8{0, 255, 0, 255}));
}

// A submission must stand on its own once made: mesh and material may be changed or destroyed
// before the frame ends without altering what was recorded.
TEST(HeadlessPlatform, SubmissionsKeepTheStreamsAndSettingsOfTheirCall) {
    HeadlessPlatform platform({.Width = 16, .Height = 16});
    IGraphics& g = platform.Graphics();
    MaterialId m = g.CopyMaterial(g.LoadMaterial("TextureMaterial"));
    MeshId mesh = Quad(g, 0, 0, 1, 1, {1, 2, 3, 4});
    g.SetMaterialRenderQueue(m, 3005);
    g.Submit(mesh, m, IdentityMatrix4, 8);
    // Clearing, changing the queue and destroying all happen between Submit and EndFrame. The
    // record must still hold the colours from before the clear and queue 3005, not 10.
    g.ClearMesh(mesh);
    g.SetMaterialRenderQueue(m, 10);
    g.DestroyMesh(mesh);
    // Ends the frame without an app or a Step; the recorded frame is complete after this call.
    g.EndFrame();
    const RecordedFrame& frame = platform.LastFrame();
    ASSERT_EQ(frame.Submissions.size(), 1u);
    EXPECT_EQ(frame.Submissions[0].Data->Colors[0], (Rgba8{1, 2, 3, 4}));
    EXPECT_EQ(frame.Submissions[0].Queue, 3005);
    EXPECT_FALSE(frame.Presented);  // no camera at all
}

// Refused calls must throw before touching anything, so the mesh keeps its earlier data.
TEST(HeadlessPlatform, BadMeshesAndIdsAreRefusedAndChangeNothing) {
    HeadlessPlatform platform;
    IGraphics& g = platform.Graphics();
    MeshId mesh = Quad(g, 0, 0, 1, 1, {});
    Float3 p[] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}};
    Rgba8 c[] = {{}, {}};
    // Three positions allow the indices 0 to 2, so 3 points outside.
    std::uint32_t outside[] = {0, 1, 3};
    // Two indices do not make a whole triangle.
    std::uint32_t partial[] = {0, 1};
    EXPECT_THROW(g.SetMeshData(mesh, {p, {}, {}, {}, outside}), std::invalid_argument);
    EXPECT_THROW(g.SetMeshData(mesh, {p, {}, {}, {}, partial}), std::invalid_argument);
    // Two colours for three positions: a stream that is given must match the vertex count, while
    // an empty one is allowed.
    EXPECT_THROW(g.SetMeshData(mesh, {p, c, {}, {}, {}}), std::invalid_argument);
    // Still the four corners set by Quad, so none of the three refused calls replaced them.
    EXPECT_EQ(g.MeshVertexCount(mesh), 4u);
    EXPECT_THROW(g.MeshVertexCount(999), std::out_of_range);
    EXPECT_THROW(g.Camera(999), std::out_of_range);
    EXPECT_THROW(g.CreateTexture({0, 4}, {}), std::invalid_argument);
    // A 2 x 2 texture of four bytes per pixel needs 16 bytes; 15 is one short.
    EXPECT_THROW(g.CreateTexture({2, 2}, std::vector<std::uint8_t>(15)), std::invalid_argument);
    // Layers are bits of a 32-bit mask, so 31 is the last one and 32 is refused.
    EXPECT_THROW(g.Submit(mesh, g.LoadMaterial("TextureMaterial"), IdentityMatrix4, 32), std::invalid_argument);
    g.DestroyTexture(12345);  // unknown ids are ignored by Destroy
    g.DestroyMesh(mesh);
    // Destroying the same id a second time is as harmless as destroying an unknown one.
    g.DestroyMesh(mesh);

    // 32-bit indices past 65535 vertices.
    std::vector<Float3> many(70000);
    // The last two vertices of 70000. Kept in 16 bits, 69999 would wrap to 4463 and point at
    // another vertex.
    std::vector<std::uint32_t> far = {0, 69998, 69999};
    MeshId big = g.CreateMesh();
    g.SetMeshData(big, {many, {}, {}, {}, far});
    EXPECT_EQ(g.MeshVertexCount(big), 70000u);
}

// Follows texture ids and contents through creation and destruction, then lets a camera clear into
// a render target and reads the result as a texture.
TEST(HeadlessPlatform, TexturesKeepIdsAndPixelsAndTargetsRenderIntoTheirTexture) {
    HeadlessPlatform platform({.Width = 8, .Height = 8});
    IGraphics& g = platform.Graphics();
    TextureId a = g.CreateTexture({1, 1}, std::vector<std::uint8_t>{1, 2, 3, 4});
    // No pixels are passed, which is allowed: the texture then reads back as 3 * 2 * 4 = 24 zero
    // bytes.
    TextureId b = g.CreateTexture({3, 2, Filter::Linear, Wrap::Repeat}, {});
    EXPECT_GT(a, 0u);
    EXPECT_NE(a, b);
    EXPECT_EQ(g.ReadTexture(a), (std::vector<std::uint8_t>{1, 2, 3, 4}));
    EXPECT_EQ(g.ReadTexture(b), std::vector<std::uint8_t>(24, 0));
    g.DestroyTexture(a);
    EXPECT_NE(g.CreateTexture({1, 1}, {}), a);  // ids are not reused

    TargetId target = g.CreateRenderTarget(4, 4);
    TextureId colour = g.RenderTargetTexture(target);
    CameraId camera = g.CreateCamera("Into target");
    g.Camera(camera).Target = target;
    g.Camera(camera).ClearColor = {10, 20, 30, 255};
    // Nothing was submitted, so the target's content comes from the camera's clear alone.
    g.EndFrame();
    auto pixels = g.ReadTexture(colour);
    ASSERT_EQ(pixels.size(), 64u);
    EXPECT_EQ(pixels[0], 10);
    // Byte 62 is the third byte of the last pixel (15 * 4 + 2), its blue. With byte 0 this shows
    // that the clear reached both ends of the target.
    EXPECT_EQ(pixels[62], 30);
    g.DestroyRenderTarget(target);
    // The target owns its colour texture: destroying the target makes the texture's id unknown
    // too.
    EXPECT_THROW(g.ReadTexture(colour), std::out_of_range);
}

// With DrawPixels off, frames still report draw calls and presentation, but reading anything that
// drawing would have filled is an error.
TEST(HeadlessPlatform, WithoutPixelsDrawsAreCountedAndAPictureCannotBeRead) {
    HeadlessPlatform platform({.Width = 8, .Height = 8, .DrawPixels = false});
    IGraphics& g = platform.Graphics();
    PixelCamera(g, 8, 8, {200, 0, 0, 255});
    MaterialId material = g.LoadMaterial("TextureMaterialTransparent");
    MeshId quad = Quad(g, 0, 0, 8, 8, {0, 255, 0, 255});
    TextureId uploaded = g.CreateTexture({1, 1}, std::vector<std::uint8_t>{1, 2, 3, 4});
    TargetId target = g.CreateRenderTarget(4, 4);
    CameraId intoTarget = g.CreateCamera("Into target");
    g.Camera(intoTarget).Target = target;
    g.Submit(quad, material, IdentityMatrix4, 8);
    g.EndFrame();
    EXPECT_EQ(platform.LastFrame().DrawCalls, 1);
    EXPECT_TRUE(platform.LastFrame().Presented);
    // A blank answer would pass any test that looks for nothing drawn.
    int w = 0, h = 0;
    EXPECT_THROW(g.ReadScreen(w, h), std::logic_error);
    EXPECT_THROW(g.ReadTexture(g.RenderTargetTexture(target)), std::logic_error);
    // An uploaded texture stays readable, because its bytes came from the caller and not from
    // drawing.
    EXPECT_EQ(g.ReadTexture(uploaded), (std::vector<std::uint8_t>{1, 2, 3, 4}));
}

// A camera that neither clears nor draws leaves the screen as the frame before had it, and the
// frame counts as not presented.
TEST(HeadlessPlatform, UndrawnFramesKeepThePictureAndDoNotPresent) {
    HeadlessPlatform platform({.Width = 4, .Height = 4});
    IGraphics& g = platform.Graphics();
    CameraId camera = g.CreateCamera("Main");
    g.Camera(camera).ClearColor = {200, 0, 0, 255};
    g.EndFrame();
    g.Camera(camera).Clear = CameraClear::None;
    g.EndFrame();
    EXPECT_FALSE(platform.LastFrame().Presented);
    int w, h;
    EXPECT_EQ(g.ReadScreen(w, h)[0], 200);
}

// A press and its release queued before one frame must not cancel out: the press shows in the
// first frame, the release in the second and neither in the third.
TEST_F(HeadlessInput, ClickAndTapInsideOneFrameArriveOverTwoFrames) {
    platform.MouseMove(10, 20);
    platform.MouseButton(0, true);
    platform.MouseButton(0, false);
    platform.TouchDown(7, 1, 2);
    platform.TouchMove(7, 3, 4);
    platform.TouchUp(7, 5, 6);
    platform.KeyDown(Key::A);
    platform.KeyDown(Key::A);  // repeat
    platform.KeyUp(Key::A);
    // All events above are already queued; the three frames share them out.
    platform.Step(3);
    ASSERT_EQ(seen.size(), 3u);

    EXPECT_TRUE(seen[0].MouseDown[0] && seen[0].MouseHeld[0] && !seen[0].MouseUp[0]);
    EXPECT_TRUE(seen[1].MouseUp[0] && !seen[1].MouseHeld[0] && !seen[1].MouseDown[0]);
    EXPECT_FLOAT_EQ(seen[0].MouseY, 20);
    ASSERT_EQ(seen[0].Touches.size(), 1u);
    // The mouse button, the finger and the key are split over the frames in the same way.
    EXPECT_EQ(seen[0].Touches[0].Phase, TouchPhase::Began);
    EXPECT_FLOAT_EQ(seen[0].Touches[0].X, 1);  // where it went down; the move waits a frame
    ASSERT_EQ(seen[1].Touches.size(), 1u);
    EXPECT_EQ(seen[1].Touches[0].Phase, TouchPhase::Ended);
    // The move to (3, 4) and the lift at (5, 6) fall into one frame, so the finger is listed once,
    // as ended, at the place of the lift.
    EXPECT_FLOAT_EQ(seen[1].Touches[0].X, 5);
    EXPECT_TRUE(seen[2].Touches.empty());
    // The second KeyDown without a KeyUp between is a repeat and adds no second press.
    EXPECT_EQ(seen[0].KeysDown, std::vector<Key>{Key::A});
    EXPECT_EQ(seen[1].KeysUp, std::vector<Key>{Key::A});
    EXPECT_TRUE(seen[2].KeysHeld.empty() && seen[2].KeysDown.empty() && seen[2].KeysUp.empty());
}

// A frame shows the pointer where the press or lift took place. Moves queued after it wait for the
// next frame, so a click cannot land on a spot the pointer reached later.
TEST_F(HeadlessInput, APressOrALiftIsReportedWhereItHappenedAndLaterMovesWait) {
    platform.MouseMove(10, 20);
    platform.MouseButton(0, true);
    platform.MouseMove(30, 40);
    platform.MouseMove(31, 41);
    platform.TouchDown(7, 1, 2);
    platform.TouchMove(7, 3, 4);
    platform.Step(1);
    // The lift follows the waiting moves to (30, 40) and (31, 41), so the second frame applies
    // them and reports the release at x = 31. The move to x = 50 then waits in its turn.
    platform.MouseButton(0, false);
    platform.MouseMove(50, 60);
    platform.MouseButton(1, true);  // after a move that waits, so it waits too
    platform.Step(2);
    ASSERT_EQ(seen.size(), 3u);

    EXPECT_TRUE(seen[0].MouseDown[0]);
    EXPECT_FLOAT_EQ(seen[0].MouseX, 10);
    ASSERT_EQ(seen[0].Touches.size(), 1u);
    EXPECT_EQ(seen[0].Touches[0].Phase, TouchPhase::Began);
    EXPECT_FLOAT_EQ(seen[0].Touches[0].X, 1);

    EXPECT_TRUE(seen[1].MouseUp[0]);
    EXPECT_FLOAT_EQ(seen[1].MouseX, 31);
    EXPECT_FALSE(seen[1].MouseHeld[1]);
    ASSERT_EQ(seen[1].Touches.size(), 1u);
    EXPECT_EQ(seen[1].Touches[0].Phase, TouchPhase::Moved);
    EXPECT_FLOAT_EQ(seen[1].Touches[0].X, 3);

    EXPECT_FLOAT_EQ(seen[2].MouseX, 50);
    // The second button's press arrives together with the move queued before it, so it is reported
    // at x = 50.
    EXPECT_TRUE(seen[2].MouseDown[1]);
}

// The steps add up to five frames: a first finger, a second finger, a frame without events, the
// loss of focus and the frame after it.
TEST_F(HeadlessInput, FingersAreListedEveryFrameAndFocusLossReleasesAll) {
    int pad = platform.PlugPad("Test Pad");
    platform.TouchDown(1, 0, 0);
    platform.KeyDown(Key::Left);
    platform.PadButton(pad, Pad::A, true);
    platform.PadAxisMoved(pad, PadAxis::StickY, 0.05f);  // rest noise
    platform.PadAxisMoved(pad, PadAxis::StickX, -0.8f);
    platform.Step(1);
    platform.TouchMove(1, 5, 5);
    platform.TouchDown(2, 9, 9);
    platform.Step(1);
    // No event is queued for this frame, yet both fingers must be listed, as stationary.
    platform.Step(1);
    platform.LoseFocus();
    platform.Step(2);

    ASSERT_EQ(seen.size(), 5u);
    ASSERT_EQ(seen[0].Pads.size(), 1u);
    // A small stick deflection reads as exactly zero, while -0.8 passes unchanged.
    EXPECT_EQ(seen[0].Pads[0].StickY, 0.0f);
    EXPECT_FLOAT_EQ(seen[0].Pads[0].StickX, -0.8f);
    EXPECT_TRUE(seen[0].Pads[0].Down[Pad::A]);
    ASSERT_EQ(seen[1].Touches.size(), 2u);
    EXPECT_EQ(seen[1].Touches[0].Phase, TouchPhase::Moved);
    EXPECT_EQ(seen[1].Touches[1].Phase, TouchPhase::Began);
    EXPECT_EQ(seen[2].Touches[0].Phase, TouchPhase::Stationary);
    EXPECT_EQ(seen[2].Touches[1].Phase, TouchPhase::Stationary);
    // Losing focus lets go of everything held at once: keys and pad buttons report as released,
    // fingers as cancelled. A frame later the fingers are gone.
    const InputFrame& lost = seen[3];
    EXPECT_TRUE(lost.FocusLost);
    EXPECT_EQ(lost.KeysUp, std::vector<Key>{Key::Left});
    EXPECT_TRUE(lost.KeysHeld.empty());
    EXPECT_TRUE(lost.Pads[0].Up[Pad::A] && !lost.Pads[0].Held[Pad::A]);
    ASSERT_EQ(lost.Touches.size(), 2u);
    EXPECT_EQ(lost.Touches[0].Phase, TouchPhase::Cancelled);
    EXPECT_TRUE(seen[4].Touches.empty());
    EXPECT_EQ(app.Focus, std::vector<bool>{false});
    // The pad stays plugged in through the loss of focus; it leaves the list after UnplugPad and
    // another step.
    EXPECT_EQ(platform.Input().PadNames(), std::vector<std::string>{"Test Pad"});
    platform.UnplugPad(pad);
    platform.Step(1);
    EXPECT_TRUE(platform.Input().PadNames().empty());
}

// The quit asked for in frame 2 is cancelled, so the loop goes on; the one in frame 4 stands, and
// Run returns after that frame.
TEST(HeadlessPlatform, QuitEndsTheLoopAfterTheFrameUnlessCancelled) {
    HeadlessPlatform platform;
    ScriptApp app;
    app.Owner = &platform;
    app.CancelFirstQuit = true;
    app.Frame = [&] {
        // OnFrame raises Frames before calling this, so the numbers count from 1.
        if (app.Frames == 2 || app.Frames == 4) platform.Quit();
    };
    EXPECT_EQ(platform.Run(app), 0);
    EXPECT_EQ(app.Frames, 4);
    EXPECT_EQ(app.Quits, 2);
    EXPECT_TRUE(platform.Finished());
    // Once the loop has finished, stepping again runs no frames.
    EXPECT_EQ(platform.Step(3), 0);
}

TEST(HeadlessPlatform, SoundsAreRecordedAndTimedWithTheStep) {
    HeadlessPlatform platform({.StepSeconds = 0.25f});
    // Half a second of 8-bit mono at 8 kHz.
    std::vector<std::uint8_t> wav = {'R', 'I', 'F', 'F', 0, 0, 0,   0,   'W', 'A',  'V',  'E',  'f', 'm',  't',
                                     ' ', 16,  0,   0,   0, 1, 0,   1,   0,   0x40, 0x1F, 0,    0,   0x40, 0x1F,
                                     0,   0,   1,   0,   8, 0, 'd', 'a', 't', 'a',  0xA0, 0x0F, 0,   0};
    // The header announces 0x0FA0 = 4000 bytes of data, and 128 is the silent middle of unsigned
    // 8-bit samples. At 8000 samples a second that lasts 0.5 s.
    wav.resize(wav.size() + 4000, 128);
    IAudio& audio = platform.Audio();
    ClipId clip = audio.LoadClip(wav);
    ASSERT_NE(clip, 0u);
    EXPECT_FLOAT_EQ(audio.ClipSeconds(clip), 0.5f);
    // Thirty bytes end inside the format chunk. A clip that cannot be read gives the id 0 here
    // instead of an exception.
    EXPECT_EQ(audio.LoadClip(std::span(wav).first(30)), 0u);

    ScriptApp app;
    platform.Start(app);
    // The arguments after the clip are volume, pitch, pan and loop, as the recorded sound checked
    // below shows.
    VoiceId once = audio.Play(clip, 0.5f, 1, -1, false);
    VoiceId looped = audio.Play(clip, 1, 2, 0.25f, true);
    platform.Step(1);
    EXPECT_TRUE(audio.IsPlaying(once));
    // Each step lasts 0.25 s, so the 0.5 s clip at pitch 1 has ended after this second one.
    platform.Step(1);
    EXPECT_FALSE(audio.IsPlaying(once));
    // At pitch 2 the clip would be over after 0.25 s; it still plays because it loops.
    EXPECT_TRUE(audio.IsPlaying(looped));
    audio.Stop(looped);
    VoiceId next = audio.Play(clip, 1, 1, 0, false);
    audio.SetVolume(looped, 0);  // a stopped id controls nothing
    // The new voice keeps its volume of 1: the old id must not reach a voice started after the
    // stop.
    EXPECT_EQ(platform.RecordedAudio().FindVoice(next)->Volume, 1.0f);

    // The record keeps every sound played, also those that have ended or been stopped.
    ASSERT_EQ(platform.Sounds().size(), 3u);
    const RecordedSound& s = platform.Sounds()[1];
    EXPECT_EQ(s.Clip, clip);
    EXPECT_EQ(s.Pitch, 2.0f);
    EXPECT_EQ(s.Pan, 0.25f);
    EXPECT_TRUE(s.Loop);
    // Two steps had run when this sound was started.
    EXPECT_EQ(platform.Sounds()[2].Frame, 2u);
}

TEST(HeadlessPlatform, ServicesFollowTheOptionsAndTheClockFollowsFrames) {
    HeadlessPlatform platform({.DevelopmentEnvironment = false, .Seed = 77});
    IServices& services = platform.Services();
    EXPECT_FALSE(services.IsDevelopmentEnvironment());
    EXPECT_EQ(services.RandomSeed(), 77u);
    std::string info = "unchanged";
    // A service that is not available must leave the caller's string as it was.
    EXPECT_EQ(services.BuildInformation(info), ServiceResult::NotAvailable);
    EXPECT_EQ(info, "unchanged");
    EXPECT_EQ(services.SendIntent("send", "hello"), ServiceResult::NotAvailable);
    auto start = services.Now();
    ScriptApp app;
    platform.Start(app);
    platform.Step(60);
    // Sixty steps of the default length make one second on the platform's clock, however long they
    // really took.
    EXPECT_NEAR(std::chrono::duration<double>(services.Now() - start).count(), 1.0, 1e-6);

    auto folder = platform.Files().UserDataFolder();
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    // Atomic, because the task may run on another thread. It writes to a local of this test, so
    // the wait below must come before both the check and the end of the scope.
    std::atomic<int> ran = 0;
    services.RunAsync([&] { ran = 1; });
    platform.RecordedServices().WaitForAsync();
    EXPECT_EQ(ran, 1);
}

}  // namespace
}  // namespace Platform
