/*
 * Makes one object serve as both ends of a passage between two rooms. AddedToGame finds the rooms
 * at its foot and top and lists the ladder among the doors of each, and Interact moves an actor
 * from one end to the other. Climbing works only after Extend; until then the ladder refuses and
 * yields to other objects by a low collision priority.
 */
#include "game/objects/Ladder.h"

#include <memory>

#include "adventure/actors/AdventurePlayer.h"
#include "adventure/actors/MovingActor.h"
#include "adventure/rooms/Room.h"
#include "adventure/state/AdventureGameState.h"
#include "engine/graphics/JexAnimation.h"
#include "game/objects/ArtPixels.h"

namespace Brollo {

using Questrel::AdventureGameState;
using Questrel::AdventurePlayer;
using Questrel::MovingActor;

Ladder::Ladder() : Door("Ladder"), TopOffset(Px(8)) {
    SetAnimation(std::make_shared<Jexora::JexAnimation>("Ladder"));
    BottomOffset = Height;
    // The ladder is its own other door, so GetOtherRoom has to tell the ends apart by room.
    OtherDoor = this;
    DoorSound = "Stairs";
    Retract();
}

void Ladder::Extend() {
    Animation()->PlaySequence("Extended");
    Extended = true;
}

void Ladder::Retract() {
    Animation()->PlaySequence("Retracted");
    Extended = false;
}

float Ladder::CollisionPriority() const { return Extended ? Door::CollisionPriority() : 0.1f; }

void Ladder::AddedToGame() {
    Door::AddedToGame();
    AdventureGameState* state = AdventureGameState::Instance;
    if (!state || !room) return;
    JexMath::Rectangle box = BoundingBox();
    bottomRoom = state->GetContainingRoom(room->Zone, MidX(), static_cast<float>(box.Bottom()));
    topRoom = state->GetContainingRoom(room->Zone, MidX(), Y);
    for (Questrel::Room* end : {bottomRoom, topRoom}) {
        if (!end) continue;
        bool listed = false;
        // Keeps the ladder from being listed twice, be it when both ends lie in one room or when
        // it is added again.
        for (Questrel::Door* door : end->Doors) listed = listed || door == this;
        if (!listed) end->Doors.push_back(this);
    }
}

std::string_view Ladder::ActionString() const {
    if (!Visible) return {};
    return Extended ? "Climb Ladder" : "Extend Ladder";
}

bool Ladder::Interact(Questrel::RoomObject& entity) {
    if (static_cast<Questrel::RoomObject*>(Occupier) == &entity) return false;
    auto* actor = dynamic_cast<MovingActor*>(&entity);
    if (!Extended || !actor) {
        if (dynamic_cast<AdventurePlayer*>(&entity)) dynamic_cast<AdventurePlayer&>(entity).SayText("It is stuck.");
        return false;
    }
    // Take Y 100, TopOffset 8, BottomOffset 60 and an actor 30 high. At Y 78 it is above 108, so
    // it goes down to 100 - 30 + 60 = 130; from 130 it goes up to 100 - 30 + 8 = 78.
    if (actor->Y < Y + TopOffset) {
        actor->Y = Y - actor->Height + BottomOffset;
        actor->ClearForceStart();
    } else {
        actor->Y = Y - actor->Height + TopOffset;
        actor->ForceStartMoveX = TopStartMoveX;
        actor->ForceEndMoveX = TopEndMoveX;
    }
    // The room is looked up from the actor's new height, so this must follow the move. The walking
    // limits below are read last, once room and forced limits are in place.
    if (AdventureGameState* state = AdventureGameState::Instance)
        if (Questrel::Room* containing = state->GetContainingRoom(*actor)) actor->SetRoom(containing);
    if (actor->X < actor->StartMoveX()) actor->X = actor->StartMoveX();
    if (actor->X + actor->Width > actor->EndMoveX()) actor->X = actor->EndMoveX() - actor->Width;
    PlaySound(DoorSound);
    return true;
}

Questrel::Room* Ladder::GetOtherRoom(Questrel::Room* fromRoom) const {
    return fromRoom == bottomRoom ? topRoom : bottomRoom;
}

}  // namespace Brollo
