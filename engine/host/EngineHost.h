#pragma once
#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/JexColor.h"
#include "engine/host/EMultiScreenMode.h"
#include "engine/math/Matrix.h"
#include "engine/math/Rectangle.h"
#include "engine/math/SpriteEffects.h"
#include "engine/math/Vector2.h"
#include "platform/Platform.h"

namespace Jexora {

class JexGame;
class JexImage;
class JexFont;
class JexSound;
class Jex2DGraphicsContext;
class SpriteBatch;
class EngineMouseHandler;

/// Receives the text of the on-screen keyboard and the caller's value.
using KeyboardInputCallback = std::function<void(const std::string& text, const std::any& userData)>;

/// The engine's one door to the platform. The platform calls it when it starts, once per frame and
/// when the application quits (through EngineHostApp); it drives the application object, owns the
/// cameras and the sprite batch, and offers content, screen, link and device services. A game
/// derives its own host and overrides Initialize to build its application object and call StartGame.
class EngineHost {
public:
    static inline int TargetScreenIndex = 0;
    static inline int SecondaryScreenIndex = 0;
    /// Engine scene to load on exit instead of quitting; empty for none.
    static inline std::string ExitScene;

    EngineHost();
    virtual ~EngineHost();
    EngineHost(const EngineHost&) = delete;
    EngineHost& operator=(const EngineHost&) = delete;

    // The platform's callbacks.
    void OnStart();
    void OnFrame(float secondsElapsed);
    void OnQuit();
    void OnPause(bool paused) {}
    void OnFocus(bool focused) {}

    virtual void Initialize();
    virtual void StartGame(std::shared_ptr<Jexora::JexGame> game);
    /// Aims the cameras at the logical screen.
    void UpdateSpriteTransform();
    Jexora::JexGame* JexGame() const { return jexGame.get(); }

    // Clipping, screen changes and exit.
    void SetScissorRectangle(JexMath::Rectangle scissor);
    void ClearScissorRectangle() {}
    void SetScissor(Platform::CameraId camera);
    void ResizeScreen(int newWidth, int newHeight);
    void Exit();
    /// Loads another engine scene in place of the current one; called on exit when ExitScene is set.
    std::function<void(const std::string& sceneName)> LoadEngineScene;

    // Sprite passes and drawing.
    void BeginDrawImages(bool depthEnabled);
    void BeginDrawImages(bool depthEnabled, int viewWidth, int viewHeight);
    void EndDrawImages();
    void DrawText(const std::string& text, const JexFont& font, float x, float y, float depth, JexColor color,
                  float scale);
    void DrawImage(const JexImage& image, float x, float y, float depth, JexColor color);
    void DrawImage(const JexImage& image, float x, float y, float depth, JexColor color, float scale);
    void DrawImage(const JexImage& image, float x, float y, float depth, JexColor color, float scale,
                   JexMath::SpriteEffects spriteEffects);
    void DrawImage(const JexImage& image, float depth, JexMath::Rectangle destRect, JexColor color);
    void DrawImage(const JexImage& image, float depth, JexMath::Rectangle srcRect, JexMath::Rectangle destRect,
                   JexColor color);
    void DrawImage(const JexImage& image, float x, float y, float depth, JexMath::Rectangle srcRect, JexColor color);
    void DrawImage(const JexImage& image, float x, float y, float depth, JexMath::Rectangle srcRect, JexColor color,
                   float scale);
    void DrawImage(const JexImage& image, float x, float y, float depth, JexMath::Rectangle srcRect, JexColor color,
                   float scale, JexMath::SpriteEffects spriteEffects);
    /// Rotates about origin; the scale is not passed on.
    void DrawImage(const JexImage& image, float x, float y, float depth, JexColor color, float rotation,
                   JexMath::Vector2 origin, float scale);
    /// Throws NotSupported.
    void DrawImage(const JexImage& image, float x, float y, float depth, JexMath::Rectangle srcRect, JexColor color,
                   float rotation, JexMath::Vector2 origin, float scale);
    void DrawFullscreenQuad(Platform::MaterialId material, int layer);
    void DrawQuad(JexMath::Rectangle drawRect, Platform::MaterialId material, int layer);
    void DrawQuad(JexMath::Rectangle drawRect, int renderWidth, int renderHeight, Platform::MaterialId material,
                  int layer);
    void BeginDrawModels() {}
    void EndDrawModels() {}
    void ClearDepth() {}
    void ClearScreen(JexColor color) {}
    /// ((x rem m) + m) rem m.
    static int mod(int x, int m);

    // Packaged content.
    std::string GetResourcePath(std::string_view path) const;
    /// The packaged text resource at the path without its extension; throws LookupError when missing.
    std::vector<std::uint8_t> GetContent(std::string_view path) const;
    std::istringstream OpenContentStream(std::string_view path) const;
    static std::vector<std::uint8_t> StringToUTF8ByteArray(std::string_view text);
    /// Null when there is no such picture; throws FormatError naming the file for a damaged one.
    std::shared_ptr<JexImage> LoadImage(std::string_view imageName, std::string_view imagePath) const;
    std::shared_ptr<JexFont> LoadFont(std::string_view name, std::string_view fontPath) const;
    /// A sound without a clip when nothing playable is found.
    std::shared_ptr<JexSound> LoadSound(std::string_view name, std::string_view soundPath) const;

    // Screen, device and settings.
    float MasterVolume() const;
    void SetMasterVolume(float volume);
    int DefaultPPI = 200;
    int ScreenPPI() const;
    int ScreenWidth() const;
    int ScreenHeight() const;
    int MaxTextureSize() const;
    int ProcessorCount() const;
    bool IsNew3DS() const { return false; }
    /// The main camera also draws the UI layer; no separate UI camera is made.
    bool UseMainCameraForUI = false;
    static EMultiScreenMode MultiScreenMode() { return multiScreenMode; }
    static void SetMultiScreenMode(EMultiScreenMode mode) { multiScreenMode = mode; }
    JexColor SecondaryUIBackgroundColor() const;
    void SetSecondaryUIBackgroundColor(JexColor color);

    /// The context the game draws its 2D pictures through; the sprite batch after start-up.
    std::shared_ptr<Jex2DGraphicsContext> GraphicsContext2D;
    std::shared_ptr<EngineMouseHandler> MouseHandler;
    std::function<void(const std::string& hackName)> HackHandler;
    /// The render layer the next sprite pass is submitted on (8, 9 or 10).
    int DrawLayer = 8;
    std::string ResourcePathPrefix;
    bool RequireSignedInUser = false;
    /// The transform the sprite batch gives to the meshes of the current pass.
    JexMath::Matrix CameraTransform;
    /// The projection a 3D game gives the main camera in place of the one derived from its
    /// settings; clipping builds on it. None for a 2D game.
    std::optional<Platform::Matrix4> MainCameraProjection;

    // On-screen keyboard: one request at a time; a new one replaces the old.
    void GetKeyboardInput(std::string_view title, std::string_view description, std::string_view defaultText,
                          KeyboardInputCallback callback, std::any userData);

    // Links and store pages.
    void OpenURL(std::string_view url);
    void RateGame();
    void ShowGamePage();
    void ShowGamePage(const std::string& appID);
    void ShowGamePage(const std::string& appID, bool showRateGame);
    void ShowCompanyInStore();

    // Features this platform does not have.
    void SignInUser(bool force) {}
    bool HaveSignedInUser() const { return false; }
    std::optional<std::string> SignedInUserName() const { return std::nullopt; }
    std::shared_ptr<JexImage> SignedInUserImage() const { return nullptr; }
    void Suspend() {}
    void Run() {}
    void SetProcessorAffinity(int processor) {}
    bool DoHeadTracking() const { return false; }
    void SetDoHeadTracking(bool value) {}
    JexMath::Vector2 GetHeadOffset() const { return headOffset; }
    float Get3DSliderValue() const { return 0; }
    std::string ExportDataPath() const { return "???"; }
    std::optional<std::string> ExportData(std::span<const std::uint8_t> data, std::string_view filename) const {
        return std::nullopt;
    }
    std::optional<std::vector<std::uint8_t>> ReadSDMC(std::string_view filename) const { return std::nullopt; }

    // Other services.
    void ExecuteAsync(std::function<void()> action);
    void ExecuteHack(const std::string& hackName);

    // The platform objects behind the host, for the engine's own classes.
    Platform::IPlatform& PlatformServices() const { return platform; }
    Platform::CameraId MainCamera() const { return mainCamera; }
    Platform::CameraId UICamera() const { return uiCamera; }
    Platform::CameraId SecondaryUICamera() const { return secondaryUICamera; }
    Platform::CameraId ScreenClearCamera() const { return screenClearCamera; }
    const std::shared_ptr<Jexora::SpriteBatch>& SpriteBatch() const { return spriteBatch; }
    /// The clip rectangle requested for this frame, normalised, origin bottom left.
    Platform::Float4 ScissorRect() const { return scissorRect; }
    int ExitFrames() const { return exitFrames; }
    bool Quitting() const { return quit; }

protected:
    Platform::CameraId FindOrCreateCamera(std::string_view name);
    Jexora::SpriteBatch& Batch() const;
    Platform::CameraState& CameraOf(Platform::CameraId camera) const { return platform.Graphics().Camera(camera); }
    void LogException(const char* prefix, const std::exception& error) const;
    void RunExiting();
    void CheckScreenChange();
    void PollKeyboard(bool& skipUpdate);
    void ApplyClearColor();
    void SubmitQuad(float left, float top, float right, float bottom, float u0, float v0, float u1, float v1,
                    Platform::MaterialId material, int layer);

    Platform::IPlatform& platform;
    std::shared_ptr<Jexora::JexGame> jexGame;
    int exitFrames = 0;
    bool quit = false;
    bool exitingCalled = false;
    float hibernateSeconds = 0;
    Platform::CameraId mainCamera = 0;
    Platform::CameraId uiCamera = 0;
    Platform::CameraId secondaryUICamera = 0;
    Platform::CameraId screenClearCamera = 0;
    std::shared_ptr<Jexora::SpriteBatch> spriteBatch;
    Platform::MeshId fsQuadMesh = 0;
    JexMath::Vector2 headOffset;
    bool doHeadTracking = false;
    bool inKeyboardInput = false;
    KeyboardInputCallback keyboardCallback;
    std::any keyboardUserData;
    Platform::Float4 scissorRect{0, 0, 1, 1};
    /// The main camera was switched off for a frame whose clip rectangle is empty.
    bool mainHiddenByScissor = false;
    int lastScreenWidth = 0;
    int lastScreenHeight = 0;
    bool lastFullscreen = false;

    static inline EMultiScreenMode multiScreenMode = EMultiScreenMode::PrimaryOnly;
};

}  // namespace Jexora
