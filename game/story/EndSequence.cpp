#include "game/story/EndSequence.h"

#include <memory>
#include <vector>

#include "adventure/actors/AdventurePlayer.h"
#include "adventure/items/InventoryItem.h"
#include "adventure/rooms/Room.h"
#include "adventure/state/World.h"
#include "engine/core/Errors.h"
#include "engine/core/JexGame.h"
#include "engine/core/JexPixelScene.h"
#include "engine/graphics/JexAnimation.h"
#include "engine/graphics/PixelParticleSystem.h"
#include "game/objects/ArtPixels.h"
#include "game/objects/BedParents.h"
#include "game/objects/ItemHolders.h"
#include "game/objects/Lamp.h"
#include "game/rooms/GameRooms.h"
#include "game/story/DiningTable.h"
#include "game/story/EndCredits.h"
#include "game/story/InGame.h"
#include "game/story/TableFoodItems.h"
#include "game/world/GameWorld.h"

namespace Brollo {

using namespace Jexora;

namespace {

InGame& State() {
    InGame* state = InGame::Instance();
    if (!state) throw InvalidOperation("EndSequence needs the in-game state");
    return *state;
}

void Say(Questrel::Speaker* speaker, const std::string& text) {
    if (speaker) speaker->SayText(text);
}

}  // namespace

EndSequence::EndSequence() {
    StartWhenAddedToScene = true;
    RemoveFromSceneOnFinish = false;
    std::vector<SequenceStep> steps;
    steps.emplace_back([] { GameWorld::SetEating(true); }, 2.0f);
    steps.emplace_back([] { Say(GameWorld::Mom(), "Happy Thanksgiving!"); }, 4.0f);
    steps.emplace_back([] { Say(GameWorld::Dad(), "Let's eat!"); }, 4.0f);
    steps.emplace_back([] { Say(GameWorld::UncleLeon(), "Pass the potatoes!"); }, 1.0f);
    steps.emplace_back([] { State().FadeOut(8); }, 10.0f);
    steps.emplace_back([] { ShowNightScene(); }, 6.0f);
    steps.emplace_back([] { State().Scene->SetCameraDX(-Px(10)); }, 0.0f,
                       [](ScriptedSequence&) {
                           InGame& state = State();
                           const float middle =
                               state.Scene->CameraX() + static_cast<float>(JexGame::Instance->ScreenWidth()) / 2;
                           return middle < state.GetRoom("Kitchen").MidX();
                       });
    steps.emplace_back(
        [] {
            State().Scene->SetCameraDX(0);
            Say(State().Player, "Everyone forgot about the\npumpkin pie except me!");
        },
        6.0f);
    steps.emplace_back([] { Say(State().Player, "All mine!"); }, 1.0f);
    steps.emplace_back([] { GameWorld::SnowballJumps(); }, 3.0f);
    steps.emplace_back(
        [] {
            State().FadeOut(8);
            JexGame::Instance->PlayBackgroundMusic("Clairdelune", 0, 5);
        },
        8.0f);
    steps.emplace_back(
        [this] {
            InGame& state = State();
            state.Scene->SetCameraX(0);
            state.Scene->SetCameraY(0);
            state.CameraFocusEntity = nullptr;
            JexGame::Instance->BackgroundColor = JexColor::Black;
            state.Scene->RemoveAllObjectsExcept(shared_from_this());
            state.PixelParticleSystem->Clear();
        },
        1.0f);
    steps.emplace_back(
        [] {
            InGame& state = State();
            state.FadeIn(0);
            state.Scene->AddObject(std::make_shared<EndCredits>());
        },
        0.0f);
    Steps = std::move(steps);
}

void EndSequence::ShowNightScene() {
    InGame& state = State();
    state.TimeOfDay = 23;
    state.CameraFocusEntity = nullptr;
    state.CenterCameraOnEntity = false;
    state.FixCameraToGround = true;

    if (DiningTable* table = DiningTable::Instance.Get()) table->UpdateItems(true);
    GameWorld::RemoveDinerGuests();

    Questrel::Room& kitchen = state.GetRoom("Kitchen");
    Table* kitchenTable = kitchen.FindObjectOfType<Table>();
    if (!kitchenTable) throw LookupError("Kitchen has no Table");
    Questrel::AdventurePlayer* player = state.Player;
    if (player) {
        player->SetRoom(&kitchen);
        player->SetMidX(kitchenTable->BoundingBox().Right() - Px(1));
        player->Y = kitchen.FloorMid() - player->Height;
        player->Animation()->PlaySequence("WalkLeft");
        player->SetDepth(0.5f);
        state.SetRoom(&kitchen);
        GameWorld::PlaceSnowballBeside(*player);
    }

    GameWorld::HidePotatoes();
    if (PumpkinPieFoodItem* pie = PumpkinPieFoodItem::Instance.Get()) pie->Visible = false;
    // Whatever lies on the kitchen table would keep the pie off it.
    if (Questrel::InventoryItem* left = kitchenTable->Item) {
        kitchenTable->RemoveItem(*left, true);
        left->Drop(kitchenTable->MidX(), kitchen.FloorMid(), &kitchen);
    }
    GameWorld::PutPieOn(*kitchenTable);

    if (BedParents* bed = BedParents::Instance.Get()) bed->Animation()->PlaySequence("MomInBed");
    for (const char* name : {"Hallway", "BedroomParents"}) state.GetRoom(name).SetLightLevel(0.4f);
    // The television would brighten the living room again at its next update.
    if (auto* living = dynamic_cast<LivingRoom*>(&state.GetRoom("LivingRoom"))) living->HoldLightLevel(0.4f);
    if (Lamp* lamp = state.GetRoom("RoofRight").FindObjectOfType<Lamp>()) lamp->TurnOff();
    state.FadeIn(4);
}

}  // namespace Brollo
