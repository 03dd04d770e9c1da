#include "game/characters/InterruptBehavior.h"

#include <cmath>

#include "adventure/actors/BehavingActor.h"
#include "adventure/behaviors/FindObjectBehavior.h"
#include "adventure/rooms/Room.h"
#include "game/characters/InterruptedBehavior.h"
#include "game/objects/ArtPixels.h"
#include "game/world/GameWorld.h"

namespace Brollo {

InterruptBehavior::InterruptBehavior() {
    ControlsAnimation = true;
    CanBeInterrupted = false;
}

void InterruptBehavior::Interrupt(Questrel::BehavingActor& interruptee) {
    Questrel::BehavingActor& actor = RequireActor();
    Interruptee = &interruptee;
    actor.GetBehavior<Questrel::FindObjectBehavior>("FindObject")
        .StartFindObject(
            interruptee, [this] { DoInterrupt(); }, true, true);
}

void InterruptBehavior::DoInterrupt() {
    Questrel::BehavingActor& actor = RequireActor();
    Questrel::BehavingActor* interruptee = Interruptee;
    if (!interruptee || !interruptee->CanBeInterrupted()) return;
    // A search that found no way counts as found: never pester across zones.
    if (!GameWorld::SameZone(actor.Room(), interruptee->Room())) return;
    backForth = false;
    std::shared_ptr<ActorBehavior> self = shared_from_this();
    actor.PushBehavior(*this);
    if (actor.CurrentBehavior() == this) StartInterrupt();
}

void InterruptBehavior::StartInterrupt() {
    Questrel::BehavingActor& actor = RequireActor();
    Questrel::BehavingActor* interruptee = Interruptee;
    if (!interruptee) {
        StopBehavior(true);
        return;
    }
    interrupteeStartX = interruptee->MidX();
    Questrel::Room* room = interruptee->Room();
    auto inside = [room](float x) { return !room || (x >= room->StartMoveX() && x <= room->EndMoveX()); };
    int side = ForceInterruptSide;
    float spot = interrupteeStartX + static_cast<float>(side) * Px(12);
    if (side == 0) {
        // Drawing again until a side fits is picking the other side when only one fits.
        side = GameWorld::Random() < 0.5f ? 1 : -1;
        spot = interrupteeStartX + static_cast<float>(side) * Px(12);
        if (!inside(spot)) spot = interrupteeStartX - static_cast<float>(side) * Px(12);
    }
    if (!inside(spot)) {
        // No spot beside the interruptee within its room's limits: give up.
        StopBehavior(true);
        return;
    }
    approaching = true;
    actor.GoToX(spot, [this] { Arrived(); });
}

void InterruptBehavior::Arrived() {
    if (!approaching || !Actor || Actor->CurrentBehavior() != this) return;
    approaching = false;
    Questrel::BehavingActor* interruptee = Interruptee;
    if (!interruptee) {
        StopBehavior(true);
        return;
    }
    if (std::fabs(interruptee->MidX() - interrupteeStartX) > Px(1)) {
        StartInterrupt();
        return;
    }
    if (!interruptee->CanBeInterrupted()) {
        StopBehavior(true);
        return;
    }
    interruptee->InterruptBehavior();
    auto& held = interruptee->GetBehavior<InterruptedBehavior>("Interrupted");
    held.Interrupter = Actor;
    interruptee->PushBehavior(held);
    if (InterruptSeconds > 0) {
        const float seconds = InterruptSeconds * (0.75f + GameWorld::Random() * 0.5f);
        DoAction([this] { StopBehavior(true); }, seconds);
    }
}

void InterruptBehavior::StopBehavior(bool resumePrevious) {
    std::shared_ptr<ActorBehavior> self = shared_from_this();
    Questrel::BehavingActor* actor = Actor;
    if (approaching) {
        // A late arrival would hold the interruptee with nobody left to release it.
        approaching = false;
        if (actor) actor->Stop();
    }
    if (actor) actor->ClearText();
    // Only a hold of this pestering is let go: the interruptee may be held by someone else, such as
    // the player stopped by one of its lines, and that line goes on.
    if (Questrel::BehavingActor* interruptee = Interruptee) {
        auto* held = dynamic_cast<InterruptedBehavior*>(interruptee->CurrentBehavior());
        if (held && actor && held->Interrupter == actor) {
            interruptee->ClearText();
            held->StopBehavior(true);
        }
    }
    ActorBehavior::StopBehavior(resumePrevious);
}

void InterruptBehavior::Update(float seconds) {
    std::shared_ptr<ActorBehavior> self = shared_from_this();
    ActorBehavior::Update(seconds);
    Questrel::BehavingActor* actor = Actor;
    Questrel::BehavingActor* interruptee = Interruptee;
    if (!actor || actor->CurrentBehavior() != this || !interruptee) return;
    if (approaching && !actor->Moving()) {
        // The walk was stopped short of the spot (a wall, a closed door): the pestering ends.
        StopBehavior(true);
        return;
    }
    if (actor->DX != 0 || approaching || actor->Moving()) return;
    if (actor->Speaking || interruptee->Speaking) return;
    actor->Face(*interruptee);
    interruptee->Face(*actor);
    if (backForth) {
        std::shared_ptr<LineBucket> answers = InterrupteeSayBucket;
        if (!answers || answers->TotalCount() < 1) {
            backForth = false;
        } else if (interruptee->CanSpeakLowPriority()) {
            interruptee->SwitchPose();
            interruptee->SayText(answers->Choose());
            backForth = false;
        }
    } else {
        std::shared_ptr<LineBucket> lines = InterrupterSayBucket;
        if (!lines || lines->TotalCount() < 1) {
            backForth = true;
        } else if (actor->CanSpeakLowPriority()) {
            actor->SwitchPose();
            actor->SayText(lines->Choose());
            backForth = true;
        }
    }
}

}  // namespace Brollo
