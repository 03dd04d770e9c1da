/*
 * Runs a game inside the platform's loop: StartGame wires up cameras, sprite batch and content,
 * then OnFrame polls input, updates, draws and flushes the sprites. Layer masks decide which
 * camera sees what, and camera orders run from -2 for screen clearing through -1 for the scene and
 * 0 for the UI to 1 for the secondary UI. Game callbacks are wrapped so that a standard exception
 * is logged and the loop goes on. Clipping is collected in scissorRect and applied to the main
 * camera after drawing. Exit ends the run in stages, over several frames or by loading another
 * scene.
 */
#include "engine/host/EngineHost.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>

#include "engine/core/Errors.h"
#include "engine/core/JexGame.h"
#include "engine/core/JexGame2D.h"
#include "engine/core/Truncate.h"
#include "engine/graphics/JexFont.h"
#include "engine/graphics/JexImage.h"
#include "engine/graphics/SpriteBatch.h"
#include "engine/host/AppStore.h"
#include "engine/host/EngineExtentions.h"
#include "engine/host/EngineMouseHandler.h"
#include "engine/sound/JexSound.h"
#include "engine/sound/SoundEffect.h"
#include "engine/ui/JexUI.h"

namespace Jexora {

namespace {

// Bit 8 matches the DrawLayer value of 8 that OnFrame sets before Draw, so the main camera sees
// those passes. Change both together.
constexpr int SceneLayerMask = 1 << 8;
constexpr int UILayerMask = 1 << 9;
constexpr int SecondaryUILayerMask = 1 << 10;

constexpr const char* MainCameraName = "Main Camera";
constexpr const char* StoreGooglePlay = "https://play.store.example/store/apps/details?id=";
constexpr const char* StoreAmazon = "https://apps.amazon.example/gp/mas/dl/android?p=";
constexpr const char* StoreApple = "https://apps.apple.example/app/id";
constexpr const char* StoreMac = "https://apps.mac.example/app/id";
// Complete without an ID, so ShowCompanyInStore opens it as it stands while ShowGamePage appends
// the game's ID.
constexpr const char* StoreItch = "https://harvelin.itch.example/";

// Exact float comparison works here because the resting value is assigned as 0, 0, 1, 1, and a
// scissor covering the whole screen divides each size by itself, giving exactly 1.
bool IsFullRect(const Platform::Float4& r) { return r.X == 0 && r.Y == 0 && r.Z == 1 && r.W == 1; }

bool IsTransparent(JexColor color) { return color == JexColor::Transparent; }

/// A camera drawn over the scene's: orthographic, with the main camera's depth range.
void SetUpOverlayCamera(Platform::CameraState& camera, float nearPlane, float farPlane, Platform::CameraClear clear,
                        std::uint32_t layerMask, float order) {
    camera.Near = nearPlane;
    camera.Far = farPlane;
    camera.Clear = clear;
    camera.Orthographic = true;
    camera.LayerMask = layerMask;
    camera.Order = order;
}

std::string Lower(std::string text) {
    // The cast to unsigned char matters: std::tolower is undefined for negative values, which a
    // plain char can hold for non-ASCII bytes.
    for (char& ch : text) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return text;
}

}  // namespace

// The main camera is found or created here, so later methods use mainCamera without testing it for
// 0, unlike uiCamera and secondaryUICamera.
EngineHost::EngineHost() : platform(Platform::Current()) { mainCamera = FindOrCreateCamera(MainCameraName); }

// An exception leaving a destructor would end the program, so everything is caught. If one release
// throws, those after it are skipped.
EngineHost::~EngineHost() {
    try {
        SpriteBatch::ReleasePools();
        SoundEffect::ReleaseAll();
        if (fsQuadMesh != 0) platform.Graphics().DestroyMesh(fsQuadMesh);
    } catch (...) {
        // The platform is going away; nothing is left to tell.
    }
}

void EngineHost::LogException(const char* prefix, const std::exception& error) const {
    JexGame::Debug(std::string(prefix) + error.what());
}

void EngineHost::OnStart() { Initialize(); }

// OnStart calls this, so a host class that gets started has to supply its own version; the base
// only throws.
void EngineHost::Initialize() { throw NotSupported("Initialize must be overridden"); }

Platform::CameraId EngineHost::FindOrCreateCamera(std::string_view name) {
    Platform::IGraphics& graphics = platform.Graphics();
    // An ID of 0 means no camera has that name.
    const Platform::CameraId found = graphics.FindCamera(name);
    return found != 0 ? found : graphics.CreateCamera(name);
}

// The order matters: the sprite batch, cameras and sprite transform have to be ready, and the host
// handed to the game, before the game's Initialize and LoadContent run, since either may use them.
// A null game is refused before any state changes.
void EngineHost::StartGame(std::shared_ptr<Jexora::JexGame> game) {
    if (game == nullptr) throw ArgumentError("StartGame needs an application object");
    jexGame = std::move(game);
    Platform::IGraphics& graphics = platform.Graphics();

    if (AppStore::StoreType != EAppStore::N3DS) platform.Screen().SetTargetFrameRate(60);
    platform.Screen().SetVSync(1);

    spriteBatch = std::make_shared<Jexora::SpriteBatch>();
    GraphicsContext2D = spriteBatch;

    Platform::CameraState& main = graphics.Camera(mainCamera);
    main.Clear = Platform::CameraClear::Color;
    main.LayerMask = SceneLayerMask;
    main.Order = -1;
    // Copied by value, so the overlay cameras can take the same depth range without going back
    // through the reference after new cameras are created.
    const float nearPlane = main.Near;
    const float farPlane = main.Far;

    if (UseMainCameraForUI) {
        // One camera draws both scene and UI: its mask becomes bits 8 and 9 together, and no
        // overlay is set up.
        uiCamera = mainCamera;
        graphics.Camera(mainCamera).LayerMask |= UILayerMask;
    } else {
        uiCamera = graphics.FindCamera("UICamera");
        if (uiCamera == 0) uiCamera = graphics.CreateCamera("UI Camera");
        // Clearing only depth keeps the scene's pixels underneath while stopping scene depth from
        // hiding the UI.
        SetUpOverlayCamera(graphics.Camera(uiCamera), nearPlane, farPlane, Platform::CameraClear::Depth, UILayerMask,
                           0);
    }

    // Looked at only here, so the game must set SecondaryUI before StartGame; one assigned later
    // gets no camera.
    if (jexGame->SecondaryUI != nullptr) {
        secondaryUICamera = FindOrCreateCamera("Secondary UI Camera");
        SetUpOverlayCamera(graphics.Camera(secondaryUICamera), nearPlane, farPlane, Platform::CameraClear::None,
                           SecondaryUILayerMask, 1);
    }

    // Needs jexGame and the camera IDs assigned above, because it aims whichever cameras exist at
    // this point.
    UpdateSpriteTransform();
    if (fsQuadMesh == 0) fsQuadMesh = graphics.CreateMesh();
    RequireSignedInUser = false;
    jexGame->SetGameHost(this);

    // A failure is logged and LoadContent still runs, so LoadContent can meet a game that is only
    // partly initialised.
    try {
        jexGame->Initialize();
    } catch (const std::exception& error) {
        LogException("** JexGame Initialize failed with: ", error);
    }
    try {
        jexGame->LoadContent();
    } catch (const std::exception& error) {
        LogException("** JexGame LoadContent failed with: ", error);
    }
}

// Aims the orthographic cameras so that one game unit covers ScreenScale screen pixels and the
// game's area is centred. It has to run again whenever the screen size, the game size or the scale
// changes.
void EngineHost::UpdateSpriteTransform() {
    if (jexGame == nullptr) return;
    Platform::IGraphics& graphics = platform.Graphics();
    const float scale = Jexora::JexGame::ScreenScale;
    float a = 0;
    // Direct3D 9 puts pixel centres on whole coordinates, so the view is shifted by half a screen
    // pixel. At scale 2, a is -0.25 and subtracting it moves the camera by +0.25 game units.
    // Lowering the text lets the prefix match in any letter case.
    if (Lower(graphics.DeviceVersion()).starts_with("direct3d 9") || graphics.DeviceVendor() == "Emulated")
        a = -0.5f / scale;

    // OrthoSize is half the visible height in game units: a 720-pixel screen at scale 2 gives 180,
    // so 360 units are visible.
    const float orthoSize = static_cast<float>(ScreenHeight()) / (scale * 2);
    const Platform::Float3 position{static_cast<float>(jexGame->ScreenWidth() / 2) - a,
                                    static_cast<float>(jexGame->ScreenHeight() / 2) - a, -1};
    const auto aim = [&](Platform::CameraState& camera, float size, Platform::Float3 at) {
        camera.Orthographic = true;
        camera.OrthoSize = size;
        camera.Position = at;
        camera.Rotation = {0, 0, 0, 1};  // straight ahead along +z, y up
    };
    // Only a 2D game has its main camera aimed for sprites; for other games the scene camera keeps
    // its own position and projection.
    if (dynamic_cast<JexGame2D*>(jexGame.get()) != nullptr) aim(graphics.Camera(mainCamera), orthoSize, position);
    if (uiCamera != 0) aim(graphics.Camera(uiCamera), orthoSize, position);
    // The ID check covers a SecondaryUI assigned after StartGame, for which no camera was made.
    // The view is centred on that UI's own width and height, not the game's.
    if (jexGame->SecondaryUI != nullptr && secondaryUICamera != 0) {
        const JexUI& secondary = *jexGame->SecondaryUI;
        aim(graphics.Camera(secondaryUICamera), secondary.Height / (scale * 2),
            {secondary.Width * 0.5f - a, secondary.Height * 0.5f - a, -1});
    }
}

// One pass of the loop. Hibernation, the exit countdown and a missing game each end the frame
// early, in that order, so a hibernating host also pauses its exit countdown.
void EngineHost::OnFrame(float secondsElapsed) {
    if (quit) return;
    CheckScreenChange();

    if (hibernateSeconds > 0) {
        // The frame that uses up the remaining time is skipped too: with 0.5 left and frames of
        // 0.2, three frames pass without an update.
        hibernateSeconds -= secondsElapsed;
        return;
    }
    SpriteBatch::Reset();

    if (exitFrames > 0) {
        // Exit sets the counter to 5, so the platform is told to quit on the fifth counted frame.
        // Setting quit first makes any later OnFrame return at once.
        if (--exitFrames == 0) {
            quit = true;
            platform.Quit();
        }
        return;
    }
    if (jexGame == nullptr) return;

    // The mouse handler hears of every frame's mouse, also while the keyboard holds the update
    // back, so that a release then is not lost.
    if (MouseHandler != nullptr) MouseHandler->FeedPlatformInput(platform.Input().Frame(), ScreenHeight());
    bool skipUpdate = false;
    PollKeyboard(skipUpdate);
    if (!skipUpdate) {
        try {
            // After a failed update the frame still goes on to draw, using whatever state the
            // update left behind.
            jexGame->UpdateInternal(secondsElapsed);
        } catch (const std::exception& error) {
            LogException("** Exception: ", error);
        }
    }
    // Exit was called during this frame's input or update and the cameras are already off, so
    // drawing is left out.
    if (exitFrames > 0) return;

    ApplyClearColor();
    DrawLayer = 8;
    try {
        jexGame->Draw();
    } catch (const std::exception& error) {
        LogException("** Exception: ", error);
        // A pass left open by the failure would otherwise join the next frame's first pass.
        spriteBatch->Abandon();
    }
    SpriteBatch::DrawAll();
    // Applied after Draw, so a rectangle set by the game while drawing takes effect in this same
    // frame. The last one set wins for the whole main camera.
    SetScissor(mainCamera);
    // Back to the full screen, so a clip lasts one frame and the game must set it again to keep
    // it.
    scissorRect = {0, 0, 1, 1};
}

// Compares the screen with the values of the previous frame and resizes the game on a difference.
// The first call only records, as lastScreenWidth is still 0.
void EngineHost::CheckScreenChange() {
    Platform::IScreen& screen = platform.Screen();
    const int width = screen.Width();
    const int height = screen.Height();
    const bool fullScreen = screen.FullScreen();
    const bool fixedScreen = AppStore::StoreType == EAppStore::WiiU || AppStore::StoreType == EAppStore::N3DS;
    if (!fixedScreen && lastScreenWidth != 0 && jexGame != nullptr &&
        (width != lastScreenWidth || height != lastScreenHeight || fullScreen != lastFullscreen)) {
        if (fullScreen && (width != screen.NativeWidth() || height != screen.NativeHeight())) {
            // Full screen only at the display's own size; the next frames see the new size.
            screen.SetFullScreen(true);
        } else {
            try {
                jexGame->ResizeScreen(width, height, false);
            } catch (const std::exception& error) {
                LogException("** Exception: ", error);
            }
        }
    }
    // Recorded even when the resize threw, so a failing resize is tried once per change rather
    // than every frame.
    lastScreenWidth = width;
    lastScreenHeight = height;
    lastFullscreen = fullScreen;
}

// Does nothing until GetKeyboardInput has been called. While the entry is open, game updates are
// held back but drawing continues; once it closes, the update runs again in that same frame.
void EngineHost::PollKeyboard(bool& skipUpdate) {
    if (!inKeyboardInput) return;
    Platform::IInput& input = platform.Input();
    const Platform::TextEntryState state = input.TextEntry();
    if (state == Platform::TextEntryState::Open) {
        skipUpdate = true;
        return;
    }
    // The request is forgotten before its callback runs, so a throwing callback is not repeated and a
    // request made inside the callback is kept.
    KeyboardInputCallback callback = std::move(keyboardCallback);
    std::any userData = std::move(keyboardUserData);
    keyboardCallback = nullptr;
    keyboardUserData.reset();
    inKeyboardInput = false;
    // The text is read before the entry is ended, and the entry is ended before the callback, so a
    // new entry begun inside the callback is not closed here.
    const std::string text = input.TextEntryText();
    input.EndTextEntry();
    // Any other closing state drops the request without a callback, so the caller hears nothing of
    // a cancelled entry.
    if (state == Platform::TextEntryState::Done && callback) {
        try {
            callback(text, userData);
        } catch (const std::exception& error) {
            LogException("** Exception: ", error);
        }
    }
}

// Uses the current BackgroundColor, so the game can change it between frames. A transparent
// background means no colour clear.
void EngineHost::ApplyClearColor() {
    const JexColor background = jexGame->BackgroundColor;
    const Platform::CameraClear clear =
        IsTransparent(background) ? Platform::CameraClear::None : Platform::CameraClear::Color;
    Platform::CameraState& main = CameraOf(mainCamera);
    // While a clip is in force the separate camera clears the screen; the main camera must not
    // clear as well.
    if (screenClearCamera != 0) {
        main.Clear = Platform::CameraClear::None;
        Platform::CameraState& clearing = CameraOf(screenClearCamera);
        clearing.Clear = clear;
        clearing.ClearColor = background.ToNativeColor();
    } else {
        main.Clear = clear;
        main.ClearColor = background.ToNativeColor();
    }
}

// Turns a rectangle in game units with its origin at the top left into screen fractions measured
// from the bottom left. Parts outside the screen are kept here and trimmed in SetScissor.
void EngineHost::SetScissorRectangle(JexMath::Rectangle scissor) {
    const auto w = static_cast<float>(jexGame != nullptr ? jexGame->ScreenWidth() : ScreenWidth());
    const auto h = static_cast<float>(jexGame != nullptr ? jexGame->ScreenHeight() : ScreenHeight());
    // With a height of 480, a scissor at Y 100 and 50 high gives 480 - 100 - 50 = 330, stored as
    // 0.6875. The 64-bit arithmetic keeps extreme rectangles from overflowing.
    const std::int64_t flippedY =
        static_cast<std::int64_t>(jexGame != nullptr ? jexGame->ScreenHeight() : ScreenHeight()) - scissor.Y -
        scissor.Height;
    scissorRect = {static_cast<float>(scissor.X) / w, static_cast<float>(flippedY) / h,
                   static_cast<float>(scissor.Width) / w, static_cast<float>(scissor.Height) / h};
}

void EngineHost::SetScissor(Platform::CameraId camera) {
    Platform::IGraphics& graphics = platform.Graphics();
    Platform::CameraState& target = graphics.Camera(camera);
    // Only a camera hidden by an earlier empty clip is switched back on, so one disabled for
    // another reason stays off.
    if (camera == mainCamera && mainHiddenByScissor) {
        target.Enabled = true;
        mainHiddenByScissor = false;
    }
    const bool transparent = jexGame == nullptr || IsTransparent(jexGame->BackgroundColor);
    if (IsFullRect(scissorRect)) {
        if (screenClearCamera != 0) {
            graphics.DestroyCamera(screenClearCamera);
            screenClearCamera = 0;
            // The main camera clears again, or the frame after a clipped one keeps stale pixels.
            target.Clear = transparent ? Platform::CameraClear::None : Platform::CameraClear::Color;
        }
        target.Viewport = {0, 0, 1, 1};
        // A projection set by the host comes back unclipped; without one the platform's own
        // applies again.
        target.Projection = camera == mainCamera ? MainCameraProjection : std::nullopt;
        return;
    }
    // Made on the first clipped frame and kept until an unclipped one. A camera limited to part of
    // the screen cannot clear the rest, so this one clears everything; its empty layer mask means
    // it draws nothing itself, and order -2 puts it ahead of the scene.
    if (screenClearCamera == 0) {
        screenClearCamera = graphics.CreateCamera("Screen Clear Camera");
        Platform::CameraState& clearing = graphics.Camera(screenClearCamera);
        clearing.LayerMask = 0;
        clearing.Clear = transparent ? Platform::CameraClear::None : Platform::CameraClear::Color;
        if (jexGame != nullptr) clearing.ClearColor = jexGame->BackgroundColor.ToNativeColor();
        clearing.Orthographic = true;
        clearing.Target = graphics.Camera(camera).Target;
        clearing.Order = -2;
        graphics.Camera(camera).Clear = Platform::CameraClear::None;
    }
    // Looked up again, so the steps below do not depend on the earlier reference outliving
    // CreateCamera.
    Platform::CameraState& clipped = graphics.Camera(camera);

    float x = scissorRect.X, y = scissorRect.Y, w = scissorRect.Z, h = scissorRect.W;
    // An overhang on the low side is cut from the size as well: x -0.25 with width 0.5 becomes x 0
    // with width 0.25. The high side is trimmed by the minimum below.
    if (x < 0) {
        w += x;
        x = 0;
    }
    if (y < 0) {
        h += y;
        y = 0;
    }
    w = std::min(1 - x, w);
    h = std::min(1 - y, h);
    if (!(w > 0 && h > 0)) {
        // An empty clip shows nothing of the scene; the clearing camera still clears the screen.
        if (camera == mainCamera) {
            clipped.Enabled = false;
            // Remembered so that the next call can turn the camera back on.
            mainHiddenByScissor = true;
        }
        return;
    }

    // The previous frame's clip is removed before deriving the projection; otherwise each frame's
    // clip would build on the last one.
    clipped.Viewport = {0, 0, 1, 1};
    clipped.Projection.reset();
    const float aspect = static_cast<float>(ScreenWidth()) / static_cast<float>(ScreenHeight());
    const Platform::Matrix4 p = camera == mainCamera && MainCameraProjection
                                    ? *MainCameraProjection
                                    : Platform::DerivedProjection(clipped, aspect);
    clipped.Viewport = {x, y, w, h};
    // Shrinking the viewport alone would squeeze the whole scene into it. t1 enlarges the picture
    // and t2 shifts it, so each point keeps its place on the screen.
    Platform::Matrix4 t1 = Platform::IdentityMatrix4;
    t1[0] = 1 / w;
    t1[5] = 1 / h;
    // For x 0.5 and w 0.5, t1 maps a horizontal clip coordinate c to 2c + 1 and t2 subtracts 2.
    // The right half, 0 to 1, then fills -1 to 1.
    t1[12] = 1 / w - 1;
    t1[13] = 1 / h - 1;
    Platform::Matrix4 t2 = Platform::IdentityMatrix4;
    t2[12] = -2 * x / w;
    t2[13] = -2 * y / h;
    // For column vectors the rightmost matrix acts first: projection, then scaling, then shift.
    // Swapping t1 and t2 would scale the shift too.
    clipped.Projection = EngineExtentions::Multiply(t2, EngineExtentions::Multiply(t1, p));
}

// The game must already report its new size, because the cameras are aimed from its ScreenWidth
// and ScreenHeight.
void EngineHost::ResizeScreen(int newWidth, int newHeight) { UpdateSpriteTransform(); }

void EngineHost::RunExiting() {
    if (exitingCalled) return;
    // Set before the game is told, so a call to Exit from inside Exiting returns at once and the
    // game hears of the end only once.
    exitingCalled = true;
    if (jexGame == nullptr) return;
    try {
        jexGame->Exiting();
    } catch (const std::exception& error) {
        LogException("** Exception: ", error);
    }
}

// Repeated calls are ignored. With an exit scene and a loader the host hands over to that scene
// and the platform keeps running; otherwise the countdown to quitting starts.
void EngineHost::Exit() {
    if (exitingCalled || exitFrames > 0 || quit) return;
    RunExiting();
    if (!ExitScene.empty() && LoadEngineScene) {
        if (AppStore::StoreType == EAppStore::N3DS && jexGame != nullptr) jexGame->FreeAllSounds();
        // Calling through a copy keeps the handler alive even if loading the scene replaces
        // LoadEngineScene.
        const auto load = LoadEngineScene;
        load(ExitScene);
        return;
    }
    exitFrames = 5;
    Platform::IGraphics& graphics = platform.Graphics();
    // With the cameras off, nothing of the scene or UI shows during the countdown.
    graphics.Camera(mainCamera).Enabled = false;
    if (uiCamera != 0) graphics.Camera(uiCamera).Enabled = false;
    if (secondaryUICamera != 0) graphics.Camera(secondaryUICamera).Enabled = false;
}

void EngineHost::OnQuit() {
    // Covers a shutdown started by the platform. After a countdown the game has already been told,
    // and exitingCalled stops a second notice in the remaining cases.
    if (!quit) RunExiting();
}

// Sprite passes and drawing.

void EngineHost::BeginDrawImages(bool depthEnabled) {
    // Before a game exists the view falls back to the screen's own size, though the pass still
    // needs the sprite batch made by StartGame.
    BeginDrawImages(depthEnabled, jexGame != nullptr ? jexGame->ScreenWidth() : ScreenWidth(),
                    jexGame != nullptr ? jexGame->ScreenHeight() : ScreenHeight());
}

void EngineHost::BeginDrawImages(bool depthEnabled, int viewWidth, int viewHeight) {
    if (spriteBatch == nullptr) throw InvalidOperation("BeginDrawImages before StartGame");
    // The pass takes the DrawLayer current at this moment, so a caller wanting another layer must
    // set it before beginning; OnFrame puts it back to 8.
    spriteBatch->Begin(depthEnabled, DrawLayer, viewWidth, viewHeight);
}

void EngineHost::EndDrawImages() {
    if (spriteBatch == nullptr) throw InvalidOperation("EndDrawImages before StartGame");
    spriteBatch->End();
}

void EngineHost::DrawText(const std::string& text, const JexFont& font, float x, float y, float depth, JexColor color,
                          float scale) {
    if (spriteBatch == nullptr) throw InvalidOperation("DrawText before StartGame");
    // Text starts on whole coordinates. Truncation goes towards zero, so 10.7 becomes 10 and -3.2
    // becomes -3.
    font.DrawString(text, *spriteBatch, std::trunc(x), std::trunc(y), depth, color, scale);
}

// The image overloads go through here, so drawing before StartGame gives a clear error instead of
// a null dereference.
Jexora::SpriteBatch& EngineHost::Batch() const {
    if (spriteBatch == nullptr) throw InvalidOperation("drawing before StartGame");
    return *spriteBatch;
}

void EngineHost::DrawImage(const JexImage& image, float x, float y, float depth, JexColor color) {
    Batch().DrawImage(image, x, y, depth, color, 1.0f, JexMath::SpriteEffects::None);
}
void EngineHost::DrawImage(const JexImage& image, float x, float y, float depth, JexColor color, float scale) {
    Batch().DrawImage(image, x, y, depth, color, scale, JexMath::SpriteEffects::None);
}
void EngineHost::DrawImage(const JexImage& image, float x, float y, float depth, JexColor color, float scale,
                           JexMath::SpriteEffects spriteEffects) {
    Batch().DrawImage(image, x, y, depth, color, scale, spriteEffects);
}
void EngineHost::DrawImage(const JexImage& image, float depth, JexMath::Rectangle destRect, JexColor color) {
    // The destination supplies both the position and, counted from (0, 0), the source size at
    // scale 1. A 100 by 50 destination therefore selects a 100 by 50 part of the image rather than
    // stretching all of it.
    Batch().DrawImage(image, static_cast<float>(destRect.X), static_cast<float>(destRect.Y), depth,
                      JexMath::Rectangle(0, 0, destRect.Width, destRect.Height), color, 1.0f,
                      JexMath::SpriteEffects::None);
}
void EngineHost::DrawImage(const JexImage& image, float depth, JexMath::Rectangle srcRect, JexMath::Rectangle destRect,
                           JexColor color) {
    Batch().DrawImage(image, depth, srcRect, destRect, color, JexMath::SpriteEffects::None);
}
void EngineHost::DrawImage(const JexImage& image, float x, float y, float depth, JexMath::Rectangle srcRect,
                           JexColor color) {
    Batch().DrawImage(image, x, y, depth, srcRect, color, 1.0f, JexMath::SpriteEffects::None);
}
void EngineHost::DrawImage(const JexImage& image, float x, float y, float depth, JexMath::Rectangle srcRect,
                           JexColor color, float scale) {
    Batch().DrawImage(image, x, y, depth, srcRect, color, scale, JexMath::SpriteEffects::None);
}
void EngineHost::DrawImage(const JexImage& image, float x, float y, float depth, JexMath::Rectangle srcRect,
                           JexColor color, float scale, JexMath::SpriteEffects spriteEffects) {
    Batch().DrawImage(image, x, y, depth, srcRect, color, scale, spriteEffects);
}
void EngineHost::DrawImage(const JexImage& image, float x, float y, float depth, JexColor color, float rotation,
                           JexMath::Vector2 origin, float scale) {
    Batch().DrawImage(image, x, y, depth, color, rotation, origin, JexMath::SpriteEffects::None);
}
void EngineHost::DrawImage(const JexImage&, float, float, float, JexMath::Rectangle, JexColor, float, JexMath::Vector2,
                           float) {
    // Rotation combined with a source rectangle is refused openly, so the caller does not get a
    // wrong picture.
    throw NotSupported("Not supported!");
}

void EngineHost::SubmitQuad(float left, float top, float right, float bottom, float u0, float v0, float u1, float v1,
                            Platform::MaterialId material, int layer) {
    Platform::IGraphics& graphics = platform.Graphics();
    // Created on demand, so quads can be submitted before StartGame has made the mesh.
    if (fsQuadMesh == 0) fsQuadMesh = graphics.CreateMesh();
    // Corners (left, bottom), (right, bottom), (right, top), (left, top) in the quad's own numbers.
    const Platform::Float3 positions[4] = {{left, bottom, 0}, {right, bottom, 0}, {right, top, 0}, {left, top, 0}};
    // Listed in the same corner order as the positions: v1 belongs to the bottom corners and v0 to
    // the top ones.
    const Platform::Float2 coordinates[4] = {{u0, v1}, {u1, v1}, {u1, v0}, {u0, v0}};
    // Two triangles sharing the diagonal from corner 0 to corner 2.
    static constexpr std::uint32_t indices[6] = {0, 1, 2, 0, 2, 3};
    Platform::MeshData data;
    data.Positions = positions;
    data.UVs = coordinates;
    data.Indices = indices;
    // The platform captures the streams at Submit, so one mesh serves every quad of the frame.
    graphics.SetMeshData(fsQuadMesh, data);
    graphics.Submit(fsQuadMesh, material, Platform::IdentityMatrix4, layer);
}

// Positions are in screen pixels, while the texture coordinates run from 0 to 1 across the whole
// screen.
void EngineHost::DrawFullscreenQuad(Platform::MaterialId material, int layer) {
    const auto w = static_cast<float>(ScreenWidth());
    const auto h = static_cast<float>(ScreenHeight());
    SubmitQuad(0, 0, w, h, 0, 0, 1, 1, material, layer);
}

void EngineHost::DrawQuad(JexMath::Rectangle drawRect, Platform::MaterialId material, int layer) {
    DrawQuad(drawRect, ScreenWidth(), ScreenHeight(), material, layer);
}

void EngineHost::DrawQuad(JexMath::Rectangle drawRect, int renderWidth, int renderHeight, Platform::MaterialId material,
                          int layer) {
    const auto left = static_cast<float>(drawRect.X);
    const auto top = static_cast<float>(drawRect.Y);
    // Added in 64 bits, since X plus Width can exceed the int range.
    const auto right = static_cast<float>(static_cast<std::int64_t>(drawRect.X) + drawRect.Width);
    const auto bottom = static_cast<float>(static_cast<std::int64_t>(drawRect.Y) + drawRect.Height);
    const auto rw = static_cast<float>(renderWidth);
    const auto rh = static_cast<float>(renderHeight);
    // Texture coordinates are the rectangle's share of the render size, which must not be zero. A
    // rectangle at (320, 180) of 640 by 360 in a 1280 by 720 target covers 0.25 to 0.75 both ways.
    SubmitQuad(left, top, right, bottom, left / rw, top / rh, right / rw, bottom / rh, material, layer);
}

// For a positive m the result lies in 0 to m - 1 even when x is negative, unlike the % operator.
// mod(-1, 4) has remainder -1, then (-1 + 4) % 4 gives 3.
int EngineHost::mod(int x, int m) {
    if (m == 0) throw ArgumentError("mod by 0");
    // Working in 64 bits keeps r + m below from overflowing for a large m.
    const std::int64_t r = static_cast<std::int64_t>(x) % m;
    return static_cast<int>((r + m) % m);
}

// Packaged content.

std::string EngineHost::GetResourcePath(std::string_view path) const {
    std::string result = ResourcePathPrefix.empty() ? std::string(path) : ResourcePathPrefix + "/" + std::string(path);
    // Applied after joining, so backslashes in the prefix are turned too: prefix "Data" and path
    // "maps\one" give "Data/maps/one".
    std::replace(result.begin(), result.end(), '\\', '/');
    return result;
}

// Text content is looked up without its extension, and a missing entry throws, so callers need not
// test for an empty result.
std::vector<std::uint8_t> EngineHost::GetContent(std::string_view path) const {
    std::string resource = GetResourcePath(path);
    const std::size_t slash = resource.rfind('/');
    const std::size_t dot = resource.rfind('.');
    // Only a dot inside the last path part counts: "maps/one.txt" becomes "maps/one", while
    // "v1.2/one" and "maps/.one" stay whole.
    if (dot != std::string::npos && (slash == std::string::npos || dot > slash + 1)) resource.erase(dot);
    std::optional<std::vector<std::uint8_t>> bytes =
        platform.Files().ReadContent(resource, Platform::ContentKind::Text);
    if (!bytes) throw LookupError("no packaged content \"" + resource + "\"");
    return std::move(*bytes);
}

std::istringstream EngineHost::OpenContentStream(std::string_view path) const {
    const std::vector<std::uint8_t> bytes = GetContent(path);
    // The stream owns a copy of the bytes, so it can outlive this call.
    return std::istringstream(std::string(bytes.begin(), bytes.end()), std::ios::in | std::ios::binary);
}

std::vector<std::uint8_t> EngineHost::StringToUTF8ByteArray(std::string_view text) {
    // Copies the bytes unchanged, so the text has to be UTF-8 already.
    return std::vector<std::uint8_t>(text.begin(), text.end());
}

std::shared_ptr<JexImage> EngineHost::LoadImage(std::string_view imageName, std::string_view imagePath) const {
    const std::string resource = GetResourcePath(imagePath);
    std::optional<std::vector<std::uint8_t>> bytes =
        platform.Files().ReadContent(resource, Platform::ContentKind::Texture);
    // A missing image is a null result for the caller to test, while one that is present but
    // cannot be decoded throws with its path in the message.
    if (!bytes) return nullptr;
    try {
        return std::make_shared<JexImage>(std::span<const std::uint8_t>(*bytes));
    } catch (const std::exception& error) {
        throw FormatError("image \"" + resource + "\": " + error.what());
    }
}

std::shared_ptr<JexFont> EngineHost::LoadFont(std::string_view name, std::string_view fontPath) const {
    std::shared_ptr<JexImage> image = LoadImage(name, fontPath);
    // A font cannot work without its image, so the null from LoadImage becomes an error here.
    if (image == nullptr) throw LookupError("no font image \"" + GetResourcePath(fontPath) + "\"");
    return std::make_shared<JexFont>(std::move(image));
}

std::shared_ptr<JexSound> EngineHost::LoadSound(std::string_view name, std::string_view soundPath) const {
    const std::string resource = GetResourcePath(soundPath);
    Platform::IAudio& audio = platform.Audio();
    // Stays 0 when the file is missing or cannot be loaded. The caller still gets a JexSound,
    // never null, so a lost sound does not stop the game from loading.
    Platform::ClipId clip = 0;
    if (std::optional<std::vector<std::uint8_t>> bytes =
            platform.Files().ReadContent(resource, Platform::ContentKind::Audio)) {
        clip = audio.LoadClip(*bytes);
        // With no audio available a 0 clip says nothing about the file, so it is reported only
        // when audio works.
        if (clip == 0 && audio.Available()) JexGame::Debug("** Not a playable sound file: \"" + resource + "\"");
    }
    return std::make_shared<JexSound>(std::string(name), std::make_shared<SoundEffect>(clip));
}

// Screen, device and settings.

float EngineHost::MasterVolume() const { return platform.Audio().MasterVolume(); }
void EngineHost::SetMasterVolume(float volume) { platform.Audio().SetMasterVolume(volume); }

int EngineHost::ScreenPPI() const {
    const float dpi = platform.Screen().Dpi();
    // A density of zero or less counts as unknown and gives DefaultPPI.
    return dpi > 0 ? TruncateToInt(dpi) : DefaultPPI;
}

int EngineHost::ScreenWidth() const { return platform.Screen().Width(); }
int EngineHost::ScreenHeight() const { return platform.Screen().Height(); }
int EngineHost::MaxTextureSize() const { return platform.Graphics().MaxTextureSize(); }
int EngineHost::ProcessorCount() const { return platform.Services().ProcessorCount(); }

JexColor EngineHost::SecondaryUIBackgroundColor() const {
    if (secondaryUICamera == 0) throw InvalidOperation("there is no Secondary UI Camera");
    const Platform::CameraState& camera = CameraOf(secondaryUICamera);
    // No clearing is how a transparent background is stored, so it is read back from the clear
    // mode and not from ClearColor.
    return camera.Clear == Platform::CameraClear::None ? JexColor::Transparent
                                                       : JexColor::FromNativeColor(camera.ClearColor);
}

void EngineHost::SetSecondaryUIBackgroundColor(JexColor color) {
    if (secondaryUICamera == 0) throw InvalidOperation("there is no Secondary UI Camera");
    Platform::CameraState& camera = CameraOf(secondaryUICamera);
    if (IsTransparent(color)) {
        // ClearColor keeps its earlier value, but the getter reports Transparent as long as the
        // mode is None.
        camera.Clear = Platform::CameraClear::None;
    } else {
        camera.Clear = Platform::CameraClear::Color;
        camera.ClearColor = color.ToNativeColor();
    }
}

// On-screen keyboard.

void EngineHost::GetKeyboardInput(std::string_view title, std::string_view description, std::string_view defaultText,
                                  KeyboardInputCallback callback, std::any userData) {
    // A new request replaces a pending one, whose callback is then never called. The result
    // arrives through PollKeyboard in a later check of the entry state.
    keyboardCallback = std::move(callback);
    keyboardUserData = std::move(userData);
    inKeyboardInput = true;
    platform.Input().BeginTextEntry(defaultText);
}

// Links and store pages.

void EngineHost::OpenURL(std::string_view url) {
    JexGame::Debug("Open url: " + std::string(url));
    platform.Services().OpenURL(url);
}

void EngineHost::RateGame() { ShowGamePage(AppStore::AppID, false); }
void EngineHost::ShowGamePage() { ShowGamePage(AppStore::AppID, false); }
void EngineHost::ShowGamePage(const std::string& appID) { ShowGamePage(appID, false); }

// The ID is appended to the store's address exactly as given. Stores without a case open nothing
// and report nothing, so a caller cannot tell from here whether a page was shown.
void EngineHost::ShowGamePage(const std::string& appID, bool showRateGame) {
    switch (AppStore::StoreType) {
        case EAppStore::GooglePlay:
            OpenURL(StoreGooglePlay + appID);
            break;
        case EAppStore::Amazon:
        case EAppStore::AmazonBox:
            OpenURL(StoreAmazon + appID);
            break;
        case EAppStore::IOS:
            OpenURL(StoreApple + appID);
            break;
        case EAppStore::Mac:
            OpenURL(StoreMac + appID);
            break;
        case EAppStore::Itch:
            OpenURL(StoreItch + appID);
            break;
        default:
            break;
    }
}

void EngineHost::ShowCompanyInStore() {
    switch (AppStore::StoreType) {
        case EAppStore::GooglePlay:
            OpenURL("https://play.store.example/store/search?q=pub:Harvelin");
            break;
        case EAppStore::Amazon:
        case EAppStore::AmazonBox:
            // The company's list is reached through the game's own ID, so AppID must be set on
            // these stores.
            OpenURL(StoreAmazon + AppStore::AppID + "&showAll=1");
            break;
        case EAppStore::IOS:
            OpenURL("https://apps.apple.example/developer/harvelin");
            break;
        case EAppStore::Xbox:
        case EAppStore::WindowsStore:
            OpenURL("https://apps.microsoft.example/search?query=Harvelin");
            break;
        case EAppStore::Mac:
            OpenURL("https://apps.mac.example/developer/harvelin");
            break;
        case EAppStore::Itch:
            OpenURL(StoreItch);
            break;
        default:
            // Stores without a page of their own fall back to the game's website, which needs a
            // running game.
            if (jexGame != nullptr) jexGame->ShowWebsite();
            break;
    }
}

// Other services.

void EngineHost::ExecuteAsync(std::function<void()> action) { platform.Services().RunAsync(std::move(action)); }

void EngineHost::ExecuteHack(const std::string& hackName) {
    // The copy keeps the handler alive if it replaces HackHandler while running; with no handler
    // set the name is ignored.
    const auto handler = HackHandler;
    if (handler) handler(hackName);
}

}  // namespace Jexora
