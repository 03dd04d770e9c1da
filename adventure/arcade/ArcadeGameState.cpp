/*
 * Runs the shell around an arcade game. Start pushes the scene, places the camera and calls
 * Initialize, which begins play at once. While PlayingGame is set, Update passes each frame to
 * UpdateGame and DrawImages calls DrawGame. Stopping takes two steps: StopGame raises
 * stopNextFrame, and the next Update calls DoStopGame in place of a normal frame.
 */
#include "adventure/arcade/ArcadeGameState.h"

#include <algorithm>

#include "adventure/arcade/ArcadeTextBlock.h"
#include "adventure/state/AdventureGame.h"
#include "engine/core/JexGame.h"
#include "engine/core/JexPixelScene.h"
#include "engine/core/ScreenFade.h"
#include "engine/graphics/PixelParticleSystem.h"
#include "engine/host/AppStore.h"
#include "engine/host/JexLeaderboardInterface.h"
#include "engine/input/JexInputManager.h"
#include "engine/ui/Dock.h"
#include "engine/ui/JexUI.h"
#include "engine/ui/TextTouchButton.h"
#include "engine/ui/VerticalStack.h"

namespace Questrel {

using namespace Jexora;

float ArcadeGameState::EdgePadding() {
    float margin = 0;
    if (JexGame::Instance) {
        JexMath::Rectangle safe = JexGame::Instance->TitleSafeArea();
        // One value pads both axes, so the larger inset is taken: safe insets of 10 and 20 give
        // 20, unless two art pixels are more.
        margin = static_cast<float>(std::max(safe.X, safe.Y));
    }
    return std::max(margin, 2.0f * static_cast<float>(JexGame::PixelScale));
}

ArcadeGameState::ArcadeGameState(const std::string& shortName, const std::string& name, int width, int height)
    : ArcadeGameState(shortName, name, width, height, PopupGameState::OutlineFrame()) {}

ArcadeGameState::ArcadeGameState(const std::string& shortName, const std::string& name, int width, int height,
                                 std::shared_ptr<JexImage> popupNinePatch)
    : PopupGameState(std::move(popupNinePatch)),
      ShortName(shortName),
      ArcadeScreenWidth(width),
      ArcadeScreenHeight(height),
      ArcadeScreenRectangle(0, 0, width * ArcadePixelScale, height * ArcadePixelScale),
      ScreenFade(std::make_shared<Jexora::ScreenFade>()),
      scene(std::make_shared<JexPixelScene>()),
      mainDock(std::make_shared<Dock>()),
      outerArcadeDock(std::make_shared<Dock>()),
      arcadeDock(std::make_shared<Dock>()),
      centerText(std::make_shared<ArcadeTextBlock>()),
      arcadeButtonDock(std::make_shared<Dock>()),
      uiDock(std::make_shared<Dock>()),
      buttonStack(std::make_shared<VerticalStack>()) {
    Name = name;
    UpdateWhenPaused = false;
    // The fade covers just the arcade rectangle; Update shifts that rectangle to its centred place
    // on the screen.
    DrawScene = true;
    ScreenFade->IsFullscreen = false;
    ScreenFade->DestRectangle = ArcadeScreenRectangle;

    float scale = static_cast<float>(ArcadePixelScale);
    outerArcadeDock->HorizontalAlignment = EHorizontalAlignment::Center;
    outerArcadeDock->VerticalAlignment = EVerticalAlignment::Center;
    outerArcadeDock->Width = static_cast<float>(ArcadeScreenRectangle.Width);
    outerArcadeDock->Height = static_cast<float>(ArcadeScreenRectangle.Height);
    outerArcadeDock->SetVisible(false);
    arcadeDock->HorizontalAlignment = EHorizontalAlignment::Center;
    arcadeDock->VerticalAlignment = EVerticalAlignment::Center;
    // Centred and four arcade pixels smaller, so the content sits two arcade pixels inside each
    // edge: at scale 2, a 200-pixel-wide game has a 400-pixel screen and a 392-pixel dock.
    arcadeDock->Width = static_cast<float>(ArcadeScreenRectangle.Width) - 4 * scale;
    arcadeDock->Height = static_cast<float>(ArcadeScreenRectangle.Height) - 4 * scale;
    centerText->HorizontalAlignment = EHorizontalAlignment::Center;
    centerText->VerticalAlignment = EVerticalAlignment::Center;
    centerText->SetVisible(false);
    arcadeDock->Children().push_back(centerText);
    float padding = EdgePadding();
    for (const auto& dock : {arcadeButtonDock, uiDock}) {
        dock->HorizontalAlignment = EHorizontalAlignment::Stretch;
        dock->VerticalAlignment = EVerticalAlignment::Stretch;
        dock->HorizontalPadding = padding;
        dock->VerticalPadding = padding;
    }
    arcadeButtonDock->SetVisible(false);
    mainDock->Children().push_back(outerArcadeDock);
    mainDock->Children().push_back(arcadeDock);
    mainDock->Children().push_back(arcadeButtonDock);
    // With a second screen the menu dock and the popups go there; otherwise the dock is one more
    // child of the main dock.
    if (JexGame::Instance && JexGame::Instance->SecondaryUI) {
        uiDock->BackgroundColor = JexColor::Black;
        SetSecondaryElement(uiDock);
        ShowPopupsInSecondaryUI = true;
    } else {
        mainDock->Children().push_back(uiDock);
    }
    SetElement(mainDock);
}

ArcadeGameState::~ArcadeGameState() = default;

// Kept out of the constructor because a virtual call there would not reach a derived AddButtons.
void ArcadeGameState::Constructed() { AddButtons(); }

void ArcadeGameState::AddButtons() {
    bool secondScreen = JexGame::Instance && JexGame::Instance->SecondaryUI;
    buttonStack->HorizontalAlignment = secondScreen ? EHorizontalAlignment::Center : EHorizontalAlignment::Left;
    buttonStack->VerticalAlignment = secondScreen ? EVerticalAlignment::Center : EVerticalAlignment::Top;
    auto add = [this](const std::string& input, const std::string& text) {
        auto button = std::make_shared<TextTouchButton>(input, text);
        button->HorizontalAlignment = EHorizontalAlignment::Stretch;
        buttonStack->Children().push_back(button);
        return button;
    };
    playGameButton = add("ArcadeButton1", "Play Game");
    add("ArcadeButton3", "Help");
    // Read here, in the second phase, so a derived constructor can set offersLeaderboard in time.
    // Without the offer or an interface, leaderboardButton stays null.
    if (offersLeaderboard && AppStore::LeaderboardInterface)
        leaderboardButton = add("ArcadeButton2", AppStore::LeaderboardInterface->BoardName());
    add("ArcadeQuit", "Back");
    uiDock->Children().push_back(buttonStack);
}

// Needs a live JexGame::Instance. Initialize comes last because it may begin play, which relies on
// the scene being pushed and the camera placed.
void ArcadeGameState::Start() {
    PopupGameState::Start();
    JexGame& game = *JexGame::Instance;
    game.BackgroundColor = JexColor::White * 0.2f;
    ScreenFade->SetScene(scene);
    // Clears a stop left pending by an earlier run, which would otherwise end this one at its
    // first update.
    stopNextFrame = false;
    PlayingGame = false;
    game.PushScene(scene);
    PlaceCamera();
    scene->ScissorEnabled = true;
    // The particle system is shared by all arcade games, so each start points it at this state's
    // scene.
    if (ArcadeParticleSystem) ArcadeParticleSystem->SetScene(scene);
    Initialize();
}

void ArcadeGameState::PlaceCamera() {
    if (!JexGame::Instance) return;
    int screenWidth = JexGame::Instance->ScreenWidth();
    int screenHeight = JexGame::Instance->ScreenHeight();
    int width = ArcadeScreenRectangle.Width;
    int height = ArcadeScreenRectangle.Height;
    // Centres the arcade screen: 400 pixels on a 1000-pixel screen give an offset of 300, and a
    // camera 300 left of CameraX puts CameraX at the arcade's left edge.
    cameraXOffset = (screenWidth - width) / 2;
    cameraYOffset = (screenHeight - height) / 2;
    scene->SetCameraX(CameraX - static_cast<float>(cameraXOffset));
    scene->SetCameraY(CameraY - static_cast<float>(cameraYOffset));
    JexMath::Rectangle scissor(cameraXOffset, cameraYOffset, width, height);
    // On a screen narrower than the arcade the offset is negative, so the scissor is cut to the
    // screen. With 400 on 320 the offset is -40, and 40 pixels are lost on each side.
    if (screenWidth < width) {
        scissor.X = 0;
        scissor.Width = screenWidth;
    }
    if (screenHeight < height) {
        scissor.Y = 0;
        scissor.Height = screenHeight;
    }
    scene->ScissorRectangle = scissor;
}

void ArcadeGameState::Initialize() { StartGame(); }

void ArcadeGameState::StartGame() {
    buttonStack->SetVisible(false);
    // Drops the press that chose the menu entry, so that play does not read it as its own input.
    if (JexGame::InputManager) JexGame::InputManager->ClearPressed();
    if (ArcadeParticleSystem) ArcadeParticleSystem->Clear();
    outerArcadeDock->SetVisible(true);
    if (ShowTouchControls) arcadeButtonDock->SetVisible(true);
    PlayingGame = true;
    JexGame::RequestLayout();
}

void ArcadeGameState::ShowAttract() {
    buttonStack->SetVisible(true);
    JexGame::RequestLayout();
}

void ArcadeGameState::StopGame() {
    centerText->SetVisible(false);
    // Only a flag, because Quit calls this from inside Update; the rest of that frame still runs
    // before DoStopGame does.
    stopNextFrame = true;
}

void ArcadeGameState::DoStopGame() {
    if (ArcadeParticleSystem) ArcadeParticleSystem->Clear();
}

void ArcadeGameState::Quit() {
    if (!ConfirmOnExit) {
        if (JexGame::InputManager) JexGame::InputManager->ClearPressed();
        StopGame();
        return;
    }
    // Both answers resume the game. The stop flag is read only in Update, and this state has
    // UpdateWhenPaused off, so "Yes" must resume as well as stop.
    JexGame::Instance->PauseGame();
    ShowPopup(ConfirmExitText, {DialogInput("ContinueOrBack", "No", [] { JexGame::Instance->ResumeGame(); }),
                                DialogInput(AdventureGame::ConfirmYes, "Yes, Quit", [this] {
                                    JexGame::Instance->ResumeGame();
                                    if (JexGame::InputManager) JexGame::InputManager->ClearPressed();
                                    StopGame();
                                })});
}

void ArcadeGameState::Update(float secondsElapsed) {
    if (stopNextFrame) {
        stopNextFrame = false;
        DoStopGame();
        // The stopping frame does nothing else: no play, popup, fade or camera work.
        return;
    }
    if (PlayingGame) {
        UpdateGame(secondsElapsed);
        JexInputManager* input = JexGame::InputManager.get();
        // Tested after UpdateGame, so the game has had its step before a quit is handled.
        if (input && (input->WasClicked("ArcadeQuit") || input->WasClicked("Escape"))) Quit();
    }
    PopupGameState::Update(secondsElapsed);
    // Starts again from the uncentred rectangle each time, or the offsets would add up from frame
    // to frame.
    ScreenFade->DestRectangle = ArcadeScreenRectangle;
    ScreenFade->DestRectangle.X += cameraXOffset;
    ScreenFade->DestRectangle.Y += cameraYOffset;
    ScreenFade->Update(secondsElapsed);
    if (ArcadeParticleSystem) ArcadeParticleSystem->Update(secondsElapsed);
    // Repeated each update so that changes to CameraX, CameraY or the screen size take effect, but
    // only while this scene is the game's current one.
    if (JexGame::Instance && JexGame::Instance->Scene() == scene) PlaceCamera();
}

void ArcadeGameState::Stop() {
    PopupGameState::Stop();
    if (ArcadeParticleSystem) ArcadeParticleSystem->Clear();
    // Matches the PushScene in Start.
    if (JexGame::Instance) JexGame::Instance->PopScene();
}

void ArcadeGameState::DrawImages() {
    PopupGameState::DrawImages();
    if (ArcadeParticleSystem) ArcadeParticleSystem->Draw();
    if (PlayingGame) DrawGame();
    if (ScreenFade->Visible) ScreenFade->Draw();
}

}  // namespace Questrel
