/*
 * Keeps a pigeon on its perch for a limited time. Perch places the bird and draws the length of
 * the stay; Update then counts it down, mixes in fidgets and stops the behaviour when time is up.
 */
#include "game/characters/PerchBehavior.h"

#include "engine/core/Errors.h"
#include "engine/core/JexGame.h"
#include "engine/graphics/JexAnimation.h"
#include "engine/graphics/JexAnimationSequence.h"
#include "game/characters/Pigeon.h"
#include "game/characters/PigeonPerch.h"
#include "game/television/SatelliteDish.h"
#include "game/world/GameWorld.h"

namespace Brollo {

using namespace Jexora;

PerchBehavior::PerchBehavior() { ControlsAnimation = true; }

Pigeon& PerchBehavior::RequirePigeon() const {
    auto* pigeon = dynamic_cast<Pigeon*>(&RequireActor());
    if (!pigeon) throw InvalidOperation("PerchBehavior: the actor is not a pigeon");
    return *pigeon;
}

bool PerchBehavior::OnDish() const {
    return CurrentPerch && dynamic_cast<SatelliteDish*>(CurrentPerch->RoomObject) != nullptr;
}

void PerchBehavior::Perch(const std::shared_ptr<PigeonPerch>& perch) {
    if (!perch) throw ArgumentError("PerchBehavior::Perch: no perch");
    Pigeon& pigeon = RequirePigeon();
    CurrentPerch = perch;
    pigeon.PushBehavior(*this);
    pigeon.SetMidX(perch->Position.X);
    // Y is the top edge: a perch at 300 and a height of 40 give 260, which puts the feet at 300.
    pigeon.Y = perch->Position.Y - pigeon.Height;
    pigeon.SetDepth(perch->Depth);
    pigeon.DX = 0;
    pigeon.DY = 0;
    if (auto animation = pigeon.Animation()) animation->PlaySequence(OnDish() ? "PeckRight" : "StandRight");
    // Half the longest stay is certain and the rest is drawn: 20 seconds gives 10 to 20, and a
    // draw of 0.5 gives 15.
    perchSecondsRemaining = PerchSeconds * (0.5f + 0.5f * GameWorld::Random());
}

void PerchBehavior::Update(float seconds) {
    ActorBehavior::Update(seconds);
    perchSecondsRemaining -= seconds;
    Pigeon& pigeon = RequirePigeon();
    auto animation = pigeon.Animation();
    const auto& current = animation ? animation->CurrentSequence() : nullptr;
    // The chance is per update, not per second: on average one in 250, or about every 4 seconds at
    // 60 updates a second.
    if (!OnDish() && current && current->Name == "StandRight" && GameWorld::Random() < 0.004f) {
        const bool turn = GameWorld::Random() < 0.75f;
        animation->PlaySequence(turn ? "Turn" : "Bob", 0, true);
        if (!turn) pigeon.Squack();
        if (const auto& fidget = animation->CurrentSequence()) fidget->AnimationSpeed = 0.5f + GameWorld::Random();
        return;
    }
    // With CanFly off the time runs below zero and the bird stays, then leaves soon after it is
    // switched on.
    if (pigeon.CanFly && perchSecondsRemaining < 0) StopBehavior();
}

}  // namespace Brollo
