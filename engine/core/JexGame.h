#pragma once
#include <any>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/FrameDelayedAction.h"
#include "engine/core/JexScene.h"
#include "engine/graphics/JexColor.h"
#include "engine/graphics/JexContentRegistry.h"
#include "engine/math/Rectangle.h"
#include "engine/sound/JexSoundRegistry.h"

namespace Jexora {

class EngineHost;
class IStorageManager;
class Jex2DCollidableObject;
class Jex2DGraphicsContext;
class JexFont;
class JexGameState;
class JexImage;
class JexInputManager;
class JexObject;
class JexRandom;
class JexScene2D;
class JexUI;
class MouseCursor;
class SaveDataHandle;

/// The one application object: logical screen size and scale, named game states, the scene stack,
/// the user-interface roots, the storage manager and the frame loop the host drives. A game derives
/// from JexGame2D or JexGame3D and overrides the hooks. The host owns it; Instance does not.
class JexGame : public JexContentRegistry, public JexSoundRegistry {
public:
    /// The running application object, set by the constructor. Not owning.
    static inline JexGame* Instance = nullptr;
    /// Screen pixels per art pixel.
    static inline int PixelScale = 0;
    /// The game-wide random generator, made by the constructor (none before).
    static inline std::shared_ptr<JexRandom> Random;
    /// Made by Initialize.
    static inline std::shared_ptr<JexInputManager> InputManager;
    /// Device pixels per logical pixel.
    static inline float ScreenScale = 1;
    static inline std::string WebsiteURL = "https://harvelin.example";
    static inline bool SupportsTouch = false;
    static inline bool UseDirectionalInputInDialogs = false;
    static inline bool IsTouchOnly = false;

    JexGame(const JexGame&) = delete;
    JexGame& operator=(const JexGame&) = delete;
    ~JexGame() override;

    /// Largest frame time an update receives.
    float MaxSecondsElapsed = 0.1f;
    std::shared_ptr<Jexora::MouseCursor> MouseCursor;
    /// None until InitializeStorageManager runs.
    std::shared_ptr<IStorageManager> StorageManager;
    /// When true the scene pass of the 2D game is not depth-sorted.
    bool SuppressDepthSort = false;
    std::shared_ptr<JexFont> DefaultFont;
    /// The colour the screen is cleared to each frame; Transparent means no clear.
    JexColor BackgroundColor{0, 0, 0, 255};
    /// A 1x1 opaque white image that may be tiled, for filled rectangles.
    std::shared_ptr<JexImage> SingleWhitePixelImage;
    /// Stored only.
    float MsPerFrame = 16.666666f;
    /// The UI root of a second screen, or none.
    std::shared_ptr<JexUI> SecondaryUI;
    bool ShowContentLoadingIndicator = false;

    void SetGameHost(EngineHost* host) { gameHost = host; }
    EngineHost* GameHost() const { return gameHost; }
    /// Writes one line to the platform's log.
    static void Debug(const std::string& debugString);

    // Reaching the running game from code that does not hold it.
    /// The running game; throws InvalidOperation naming the user when there is none.
    static JexGame& Require(std::string_view user);
    /// The running game's engine host; throws InvalidOperation naming the user when there is no
    /// game or it has no host.
    static EngineHost& RequireHost(std::string_view user);
    /// The running game's engine host, or none.
    static EngineHost* CurrentHost() { return Instance != nullptr ? Instance->GameHost() : nullptr; }
    /// Plays a sound by name; without a running game nothing sounds.
    static void PlayInterfaceSound(const std::string& soundName);
    /// Has the user interface laid out again before the next draw; nothing without a running game
    /// or interface.
    static void RequestLayout();

    // Screen.
    int ScreenWidth() const { return screenWidth; }
    int ScreenHeight() const { return screenHeight; }
    /// Fixed mode: the logical size is not changed.
    void SetScreenScale(float scale);
    /// Stepped mode: the scale grows from 1 by scaleFactor until the logical size fits the maximum
    /// limits, never below a minimum limit. A limit of 0 means none. Throws ArgumentError when
    /// scaleFactor is not positive, as the steps would never end.
    void SetScreenScale(int minHeight, int maxHeight, int minWidth, int maxWidth, float scaleFactor);
    virtual void ResizeScreen(int newWidth, int newHeight, bool gameSizeOnly);
    int ScreenPPI() const;
    JexMath::Rectangle TitleSafeArea() const;

    // Overridable properties.
    virtual bool RumbleEnabled() const;
    virtual void SetRumbleEnabled(bool value);
    virtual float MasterVolume() const;
    virtual void SetMasterVolume(float value);
    virtual std::shared_ptr<Jex2DGraphicsContext> UIGraphicsContext() const { return uiGraphicsContext; }
    virtual void SetUIGraphicsContext(std::shared_ptr<Jex2DGraphicsContext> value) {
        uiGraphicsContext = std::move(value);
    }
    virtual std::shared_ptr<JexScene2D> UIScene() const { return uiScene; }
    virtual void SetUIScene(std::shared_ptr<JexScene2D> value) { uiScene = std::move(value); }

    // Start-up hooks.
    virtual void Initialize();
    virtual void LoadContent();
    virtual void InitializeStorageManager();

    // Loading indicator.
    void StartLoading();
    /// Called by the content loaders after each item; redraws at most every half second.
    void UpdateLoading();

    // Per frame.
    /// The frame entry: clamps the frame time and runs Update.
    void UpdateInternal(float frameSeconds);
    virtual void Update(float secondsElapsed);
    virtual void Draw() {}
    virtual void DrawUserInterface();
    void ClearScreen(JexColor color);
    void ClearDepth();
    float SecondsElapsed() const { return secondsElapsed; }
    double TotalSecondsElapsed() const { return totalSecondsElapsed; }
    std::shared_ptr<JexUI> UserInterface() const { return userInterface; }

    // Pause.
    void PauseGame() { paused = true; }
    /// Also discards the presses of the current frame.
    void ResumeGame();
    bool Paused() const { return paused; }

    void AddFrameDelayedAction(FrameDelayedAction action);

    // Game states.
    void AddGameState(const std::string& name, std::shared_ptr<JexGameState> gameState);
    /// Throws LookupError for a name never registered.
    std::shared_ptr<JexGameState> GetGameState(const std::string& name) const;
    std::shared_ptr<JexGameState> CurrentGameState() const { return currentGameState; }
    const std::string& CurrentGameStateName() const { return currentGameStateName; }
    void SetGameState(const std::string& name);
    void SetGameState(const std::string& name, bool stopPrevious, bool startNew);
    /// Throws ArgumentError for no state.
    void SetGameState(const std::shared_ptr<JexGameState>& state, bool stopPrevious, bool startNew);
    void PushGameState(const std::string& name);
    void PushGameState(const std::string& name, bool stopPrevious);
    void PushGameState(const std::string& name, bool stopPrevious, std::function<void()> resumeAction);
    void PushGameState(const std::shared_ptr<JexGameState>& gameState);
    void PushGameState(const std::shared_ptr<JexGameState>& gameState, bool stopPrevious,
                       std::function<void()> resumeAction);
    /// Nothing when the stack is empty.
    void PopGameState();
    void PopAllGameStates();

    // The current scene and the scene stack. The shorthands throw InvalidOperation without a scene.
    std::shared_ptr<JexScene> Scene() const { return scene; }
    void AddObject(const std::shared_ptr<JexObject>& obj);
    void RemoveObject(const std::shared_ptr<JexObject>& obj);
    void RemoveAllObjects();
    void RemoveAllObjectsExcept(const std::shared_ptr<JexObject>& keepObject);
    JexScene::CollisionGroupList& GetCollisionGroup(const std::string& name);
    void RegisterForCollisions(const std::shared_ptr<JexObject>& entity);
    void UnregisterForCollisions(JexObject& entity);
    std::shared_ptr<Jex2DCollidableObject> FindClosest(const Jex2DCollidableObject& entity,
                                                       const std::string& collisionGroup, float maxDistance);
    std::shared_ptr<Jex2DCollidableObject> FindClosest(float x, float y, const std::string& collisionGroup,
                                                       float maxDistance);
    /// Pushes the current scene (also none) and makes newScene current.
    void PushScene(std::shared_ptr<JexScene> newScene);
    /// Throws InvalidOperation when the stack is empty.
    void PopScene();

    // Save files, through the storage manager (InvalidOperation without one).
    std::unique_ptr<std::iostream> OpenSaveFile(const std::string& filename, bool readOnly, bool truncate);
    bool SaveFileExists(const std::string& filename);
    void DeleteSaveFile(const std::string& filename);
    /// On this host always a new handle; the size is not used.
    std::shared_ptr<SaveDataHandle> ReserveSaveData(std::int64_t requiredSpace);

    /// Reads one record from an XML save file. Record's field table is its
    /// ReadXmlRecord(std::span<const std::uint8_t> bytes, std::string_view source, Record&) overload,
    /// found by argument-dependent lookup; its errors and the storage manager's reach the caller.
    template <typename Record>
    Record ReadSaveData(const std::string& filename) {
        std::vector<std::uint8_t> bytes = ReadSaveFileBytes(filename);
        Record record{};
        ReadXmlRecord(std::span<const std::uint8_t>(bytes), std::string_view(filename), record);
        return record;
    }
    /// Writes the record as an XML save file, replacing the old one whole. Record's field table is its
    /// WriteXmlRecord(const Record&) overload, which returns the UTF-8 document.
    template <typename Record>
    void WriteSaveData(const std::string& filename, const Record& obj) {
        WriteSaveFileBytes(filename, WriteXmlRecord(obj));
    }

    /// Opens the on-screen keyboard; the host later calls callback(text, userData) on confirmation.
    void GetKeyboardInput(const std::string& title, const std::string& description, const std::string& defaultText,
                          std::function<void(const std::string& text, const std::any& userData)> callback,
                          std::any userData);

    // Links and store pages.
    void OpenUrl(const std::string& url);
    void ShowWebsite();
    void RateGame();
    void ShowGamePage(const std::string& appID);
    void ShowCompanyInStore();
    /// The message is not used.
    void ShareImage(const std::string& imagePath, const std::string& mimeType, const std::string& message);
    void ShareFile(const std::string& filePath, const std::string& mimeType);

    // Exit and host hooks.
    virtual void Run();
    virtual void Exit();
    virtual void Exiting() {}
    void Suspend();
    virtual void UserSigningIn() {}
    virtual void UserSignedIn() {}
    virtual void UserSigningOut() {}
    virtual void UserSignedOut() {}

protected:
    /// Takes the device size; registers itself as Instance. Only a derived game is made.
    JexGame(int screenWidth, int screenHeight);

    int screenWidth = 0;
    int screenHeight = 0;
    EngineHost* gameHost = nullptr;
    float secondsElapsed = 0;
    double totalSecondsElapsed = 0;
    bool paused = false;
    std::shared_ptr<JexUI> userInterface;

    std::map<std::string, std::shared_ptr<JexGameState>> gameStates;
    std::shared_ptr<JexGameState> currentGameState;
    std::shared_ptr<JexGameState> transitionGameState;
    std::string currentGameStateName;
    std::vector<std::string> gameStateStack;

    std::shared_ptr<JexScene> scene;
    /// May hold none: pushing with no current scene pushes none.
    std::vector<std::shared_ptr<JexScene>> sceneStack;

private:
    JexScene& CurrentScene() const;
    std::vector<std::uint8_t> ReadSaveFileBytes(const std::string& filename);
    void WriteSaveFileBytes(const std::string& filename, const std::string& document);

    int minScaleWidth = 0;
    int maxScaleWidth = 0;
    int minScaleHeight = 0;
    int maxScaleHeight = 0;
    float scaleFactor = 0;

    std::vector<FrameDelayedAction> frameDelayedActions;
    // The storage manager's update failed last frame; its fault is logged once per run.
    bool storageFailing = false;

    std::shared_ptr<Jex2DGraphicsContext> uiGraphicsContext;
    std::shared_ptr<JexScene2D> uiScene;

    bool loadingContent = false;
    std::string loadingSB = "Loading...";
    int numDots = 3;
    bool loadTimerRunning = false;
    double loadTimerStart = 0;
    float loadX = 0;
    float loadY = 0;
};

}  // namespace Jexora
