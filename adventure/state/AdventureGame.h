#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/core/JexGame2D.h"

namespace Jexora {
class UIElement;
}

namespace Questrel {

/// The hint style of the action context display: Keyboard (0), GamePad (1), Touch (2).
enum class EActionContextDisplayType;

/// The application class of every game built on the adventure framework: the framework's art-pixel
/// scale and named inputs, the way into the pause menu, debug controls that freeze the game, step
/// it frame by frame and hide the interface, and the reaction to a new screen size.
class AdventureGame : public Jexora::JexGame2D {
public:
    /// Sets PixelScale to 7 after the 2D constructor set its own.
    AdventureGame(int screenWidth, int screenHeight);

    /// The running application object when it is an adventure game, else none.
    static AdventureGame* Instance();
    /// JexGame::IsTouchOnly when first asked, until set.
    static bool UseTouchControls();
    static void SetUseTouchControls(bool value) { useTouchControls = value; }
    /// Whether UseTouchControls was set rather than taken from JexGame::IsTouchOnly.
    static bool UseTouchControlsSet() { return useTouchControls.has_value(); }
    /// The input name of the Yes button of confirmation popups.
    static inline const std::string ConfirmYes = "ConfirmYes";
    /// Debug mode: a "** DEBUG **" label and a per-frame duplicate check of the current room.
    static inline bool DoDebug = false;
    /// When set, the action context display uses this hint style.
    static inline std::optional<EActionContextDisplayType> ForceActionContextDisplayType;

    void Initialize() override;
    void LoadContent() override;
    /// Adds the framework's input mappings and the default button looks; called by the derived
    /// game after its content is loaded, before its own aliases.
    void ConfigureInput();
    void ResizeScreen(int newWidth, int newHeight, bool gameSizeOnly) override;
    void Draw() override;
    void Update(float secondsElapsed) override;

    /// Pushes the state "PauseMenu" over the current one, which is suspended.
    virtual void ShowPauseMenu();
    void ShowMoreGames();

private:
    static inline std::optional<bool> useTouchControls;

    bool pauseNextFrame = false;
    std::shared_ptr<Jexora::UIElement> uiBak;
};

}  // namespace Questrel
