#include "game/story/DiningRoom.h"

#include <memory>

#include "adventure/actors/AdventurePlayer.h"
#include "engine/core/Errors.h"
#include "engine/core/JexPixelScene.h"
#include "game/objects/ArtPixels.h"
#include "game/objects/KiddieFurniture.h"
#include "game/objects/PlainFurniture.h"
#include "game/story/EndSequence.h"
#include "game/story/InGame.h"
#include "game/story/ScriptedWalk.h"
#include "game/story/StoryFlag.h"

namespace Brollo {

void DiningRoom::UpdateKiddieTable() {
    const bool cooking = Story::Has(StoryFlag::BrolloInOven);
    for (KiddieFurniture* furniture : FindAllObjectsOfType<KiddieFurniture>()) {
        furniture->Visible = cooking;
        furniture->SetCollisionEnabled(cooking);
    }
    if (InGame* state = InGame::Instance())
        if (auto* pile = state->GetRoom("RoofRight").FindObjectOfType<KiddieFurniturePile>()) pile->Visible = !cooking;
}

void DiningRoom::Start() {
    InsideRoom::Start();
    InGame* state = InGame::Instance();
    if (!state || !Story::Has(StoryFlag::KidsSitting)) return;
    Questrel::AdventurePlayer* player = state->Player;
    if (!player || player->Room() != this) return;

    player->Freeze();
    ExtraChairCenter* chair = FindObjectOfType<ExtraChairCenter>();
    if (!chair) throw Jexora::LookupError("DiningRoom has no ExtraChairCenter");
    player->SayText("Everyone is here!\nTime to eat!", 3, [player, chair] {
        player->SetDepth(chair->Depth() - 0.001f);
        ScriptedWalk::Start(*player, chair->MidX(), [player] {
            player->DX = 0;
            player->Y -= Px(2);
            if (InGame* current = InGame::Instance(); current && current->Scene)
                current->Scene->AddObject(std::make_shared<EndSequence>());
        });
    });
}

}  // namespace Brollo
