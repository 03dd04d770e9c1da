#pragma once
// A game running on the headless platform, for tests that drive input frame by frame.
#include <memory>
#include <vector>

#include "engine/core/JexGame.h"
#include "engine/core/JexGame2D.h"
#include "engine/host/AppStore.h"
#include "engine/host/EngineHost.h"
#include "engine/host/EngineHostApp.h"
#include "engine/input/JexGesture.h"
#include "engine/input/JexInputManager.h"
#include "engine/input/JexTouch.h"
#include "engine/ui/JexUI.h"
#include "engine/ui/UIElement.h"
#include "platform/headless/HeadlessPlatform.h"

namespace Jexora::Testing {

class HarnessGame : public JexGame2D {
public:
    using JexGame2D::JexGame2D;
};

class HarnessHost : public EngineHost {
public:
    HarnessHost(int width, int height) : width(width), height(height) {}
    void Initialize() override {
        Game = std::make_shared<HarnessGame>(width, height);
        StartGame(Game);
    }
    std::shared_ptr<HarnessGame> Game;

private:
    int width;
    int height;
};

/// Records every touch and gesture it is offered; answers `Handles`.
class RecordingElement : public UIElement {
public:
    bool HandleTouch(const JexTouch& touch) override {
        Touches.push_back(touch);
        return Handles;
    }
    bool HandleGesture(const JexGesture& gesture) override {
        Gestures.push_back(gesture);
        return Handles;
    }
    std::vector<EJexGestureType> GestureTypes() const {
        std::vector<EJexGestureType> types;
        for (const JexGesture& gesture : Gestures) types.push_back(gesture.GestureType);
        return types;
    }
    std::vector<EJexTouchState> TouchStates() const {
        std::vector<EJexTouchState> states;
        for (const JexTouch& touch : Touches) states.push_back(touch.TouchState);
        return states;
    }
    std::vector<JexTouch> Touches;
    std::vector<JexGesture> Gestures;
    bool Handles = true;
};

/// The headless platform with a 2D game started on it. Positions given to the touch helpers are
/// logical screen pixels (y down); the platform receives device pixels (y up).
class EngineHarness {
public:
    explicit EngineHarness(const Platform::HeadlessOptions& options = {}, EAppStore store = EAppStore::GooglePlay)
        : platform(options) {
        Platform::SetCurrent(&platform);
        AppStore::StoreType = store;
        JexGame::SupportsTouch = true;
        JexInputManager::RequireController = false;
        JexUI::ResetDefaultScale();
        host = std::make_unique<HarnessHost>(options.Width, options.Height);
        app = std::make_unique<EngineHostApp>(*host);
        platform.Start(*app);
    }
    ~EngineHarness() {
        app.reset();
        host.reset();
        JexGame::InputManager.reset();
        JexGame::SupportsTouch = false;
        AppStore::StoreType = EAppStore::None;
        JexUI::ResetDefaultScale();
        Platform::SetCurrent(nullptr);
    }

    void Step(int frames = 1) { platform.Step(frames); }
    HarnessGame& Game() { return *host->Game; }
    JexInputManager& Input() { return *JexGame::InputManager; }
    JexUI& UI() { return *host->Game->UserInterface(); }
    /// Makes the element the UI's root and active input element.
    void Show(const std::shared_ptr<UIElement>& element) {
        UI().SetRootUIElement(element);
        UI().ActiveInputUIElement = element;
    }

    float DeviceX(JexMath::Vector2 p) { return p.X * JexGame::ScreenScale; }
    float DeviceY(JexMath::Vector2 p) {
        return (static_cast<float>(Game().ScreenHeight()) - p.Y) * JexGame::ScreenScale;
    }
    void TouchDown(int id, JexMath::Vector2 p) { platform.TouchDown(id, DeviceX(p), DeviceY(p)); }
    void TouchMove(int id, JexMath::Vector2 p) { platform.TouchMove(id, DeviceX(p), DeviceY(p)); }
    void TouchUp(int id, JexMath::Vector2 p) { platform.TouchUp(id, DeviceX(p), DeviceY(p)); }
    /// One finger down on `from`, moved to `to` a frame later and lifted there a frame after that.
    void Drag(JexMath::Vector2 from, JexMath::Vector2 to) {
        TouchDown(1, from);
        Step();
        TouchMove(1, to);
        Step();
        TouchUp(1, to);
        Step();
    }
    void MouseMove(JexMath::Vector2 p) { platform.MouseMove(DeviceX(p), DeviceY(p)); }

    Platform::HeadlessPlatform platform;

private:
    std::unique_ptr<HarnessHost> host;
    std::unique_ptr<EngineHostApp> app;
};

}  // namespace Jexora::Testing
