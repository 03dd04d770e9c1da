/*
 * Runs the engine host against an in-memory platform and checks what comes out: recorded cameras
 * and submissions, log lines, opened pages and pixels read back. A fixture makes the platform
 * current, builds a host around a small counting game and starts the app; after that no frame runs
 * until the test calls Step. Tests steer the game between frames through its public flags,
 * rectangles and callback, then compare its counters with what the platform recorded. The second
 * half puts a fake high-density screen in front of the same platform to check how full-screen
 * changes reach the game. Screen scale, store type and the current platform are process-wide, so
 * the fixtures put them back.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Errors.h"
#include "engine/core/JexGame2D.h"
#include "engine/graphics/JexImage.h"
#include "engine/graphics/SpriteBatch.h"
#include "engine/host/AppStore.h"
#include "engine/host/EngineHost.h"
#include "engine/host/EngineHostApp.h"
#include "engine/sound/JexSound.h"
#include "platform/desktop/DesktopScreen.h"
#include "platform/headless/HeadlessPlatform.h"

using namespace Jexora;
using JexMath::Rectangle;

namespace {

/// A 2D game that counts its hooks and draws one filled rectangle per frame.
class TestGame : public JexGame2D {
public:
    using JexGame2D::JexGame2D;

    void Initialize() override {
        // Counted before the throw, so a failed start still shows as an attempt.
        ++initialized;
        if (throwInInitialize) throw InvalidOperation("no input today");
    }
    void LoadContent() override {
        ++loaded;
        // A one-pixel image made in memory gives DrawRectangle something to stretch, so the game
        // needs no content files.
        SingleWhitePixelImage = JexImage::FromColorData(JexImage::ColorData{JexColor::White}, 1, 1);
        SingleWhitePixelImage->CanTile = true;
    }
    void Update(float secondsElapsed) override {
        ++updates;
        // Calls a copy, so an action that replaces or clears onUpdate doesn't destroy the function
        // object it is running in.
        const auto action = onUpdate;
        if (action) action();
        // Thrown last: the update is already counted and the action has run when the host sees the
        // failure.
        if (throwInUpdate) throw InvalidOperation("update failed");
    }
    void Draw() override {
        ++draws;
        GameHost()->CameraTransform = JexMath::Matrix::Identity;
        GameHost()->BeginDrawImages(false);
        GameHost()->GraphicsContext2D->DrawRectangle(fill, 0, JexColor::White);
        // The scissor is set after the rectangle is queued but before the pass ends, so the clip
        // has to hold for drawing that was already issued in this pass.
        if (scissor) GameHost()->SetScissorRectangle(*scissor);
        // Leaves the pass open on purpose: BeginDrawImages has run, EndDrawImages has not, and one
        // rectangle is still queued. The failure test relies on this order.
        if (throwInDraw) throw InvalidOperation("draw failed");
        GameHost()->EndDrawImages();
    }
    void ResizeScreen(int newWidth, int newHeight, bool gameSizeOnly) override {
        // Records the requested size before the base class acts on it, one entry a call, so
        // repeated resizes show up as extra entries.
        resizes.push_back({newWidth, newHeight});
        JexGame2D::ResizeScreen(newWidth, newHeight, gameSizeOnly);
    }
    void Exiting() override { ++exiting; }

    int initialized = 0, loaded = 0, updates = 0, draws = 0, exiting = 0;
    bool throwInInitialize = false, throwInUpdate = false, throwInDraw = false;
    std::optional<Rectangle> scissor;
    Rectangle fill{0, 0, 10, 10};
    std::function<void()> onUpdate;
    std::vector<std::pair<int, int>> resizes;
};

class TestHost : public EngineHost {
public:
    // The fixture must fill in the game before the app starts, because this hands it straight to
    // StartGame.
    void Initialize() override { StartGame(game); }
    std::shared_ptr<TestGame> game;
};

class EngineHostTest : public ::testing::Test {
protected:
    // Builds everything in dependency order and starts the app without running a frame, so the
    // first Step in a test is frame one. `prepare` runs while the game exists but has not been
    // started, which is the only moment to set flags that affect start-up.
    void Start(int width = 1000, int height = 500, std::function<void(TestGame&)> prepare = nullptr,
               bool mainCameraForUI = false) {
        Platform::HeadlessOptions options;
        options.Width = width;
        options.Height = height;
        platform = Platform::CreateHeadlessPlatform(options);
        Platform::SetCurrent(platform.get());
        host = std::make_unique<TestHost>();
        // Set before the start, since the cameras are already in place when Start returns.
        host->UseMainCameraForUI = mainCameraForUI;
        host->game = std::make_shared<TestGame>(width, height);
        if (prepare) prepare(*host->game);
        app = std::make_unique<EngineHostApp>(*host);
        platform->Start(*app);
    }
    void TearDown() override {
        host.reset();
        // Static values would otherwise leak into the next test, such as the scale of 2.25 that
        // the camera test leaves behind.
        JexGame::ScreenScale = 1;
        AppStore::StoreType = EAppStore::None;
        Platform::SetCurrent(nullptr);
    }

    TestGame& Game() { return *host->game; }
    // Returns the recorded camera itself, not a copy. An id of 0 means no camera has that name;
    // throwing the name makes a misspelt or absent camera fail the test clearly.
    Platform::CameraState& Camera(std::string_view name) {
        auto& graphics = platform->RecordedGraphics();
        const auto id = graphics.FindCamera(name);
        if (id == 0) throw LookupError(std::string(name));
        return graphics.Camera(id);
    }
    bool Logged(std::string_view prefix) {
        const auto lines = platform->LogLines();
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& line) { return line.starts_with(prefix); });
    }
    Platform::Rgba8 Pixel(int x, int y) {
        int w = 0, h = 0;
        const auto pixels = platform->RecordedGraphics().ReadScreen(w, h);
        // Rows run from the top, four bytes a pixel: on a screen 1000 wide, (300, 200) starts at
        // (200 * 1000 + 300) * 4 = 801200. A point below the last row makes at() throw.
        const std::size_t at = (static_cast<std::size_t>(y) * w + x) * 4;
        return {pixels.at(at), pixels.at(at + 1), pixels.at(at + 2), pixels.at(at + 3)};
    }

    std::unique_ptr<Platform::HeadlessPlatform> platform;
    std::unique_ptr<TestHost> host;
    std::unique_ptr<EngineHostApp> app;
};

TEST_F(EngineHostTest, StartGameSetsUpAndAimsTheCameras) {
    // 1600 / 768 is about 2.08, which goes up to the next step of 0.25, a scale of 2.25. The game
    // is then 2560 / 2.25 = 1137 wide and 711 high after truncation. The cameras sit at the whole
    // halves, 568 and 355, while their half-height keeps the fraction: 1600 / 2.25 / 2 = 355.56.
    Start(2560, 1600, [](TestGame& game) { game.SetScreenScale(0, 768, 0, 0, 0.25f); });
    ASSERT_EQ(Game().ScreenWidth(), 1137);
    for (const char* name : {"Main Camera", "UI Camera"}) {
        const auto& camera = Camera(name);
        EXPECT_NEAR(camera.OrthoSize, 1600 / 4.5, 1e-3) << name;
        EXPECT_EQ(camera.Position.X, 568) << name;
        EXPECT_EQ(camera.Position.Y, 355) << name;
        EXPECT_EQ(camera.Position.Z, -1) << name;
    }
    // Masks are one bit a layer: 256 is layer 8 for the scene, 512 is layer 9 for the interface.
    EXPECT_EQ(Camera("Main Camera").LayerMask, 256u);
    EXPECT_EQ(Camera("UI Camera").LayerMask, 512u);
    // Clearing only depth keeps the scene's colours under the interface.
    EXPECT_EQ(Camera("UI Camera").Clear, Platform::CameraClear::Depth);
    EXPECT_EQ(host->GraphicsContext2D, host->SpriteBatch());
    EXPECT_EQ(Game().GameHost(), host.get());
}

TEST_F(EngineHostTest, MainCameraCanDrawTheInterface) {
    Start(1000, 500, nullptr, true);
    // One camera takes both layers, so a second one would draw the interface twice.
    EXPECT_EQ(Camera("Main Camera").LayerMask, 256u | 512u);
    EXPECT_EQ(platform->RecordedGraphics().FindCamera("UI Camera"), 0u);
}

TEST_F(EngineHostTest, StartUpFailuresAreLoggedAndLoadingGoesOn) {
    Start(1000, 500, [](TestGame& game) { game.throwInInitialize = true; });
    EXPECT_TRUE(Logged("** JexGame Initialize failed with: no input today"));
    EXPECT_EQ(Game().loaded, 1);

    EngineHost bare;
    try {
        bare.Initialize();
        FAIL();
    } catch (const NotSupported& error) {
        EXPECT_STREQ(error.what(), "Initialize must be overridden");
    }
}

TEST_F(EngineHostTest, UpdateAndDrawFailuresAreLoggedAndTheFrameGoesOn) {
    Start();
    Game().throwInUpdate = true;
    platform->Step();
    EXPECT_TRUE(Logged("** Exception: update failed"));
    // The failed update doesn't cost the frame its drawing: the rectangle is still submitted.
    EXPECT_EQ(Game().draws, 1);
    EXPECT_EQ(platform->LastFrame().Submissions.size(), 1u);

    Game().throwInUpdate = false;
    Game().throwInDraw = true;
    platform->Step();
    EXPECT_TRUE(Logged("** Exception: draw failed"));
    // The exception came before EndDrawImages, so nothing of that pass may reach the screen.
    EXPECT_TRUE(platform->LastFrame().Submissions.empty());
    Game().throwInDraw = false;
    platform->Step();
    ASSERT_EQ(platform->LastFrame().Submissions.size(), 1u);
    // Four corners are one rectangle. Eight would mean the one queued by the failed draw had been
    // carried over.
    EXPECT_EQ(platform->LastFrame().Submissions[0].Data->Positions.size(), 4u);  // the dropped pass is gone
}

TEST_F(EngineHostTest, ExitCountsFiveFramesAndRunsExitingOnce) {
    Start();
    platform->Step();
    // Exit is asked for twice within one update; the second call must neither restart the
    // countdown nor run Exiting again.
    Game().onUpdate = [this] {
        host->Exit();
        host->Exit();
    };
    platform->Step();
    Game().onUpdate = nullptr;
    // Still the one draw from the frame before: exiting during the update skips that frame's draw
    // and turns the main camera off.
    EXPECT_EQ(Game().draws, 1);
    EXPECT_FALSE(Camera("Main Camera").Enabled);
    // The frame that called Exit doesn't count. Four more frames run without finishing and without
    // updating the game, and the fifth ends the loop.
    EXPECT_EQ(platform->Step(4), 4);
    EXPECT_FALSE(platform->Finished());
    EXPECT_EQ(Game().updates, 2);
    platform->Step();
    EXPECT_TRUE(platform->Finished());
    EXPECT_TRUE(host->Quitting());
    EXPECT_EQ(Game().exiting, 1);
    // The quit notice that comes after an exit already carried out must not run Exiting a second
    // time.
    host->OnQuit();
    EXPECT_EQ(Game().exiting, 1);
}

TEST_F(EngineHostTest, OsQuitRunsExitingOnce) {
    Start();
    // The opposite order to the test above: the system's quit comes first, and a later Exit or
    // OnQuit must add nothing.
    platform->RequestQuit();
    platform->Step();
    EXPECT_EQ(Game().exiting, 1);
    host->Exit();
    host->OnQuit();
    EXPECT_EQ(Game().exiting, 1);
}

TEST_F(EngineHostTest, ScissorClipsTheSceneAndTheNextFrameIsWhole) {
    Start();
    Game().fill = Rectangle(0, 0, 1000, 500);
    Game().scissor = Rectangle(0, 0, 100, 50);
    platform->Step();
    const auto& main = Camera("Main Camera");
    EXPECT_FLOAT_EQ(main.Viewport.X, 0);
    // Viewports are fractions of the screen with y measured from the bottom. The clip's lower edge
    // is 50 pixels from the top of 500, so Y is 1 - 50 / 500 = 0.9; width and height are 100 /
    // 1000 and 50 / 500.
    EXPECT_FLOAT_EQ(main.Viewport.Y, 0.9f);
    EXPECT_FLOAT_EQ(main.Viewport.Z, 0.1f);
    EXPECT_FLOAT_EQ(main.Viewport.W, 0.1f);
    EXPECT_EQ(Camera("Screen Clear Camera").Order, -2);

    // Covers x 200 to 500 and y 100 to 300. The three points are inside, to the left and below,
    // and the fill covers the whole screen, so only the clip can keep the last two black.
    Game().scissor = Rectangle(200, 100, 300, 200);
    platform->Step();
    EXPECT_EQ(Pixel(300, 200), (Platform::Rgba8{255, 255, 255, 255}));
    EXPECT_EQ(Pixel(100, 200), (Platform::Rgba8{0, 0, 0, 255}));
    EXPECT_EQ(Pixel(300, 350), (Platform::Rgba8{0, 0, 0, 255}));

    Game().scissor.reset();
    Game().fill = Rectangle(0, 0, 10, 10);
    platform->Step();
    // The extra camera goes away in the first frame without a clip.
    EXPECT_EQ(platform->RecordedGraphics().FindCamera("Screen Clear Camera"), 0u);
    platform->Step();
    EXPECT_EQ(Camera("Main Camera").Clear, Platform::CameraClear::Color);
    EXPECT_EQ(Pixel(300, 200), (Platform::Rgba8{0, 0, 0, 255}));  // cleared, not left from before
    EXPECT_EQ(Pixel(5, 5), (Platform::Rgba8{255, 255, 255, 255}));
}

TEST_F(EngineHostTest, EmptyOrOffScreenScissorsAreSafe) {
    Start();
    // Only the part on the screen counts: x from -50 to 50 becomes 0 to 50, a width of 50 / 1000 =
    // 0.05.
    Game().scissor = Rectangle(-50, 0, 100, 50);
    platform->Step();
    EXPECT_FLOAT_EQ(Camera("Main Camera").Viewport.X, 0);
    EXPECT_FLOAT_EQ(Camera("Main Camera").Viewport.Z, 0.05f);

    // An empty clip shows nothing, so the camera is switched off rather than given a viewport of
    // no size. The next frame without a clip must switch it on again.
    Game().scissor = Rectangle(10, 10, 0, 0);
    platform->Step();
    EXPECT_FALSE(Camera("Main Camera").Enabled);
    Game().scissor.reset();
    platform->Step();
    EXPECT_TRUE(Camera("Main Camera").Enabled);
}

TEST_F(EngineHostTest, BackgroundDecidesTheClear) {
    Start();
    Game().BackgroundColor = JexColor::Transparent;
    platform->Step();
    // A transparent background means whatever is already on the screen stays.
    EXPECT_EQ(Camera("Main Camera").Clear, Platform::CameraClear::None);
    Game().BackgroundColor = JexColor::Blue;
    platform->Step();
    EXPECT_EQ(Camera("Main Camera").Clear, Platform::CameraClear::Color);
    EXPECT_EQ(Camera("Main Camera").ClearColor, (Platform::Rgba8{0, 0, 255, 255}));
}

TEST_F(EngineHostTest, KeyboardSuspendsTheUpdateUntilItCloses) {
    Start();
    std::vector<std::string> received;
    int updatesAtCallback = -1;
    host->GetKeyboardInput(
        "Name", "Your name", "Bro",
        [&](const std::string& text, const std::any& data) {
            // The extra value comes back as the std::any passed in, so the cast needs the exact
            // type. That is why the call passes std::string("!"): a bare literal would be held as
            // a const char* and the cast would throw.
            received.push_back(text + std::any_cast<std::string>(data));
            updatesAtCallback = Game().updates;
        },
        std::string("!"));
    // While the keyboard is open the game keeps drawing but its update waits.
    platform->Step(2);
    EXPECT_EQ(Game().updates, 0);
    EXPECT_EQ(Game().draws, 2);
    platform->FinishTextEntry("Brollo");
    platform->Step();
    EXPECT_EQ(received, std::vector<std::string>{"Brollo!"});
    // The callback comes before the update in the same frame, so the game's first update after
    // typing can already use the text.
    EXPECT_EQ(updatesAtCallback, 0);
    EXPECT_EQ(Game().updates, 1);

    int calls = 0;
    host->GetKeyboardInput("", "", "",
                           [&](const std::string&, const std::any&) {
                               ++calls;
                               throw InvalidOperation("callback failed");
                           },
                           {});
    platform->FinishTextEntry("x");
    // Three frames but one call: the request is dropped even though its callback threw, otherwise
    // it would fire again every frame.
    platform->Step(3);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(Logged("** Exception: callback failed"));

    host->GetKeyboardInput("", "", "", [&](const std::string&, const std::any&) { ++calls; }, {});
    // Cancelling ends the request without calling back, so the count stays at 1 from the case
    // before.
    platform->CancelTextEntry();
    platform->Step();
    EXPECT_EQ(calls, 1);
}

TEST_F(EngineHostTest, ScreenChangesResizeFromTheSecondFrame) {
    Start(1280, 720);
    platform->Step();
    EXPECT_TRUE(Game().resizes.empty());
    platform->Resize(720, 1280);
    platform->Step();
    ASSERT_EQ(Game().resizes.size(), 1u);
    EXPECT_EQ(Game().resizes[0], (std::pair<int, int>(720, 1280)));
    // The cameras follow the resize in the same frame: half of the new width of 720.
    EXPECT_EQ(Camera("UI Camera").Position.X, 360);
}

TEST_F(EngineHostTest, ServicesContentAndQuads) {
    Start();
    // The result takes the divisor's sign, unlike the % operator, which gives -3 here.
    EXPECT_EQ(EngineHost::mod(-3, 5), 2);
    EXPECT_EQ(EngineHost::mod(7, 5), 2);
    EXPECT_THROW(EngineHost::mod(1, 0), ArgumentError);
    host->ResourcePathPrefix = "Pack";
    EXPECT_EQ(host->GetResourcePath("Textures\\ui"), "Pack/Textures/ui");
    host->ResourcePathPrefix.clear();
    // Missing content is reported in three ways: raw content throws, an image is null, and a sound
    // is still an object, only never ready to play. Callers depend on which one they get.
    EXPECT_THROW(host->GetContent("Nowhere/Missing.xml"), LookupError);
    EXPECT_EQ(host->LoadImage("x", "Nowhere/Missing"), nullptr);
    EXPECT_FALSE(host->LoadSound("x", "Nowhere/Missing")->IsReadyToPlay());

    platform->ScriptedScreen().SetDpi(0);
    // A screen that reports 0 gets the fallback of 200; a real value is cut to a whole number, not
    // rounded.
    EXPECT_EQ(host->ScreenPPI(), 200);
    platform->ScriptedScreen().SetDpi(326.7f);
    EXPECT_EQ(host->ScreenPPI(), 326);
    EXPECT_THROW(host->DrawImage(*Game().SingleWhitePixelImage, 0, 0, 0, Rectangle(), JexColor::White, 1.0f,
                                 JexMath::Vector2(), 1.0f),
                 NotSupported);

    auto& graphics = platform->RecordedGraphics();
    // The quads are drawn outside the app's loop, so the test opens and closes the frame itself.
    // That also leaves exactly these two submissions in it.
    graphics.BeginLoopFrame();
    host->DrawQuad(Rectangle(100, 50, 200, 100), 1000, 500, graphics.LoadMaterial("TextureMaterial"), 9);
    host->DrawFullscreenQuad(graphics.LoadMaterial("TextureMaterial"), 9);
    graphics.EndFrame();
    const auto& submissions = platform->LastFrame().Submissions;
    ASSERT_EQ(submissions.size(), 2u);
    const auto& uv = submissions[0].Data->UVs;
    // The source rectangle as fractions of 1000 x 500: x from 0.1 to 0.3, y from 50 / 500 = 0.1 to
    // 150 / 500 = 0.3. The first two corners carry the larger y, so a change in corner order would
    // turn the picture over.
    const float expected[4][2] = {{0.1f, 0.3f}, {0.3f, 0.3f}, {0.3f, 0.1f}, {0.1f, 0.1f}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(uv[i].X, expected[i][0]);
        EXPECT_FLOAT_EQ(uv[i].Y, expected[i][1]);
    }
    EXPECT_EQ(submissions[1].Data->Positions[1].X, 1000);  // the quad follows the screen, not the first one
    EXPECT_EQ(submissions[1].Data->Positions[1].Y, 500);

    std::string hack;
    // With no handler set the call must do nothing and not throw.
    host->ExecuteHack("none set");
    host->HackHandler = [&](const std::string& name) { hack = name; };
    host->ExecuteHack("god mode");
    EXPECT_EQ(hack, "god mode");
}

TEST_F(EngineHostTest, StorePagesFollowTheStoreType) {
    Start();
    AppStore::AppID = "com.harvelin.brollovia";
    AppStore::StoreType = EAppStore::GooglePlay;
    host->RateGame();
    AppStore::StoreType = EAppStore::Amazon;
    host->ShowCompanyInStore();
    AppStore::StoreType = EAppStore::Vita;
    // This store type opens no page, which is why three calls leave two addresses.
    host->ShowGamePage();
    const auto& urls = platform->RecordedServices().OpenedUrls();
    ASSERT_EQ(urls.size(), 2u);
    EXPECT_NE(urls[0].find("?id=com.harvelin.brollovia"), std::string::npos);
    EXPECT_NE(urls[1].find("?p=com.harvelin.brollovia&showAll=1"), std::string::npos);
    EXPECT_TRUE(Logged("Open url: "));
    // The ID is static and TearDown resets only the store type, so the test clears it here.
    AppStore::AppID.clear();
}

}  // namespace

namespace {

/// A desktop screen on a display of scale 2, 1920 x 1080 in screen coordinates, in front of the
/// headless platform; it counts the requests for full screen.
class ScaledDisplay : public Platform::IPlatform {
public:
    struct Screen : Platform::DesktopScreen {
        // The callback reads Metrics each time it is asked, so a test changes the display just by
        // assigning a new value between frames.
        explicit Screen(ScaledDisplay& display) : DesktopScreen(nullptr, [&display] { return display.Metrics; }) {}
        // Only counts. The metrics stay as they are until the test changes them, which lets it
        // play a platform that has not switched yet.
        void SetFullScreen(bool) override { ++Requests; }
        int Requests = 0;
    };

    explicit ScaledDisplay(Platform::HeadlessPlatform& inner) : inner(inner), screen(*this) {}
    Platform::IScreen& Screen() override { return screen; }
    Platform::IGraphics& Graphics() override { return inner.Graphics(); }
    Platform::IAudio& Audio() override { return inner.Audio(); }
    Platform::IInput& Input() override { return inner.Input(); }
    Platform::IFiles& Files() override { return inner.Files(); }
    Platform::IServices& Services() override { return inner.Services(); }
    int Run(Platform::IApp& app) override { return inner.Run(app); }
    void Quit() override { inner.Quit(); }
    void CancelQuit() override { inner.CancelQuit(); }

    // Window 1280 x 720, its drawable 2560 x 1440 in real pixels, the display 1920 x 1080, and not
    // full screen. Declared before `screen`, whose callback reads it, so it is set up first.
    Platform::WindowMetrics Metrics{1280, 720, 2560, 1440, 1920, 1080, false};
    Platform::HeadlessPlatform& inner;
    // The word struct is needed because the method Screen() hides the type of the same name.
    struct Screen screen;
};

/// A 2560 x 1440 game hosted on the scaled display, started and one frame on.
class EngineHostScaledDisplay : public ::testing::Test {
protected:
    EngineHostScaledDisplay() {
        // The host sees the scaled display as the current platform, while the headless one behind
        // it runs the frames.
        Platform::SetCurrent(&display);
        host = std::make_unique<TestHost>();
        host->game = std::make_shared<TestGame>(2560, 1440);
        app = std::make_unique<EngineHostApp>(*host);
        headless.Start(*app);
        // Gets the first frame over with, since screen changes are acted on only from the second.
        headless.Step();
    }
    ~EngineHostScaledDisplay() override {
        // The app was built on a reference to the host, so it goes first, and both go while the
        // display is still current.
        app.reset();
        host.reset();
        Platform::SetCurrent(nullptr);
        JexGame::ScreenScale = 1;
    }

    // Declared before the display, which keeps a reference to it, so it is built first and
    // destroyed last.
    Platform::HeadlessPlatform headless;
    ScaledDisplay display{headless};
    std::unique_ptr<TestHost> host;
    std::unique_ptr<EngineHostApp> app;
};

TEST_F(EngineHostScaledDisplay, FullScreenAtTheDisplaysSizeResizesTheGame) {
    // The drawable equals the display's 1920 x 1080 times the scale of 2, so there is nothing to
    // ask for. Three frames give one resize, not one a frame.
    display.Metrics = {1920, 1080, 3840, 2160, 1920, 1080, true};
    headless.Step(3);
    EXPECT_EQ(display.screen.Requests, 0);
    EXPECT_EQ(host->game->resizes, (std::vector<std::pair<int, int>>{{3840, 2160}}));
}

TEST_F(EngineHostScaledDisplay, FullScreenAtAnotherSizeAsksForTheDisplaysOwnAndResizesOnlyThen) {
    // Full screen, but the drawable keeps the window's size, not the display's 3840 x 2160:
    // the host asks for the display's own size once and leaves the game as it is.
    display.Metrics = {1280, 720, 2560, 1440, 1920, 1080, true};
    headless.Step(3);
    // One request over three frames: asking again every frame would keep interrupting a switch
    // under way.
    EXPECT_EQ(display.screen.Requests, 1);
    EXPECT_TRUE(host->game->resizes.empty());
    EXPECT_EQ(host->game->ScreenWidth(), 2560);
    // The platform switches; the game follows in the frame that sees the new size.
    display.Metrics = {1920, 1080, 3840, 2160, 1920, 1080, true};
    headless.Step(2);
    EXPECT_EQ(display.screen.Requests, 1);
    EXPECT_EQ(host->game->resizes, (std::vector<std::pair<int, int>>{{3840, 2160}}));
    // Full screen at another size again, now from the display's own: asked for once more.
    display.Metrics = {1600, 900, 3200, 1800, 1920, 1080, true};
    // 3200 x 1800 is not the display's 3840 x 2160, so a second request goes out, and the game
    // keeps its size with the one resize from before.
    headless.Step();
    EXPECT_EQ(display.screen.Requests, 2);
    EXPECT_EQ(host->game->resizes.size(), 1u);
}

}  // namespace
