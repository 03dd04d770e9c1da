#include "game/story/InGame.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <string>

#include "adventure/actors/AdventurePlayer.h"
#include "adventure/editing/ItemInventory.h"
#include "adventure/hud/Cloud.h"
#include "adventure/rooms/Room.h"
#include "adventure/state/AdventureGame.h"
#include "adventure/state/World.h"
#include "engine/core/JexGame.h"
#include "engine/core/JexPixelScene.h"
#include "engine/host/EngineHost.h"
#include "engine/input/JexInputManager.h"
#include "engine/save/JexSaveState.h"
#include "engine/ui/DialogButton.h"
#include "engine/ui/Dock.h"
#include "engine/ui/JexUI.h"
#include "game/objects/ArtPixels.h"
#include "game/objects/Catalogue.h"
#include "game/shooter/Slingshot.h"
#include "game/shooter/SlingshotUI.h"
#include "game/story/IntroSequence.h"
#include "game/story/StoryFlag.h"

namespace Brollo {

using namespace Jexora;

InGame* InGame::Instance() { return dynamic_cast<InGame*>(Questrel::AdventureGameState::Instance); }

InGame::InGame() {
    slingshotUI = std::make_shared<SlingshotUI>();
    slingshotUI->SetVisible(false);
    if (JexGame::Instance && JexGame::Instance->SecondaryUI && secondaryDock) {
        slingshotUI->HorizontalAlignment = EHorizontalAlignment::Center;
        slingshotUI->VerticalAlignment = EVerticalAlignment::Bottom;
        slingshotUI->VerticalPadding = 10 * JexUI::DefaultScale();
        secondaryDock->Children().push_back(slingshotUI);
    } else if (mainDock) {
        slingshotUI->HorizontalAlignment = EHorizontalAlignment::Left;
        slingshotUI->VerticalAlignment = EVerticalAlignment::Center;
        slingshotUI->HorizontalPadding = 3 * JexUI::DefaultScale();
        mainDock->Children().push_back(slingshotUI);
    }
}

InGame::~InGame() = default;

void InGame::ShowSlingshotUI() {
    if (slingshotUI) slingshotUI->SetVisible(true);
}

void InGame::HideSlingshotUI() {
    if (slingshotUI) slingshotUI->SetVisible(false);
}

void InGame::InitializeItemBrowser() {
    AdventureGameState::InitializeItemBrowser();
    AddPlaceableTypes(*ItemInventory());
}

void InGame::Start() {
    Questrel::AdventureGameState::Start();
    ResetWorldStatics();

    if (JexGame::Instance) JexGame::Instance->PlayBackgroundMusic(std::nullopt, 2, 0);

    HideSlingshotUI();
    TimeOfDay = 10;
    TimeOfDaySpeed = 0;
    InIntro = !DidIntro;

    if (DidIntro) {
        JexGame::Debug("Load save state");
        JexSaveState::Load();
        SaveStateLoaded = true;
    }

    InitializeItemBrowser();

    auto player = MakePlayer();
    Player = player.get();
    ResetPigeons();

    AddRooms();

    Scene->AddObject(player);
    Questrel::Room& bedroom = GetRoom("Bedroom");
    player->SetRoom(&bedroom);
    player->X = bedroom.StartX + Px(75);
    player->Y = bedroom.FloorMid() - player->Height;

    StartPart("the first room", [&] { SetRoom(DidIntro ? player->Room() : &GetRoom("PeabodyBackyard")); });
    StartPart("the items", [this] { PlaceItems(); });
    StartPart("the characters", [this] { PlaceCharacters(); });
    ReplayStory();

    MoveCameraInstantly = true;
    FreeCameraY = true;

    if (DidIntro) {
        ShowUI();
        Questrel::Cloud::AddClouds();
        CameraFocusEntity = Player;
        FixCameraToGround = false;
        CenterCameraOnEntity = false;
        DoPlayerStart();
    } else {
        StartIntro();
    }

    FadeIn(3);
    UpdateCamera();
}

void InGame::StartPart(std::string_view what, const std::function<void()>& part) {
    try {
        part();
    } catch (const std::exception& error) {
        JexGame::Debug("** Start: " + std::string(what) + " failed with: " + error.what());
    }
}

void InGame::StartIntro() {
    DidIntro = true;
    TimeOfDay = 10;
    HideUI();
    skipIntroButton = std::make_shared<DialogButton>("SkipIntro", "Skip");
    skipIntroButton->HorizontalAlignment = EHorizontalAlignment::Right;
    skipIntroButton->SetVisible(false);
    if (JexGame::Instance && JexGame::Instance->SecondaryUI) {
        skipIntroButton->HorizontalPadding = 5 * JexUI::DefaultScale();
        skipIntroButton->VerticalPadding = 5 * JexUI::DefaultScale();
    }
    if (mainDock) mainDock->Children().push_back(skipIntroButton);
    Scene->AddObject(std::make_shared<IntroSequence>());
}

void InGame::DoPlayerStart() {
    if (skipIntroButton) skipIntroButton->SetVisible(false);
    if (Story::Has(StoryFlag::PlayedIntroText)) return;
    if (!Player) return;

    Questrel::Room& bedroom = GetRoom("Bedroom");
    Player->SetRoom(&bedroom);
    SetRoom(&bedroom);
    Player->X = bedroom.StartX + Px(65);
    Player->Y = bedroom.FloorMid() - Player->Height;
    Player->Freeze();

    Questrel::AdventurePlayer* player = Player;
    player->SayText("Thanksgiving!", 2, true, [player] {
        player->SayText("Granny, Uncle Leon, and\nthe twins are coming for dinner.", 5, true, [player] {
            player->SayText("There is a lot to get done!", 4, true,
                            [] { Story::SetAndSave(StoryFlag::PlayedIntroText); });
        });
    });
}

bool InGame::PlayerHoldsLoadedShooter() const {
    auto* shooter = Player ? dynamic_cast<const Slingshot*>(Player->CarriedItem) : nullptr;
    if (!shooter || !shooter->IsBrusselShooter || !Scene) return false;
    const auto& objects = Scene->Objects;
    return std::any_of(objects.begin(), objects.end(), [this](const auto& object) { return object.get() == Player; });
}

void InGame::Update(float secondsElapsed) {
    Questrel::AdventureGameState::Update(secondsElapsed);
    // Picking up, loading and letting go show and hide the button at once; this catches every other
    // way of no longer holding the shooter, such as the ending taking the player out of the scene.
    const bool holding = PlayerHoldsLoadedShooter();
    if (slingshotUI && slingshotUI->Visible() != holding) slingshotUI->SetVisible(holding);
    if (InIntro) UpdateIntroInput();
    if (PopupCount() == 0 && JexGame::InputManager && JexGame::InputManager->WasClicked("ToggleEditMode"))
        ToggleEditMode();
    if (ResetNextFrame) {
        ResetNextFrame = false;
        if (JexGame::Instance) JexGame::Instance->SetGameState("InGame");
    }
}

void InGame::UpdateIntroInput() {
    JexInputManager* input = JexGame::InputManager.get();
    if (!input) return;
    const bool buttonVisible = skipIntroButton && skipIntroButton->Visible();
    const bool react = buttonVisible ? input->WasClicked("SkipIntro") : input->GetInitialInput(false, false);
    if (!react) return;
    EngineHost* host = JexGame::Instance ? JexGame::Instance->GameHost() : nullptr;
    if (skipIntroButton && !skipIntroButton->Visible()) {
        skipIntroButton->SetVisible(true);
        if (UserInterface) UserInterface->SetNeedLayoutUpdate(true);
    } else if (host && host->RequireSignedInUser && !host->HaveSignedInUser()) {
        JexGame::Debug("** need to sign in");
        host->SignInUser(true);
    } else {
        if (skipIntroButton) skipIntroButton->SetVisible(false);
        ResetNextFrame = true;
    }
    input->ClearPressed();
}

}  // namespace Brollo
