#pragma once
#include <memory>
#include <string>

#include "engine/math/Rectangle.h"
#include "engine/ui/PopupGameState.h"

namespace Jexora {
class Dock;
class JexPixelScene;
class PixelParticleSystem;
class ScreenFade;
class TextTouchButton;
class VerticalStack;
}  // namespace Jexora

namespace Questrel {

class ArcadeTextBlock;

/// The frame of a small arcade game played inside the adventure: its own pixel scene shown as a
/// fixed-size arcade screen centred on the device screen, an attract screen with menu buttons, a
/// play mode that the derived game fills, and a quit with confirmation. Build it with Create, which
/// runs the second phase (AddButtons) once the derived object is whole.
class ArcadeGameState : public Jexora::PopupGameState {
public:
    /// Screen pixels per arcade pixel.
    static inline int ArcadePixelScale = 2;
    /// The one particle system of all arcade games; made by the game at start-up.
    static inline std::shared_ptr<Jexora::PixelParticleSystem> ArcadeParticleSystem;
    /// Show the arcade's touch buttons during play and initials entry.
    static inline bool ShowTouchControls = false;

    /// Makes the state and runs its second construction phase.
    template <class T, class... Args>
    static std::shared_ptr<T> Create(Args&&... args) {
        auto state = std::make_shared<T>(std::forward<Args>(args)...);
        state->Constructed();
        return state;
    }

    ArcadeGameState(const std::string& shortName, const std::string& name, int width, int height);
    ArcadeGameState(const std::string& shortName, const std::string& name, int width, int height,
                    std::shared_ptr<Jexora::JexImage> popupNinePatch);
    ~ArcadeGameState() override;

    /// The second construction phase: AddButtons. Overrides call the base first.
    virtual void Constructed();

    std::string ShortName;
    int ArcadeScreenWidth;
    int ArcadeScreenHeight;
    /// The arcade screen in screen pixels, before centring.
    JexMath::Rectangle ArcadeScreenRectangle;
    bool PlayingGame = false;
    bool ConfirmOnExit = true;
    std::string ConfirmExitText = "Are you sure you want to quit playing?";
    float CameraX = 0;
    float CameraY = 0;
    std::shared_ptr<Jexora::ScreenFade> ScreenFade;

    const std::shared_ptr<Jexora::JexPixelScene>& Scene() const { return scene; }
    int CameraXOffset() const { return cameraXOffset; }
    int CameraYOffset() const { return cameraYOffset; }

    virtual void AddButtons();
    /// Called at the end of Start; here play starts at once.
    virtual void Initialize();
    virtual void StartGame();
    virtual void ShowAttract();
    virtual void UpdateGame(float secondsElapsed) {}
    /// Play stops at the next update.
    virtual void StopGame();
    virtual void DoStopGame();
    /// Leaves play on the player's request, asking first with ConfirmOnExit.
    virtual void Quit();
    virtual void DrawGame() {}

    void Start() override;
    void Update(float secondsElapsed) override;
    void Stop() override;
    void DrawImages() override;

protected:
    void PlaceCamera();
    /// The larger of the title-safe margin and two art pixels.
    static float EdgePadding();

    /// Whether the attract screen offers a leaderboard button (hi-score games).
    bool offersLeaderboard = false;

    std::shared_ptr<Jexora::JexPixelScene> scene;
    int cameraXOffset = 0;
    int cameraYOffset = 0;
    bool stopNextFrame = false;

    std::shared_ptr<Jexora::Dock> mainDock;
    std::shared_ptr<Jexora::Dock> outerArcadeDock;
    std::shared_ptr<Jexora::Dock> arcadeDock;
    std::shared_ptr<ArcadeTextBlock> centerText;
    std::shared_ptr<Jexora::Dock> arcadeButtonDock;
    std::shared_ptr<Jexora::Dock> uiDock;
    std::shared_ptr<Jexora::VerticalStack> buttonStack;
    std::shared_ptr<Jexora::TextTouchButton> playGameButton;
    std::shared_ptr<Jexora::TextTouchButton> leaderboardButton;
};

}  // namespace Questrel
