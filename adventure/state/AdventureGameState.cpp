/*
 * Runs the in-game session: the constructor builds what outlasts a session (HUD, particles, fade
 * and sky), Start makes the scene, and Stop takes the world down. Update lets the base state run
 * first, then carries out room changes, then updates the camera, so the camera works with the room
 * that is current in this frame. Rooms, named objects, the player and the camera focus are raw
 * pointers to objects owned elsewhere, so Stop drops them before it ends the World arena. Edit
 * mode moves the camera focus from the player to the item cursor and back.
 */
#include "adventure/state/AdventureGameState.h"

#include <algorithm>

#include "adventure/actors/AdventurePlayer.h"
#include "adventure/editing/ItemBrowser.h"
#include "adventure/editing/ItemCursor.h"
#include "adventure/editing/ItemInventory.h"
#include "adventure/editing/ItemPlacer.h"
#include "adventure/hud/ActionContextDisplay.h"
#include "adventure/hud/ArrowTouchButton.h"
#include "adventure/hud/EActionContextDisplayType.h"
#include "adventure/hud/GameTouchArea.h"
#include "adventure/hud/ScalableUI.h"
#include "adventure/hud/SkyBackdrop.h"
#include "adventure/hud/TimeOfDayColor.h"
#include "adventure/items/InventoryItem.h"
#include "adventure/items/ItemContextDisplay.h"
#include "adventure/rooms/Room.h"
#include "adventure/rooms/Zone.h"
#include "adventure/state/AdventureGame.h"
#include "adventure/state/World.h"
#include "engine/core/JexGame.h"
#include "engine/core/JexPixelScene.h"
#include "engine/core/ScreenFade.h"
#include "engine/core/Truncate.h"
#include "engine/graphics/JexImage.h"
#include "engine/graphics/PixelParticleSystem.h"
#include "engine/host/AppStore.h"
#include "engine/input/JexInputManager.h"
#include "engine/ui/Dock.h"
#include "engine/ui/HorizontalStack.h"
#include "engine/ui/ImageElement.h"
#include "engine/ui/JexUI.h"
#include "engine/ui/TextBlock.h"
#include "engine/ui/TextTouchButton.h"
#include "engine/ui/TouchButton.h"
#include "engine/ui/VerticalStack.h"

namespace Questrel {

using namespace Jexora;

namespace {

// Spans the full width at a fixed height, so it takes its own slot in the vertical stack and
// pushes the play area away from the screen edge.
std::shared_ptr<UIElement> BlackStrip(float height, EVerticalAlignment alignment) {
    auto strip = std::make_shared<UIElement>();
    strip->HorizontalAlignment = EHorizontalAlignment::Stretch;
    strip->VerticalAlignment = alignment;
    strip->Height = height;
    strip->BackgroundColor = JexColor::Black;
    return strip;
}

}  // namespace

AdventureGameState::AdventureGameState() : PopupGameState(PopupGameState::OutlineFrame()) {
    // Sizes are in screen pixels: with a PixelScale of 7 a room is 896 wide and 336 high. Changing
    // the scale later does not update them.
    Room::RoomWidth = 128 * JexGame::PixelScale;
    Room::RoomHeight = 48 * JexGame::PixelScale;
    InventoryItem::DepthOffset = 0;
    UpdateWhenPaused = false;
    DrawScene = true;
    Instance = this;
    PixelParticleSystem = std::make_shared<Jexora::PixelParticleSystem>(JexGame::PixelScale, 256);
    // Five percent of the height goes to each strip, so 720 rows give 36. This has to come before
    // BuildUI, which adds strips only for heights above zero.
    if (AppStore::NeedsTitleSafeArea() && JexGame::Instance) {
        TopLetterbox = BottomLetterbox = static_cast<float>(JexGame::Instance->ScreenHeight()) * 0.05f;
    }
    BuildUI();
    screenFade = std::make_shared<ScreenFade>(JexColor::Black, 0.01f);
    screenFade->FadeIn(0);
    // Stays null when DoSkyGradient is off, so every use of the backdrop has to test it first.
    if (DoSkyGradient) skyBackdrop = std::make_shared<SkyBackdrop>();
}

AdventureGameState::~AdventureGameState() {
    // A newer state may already have registered itself, and its pointer must survive the end of
    // this one.
    if (Instance == this) Instance = nullptr;
}

// The stack inside baseDock is filled from top to bottom: upper strip, mainDock, the touch button
// bar, lower strip. The order of the push_back calls is therefore the order on screen.
void AdventureGameState::BuildUI() {
    const float pixel = static_cast<float>(JexGame::PixelScale);
    baseDock = Stretched(std::make_shared<Dock>());
    SetElement(baseDock);
    if (AdventureGame::DoDebug) {
        auto label = std::make_shared<TextBlock>("** DEBUG **");
        label->VerticalAlignment = EVerticalAlignment::Bottom;
        baseDock->Children().push_back(label);
    }
    auto stack = Stretched(std::make_shared<VerticalStack>());
    baseDock->Children().push_back(stack);
    if (TopLetterbox > 0) stack->Children().push_back(BlackStrip(TopLetterbox, EVerticalAlignment::Top));

    mainDock = Stretched(std::make_shared<Dock>());
    mainDock->VerticalPadding = 2 * pixel;
    float safeLeft = JexGame::Instance ? static_cast<float>(JexGame::Instance->TitleSafeArea().X) : 0;
    // The safe area's left edge counts only when it exceeds two art pixels: at a scale of 7, an
    // edge of 40 gives 40, and an edge of 0 gives 14.
    mainDock->HorizontalPadding = std::max(safeLeft, 2 * pixel);
    stack->Children().push_back(mainDock);

    GameTouchArea = std::make_shared<Questrel::GameTouchArea>();
    // With one screen the touch areas lie over the main picture. With a second screen the main
    // dock gets neither of them, and the carried item is shown on the other screen instead.
    if (!JexGame::Instance || !JexGame::Instance->SecondaryUI) {
        mainDock->Children().push_back(Stretched(GameTouchArea));
        auto interrupt = Stretched(std::make_shared<TouchButton>("Interrupt"));
        interrupt->AllowMultiTouch = true;
        mainDock->Children().push_back(interrupt);
    } else {
        secondaryDock = Stretched(std::make_shared<Dock>());
        auto backdrop = std::make_shared<ImageElement>("SecondScreenBackdrop");
        backdrop->Scale = 4;
        secondaryDock->Children().push_back(backdrop);
        itemContextDisplay = Stretched(std::make_shared<ItemContextDisplay>());
        secondaryDock->Children().push_back(itemContextDisplay);
        SetSecondaryElement(secondaryDock);
    }

    // The first match wins: the forced style, then pad hints if there is an input image for
    // "Continue", then keyboard hints if there is a mouse. Touch is left when none applies, so a
    // mouse does not matter once a pad image is found.
    EActionContextDisplayType displayType = EActionContextDisplayType::Touch;
    if (AdventureGame::ForceActionContextDisplayType) {
        displayType = *AdventureGame::ForceActionContextDisplayType;
    } else if (JexGame::InputManager && JexGame::InputManager->GetInputImage("Continue")) {
        displayType = EActionContextDisplayType::GamePad;
    } else if (AppStore::HasMouse()) {
        displayType = EActionContextDisplayType::Keyboard;
    }
    ActionContextDisplay = std::make_shared<Questrel::ActionContextDisplay>(
        JexGame::Instance ? JexGame::Instance->DefaultFont : nullptr, JexColor::Yellow, JexColor::White, displayType);
    mainDock->Children().push_back(ActionContextDisplay);

    upperRightStack = std::make_shared<VerticalStack>();
    upperRightStack->HorizontalAlignment = EHorizontalAlignment::Right;
    upperRightStack->VerticalAlignment = EVerticalAlignment::Top;
    // Without touch controls both menuButton and inputButtonDock stay null, which is why ShowUI
    // and HideUI test them.
    if (AdventureGame::UseTouchControls()) {
        menuButton = std::make_shared<TextTouchButton>("ShowPauseMenu", "Menu");
        menuButton->HorizontalAlignment = EHorizontalAlignment::Right;
        upperRightStack->Children().push_back(menuButton);
    }
    mainDock->Children().push_back(upperRightStack);

    if (AdventureGame::UseTouchControls()) {
        const float s = ScalableUI::Scale();
        inputButtonDock = std::make_shared<Dock>();
        inputButtonDock->BackgroundColor = JexColor::Black;
        inputButtonDock->HorizontalAlignment = EHorizontalAlignment::Stretch;
        inputButtonDock->VerticalAlignment = EVerticalAlignment::Bottom;

        auto arrows = std::make_shared<VerticalStack>();
        auto top = std::make_shared<UIElement>();
        // Empty elements serve as spacers: one unit above the arrows and five below, with the
        // arrow row in between.
        top->Height = s;
        arrows->Children().push_back(top);
        auto arrowRow = std::make_shared<HorizontalStack>();
        arrowRow->VerticalAlignment = EVerticalAlignment::Stretch;
        // The same word names the input and, after "Arrow", the image, so "Left" uses "ArrowLeft".
        // Renaming one means renaming the other.
        for (const char* name : {"Left", "Right"}) {
            auto arrow = std::make_shared<ArrowTouchButton>(name);
            arrow->SetAlpha(0.8f);
            arrow->VerticalAlignment = EVerticalAlignment::Stretch;
            auto image = std::make_shared<ImageElement>(std::string("Arrow") + name);
            image->Scale = s;
            image->HorizontalAlignment = EHorizontalAlignment::Center;
            image->VerticalAlignment = EVerticalAlignment::Center;
            image->HorizontalPadding = 5 * s;
            arrow->SetChild(image);
            arrowRow->Children().push_back(arrow);
        }
        arrows->Children().push_back(arrowRow);
        auto bottom = std::make_shared<UIElement>();
        bottom->Height = 5 * s;
        arrows->Children().push_back(bottom);
        inputButtonDock->Children().push_back(arrows);

        auto actions = std::make_shared<HorizontalStack>();
        actions->VerticalAlignment = EVerticalAlignment::Stretch;
        actions->HorizontalAlignment = EHorizontalAlignment::Right;
        actions->Greedy = true;
        auto interact = std::make_shared<TextTouchButton>("Interact", "Interact");
        auto item = std::make_shared<TextTouchButton>("Item", "  Item  ");
        for (const auto& button : {interact, item}) {
            button->VerticalAlignment = EVerticalAlignment::Stretch;
            button->SetTextHorizontalPadding(5 * s);
            button->SetTextVerticalPadding(5 * s);
            actions->Children().push_back(button);
        }
        item->HorizontalPadding = 5 * s;
        inputButtonDock->Children().push_back(actions);
        // Being in the stack and not in mainDock, the bar takes up height of its own instead of
        // covering the play area.
        stack->Children().push_back(inputButtonDock);
    }
    if (BottomLetterbox > 0) stack->Children().push_back(BlackStrip(TopLetterbox, EVerticalAlignment::Bottom));
}

// The list is a copy, so callers may change rooms while walking it, but the pointers are valid
// only until Stop.
std::vector<Room*> AdventureGameState::AllRooms() const {
    std::vector<Room*> all;
    all.reserve(rooms.size());
    for (const auto& entry : rooms) all.push_back(entry.second);
    return all;
}

float AdventureGameState::FadeLevel() const { return screenFade ? screenFade->CurrentValue() : 1.0f; }

// Resets the clock and makes a fresh scene. The fade and the sky come from the constructor and are
// added to each new scene again.
void AdventureGameState::Start() {
    PopupGameState::Start();
    InventoryItem::DepthOffset = 0;
    TimeOfDay = 8;
    TimeOfDaySpeed = 0;
    // Takes the light for the same hour that was set above, so the first frame already matches the
    // clock.
    TimeOfDayColor = std::make_shared<Questrel::TimeOfDayColor>(TimeOfDayColor::GetTimeOfDayColor(8));
    CloseAllPopups();
    Scene = std::make_shared<JexPixelScene>();
    JexGame::Instance->PushScene(Scene);
    PixelParticleSystem->SetScene(Scene);
    Scene->AddObject(screenFade, true);
    if (skyBackdrop) Scene->AddObject(skyBackdrop);
}

// Takes the session down from the outside in: the room and scene first, while their objects still
// exist, then the pointers to those objects, and the arena last.
void AdventureGameState::Stop() {
    PopupGameState::Stop();
    if (currentRoom) currentRoom->Stop();
    if (Scene) {
        // Popped only when it is on top, since another scene may have been pushed over it and must
        // not be removed in its place.
        if (JexGame::Instance && JexGame::Instance->Scene() == Scene) JexGame::Instance->PopScene();
        // Pending additions first, so that every object, also one added this frame, gets its hook.
        Scene->UpdateObjectList();
        Scene->RemoveAllObjects();
        // Runs before the rooms and the arena are gone, so that objects leaving the scene can
        // still reach them.
        Scene->UpdateObjectList();
    }
    Scene.reset();
    rooms.clear();
    zones.clear();
    namedObjects.clear();
    // The particle system belongs to the state and serves the next session too, so it is emptied
    // and detached, not released.
    PixelParticleSystem->Clear();
    PixelParticleSystem->SetScene(nullptr);
    currentRoom = nullptr;
    newRoom = nullptr;
    needRoomChange = false;
    Player = nullptr;
    CameraFocusEntity = nullptr;
    interactText.clear();
    itemText.clear();
    ItemCursorIsVisible = false;
    ItemPlacer::ActivePlacer = nullptr;
    // Points into itemInventory after InitializeItemBrowser, so it is cleared before that
    // inventory is released below.
    RoomObjectTypes = nullptr;
    itemCursor.reset();
    itemBrowser.reset();
    itemInventory.reset();
    // Comes last because the pointers cleared above refer to objects that the arena keeps alive.
    World::End();
}

void AdventureGameState::Update(float secondsElapsed) {
    PopupGameState::Update(secondsElapsed);
    UpdateTimeOfDay(secondsElapsed);
    // A change requested while the base state updated is carried out within this same call, before
    // the camera moves.
    if (needRoomChange) DoRoomChange();
    if (AdventureGame::DoDebug && currentRoom) currentRoom->Debug();
    if (JexGame::InputManager && JexGame::InputManager->WasClicked("ShowPauseMenu"))
        if (AdventureGame* game = AdventureGame::Instance()) game->ShowPauseMenu();
    // The current room follows whatever the camera follows, so an object that walks into another
    // room switches rooms without a request. A focus without a room leaves things as they are.
    if (CameraFocusEntity && CameraFocusEntity->Room() && CameraFocusEntity->Room() != currentRoom) {
        newRoom = CameraFocusEntity->Room();
        DoRoomChange();
    }
    if (currentRoom && CameraFocusEntity && JexGame::Instance)
        JexGame::Instance->BackgroundColor = currentRoom->BackgroundColor();
    UpdateCamera();
    PixelParticleSystem->Update(secondsElapsed);
    // Texts stored by SetActionContext reach the display here, so several calls within one frame
    // show just the last one.
    if (ActionContextDisplay) ActionContextDisplay->SetText(interactText, itemText);
    if (itemContextDisplay && Player) itemContextDisplay->UpdateItem(Player->CarriedItem);
}

void AdventureGameState::DrawImages() {
    PopupGameState::DrawImages();
    // Drawn after the base images, and only between Start and Stop, when the particles have a
    // scene.
    if (Scene) PixelParticleSystem->Draw();
}

// Keeps the colour of the last fade out, so a picture covered in white also clears from white.
void AdventureGameState::FadeIn(float seconds) { screenFade->FadeIn(seconds); }

void AdventureGameState::FadeOut(float seconds) { FadeOut(seconds, JexColor::Black); }

void AdventureGameState::FadeOut(float seconds, JexColor color) {
    // The colour stays set afterwards; the overload without a colour passes black and so undoes an
    // earlier choice.
    screenFade->FadeColor = color;
    screenFade->FadeOut(seconds);
}

void AdventureGameState::ShowUI() {
    if (menuButton) menuButton->SetVisible(true);
    if (inputButtonDock) inputButtonDock->SetVisible(true);
    if (UserInterface) UserInterface->SetNeedLayoutUpdate(true);
}

void AdventureGameState::HideUI() {
    if (menuButton) menuButton->SetVisible(false);
    if (inputButtonDock) inputButtonDock->SetVisible(false);
    // Visibility alone lays nothing out again, and the camera reads the dock's laid-out height.
    if (UserInterface) UserInterface->SetNeedLayoutUpdate(true);
}

// A name used twice keeps its place in the list but points to the newer object. The object is not
// owned and must live until it is replaced or Stop clears the list.
void AdventureGameState::AddNamedObject(const std::string& name, RoomObject& object) {
    for (auto& entry : namedObjects) {
        if (entry.first == name) {
            entry.second = &object;
            return;
        }
    }
    namedObjects.emplace_back(name, &object);
}

RoomObject* AdventureGameState::GetNamedObject(const std::string& name) const {
    for (const auto& entry : namedObjects)
        if (entry.first == name) return entry.second;
    return nullptr;
}

void AdventureGameState::SetActionContext(const std::string& interact, const std::string& item) {
    SetActionContext(interact, item, false);
}

// Without forceUpdate the texts wait for the next Update. Forcing is for callers that need the
// display to change before that.
void AdventureGameState::SetActionContext(const std::string& interact, const std::string& item, bool forceUpdate) {
    interactText = interact;
    itemText = item;
    if (forceUpdate && ActionContextDisplay) ActionContextDisplay->SetText(interactText, itemText);
}

// Must run before the cursor or the browser is shown, and again in each session that uses edit
// mode, because Stop releases all three objects.
void AdventureGameState::InitializeItemBrowser() {
    itemInventory = std::make_shared<Questrel::ItemInventory>();
    itemBrowser = std::make_shared<Questrel::ItemBrowser>();
    itemCursor = World::Make<Questrel::ItemCursor>();
    // This borrowed pointer makes the inventory the catalogue for room layouts too; itemInventory
    // has to stay alive as long as it is set.
    RoomObjectTypes = itemInventory.get();
}

// Leaves edit mode if the cursor is visible or a placer is active, and otherwise enters it. Both
// ways of leaving continue to the end, where the player is released; entering returns early so
// that the player stays frozen.
void AdventureGameState::ToggleEditMode() {
    DidEditing = true;
    if (ItemCursorIsVisible) {
        HideItemCursor();
    } else if (ItemPlacer* placer = ItemPlacer::ActivePlacer.Get()) {
        // The scene takes shared pointers, so one is obtained from the placer itself and cast to
        // the scene's object type. ActivePlacer is cleared only afterwards, while the placer is
        // still needed.
        if (Scene) Scene->RemoveObject(std::static_pointer_cast<JexObject>(placer->shared_from_this()));
        ItemPlacer::ActivePlacer = nullptr;
    } else {
        DoEditMode();
        return;
    }
    // The camera followed the cursor or the placer; the player walks again and is followed again.
    if (Player) {
        Player->Unfreeze();
        CameraFocusEntity = Player;
    }
}

void AdventureGameState::DoEditMode() {
    if (!Player) throw InvalidOperation("Edit mode needs a player");
    Player->Freeze();
    Room* room = Player->Room();
    // The cursor starts above or below the player at the middle height of the room, or at the
    // player's own height when there is no room.
    float y = room ? room->MidY() : Player->MidY();
    ShowItemCursor(TruncateToInt(Player->MidX()), TruncateToInt(y));
}

void AdventureGameState::ShowItemCursor(int x, int y) {
    if (!itemCursor) throw InvalidOperation("ShowItemCursor before InitializeItemBrowser");
    // Hiding first keeps the cursor from being added to the scene twice when it is moved while
    // visible.
    if (ItemCursorIsVisible) HideItemCursor();
    itemCursor->SetMidPoint({static_cast<float>(x), static_cast<float>(y)});
    if (Scene) Scene->AddObject(itemCursor);
    ItemCursorIsVisible = true;
    // The room is looked up at the cursor's new midpoint, so the position must be set first.
    // Update compares this room with the current one and switches if they differ.
    if (currentRoom) itemCursor->SetRoom(GetContainingRoom(currentRoom->Zone, itemCursor->MidX(), itemCursor->MidY()));
    CameraFocusEntity = itemCursor.get();
}

// The camera focus is left on the cursor; ToggleEditMode gives it back to the player, and other
// callers have to do so themselves.
void AdventureGameState::HideItemCursor() {
    if (itemCursor && Scene) Scene->RemoveObject(itemCursor);
    ItemCursorIsVisible = false;
}

void AdventureGameState::ShowItemBrowser() {
    if (!itemBrowser) throw InvalidOperation("ShowItemBrowser before InitializeItemBrowser");
    ShowPopup(itemBrowser);
}

void AdventureGameState::DebugScene() {
    if (currentRoom) currentRoom->Debug();
}

// The backdrop is replaced as a whole, and nothing happens when the sky is turned off. Between
// sessions there is no scene, so the new one waits for Start to add it.
void AdventureGameState::ResizeScreen() {
    if (!skyBackdrop) return;
    if (Scene) Scene->RemoveObject(skyBackdrop, true);
    // The old image is destroyed only after its object was taken out of the scene, and before the
    // last reference to the backdrop is replaced.
    if (auto image = skyBackdrop->Image()) image->Destroy();
    skyBackdrop = std::make_shared<SkyBackdrop>();
    if (Scene) Scene->AddObject(skyBackdrop, true);
}

}  // namespace Questrel
