/*
 * Turns the plain slingshot into the sprout shooter, and fires and previews its shots. Using the
 * sprouts on it records the story flag, puts it in the player's hands and then loads it; a
 * slingshot constructed after that flag is set starts out loaded. Once loaded, picking it up shows
 * the aim button and dropping it hides the button. Shoot and DrawShotPath are static and work from
 * their arguments and the current scene, not from a particular slingshot.
 */
#include "game/shooter/Slingshot.h"

#include <memory>
#include <vector>

#include "adventure/actors/AdventurePlayer.h"
#include "adventure/rooms/Room.h"
#include "adventure/state/AdventureGame.h"
#include "adventure/state/AdventureGameState.h"
#include "engine/core/JexGame.h"
#include "engine/core/JexPixelScene.h"
#include "engine/core/Truncate.h"
#include "engine/graphics/Jex2DGraphicsContext.h"
#include "engine/host/AppStore.h"
#include "engine/input/JexInputManager.h"
#include "engine/ui/HelpDisplay.h"
#include "engine/ui/JexUI.h"
#include "game/food/BrusselSprouts.h"
#include "game/objects/ArtPixels.h"
#include "game/shooter/SlingshotAmmo.h"
#include "game/story/InGame.h"
#include "game/story/StoryFlag.h"
#include "game/world/GameWorld.h"

namespace Brollo {

using Jexora::JexGame;
using Questrel::InventoryItem;

namespace {

void ShowAimButton() {
    // Outside a running game there is no InGame instance, and the request simply does nothing.
    if (InGame* game = InGame::Instance()) game->ShowSlingshotUI();
}

void HideAimButton() {
    if (InGame* game = InGame::Instance()) game->HideSlingshotUI();
}

void AddIconLine(Jexora::HelpDisplay& help, const std::string& text) {
    std::vector<std::shared_ptr<Jexora::JexImage>> images;
    // The picture is looked up by action name, so it comes from the input manager and not from
    // this text. Without a manager the list stays empty and the line is text alone.
    if (JexGame::InputManager) images.push_back(JexGame::InputManager->GetInputImage("BeginShoot"));
    help.AddHelpToolText(text, Jexora::TruncateToInt(Jexora::JexUI::DefaultScale() * 20), images);
}

// Wording is chosen once, when the panel is built; a later change of input device does not alter
// it.
std::shared_ptr<Jexora::HelpDisplay> MakeHelpPanel() {
    auto help = std::make_shared<Jexora::HelpDisplay>();
    help->AddHelpText("How to use the \"BrusselShooter\"");
    help->AddHelpText("");
    std::vector<std::string> rest;
    const bool pad = JexGame::InputManager && JexGame::InputManager->UseControllerAsPrimaryInput();
    // The order decides when several conditions hold: with touch controls on and a controller as
    // primary input, the touch text wins.
    if (Jexora::AppStore::StoreType == Jexora::EAppStore::N3DS) {
        AddIconLine(*help, "Hold to begin aiming.");
        rest = {"Use the Circle Pad to aim.", "Quickly release Circle Pad to fire."};
    } else if (Questrel::AdventureGame::UseTouchControls()) {
        help->AddHelpText("Hold Aim button to begin.");
        rest = {"Touch the screen and drag to aim.", "Stop touching to shoot."};
    } else if (pad) {
        AddIconLine(*help, "Hold to begin aiming.");
        rest = {"Use the Left Stick to aim.", "Quickly release Left Stick to fire."};
    } else {
        help->AddHelpText("Hold [c] to begin aiming");
        rest = {"Click the screen and drag to aim.", "Release to shoot."};
    }
    for (const std::string& line : rest) {
        help->AddLineBreak();
        help->AddHelpText(line);
    }
    return help;
}

}  // namespace

Slingshot::Slingshot() : InventoryItem("Slingshot") {
    SetName("Slingshot");
    SetLookAtString("It is my old slingshot.");
    SetIsItemInteractable(true);
    // Must exist before CreateBrusselShooter, which copies this pointer for its popup.
    helpDisplay = MakeHelpPanel();
    if (Story::Has(StoryFlag::HaveBrusselShooter)) CreateBrusselShooter();
}

void Slingshot::CreateBrusselShooter() {
    SetName("BrusselShooter");
    if (JexGame::Instance) SetImage(JexGame::Instance->GetImage("BrusselShooter"));
    IsBrusselShooter = true;
    SetLookAtString("It shoots brussels sprouts.\nBest use for them, really.");

    Questrel::AdventurePlayer* player = GameWorld::Player();
    // Only a slingshot already in hand announces itself. During construction the player cannot be
    // carrying this object yet, so a restored one changes name, picture and description without
    // speech or popup.
    if (!player || player->CarriedItem != this) return;
    ShowAimButton();
    // The callback holds its own share of the panel, so the panel stays alive even if the
    // slingshot is gone when the speech ends. The game state is looked up again at that point for
    // the same reason.
    std::shared_ptr<Jexora::HelpDisplay> help = helpDisplay;
    player->SayText("No one will miss them.\nLeast of all me...", 3, true, [help] {
        if (auto* state = Questrel::AdventureGameState::Instance) state->ShowContinuePopup(help);
    });
}

bool Slingshot::CanItemInteract(InventoryItem& item) { return dynamic_cast<BrusselSprouts*>(&item); }

std::string_view Slingshot::GetItemInteractText(InventoryItem& item) {
    if (!dynamic_cast<BrusselSprouts*>(&item)) return {};
    return "Use Brussels Sprouts as Slingshot Ammo";
}

bool Slingshot::ItemInteract(InventoryItem& item) {
    if (!dynamic_cast<BrusselSprouts*>(&item)) return false;
    Story::SetAndSave(StoryFlag::HaveBrusselShooter);
    GameWorld::RemoveFromPlay(*this);
    GameWorld::RemoveFromPlay(item);
    // Has to come before CreateBrusselShooter, whose check on the carried item would otherwise
    // skip the button and the explanation.
    if (Questrel::AdventurePlayer* player = GameWorld::Player()) player->CarriedItem = this;
    CreateBrusselShooter();
    return false;
}

InventoryItem* Slingshot::Pickup(Questrel::RoomObject& entity, bool playSound) {
    // A refused pickup returns early, leaving the aim button as it was.
    if (!InventoryItem::Pickup(entity, playSound)) return nullptr;
    if (IsBrusselShooter) ShowAimButton();
    return this;
}

bool Slingshot::CanPutInContainer(Questrel::ItemContainer& container) {
    bool answer = InventoryItem::CanPutInContainer(container);
    if (IsBrusselShooter) HideAimButton();
    return answer;
}

bool Slingshot::Drop(float x, float y, Questrel::Room* room) {
    // The button goes only after the base class accepts the drop, so a refused drop leaves it
    // available.
    if (!InventoryItem::Drop(x, y, room)) return false;
    if (IsBrusselShooter) HideAimButton();
    return true;
}

void Slingshot::Shoot(Questrel::RoomObject& entity, Jexora::JexColor color, JexMath::Vector2 position, float dx,
                      float dy) {
    auto shot = std::make_shared<SlingshotAmmo>();
    shot->X = position.X;
    // Starts Px(3) above the given point, the same origin the aiming dots use in DrawShotPath.
    shot->Y = position.Y - Px(3);
    Questrel::Room* room = entity.Room();
    shot->SetRoom(room);
    // Without a room the shot still flies but keeps its default floor level.
    if (room) shot->FloorLevel = room->FloorMid();
    shot->Color = color;
    if (auto scene = GameWorld::Scene()) scene->AddObject(shot);
    // Joining the scene stills a moving object, so the velocity comes after.
    shot->DX = dx;
    shot->DY = dy;
}

void Slingshot::DrawShotPath(JexMath::Vector2 point, JexMath::Vector2 direction) {
    auto scene = GameWorld::Scene();
    if (!scene || !JexGame::Instance) return;
    const auto& context = scene->GraphicsContext;
    if (!context) return;
    if (auto image = JexGame::Instance->GetImage("Slingshot"))
        context->DrawImage(*image, point.X - Px(2), point.Y - Px(5), 0.1f);
    // The slingshot itself is already drawn, so a short aim such as (0.2, 0) shows it without
    // dots.
    if (direction.Length() <= 0.25f) return;
    auto shotImage = SlingshotAmmo::ShotImage();
    if (!shotImage) return;
    JexMath::Vector2 dot(point.X, point.Y - Px(3));
    for (int i = 0; i < 3; ++i) {
        // Advances before drawing, so the first dot sits one step from the origin. For direction
        // (1, 0) the dots lie one, two and three times Px(5) to the right, in a straight line that
        // leaves out the shot's gravity.
        dot = dot + direction * Px(5);
        context->DrawImage(*shotImage, dot.X, dot.Y, 0.1f);
    }
}

}  // namespace Brollo
