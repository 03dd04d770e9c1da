/*
 * Runs the guests' arrival inside the door's own interaction, then lets SideDoor open as usual.
 * The story flags make it happen once, and each character is looked up and skipped if absent.
 */
#include "game/objects/FrontDoor.h"

#include "adventure/actors/AdventurePlayer.h"
#include "adventure/behaviors/FindObjectBehavior.h"
#include "game/characters/CousinNina.h"
#include "game/characters/CousinTina.h"
#include "game/characters/Mom.h"
#include "game/characters/UncleLeon.h"
#include "game/story/InGame.h"
#include "game/story/StoryFlag.h"

namespace Brollo {

FrontDoor::FrontDoor() { Instance = this; }

bool FrontDoor::Interact(Questrel::RoomObject& entity) {
    if (dynamic_cast<Questrel::AdventurePlayer*>(&entity) && Story::Has(StoryFlag::HaveLadder) &&
        !Story::Has(StoryFlag::LeonArrived)) {
        // LeonArrived is what bars a second run. It is set first, so the save made with
        // StuffedBrollo comes after both flags.
        Story::Set(StoryFlag::LeonArrived);
        Story::SetAndSave(StoryFlag::StuffedBrollo);
        if (UncleLeon* leon = UncleLeon::Instance.Get()) leon->Calm();
        CousinNina* nina = CousinNina::Instance.Get();
        CousinTina* tina = CousinTina::Instance.Get();
        if (nina) nina->ResetIdleActions(true);
        if (tina) tina->ResetIdleActions(true);
        // Nina's search needs both her and Mom; without either, the rest of the arrival still goes
        // on.
        if (nina)
            if (Mom* mom = Mom::Instance.Get())
                nina->GetBehavior<Questrel::FindObjectBehavior>("FindObject")
                    .StartFindObject(*mom, nullptr, false, false);
        if (tina) tina->SayText("Hi Cousin!");
        if (InGame* game = InGame::Instance()) game->DoStuffedBrolloStuff();
    }
    return SideDoor::Interact(entity);
}

}  // namespace Brollo
