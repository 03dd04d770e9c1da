/*
 * Runs the frame loop of the game and passes requests on to the host, the current scene and the
 * storage manager. A frame enters at UpdateInternal, which limits the time step; Update then
 * advances storage, delayed actions, input, interface, leaderboard, cursor, game states and music,
 * in that order. A host must be set before Initialize, and both Initialize and LoadContent must
 * have run before the first Update, which throws otherwise. State changes end in one SetGameState
 * overload, on which push and pop are built. Lookups that cannot be met throw, while
 * PlayInterfaceSound and RequestLayout do nothing without a game.
 */
#include "engine/core/JexGame.h"

#include <chrono>
#include <iostream>
#include <iterator>

#include "engine/core/Errors.h"
#include "engine/core/Jex2DCollidableObject.h"
#include "engine/core/JexGameState.h"
#include "engine/core/JexObject.h"
#include "engine/core/JexRandom.h"
#include "engine/core/JexScene2D.h"
#include "engine/core/Truncate.h"
#include "engine/graphics/Jex2DGraphicsContext.h"
#include "engine/graphics/JexFont.h"
#include "engine/graphics/JexImage.h"
#include "engine/graphics/JexImageGen.h"
#include "engine/host/AppStore.h"
#include "engine/host/EngineHost.h"
#include "engine/host/EngineMouseHandler.h"
#include "engine/host/JexLeaderboardInterface.h"
#include "engine/input/JexInputManager.h"
#include "engine/input/MouseCursor.h"
#include "engine/save/IStorageManager.h"
#include "engine/save/SaveDataHandle.h"
#include "engine/save/SaveFileStream.h"
#include "engine/save/SaveLog.h"
#include "engine/save/StorageManager.h"
#include "engine/ui/JexUI.h"
#include "engine/ui/TouchButton.h"
#include "platform/Platform.h"

namespace Jexora {

namespace {

// Only differences between two results are used, so the clock's epoch does not matter. The value
// stays a double because a float can no longer hold half seconds once the count passes about eight
// million.
double NowSeconds() {
    auto now = Platform::Current().Services().Now();
    return std::chrono::duration<double>(now.time_since_epoch()).count();
}

// Turns a missing host into an exception that names the calling method, instead of a null
// dereference. The reference is not owning; the host must outlive the call.
EngineHost& HostOf(EngineHost* host, const char* operation) {
    if (host == nullptr) throw InvalidOperation(std::string("JexGame::") + operation + ": no engine host is set");
    return *host;
}

}  // namespace

// The platform must already be current here, since the random seed is drawn from it. Constructing
// a second game replaces Instance and the shared generator.
JexGame::JexGame(int screenWidth, int screenHeight) : screenWidth(screenWidth), screenHeight(screenHeight) {
    Instance = this;
    Random = std::make_shared<JexRandom>(Platform::Current().Services().RandomSeed());
}

JexGame::~JexGame() {
    // Cleared only by the game that is registered, so destroying an older game after a newer one
    // was made leaves the newer one reachable.
    if (Instance == this) Instance = nullptr;
}

void JexGame::Debug(const std::string& debugString) { Platform::Current().Services().Log(debugString); }

JexGame& JexGame::Require(std::string_view user) {
    if (Instance == nullptr) throw InvalidOperation(std::string(user) + " needs the application object");
    return *Instance;
}

EngineHost& JexGame::RequireHost(std::string_view user) {
    EngineHost* host = Require(user).GameHost();
    if (host == nullptr) throw InvalidOperation(std::string(user) + " needs the engine host");
    return *host;
}

void JexGame::PlayInterfaceSound(const std::string& soundName) {
    if (Instance != nullptr) Instance->PlaySound(soundName);
}

void JexGame::RequestLayout() {
    if (Instance != nullptr && Instance->userInterface) Instance->userInterface->SetNeedLayoutUpdate(true);
}

void JexGame::SetScreenScale(float scale) {
    ScreenScale = scale;
    // A step of 0 marks fixed mode; ResizeScreen tests it to choose which overload to run again.
    scaleFactor = 0;
}

// Reads screenWidth and screenHeight as the device size and overwrites them with the logical size,
// so they must hold the device size on entry. Example: 2048x1536 with a maximum height of 800 and
// a step of 0.5 tries 1365x1024 at 1.5, then 1024x768 at 2, which fits. With a minimum height of
// 800 as well, 768 is refused and the result stays 1365x1024 at 1.5.
void JexGame::SetScreenScale(int minHeight, int maxHeight, int minWidth, int maxWidth, float factor) {
    // Written as a negation so that NaN, which compares false, is refused too.
    if (!(factor > 0)) throw ArgumentError("JexGame::SetScreenScale: the scale step must be positive");
    if (minHeight < 0 || maxHeight < 0 || minWidth < 0 || maxWidth < 0) {
        throw ArgumentError("JexGame::SetScreenScale: a size limit must not be negative");
    }
    // The limits are kept so that ResizeScreen can repeat the same search for a new device size.
    minScaleHeight = minHeight;
    maxScaleHeight = maxHeight;
    minScaleWidth = minWidth;
    maxScaleWidth = maxWidth;
    scaleFactor = factor;

    const int deviceWidth = screenWidth;
    const int deviceHeight = screenHeight;
    int width = deviceWidth;
    int height = deviceHeight;
    float scale = 1;
    auto belowMinimum = [&](int w, int h) {
        return (minHeight != 0 && h < minHeight) || (minWidth != 0 && w < minWidth);
    };
    auto fits = [&](int w, int h) { return (maxHeight == 0 || h <= maxHeight) && (maxWidth == 0 || w <= maxWidth); };
    // A device already below a minimum keeps scale 1, because growing the scale would only shrink
    // the logical size further.
    if (!belowMinimum(width, height)) {
        while (!fits(width, height)) {
            float next = scale + factor;
            // A step too small to change the scale any more would never end the loop.
            if (!(next > scale)) break;
            // Each step divides the device size, not the previous result, so truncation does not
            // add up over the steps.
            int nextWidth = TruncateToInt(static_cast<float>(deviceWidth) / next);
            int nextHeight = TruncateToInt(static_cast<float>(deviceHeight) / next);
            // The minimum wins over the maximum: the step is dropped and the last accepted size
            // stays, even when it is still too large.
            if (belowMinimum(nextWidth, nextHeight)) break;
            width = nextWidth;
            height = nextHeight;
            scale = next;
        }
    }
    screenWidth = width;
    screenHeight = height;
    ScreenScale = scale;
}

void JexGame::ResizeScreen(int newWidth, int newHeight, bool gameSizeOnly) {
    // The raw size goes in first because stepped mode takes these fields as the device size;
    // leaving the old logical size there would scale it a second time. Fixed mode leaves them as
    // they are.
    screenWidth = newWidth;
    screenHeight = newHeight;
    if (scaleFactor != 0) {
        SetScreenScale(minScaleHeight, maxScaleHeight, minScaleWidth, maxScaleWidth, scaleFactor);
    } else {
        SetScreenScale(ScreenScale);
    }
    // There is no interface before LoadContent. It is given the logical size, so this has to
    // follow the scale calculation.
    if (userInterface) {
        userInterface->Width = static_cast<float>(screenWidth);
        userInterface->Height = static_cast<float>(screenHeight);
        userInterface->SetNeedLayoutUpdate(true);
    }
    if (gameHost == nullptr) return;
    if (gameSizeOnly) {
        gameHost->UpdateSpriteTransform();
    } else {
        // The host receives the size passed in, not the logical size that stepped mode may have
        // left in screenWidth and screenHeight.
        gameHost->ResizeScreen(newWidth, newHeight);
    }
}

// Density per logical pixel: 320 device pixels per inch at a scale of 2 gives 160.
int JexGame::ScreenPPI() const {
    return TruncateToInt(static_cast<float>(HostOf(gameHost, "ScreenPPI").ScreenPPI()) / ScreenScale);
}

// Where a margin is needed, 5 percent is taken off each side, in whole pixels. A 1280x720 screen
// gives margins of 64 and 36 and an area of 1152x648.
JexMath::Rectangle JexGame::TitleSafeArea() const {
    if (!AppStore::NeedsTitleSafeArea()) return {0, 0, screenWidth, screenHeight};
    int marginX = TruncateToInt(static_cast<float>(screenWidth) * 0.05f);
    int marginY = TruncateToInt(static_cast<float>(screenHeight) * 0.05f);
    return {marginX, marginY, screenWidth - 2 * marginX, screenHeight - 2 * marginY};
}

bool JexGame::RumbleEnabled() const {
    if (!InputManager) throw InvalidOperation("JexGame::RumbleEnabled: no input manager");
    return InputManager->RumbleEnabled;
}

void JexGame::SetRumbleEnabled(bool value) {
    if (!InputManager) throw InvalidOperation("JexGame::SetRumbleEnabled: no input manager");
    InputManager->RumbleEnabled = value;
}

float JexGame::MasterVolume() const { return HostOf(gameHost, "MasterVolume").MasterVolume(); }

void JexGame::SetMasterVolume(float value) { HostOf(gameHost, "SetMasterVolume").SetMasterVolume(value); }

// SetMasterVolume throws without a host, which would leave the storage manager unmade. Both calls
// are virtual, so a derived game can change the volume handling or install another storage manager
// here.
void JexGame::Initialize() {
    InputManager = std::make_shared<JexInputManager>();
    SetMasterVolume(0.7f);
    InitializeStorageManager();
}

// The class name is qualified because the member StorageManager hides it inside JexGame.
void JexGame::InitializeStorageManager() { StorageManager = std::make_shared<Jexora::StorageManager>(); }

void JexGame::LoadContent() {
    // The timer starts before the rest of the loading, so the first half second counts from here.
    // The indicator still stays hidden until DefaultFont is set.
    if (ShowContentLoadingIndicator) StartLoading();
    TouchButton::InitilizeToggleGroups();
    userInterface =
        std::make_shared<JexUI>(0.0f, 0.0f, static_cast<float>(screenWidth), static_cast<float>(screenHeight));
    SingleWhitePixelImage = JexImageGen::CreateSinglePixelImage(JexColor::White);
    SingleWhitePixelImage->CanTile = true;
}

void JexGame::StartLoading() {
    loadingContent = true;
    loadTimerStart = NowSeconds();
    loadTimerRunning = true;
}

void JexGame::UpdateLoading() {
    if (!ShowContentLoadingIndicator || !loadingContent || !DefaultFont) return;
    std::shared_ptr<JexFont> font = DefaultFont;
    // A position of 0 means not measured yet. The first text, with its three dots, is the longest
    // one shown, so the place computed from it keeps the text inside the lower right corner and
    // its left edge still while the dots change.
    if (loadX == 0) {
        float width = 0;
        float height = 0;
        font->MeasureString(loadingSB, width, height);
        loadX = static_cast<float>(screenWidth) - width;
        loadY = static_cast<float>(screenHeight) - height;
    }
    double now = NowSeconds();
    if (!loadTimerRunning) {
        loadTimerStart = now;
        loadTimerRunning = true;
    }
    // Content loaders may call this far more often than it should draw, so it returns until more
    // than half a second has passed since the last redraw.
    if (!(now - loadTimerStart > 0.5)) return;
    loadTimerStart = now;

    EngineHost& host = HostOf(gameHost, "UpdateLoading");
    std::shared_ptr<Jex2DGraphicsContext> context = UIGraphicsContext();
    if (!context) throw InvalidOperation("JexGame::UpdateLoading: no UIGraphicsContext");
    host.ClearScreen(JexColor(0, 0, 0, 255));
    host.BeginDrawImages(false);
    context->DrawText(loadingSB, *font, loadX, loadY, 0.0f, JexColor::White, 1.0f);
    host.EndDrawImages();

    // The count matches the dots in the text. It begins at 3 with "Loading...", so after the first
    // draw it reaches 4 and the text falls back to no dots; then one, two and three dots follow
    // before it wraps again.
    numDots += 1;
    if (numDots < 4) {
        loadingSB += '.';
    } else {
        loadingSB = "Loading";
        numDots = 0;
    }
}

void JexGame::UpdateInternal(float frameSeconds) {
    // The first frame ends the loading phase, after which UpdateLoading returns at once. A frame
    // of 0.5 seconds reaches Update as 0.1 with the default limit, and SecondsElapsed reports that
    // limited value.
    loadingContent = false;
    // A NaN frame time compares false and so becomes the largest step.
    float dt = frameSeconds < MaxSecondsElapsed ? frameSeconds : MaxSecondsElapsed;
    secondsElapsed = dt;
    Update(dt);
}

void JexGame::Update(float secondsElapsed) {
    totalSecondsElapsed += static_cast<double>(secondsElapsed);

    if (StorageManager) {
        // The local copy keeps the manager alive if the member is replaced during the call. The
        // same pattern protects the other objects updated below.
        std::shared_ptr<IStorageManager> storage = StorageManager;
        // A storage manager keeps what it could not write and tries again next frame, so a fault
        // such as a full disk must not stop the rest of every frame. It is logged once for each
        // run of failing frames.
        try {
            storage->Update(secondsElapsed);
            storageFailing = false;
        } catch (const std::exception& error) {
            if (!storageFailing) LogSaveFault(std::string("** Exception: ") + error.what());
            storageFailing = true;
        }
    }

    // Each action leaves the queue before it runs, so one that throws is not retried every frame.
    // Actions queued meanwhile lie beyond the count taken here and wait for the next update.
    if (!frameDelayedActions.empty()) {
        std::size_t remaining = frameDelayedActions.size();
        std::size_t index = 0;
        while (remaining > 0 && index < frameDelayedActions.size()) {
            --remaining;
            FrameDelayedAction& entry = frameDelayedActions[index];
            // A delay counts the updates that pass before the action runs: 0 runs in the next pass
            // over the queue, 2 is lowered to 1 and then 0 and runs in the third pass.
            if (entry.FrameDelay != 0) {
                entry.FrameDelay -= 1;
                ++index;
                continue;
            }
            // Moved out before the erase, which invalidates entry. The action can then queue more
            // actions, and so reallocate the vector, without touching the function being run. The
            // index stays put because the next entry slides into this place.
            std::function<void()> action = std::move(entry.Action);
            frameDelayedActions.erase(frameDelayedActions.begin() + static_cast<std::ptrdiff_t>(index));
            if (!action) throw InvalidOperation("JexGame: a FrameDelayedAction has no Action");
            action();
        }
    }

    if (!InputManager) throw InvalidOperation("JexGame::Update: no input manager (Initialize has not run)");
    std::shared_ptr<JexInputManager> input = InputManager;
    input->Update(secondsElapsed);

    if (!userInterface) throw InvalidOperation("JexGame::Update: no user interface (LoadContent has not run)");
    std::shared_ptr<JexUI> primary = userInterface;
    std::shared_ptr<JexUI> secondary = SecondaryUI;
    std::shared_ptr<JexUI> root = primary;
    // One root receives input per frame. The secondary takes it only while it has an active input
    // element and does not mirror the primary.
    if (secondary && EngineHost::MultiScreenMode() != EMultiScreenMode::SecondaryMirrorsPrimary &&
        secondary->ActiveInputUIElement) {
        root = secondary;
    }
    input->UpdateUserInterface(*root);

    if (gameHost != nullptr && gameHost->MouseHandler) {
        std::shared_ptr<EngineMouseHandler> mouse = gameHost->MouseHandler;
        mouse->UpdateInput();
    }

    if (secondary) secondary->Update(secondsElapsed);
    primary->Update(secondsElapsed);

    if (std::shared_ptr<JexLeaderboardInterface> leaderboard = AppStore::LeaderboardInterface) {
        leaderboard->Update(secondsElapsed);
    }

    if (std::shared_ptr<Jexora::MouseCursor> cursor = MouseCursor) {
        // The platform reports device pixels with y upward; the cursor draws in logical pixels
        // with y downward.
        Platform::IPlatform& platform = Platform::Current();
        const Platform::InputFrame& frame = platform.Input().Frame();
        float deviceHeight = static_cast<float>(platform.Screen().Height());
        // With a device height of 1080, a reported y of 1000 and a scale of 2, the cursor lands at
        // (1080 - 1000) / 2 = 40.
        cursor->Update(frame.MouseX / ScreenScale, (deviceHeight - frame.MouseY) / ScreenScale);
    }

    // The outgoing state runs on even while the game is paused. A false result means its
    // transition is over.
    if (transitionGameState) {
        std::shared_ptr<JexGameState> outgoing = transitionGameState;
        if (!outgoing->UpdateTransitionInternal(secondsElapsed)) {
            // The update may have begun another transition through SetGameState, so the slot is
            // cleared only if it still holds this state. It is emptied before Stop, so a state
            // change made from Stop does not find it there.
            if (transitionGameState == outgoing) transitionGameState = nullptr;
            outgoing->Stop();
        }
    }

    // Read after the transition step, so a state made current there is already updated in this
    // frame.
    if (currentGameState && (!paused || currentGameState->UpdateWhenPaused)) {
        std::shared_ptr<JexGameState> current = currentGameState;
        current->Update(secondsElapsed);
    }

    UpdateBackgroundMusic(secondsElapsed);
}

void JexGame::DrawUserInterface() {
    EngineHost& host = HostOf(gameHost, "DrawUserInterface");
    if (!userInterface) throw InvalidOperation("JexGame::DrawUserInterface: no user interface");
    std::shared_ptr<JexUI> primary = userInterface;
    host.BeginDrawImages(false);
    primary->Draw();
    host.EndDrawImages();
    if (std::shared_ptr<JexUI> secondary = SecondaryUI) {
        host.DrawLayer = 10;
        // The second root is drawn in its own pass with its own size, since its screen need not
        // match the primary one.
        host.BeginDrawImages(false, TruncateToInt(secondary->Width), TruncateToInt(secondary->Height));
        secondary->Draw();
        host.EndDrawImages();
    }
}

void JexGame::ClearScreen(JexColor color) { HostOf(gameHost, "ClearScreen").ClearScreen(color); }

void JexGame::ClearDepth() { HostOf(gameHost, "ClearDepth").ClearDepth(); }

void JexGame::ResumeGame() {
    paused = false;
    if (InputManager) InputManager->ClearPressed();
}

void JexGame::AddFrameDelayedAction(FrameDelayedAction action) { frameDelayedActions.push_back(std::move(action)); }

// Game states.

void JexGame::AddGameState(const std::string& name, std::shared_ptr<JexGameState> gameState) {
    if (!gameState) throw ArgumentError("JexGame::AddGameState: no state given for \"" + name + "\"");
    // The name is stored in the state because SetGameState reads it back for currentGameStateName,
    // which PushGameState saves on the stack. Adding a second state under the same name replaces
    // the first in the map without stopping it.
    gameState->Name = name;
    gameStates[name] = std::move(gameState);
}

std::shared_ptr<JexGameState> JexGame::GetGameState(const std::string& name) const {
    auto found = gameStates.find(name);
    if (found == gameStates.end()) throw LookupError("JexGame: no game state named \"" + name + "\"");
    return found->second;
}

void JexGame::SetGameState(const std::string& name) { SetGameState(name, true, true); }

void JexGame::SetGameState(const std::string& name, bool stopPrevious, bool startNew) {
    SetGameState(GetGameState(name), stopPrevious, startNew);
}

// Order matters here: the previous state begins its transition or stops, then the new one becomes
// current, then it starts. Without stopPrevious the old state gets neither BeginTransition nor
// Stop and merely ceases to be updated as the current one.
void JexGame::SetGameState(const std::shared_ptr<JexGameState>& state, bool stopPrevious, bool startNew) {
    if (!state) throw ArgumentError("JexGame::SetGameState: no state given");
    // The argument is a reference that may name a member changed below, so a copy is held for the
    // whole switch.
    std::shared_ptr<JexGameState> next = state;
    if (InputManager) InputManager->ClearPressed();
    currentGameStateName = next->Name;
    if (stopPrevious && currentGameState) {
        std::shared_ptr<JexGameState> previous = currentGameState;
        // The incoming state decides how long the outgoing one lingers; 0 stops the outgoing state
        // at once.
        float transitionSeconds = next->TransitionSeconds;
        previous->BeginTransition();
        if (transitionSeconds != 0) {
            // There is one slot for an outgoing state. When A still fades as B gives way to C, A
            // is stopped first; otherwise overwriting the slot would lose its Stop.
            if (std::shared_ptr<JexGameState> lingering = transitionGameState) {
                transitionGameState = nullptr;
                lingering->Stop();
            }
            transitionGameState = previous;
        } else {
            previous->Stop();
        }
    }
    currentGameState = next;
    next->Suspended = false;
    // The new state must not linger as the outgoing one too: its transition would end by stopping
    // the state that is now running.
    if (transitionGameState == next) {
        transitionGameState = nullptr;
        next->Stop();
    }
    if (startNew) next->Start();
}

void JexGame::PushGameState(const std::string& name) { PushGameState(GetGameState(name), true, nullptr); }

void JexGame::PushGameState(const std::string& name, bool stopPrevious) {
    PushGameState(GetGameState(name), stopPrevious, nullptr);
}

void JexGame::PushGameState(const std::string& name, bool stopPrevious, std::function<void()> resumeAction) {
    PushGameState(GetGameState(name), stopPrevious, std::move(resumeAction));
}

void JexGame::PushGameState(const std::shared_ptr<JexGameState>& gameState) { PushGameState(gameState, true, nullptr); }

void JexGame::PushGameState(const std::shared_ptr<JexGameState>& gameState, bool stopPrevious,
                            std::function<void()> resumeAction) {
    if (!gameState) throw ArgumentError("JexGame::PushGameState: no state given");
    if (currentGameState) {
        // Both values are stored on the state being covered, before SetGameState changes
        // currentGameState. PopGameState reads them to decide whether to start it again and what
        // to run first.
        currentGameState->Suspended = !stopPrevious;
        currentGameState->ResumeAction = std::move(resumeAction);
        // The stack holds names, so a state passed by pointer must also have been registered with
        // AddGameState, or the later pop throws LookupError.
        gameStateStack.push_back(currentGameStateName);
    }
    SetGameState(gameState, stopPrevious, true);
}

void JexGame::PopGameState() {
    if (gameStateStack.empty()) return;
    std::string name = std::move(gameStateStack.back());
    // The entry leaves the stack before the lookup, so a name that cannot be found is not met
    // again by the next pop.
    gameStateStack.pop_back();
    std::shared_ptr<JexGameState> state = GetGameState(name);
    if (state->ResumeAction) {
        // Runs a copy, so the action may replace the state's own ResumeAction while it executes.
        // It runs while the covering state is still current.
        std::function<void()> action = state->ResumeAction;
        action();
    }
    // A state pushed over with stopPrevious false was never stopped, so it resumes without Start;
    // one that was stopped starts afresh. Suspended is read for the argument before SetGameState
    // resets it.
    SetGameState(state, true, !state->Suspended);
}

void JexGame::PopAllGameStates() {
    while (!gameStateStack.empty()) PopGameState();
}

// The current scene.

JexScene& JexGame::CurrentScene() const {
    if (!scene) throw InvalidOperation("JexGame: there is no current scene");
    return *scene;
}

void JexGame::AddObject(const std::shared_ptr<JexObject>& obj) {
    // Keeps the scene alive until the call returns, even if something it triggers pushes or pops
    // scenes. The variable looks unused but must stay.
    std::shared_ptr<JexScene> current = scene;
    CurrentScene().AddObject(obj);
}

void JexGame::RemoveObject(const std::shared_ptr<JexObject>& obj) {
    std::shared_ptr<JexScene> current = scene;
    CurrentScene().RemoveObject(obj);
}

void JexGame::RemoveAllObjects() {
    std::shared_ptr<JexScene> current = scene;
    CurrentScene().RemoveAllObjects();
}

void JexGame::RemoveAllObjectsExcept(const std::shared_ptr<JexObject>& keepObject) {
    std::shared_ptr<JexScene> current = scene;
    CurrentScene().RemoveAllObjectsExcept(keepObject);
}

JexScene::CollisionGroupList& JexGame::GetCollisionGroup(const std::string& name) {
    return CurrentScene().GetCollisionGroup(name);
}

void JexGame::RegisterForCollisions(const std::shared_ptr<JexObject>& entity) {
    CurrentScene().RegisterForCollisions(entity);
}

void JexGame::UnregisterForCollisions(JexObject& entity) { CurrentScene().UnregisterForCollisions(entity); }

std::shared_ptr<Jex2DCollidableObject> JexGame::FindClosest(const Jex2DCollidableObject& entity,
                                                            const std::string& collisionGroup, float maxDistance) {
    std::shared_ptr<JexScene> current = scene;
    return CurrentScene().FindClosest(entity, collisionGroup, maxDistance);
}

std::shared_ptr<Jex2DCollidableObject> JexGame::FindClosest(float x, float y, const std::string& collisionGroup,
                                                            float maxDistance) {
    std::shared_ptr<JexScene> current = scene;
    return CurrentScene().FindClosest(x, y, collisionGroup, maxDistance);
}

void JexGame::PushScene(std::shared_ptr<JexScene> newScene) {
    // An absent scene is pushed as well, so that one PopScene undoes exactly one PushScene.
    sceneStack.push_back(scene);
    scene = std::move(newScene);
}

void JexGame::PopScene() {
    if (sceneStack.empty()) throw InvalidOperation("JexGame::PopScene: the scene stack is empty");
    scene = std::move(sceneStack.back());
    sceneStack.pop_back();
}

// Save files.

namespace {

// Returns a plain reference, so the callers below hold their own shared pointer until the storage
// call is done.
IStorageManager& StorageOf(const std::shared_ptr<IStorageManager>& storage, const char* operation) {
    if (!storage) throw InvalidOperation(std::string("JexGame::") + operation + ": no storage manager is installed");
    return *storage;
}

}  // namespace

std::unique_ptr<std::iostream> JexGame::OpenSaveFile(const std::string& filename, bool readOnly, bool truncate) {
    std::shared_ptr<IStorageManager> storage = StorageManager;
    return StorageOf(storage, "OpenSaveFile").OpenSaveFile(filename, readOnly, truncate);
}

bool JexGame::SaveFileExists(const std::string& filename) {
    std::shared_ptr<IStorageManager> storage = StorageManager;
    return StorageOf(storage, "SaveFileExists").FileExists(filename);
}

void JexGame::DeleteSaveFile(const std::string& filename) {
    std::shared_ptr<IStorageManager> storage = StorageManager;
    StorageOf(storage, "DeleteSaveFile").DeleteFile(filename);
}

std::shared_ptr<SaveDataHandle> JexGame::ReserveSaveData(std::int64_t requiredSpace) {
    return std::make_shared<SaveDataHandle>();
}

void JexGame::GetKeyboardInput(const std::string& title, const std::string& description, const std::string& defaultText,
                               std::function<void(const std::string& text, const std::any& userData)> callback,
                               std::any userData) {
    HostOf(gameHost, "GetKeyboardInput")
        .GetKeyboardInput(title, description, defaultText, std::move(callback), std::move(userData));
}

std::vector<std::uint8_t> JexGame::ReadSaveFileBytes(const std::string& filename) {
    std::unique_ptr<std::iostream> stream = OpenSaveFile(filename, true, false);
    if (!stream) throw LookupError("JexGame::ReadSaveData: no save file \"" + filename + "\"");
    // Stream buffer iterators copy the raw characters, whitespace included. An empty file gives an
    // empty vector, which is left to the record reader to judge.
    std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(*stream), std::istreambuf_iterator<char>()};
    if (stream->bad()) throw FormatError("JexGame::ReadSaveData: could not read \"" + filename + "\"");
    return bytes;
}

// The document is complete before this runs, so a record that fails to serialize leaves the old
// file untouched. The reservation is held until the data is written and the stream closed or
// flushed.
void JexGame::WriteSaveFileBytes(const std::string& filename, const std::string& document) {
    // These stores must reserve their save space before writing.
    const bool reserve = AppStore::StoreType == EAppStore::WiiU || AppStore::StoreType == EAppStore::N3DS;
    std::shared_ptr<SaveDataHandle> handle;
    if (reserve) {
        handle = ReserveSaveData(static_cast<std::int64_t>(document.size()));
        if (!handle) return;
    }
    std::unique_ptr<std::iostream> stream = OpenSaveFile(filename, false, true);
    if (!stream) throw InvalidOperation("JexGame::WriteSaveData: could not open \"" + filename + "\"");
    stream->write(document.data(), static_cast<std::streamsize>(document.size()));
    if (auto* file = dynamic_cast<SaveFileStream*>(stream.get())) {
        file->Close();
    } else {
        // A buffered write may fail only when the bytes leave the buffer, so the stream is tested
        // after the flush.
        stream->flush();
        if (!*stream) throw InvalidOperation("JexGame::WriteSaveData: could not write \"" + filename + "\"");
    }
    if (handle) handle->Release();
}

// Links, store pages and sharing.

void JexGame::OpenUrl(const std::string& url) { HostOf(gameHost, "OpenUrl").OpenURL(url); }

void JexGame::ShowWebsite() { OpenUrl(WebsiteURL); }

void JexGame::RateGame() { HostOf(gameHost, "RateGame").RateGame(); }

void JexGame::ShowGamePage(const std::string& appID) { HostOf(gameHost, "ShowGamePage").ShowGamePage(appID); }

void JexGame::ShowCompanyInStore() { HostOf(gameHost, "ShowCompanyInStore").ShowCompanyInStore(); }

void JexGame::ShareImage(const std::string& imagePath, const std::string& mimeType, const std::string& message) {
    ShareFile(imagePath, mimeType);
}

void JexGame::ShareFile(const std::string& filePath, const std::string& mimeType) {
    // The path is turned into a URL by prefixing the scheme, so it has to be absolute. Other
    // results than the two tested below return normally.
    Platform::ServiceResult result = Platform::Current().Services().ShareFile("file://" + filePath, mimeType);
    if (result == Platform::ServiceResult::NotAvailable) {
        throw NotSupported("JexGame::ShareFile: sharing files is not available on this platform");
    }
    if (result == Platform::ServiceResult::Failed) {
        throw InvalidOperation("JexGame::ShareFile: the platform could not share \"" + filePath + "\"");
    }
}

// Exit and host hooks.

void JexGame::Run() { HostOf(gameHost, "Run").Run(); }

void JexGame::Exit() { HostOf(gameHost, "Exit").Exit(); }

void JexGame::Suspend() { HostOf(gameHost, "Suspend").Suspend(); }

}  // namespace Jexora
