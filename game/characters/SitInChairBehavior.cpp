/*
 * Claims a free dining chair for the behaviour's actor, then seats it either on the spot or after
 * a walk. FindChair() leads to ImmediateInteract() or StartInteract() on the claimed chair, while
 * Update() switches poses as long as the static Eat flag, shared by all sitters, is set.
 */
#include "game/characters/SitInChairBehavior.h"

#include <memory>

#include "adventure/behaviors/FindObjectBehavior.h"
#include "adventure/objects/InteractableEntity.h"
#include "adventure/rooms/Room.h"
#include "engine/core/Errors.h"
#include "game/characters/BrolloActor.h"
#include "game/world/GameWorld.h"

namespace Brollo {

SitInChairBehavior::SitInChairBehavior() {
    ControlsAnimation = true;
    CanBeInterrupted = false;
}

void SitInChairBehavior::FindChair(bool immediate) {
    auto* actor = dynamic_cast<BrolloActor*>(&RequireActor());
    if (!actor) throw Jexora::InvalidOperation("FindChair: the sitter is not a character");
    actor->InterruptBehavior();
    Questrel::Room* dining = GameWorld::FindRoom("DiningRoom");
    Questrel::InteractableEntity* chair = nullptr;
    if (dining) {
        for (Questrel::RoomObject* object : dining->GetRoomObjects()) {
            auto* entity = dynamic_cast<Questrel::InteractableEntity*>(object);
            if (entity && actor->ChairType && actor->ChairType(*entity) && !entity->Occupier) {
                chair = entity;
                break;
            }
        }
    }
    // A missing dining room ends here as well.
    if (!chair) throw Jexora::InvalidOperation("Unable to find empty chair!");
    // Claimed before the walk begins, so another sitter searching meanwhile passes this chair
    // over.
    chair->Occupier = actor;
    if (immediate) {
        Questrel::Room* room = chair->Room();
        actor->SetRoom(room);
        actor->SetMidX(chair->MidX());
        if (room) actor->Y = room->FloorMid() - actor->Height;
        ImmediateInteract(*chair, nullptr);
        return;
    }
    actor->GetBehavior<Questrel::FindObjectBehavior>("FindObject")
        .StartFindObject(
            *chair,
            [this, chair] {
                // Runs on arrival, so the actor is checked again.
                if (!Actor) return;
                Actor->SetDepth(chair->Depth() + 0.001f);
                StartInteract(*chair, nullptr);
            },
            true, false);
}

void SitInChairBehavior::Update(float seconds) {
    // Keeps this object alive if the base update releases the behaviour.
    std::shared_ptr<ActorBehavior> self = shared_from_this();
    SimpleInteractBehavior::Update(seconds);
    if (!Eat || !Actor) return;
    eatSeconds -= seconds;
    if (eatSeconds <= 0) {
        Actor->SwitchPose();
        // eatSeconds starts at 0, so the first bite comes with the first update under Eat; a
        // Random() of 0.5 puts the next one 0.5 seconds later.
        eatSeconds = 0.25f + GameWorld::Random() * 0.5f;
    }
}

}  // namespace Brollo
